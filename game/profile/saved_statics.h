#pragma once

#include "game/save/save_record.h"

namespace ruzar {

// The save record's values and the statics that hold them: the profile's own, the best score
// (scr_Game), the map's progress (scr_Map) and the shop's skins (scr_Shop). Defined above all of
// them (game/saved_statics.cpp), so the profile keeps its file without including them.

// The record of what the statics hold now, in the record's member order.
Data savedStatics();
// Writes a loaded record over the statics; a record without a skin list keeps the skins held.
void restoreSavedStatics(const Data& record);

}  // namespace ruzar
