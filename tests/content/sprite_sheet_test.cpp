/*
 * Checks that a sheet only records its pictures when they are added and paints them all on the
 * first read of any sprite's place. Each picture comes from a callback that bumps a counter, so
 * the tests can tell when painting ran and how often. The checks before the first uv() call must
 * stay ahead of it, because that call paints.
 */
#include "content/sprites/sprite_sheet.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ruzar {
namespace {

// A picture filled with one opaque colour.
SpriteSheet::Painting solid(int width, int height, eng::Color color, int* paints) {
    // Captures by value, but paints is a pointer, so the caller's counter must outlive the sheet.
    return [=] {
        ++*paints;
        SpriteCanvas canvas(width, height);
        canvas.fill(sdf::roundedBox({width / 2.0f, height / 2.0f}, {width, height}, 0), color);
        return canvas;
    };
}

TEST(SpriteSheet, PaintsNothingUntilReadThenPlacesEverySpriteAtOnce) {
    int paints = 0;
    SpriteSheet sheet("sheet", 64, 32);
    const auto red = sheet.add("red", solid(8, 8, {1, 0, 0, 1}, &paints));
    const auto blue = sheet.add("blue", solid(20, 6, {0, 0, 1, 1}, &paints), {2, 1, 2, 1});
    EXPECT_FALSE(sheet.texture()->painted());
    EXPECT_EQ(paints, 0);

    // Reading one sprite's place paints the sheet: both pictures, side by side after padding.
    EXPECT_EQ(blue->uv(), eng::Vec4(16 / 64.0f, 4 / 32.0f, 36 / 64.0f, 10 / 32.0f));
    EXPECT_EQ(blue->border(), eng::Vec4(2, 1, 2, 1));
    // With 4 pixels of padding red spans x 4 to 12, so blue starts at 12 + 4 = 16 and ends at 36.
    EXPECT_EQ(red->uv(), eng::Vec4(4 / 64.0f, 4 / 32.0f, 12 / 64.0f, 12 / 32.0f));
    EXPECT_EQ(paints, 2);
    eng::Texture& t = *sheet.texture();
    EXPECT_TRUE(t.painted());
    EXPECT_EQ(t.pixel(5, 5)[0], 255);   // red
    EXPECT_EQ(t.pixel(20, 6)[2], 255);  // blue
    EXPECT_EQ(t.pixel(40, 20)[3], 0);   // clear between
}

TEST(SpriteSheet, ASheetWithoutRoomForAPictureFailsWhenPaintedNamingIt) {
    int paints = 0;
    SpriteSheet sheet("small", 32, 32);
    // Adding a picture 40 wide to a sheet 32 wide is accepted; the error comes with the read
    // below.
    const auto big = sheet.add("big", solid(40, 8, {1, 1, 1, 1}, &paints));
    try {
        (void)big->uv();
        FAIL() << "a picture wider than the sheet was packed";
    } catch (const std::length_error& e) {
        EXPECT_NE(std::string(e.what()).find("big"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace ruzar
