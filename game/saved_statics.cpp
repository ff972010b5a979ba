// The one file that knows every class holding a saved value: above them all, so that no room
// below includes another for the save file's sake.
#include "game/profile/saved_statics.h"

#include "game/menus/scr_Map.h"
#include "game/menus/scr_Shop.h"
#include "game/profile/scr_Perm.h"
#include "game/run/scr_Game.h"

namespace ruzar {

Data savedStatics() {
    Data record;
    record.i_level = scr_Perm::i_level;
    record.i_best = scr_Game::i_best;
    record.i_money = scr_Perm::i_gems;
    record.index = scr_Map::index;
    record.max = scr_Map::max;
    record.i_selectedSkin = scr_Shop::i_selectedSkin;
    record.bl_setVibrate = scr_Perm::bl_setVibrate;
    record.skins = scr_Shop::skins;
    record.pushnotstart = scr_Perm::pushnotstart;
    record.accept = scr_Perm::accept;
    return record;
}

void restoreSavedStatics(const Data& record) {
    scr_Perm::i_level = record.i_level;
    scr_Game::i_best = record.i_best;
    scr_Perm::i_gems = record.i_money;
    scr_Map::index = record.index;
    scr_Map::max = record.max;
    scr_Shop::i_selectedSkin = record.i_selectedSkin;
    scr_Perm::bl_setVibrate = record.bl_setVibrate;
    if (record.skins) scr_Shop::skins = *record.skins;
    scr_Perm::pushnotstart = record.pushnotstart;
    scr_Perm::accept = record.accept;
}

}  // namespace ruzar
