/*
 * Registers the interface's paintings with one 1024 x 1280 sheet and hands out the resulting
 * sprites. The first call to gameSprites() runs makeSprites(); later calls return the same set,
 * whose shared pointers then last for the rest of the program.
 */
#include "content/sprites/game_sprites.h"

#include "content/sprites/sprite_paintings.h"
#include "content/sprites/sprite_sheet.h"

namespace ruzar {

namespace {

GameSprites makeSprites() {
    // Rows are filled in the order of the calls below, so a new sprite belongs among others of its
    // height. Light rays, round button and finger reach x = 876; the gem would need 876 + 160 + 4
    // = 1040, so it opens the next row at y = 516.
    SpriteSheet sheet("interface sprites", 1024, 1280);
    GameSprites s;
    // Tallest first, so the rows pack tightly.
    s.lightRays = sheet.add("lightRays", paintLightRays);
    s.roundButton = sheet.add("roundButton", paintRoundButton);
    s.finger = sheet.add("finger", paintFinger);
    s.gem = sheet.add("gem", paintGem);
    s.star = sheet.add("star", paintStar);
    s.vibrationOn = sheet.add("vibrationOn", [] { return paintVibration(true); });
    s.vibrationOff = sheet.add("vibrationOff", [] { return paintVibration(false); });
    s.musicOn = sheet.add("musicOn", [] { return paintMusic(true); });
    s.musicOff = sheet.add("musicOff", [] { return paintMusic(false); });
    s.soundOn = sheet.add("soundOn", [] { return paintSound(true); });
    s.soundOff = sheet.add("soundOff", [] { return paintSound(false); });
    s.map = sheet.add("map", paintMap);
    s.shop = sheet.add("shop", paintShop);
    s.options = sheet.add("options", paintGear);
    s.arrowLeft = sheet.add("arrowLeft", [] { return paintArrow(false); });
    s.arrowRight = sheet.add("arrowRight", [] { return paintArrow(true); });
    s.back = sheet.add("back", paintBack);
    s.close = sheet.add("close", paintClose);
    // The rounded corner starts 2 pixels in and has radius 40, so it ends at 42, inside the 48
    // pixel border, and does not stretch.
    s.panel = sheet.add("panel", paintPanel, {48, 48, 48, 48});
    s.buyFace = sheet.add("buyFace",
                          [] {
                              return paintButtonFace({1, 0.66f, 0.18f, 1});
                          },
                          {48, 48, 48, 48});
    s.selectFace = sheet.add("selectFace",
                             [] {
                                 return paintButtonFace({0.36f, 0.85f, 0.45f, 1});
                             },
                             {48, 48, 48, 48});
    // Its ends stay round however wide a cap is drawn.
    s.levelCap = sheet.add("levelCap", paintLevelCap, {56, 56, 56, 56});
    s.levelCell = sheet.add("levelCell", paintLevelCell, {18, 18, 18, 18});
    s.levelCellDone = sheet.add("levelCellDone", paintLevelCellDone, {18, 18, 18, 18});
    s.markerDot = sheet.add("markerDot", paintMarkerDot);
    s.sheet = sheet.texture();
    return s;
}

}  // namespace

const GameSprites& gameSprites() {
    static const GameSprites sprites = makeSprites();
    return sprites;
}

}  // namespace ruzar
