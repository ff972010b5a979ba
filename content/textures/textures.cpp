/*
 * Gathers the game's textures into one GameTextures and shares a single set through
 * gameTextures(). makeGameTextures only builds the texture objects by calling the maker of each
 * kind, and all() flattens the same fields into one list.
 */
#include "content/textures/textures.h"

#include "content/textures/effect_textures.h"
#include "content/textures/track_textures.h"

namespace ruzar {

GameTextures makeGameTextures() {
    GameTextures t;
    // The loop index is both the enum value and the array slot, so sands can be looked up by Sand.
    for (int i = 0; i < kSandKinds; ++i)
        t.sands[static_cast<size_t>(i)] = makeSandTexture(static_cast<Sand>(i));
    t.water = makeWaterTexture();
    t.woodPlanks = makeWoodPlankTexture();
    t.marking = makeMarkingTexture();
    t.bonusLineGround = makeBonusLineGroundTexture();
    t.t_normal = makeObjectPalette(PaletteTheme::Normal);
    t.t_orange = makeObjectPalette(PaletteTheme::Orange);
    t.t_dark = makeObjectPalette(PaletteTheme::Dark);
    t.t_pink = makeObjectPalette(PaletteTheme::Pink);
    t.t_ice = makeObjectPalette(PaletteTheme::Ice);
    t.t_blue = makeObjectPalette(PaletteTheme::Blue);
    t.txt_red = makeHouseTextures(HouseColour::Red);
    t.txt_orange = makeHouseTextures(HouseColour::Orange);
    t.txt_yellow = makeHouseTextures(HouseColour::Yellow);
    t.txt_lila = makeHouseTextures(HouseColour::Lila);
    t.txt_baum1 = makeTreeTextures(TreeMaterial::Needles);
    t.txt_baum2 = makeTreeTextures(TreeMaterial::Leaves);
    t.txt_baum3 = makeTreeTextures(TreeMaterial::Wood);
    t.crystal = makeCrystalTexture();
    t.blobShadow = makeBlobShadowTexture();
    t.softDot = makeSoftDotTexture();
    for (int i = 0; i < kSkinCount; ++i)
        t.liveries[static_cast<size_t>(i)] = makeLiveryTexture(static_cast<Skin>(i));
    return t;
}

// The list is written out by hand: a field added to GameTextures must be added here too, or
// whoever paints ahead will miss it. The entries share ownership with the struct, so no pixels are
// copied.
std::vector<std::shared_ptr<eng::Texture>> GameTextures::all() const {
    std::vector<std::shared_ptr<eng::Texture>> list{
        water,  woodPlanks, marking, bonusLineGround, t_normal,   t_orange, t_dark,
        t_pink, t_ice,      t_blue,  crystal,         blobShadow, softDot};
    list.insert(list.end(), sands.begin(), sands.end());
    // Pointers avoid copying the sets; four sets of three add twelve textures.
    for (const auto* set : {&txt_red, &txt_orange, &txt_yellow, &txt_lila})
        list.insert(list.end(), set->begin(), set->end());
    for (const auto* set : {&txt_baum1, &txt_baum2, &txt_baum3})
        list.insert(list.end(), set->begin(), set->end());
    list.insert(list.end(), liveries.begin(), liveries.end());
    return list;
}

const GameTextures& gameTextures() {
    // A local static is built on the first call, once even if several threads arrive together, and
    // the reference stays valid until the program's statics are destroyed.
    static const GameTextures textures = makeGameTextures();
    return textures;
}

}  // namespace ruzar
