#pragma once

#include <array>
#include <memory>
#include <vector>

#include "content/textures/house_textures.h"
#include "content/textures/livery_textures.h"
#include "content/textures/object_palette.h"
#include "content/textures/track_textures.h"
#include "content/textures/tree_textures.h"
#include "engine/render/texture.h"

namespace ruzar {

// Every texture of the game, made once on first use and each painted on first use (see
// eng::Texture). Scene builders hand them to materials.
struct GameTextures {
    // The track (see track_textures.h for how they tile).
    std::array<std::shared_ptr<eng::Texture>, kSandKinds> sands;  // by Sand
    std::shared_ptr<eng::Texture> water, woodPlanks, marking, bonusLineGround;
    // Palettes for the scenery material, one per beach environment (object_palette.h).
    std::shared_ptr<eng::Texture> t_normal, t_orange, t_dark, t_pink, t_ice, t_blue;
    // House sets: walls, roof, trim for the three house materials.
    HouseTextureSet txt_red, txt_orange, txt_yellow, txt_lila;
    // Tree materials: needles, leaves, wood; each indexed by the tree index 0..4.
    TreeTextureSet txt_baum1, txt_baum2, txt_baum3;
    std::shared_ptr<eng::Texture> crystal, blobShadow, softDot;
    std::array<std::shared_ptr<eng::Texture>, kSkinCount> liveries;  // by Skin

    // Every texture above, for whoever paints them ahead.
    std::vector<std::shared_ptr<eng::Texture>> all() const;
};

const GameTextures& gameTextures();
// A fresh set, each texture painted on first use (gameTextures() makes one, the first time it is
// asked).
GameTextures makeGameTextures();

}  // namespace ruzar
