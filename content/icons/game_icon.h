#pragma once

#include "content/sprites/sprite_canvas.h"

namespace ruzar {

// How the icon fills its square.
enum class IconShape {
    // A rounded tile with transparent corners, the way desktop launchers show icons.
    Tile,
    // Beach to the edges, the machine inside the central circle of 80 % of the width that every
    // mask keeps (a web page's "maskable" icon).
    FullBleed,
};

// The game's icon, size x size pixels: the classic yellow machine on the beach in front of the
// sea, with a few balls. Painted at the size asked for (the shapes scale, the edges stay one
// pixel soft), with the small details left out where they would only blur.
SpriteCanvas paintGameIcon(int size, IconShape shape);

}  // namespace ruzar
