#pragma once

#include "content/sprites/sprite_canvas.h"

namespace ruzar {

// The pictures of the interface, painted by code. Shapes meant to be tinted by their image's
// colour (panels, buttons, cells, caps, rays, button glyphs) are white and greys; icons whose
// colour is what they say (gem, star, marker dot, map pin) carry their own colours.

// Pieces the interface is built from.
SpriteCanvas paintPanel();  // 128 x 128, slice by 48: rounded, with a lip at the bottom
// The panel's shape in a colour of its own (the shop's buy and select faces), slice by 48.
SpriteCanvas paintButtonFace(eng::Color face);
SpriteCanvas paintRoundButton();    // 192 x 192: a round button with a lip
SpriteCanvas paintLevelCell();      // 80 x 48, slice by 18
SpriteCanvas paintLevelCellDone();  // 80 x 48, slice by 18: the fill laid over a done cell
SpriteCanvas paintLevelCap();       // 112 x 112: the round ends of the level bar
SpriteCanvas paintMarkerDot();      // 48 x 48
SpriteCanvas paintLightRays();      // 512 x 512: soft rays turning behind the result panel

// Icons, 160 x 160 unless said otherwise.
SpriteCanvas paintGem();
SpriteCanvas paintStar();
SpriteCanvas paintVibration(bool on);
SpriteCanvas paintMusic(bool on);  // two beamed notes; off: slashed
SpriteCanvas paintSound(bool on);  // a speaker with its waves; off: slashed
SpriteCanvas paintMap();
SpriteCanvas paintShop();
SpriteCanvas paintGear();
SpriteCanvas paintArrow(bool right);
SpriteCanvas paintBack();
SpriteCanvas paintClose();
SpriteCanvas paintFinger();  // 160 x 192: the tap prompt's pointing hand

}  // namespace ruzar
