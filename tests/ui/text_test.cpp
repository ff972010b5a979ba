#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/font_face.h"
#include "engine/ui/glyph_warm_up.h"
#include "engine/ui/text.h"
#include "engine/ui/text_renderer.h"
#include "ui_harness.h"
#include "ui_scene.h"

namespace eng::test {
namespace {

// One text in a 600 x 100 rectangle at the centre of the 720 x 1280 reference screen, drawn.
struct TextScene {
    // Must stay declared before the harness: members initialise in declaration order, and the
    // harness constructor runs the builder that sets this pointer. Declared after it, the nullptr
    // initialiser would wipe the pointer out.
    Text* text = nullptr;
    UiHarness harness;

    explicit TextScene(std::string words, int fontSize = 60)
        : harness([&](Scene& scene) {
              GameObject& canvas = createCanvas(scene, "Canvas");
              text = &createElement(canvas.transform(), "Label", {.size = {600, 100}})
                          .addComponent<Text>();
              text->text = words;
              text->fontSize = fontSize;
          }) {
        // The harness constructor has already run one frame with drawing not yet switched on here,
        // so a second frame is needed to fill the draw list.
        harness.ui.setDrawing(true);
        harness.frame();
    }
    long rasterisations() const { return harness.ui.textRenderer().rasterisations(); }
    // Needs at least one batch, since back() on an empty list is undefined. With an outline, the
    // fill is in the last batch and so lies over the outline.
    const UiBatch& lastBatch() const { return harness.ui.drawList().batches.back(); }
};

TEST(Text, RasterisesEachGlyphOnceAndNotPerFrame) {
    TextScene s("NO");  // no digits, which the warm-up would add
    EXPECT_EQ(s.rasterisations(), 2);
    s.harness.frame();
    s.harness.frame();
    EXPECT_EQ(s.rasterisations(), 2);

    s.text->text = "ON";  // the same glyphs in another order
    s.harness.frame();
    EXPECT_EQ(s.rasterisations(), 2);
    s.text->fontSize = 62;  // still shown from the same raster size
    s.harness.frame();
    EXPECT_EQ(s.rasterisations(), 2);

    s.text->text = "NOW";
    s.harness.frame();
    EXPECT_EQ(s.rasterisations(), 3);
    s.text->outlineWidth = 4;  // outlined glyphs are rasterised once too
    s.harness.frame();
    s.harness.frame();
    EXPECT_EQ(s.rasterisations(), 6);
    ASSERT_GE(s.harness.ui.drawList().batches.size(), 2u);
    EXPECT_EQ(s.harness.ui.drawList().batches[0].vertices[0].color, s.text->outlineColor);
    EXPECT_EQ(s.lastBatch().vertices[0].color, s.text->color);
}

// A hidden text's glyphs, and every digit once it shows a number, are rasterised ahead a few a
// frame, so the frame that shows it rasterises nothing.
TEST(Text, HiddenTextsAreRasterisedAheadAFewGlyphsAFrame) {
    Text* hidden = nullptr;
    UiHarness harness([&](Scene& scene) {
        GameObject& canvas = createCanvas(scene, "Canvas");
        createElement(canvas.transform(), "Shown", {.size = {600, 100}}).addComponent<Text>().text =
            "GO";
        GameObject& praise = createElement(canvas.transform(), "Praise", {.size = {700, 200}});
        hidden = &praise.addComponent<Text>();
        hidden->text = "PERFECT x1";
        hidden->fontSize = 150;
        hidden->outlineWidth = 6;
        praise.setActive(false);
    });
    harness.ui.setDrawing(true);
    const auto rasterisations = [&] { return harness.ui.textRenderer().rasterisations(); };
    long last = 0;
    int busyFrames = 0;
    for (int frame = 0; frame < 100; ++frame) {
        harness.frame();
        const long now = rasterisations();
        const int shownNow = frame == 0 ? 2 : 0;  // "GO"
        EXPECT_LE(now - last, GlyphWarmUp::kGlyphsPerFrame + shownNow) << "frame " << frame;
        busyFrames += now != last;
        last = now;
    }
    constexpr int kGlyphs = 18;  // P E R F C T x, the space and the ten digits
    EXPECT_EQ(busyFrames, kGlyphs * 2 / GlyphWarmUp::kGlyphsPerFrame) << "plain and outlined";

    hidden->gameObject().setActive(true);
    harness.frame();
    hidden->text = "PERFECT x987";
    harness.frame();
    EXPECT_EQ(rasterisations(), last);
    EXPECT_FALSE(harness.ui.drawList().batches.empty());
}

// On a screen of another size the texts show at other raster sizes: those are rasterised ahead too.
TEST(Text, AfterTheScreenChangesSizeHiddenTextsAreRasterisedAheadAgain) {
    Text* hidden = nullptr;
    UiHarness harness([&](Scene& scene) {
        GameObject& canvas = createCanvas(scene, "Canvas");
        GameObject& praise = createElement(canvas.transform(), "Praise", {.size = {700, 200}});
        hidden = &praise.addComponent<Text>();
        hidden->text = "GO";
        hidden->fontSize = 150;  // 160-pixel glyphs at 720 x 1280, 256 at 1080 x 1920
        praise.setActive(false);
    });
    harness.ui.setDrawing(true);
    const auto rasterisations = [&] { return harness.ui.textRenderer().rasterisations(); };
    for (int frame = 0; frame < 5; ++frame) harness.frame();
    const long atFirstSize = rasterisations();
    harness.platform.setScreenSize(1080, 1920);
    for (int frame = 0; frame < 5; ++frame) harness.frame();
    EXPECT_EQ(rasterisations(), atFirstSize * 2);

    hidden->gameObject().setActive(true);
    harness.frame();
    EXPECT_EQ(rasterisations(), atFirstSize * 2);
    EXPECT_FALSE(harness.ui.drawList().batches.empty());
}

// The outline copy of a glyph must surround the plain glyph evenly, or outlines look shifted.
TEST(Text, OutlinedGlyphsSurroundThePlainGlyphsEvenly) {
    TextRenderer library;  // keeps SDL2_ttf running for the faces below
    const FontFiles files;
    for (int size : {24, 128})
        for (int outline : {1, 5}) {
            const FontFace plain(files.bold, size, 0), outlined(files.bold, size, outline);
            for (char32_t ch : {U'H', U'j', U'o'}) {
                const GlyphBitmap a = plain.rasterise(ch), b = outlined.rasterise(ch);
                ASSERT_GT(a.width, 0);
                // The outline grows the bitmap on all four sides. Left moves down and top moves up
                // by its width, while width and height gain it twice: 10 pixels for an outline of
                // 5.
                EXPECT_EQ(b.left, a.left - outline) << size << " " << outline;
                EXPECT_EQ(b.top, a.top + outline) << size << " " << outline;
                EXPECT_EQ(b.width, a.width + 2 * outline) << size << " " << outline;
                EXPECT_EQ(b.height, a.height + 2 * outline) << size << " " << outline;
            }
        }
}

TEST(Text, AlignsInItsRectangle) {
    struct Case {
        Text::Align align;
        float expectedLeft, expectedRight;  // pixels; NAN where the edge depends on the words
    };
    // The 600-wide rectangle is centred on 720, so it spans 360 - 300 to 360 + 300. Screen and
    // reference size match, so canvas units equal pixels.
    const float rectLeft = 60, rectRight = 660;
    const Case cases[] = {{Text::Align::Left, rectLeft, NAN},
                          {Text::Align::Right, NAN, rectRight},
                          {Text::Align::Center, NAN, NAN}};
    for (const Case& c : cases) {
        TextScene s("HELLO");
        s.text->align = c.align;
        s.harness.frame();
        // Start values beyond any real position, so the first vertex replaces them. With no
        // vertices the width would be negative and the last check would fail.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const UiVertex& v : s.lastBatch().vertices) {
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y);
            maxY = std::max(maxY, v.position.y);
        }
        // Side bearings of H and O are a few pixels at this size.
        if (!std::isnan(c.expectedLeft)) {
            EXPECT_NEAR(minX, c.expectedLeft, 8.0f);
        }
        if (!std::isnan(c.expectedRight)) {
            EXPECT_NEAR(maxX, c.expectedRight, 8.0f);
        }
        if (c.align == Text::Align::Center) {
            EXPECT_NEAR((minX + maxX) / 2, 360, 2.0f);
        }
        EXPECT_NEAR((minY + maxY) / 2, 640, 6.0f);  // capitals sit about the middle
        EXPECT_GT(maxX - minX, 100);
    }
}

TEST(Text, MeasuresInCanvasUnits) {
    TextScene s("");
    Interface& ui = s.harness.ui;
    // Belongs to no object in the scene, so frames never draw it; it only carries settings for
    // measuring.
    Text t;
    t.text = "HELLO";
    t.fontSize = 48;
    const Vec2 small = ui.measure(t);
    t.fontSize = 96;
    const Vec2 large = ui.measure(t);
    EXPECT_GT(small.x, 48 * 2);
    EXPECT_NEAR(large.x / small.x, 2.0f, 0.08f);
    EXPECT_NEAR(large.y / small.y, 2.0f, 0.08f);
    t.text = "HELLO\nHELLO HELLO";
    const Vec2 twoLines = ui.measure(t);
    EXPECT_NEAR(twoLines.y, 2 * large.y, 0.01f);
    // The width is that of the widest line, here two words and a space, hence more than twice one
    // word.
    EXPECT_GT(twoLines.x, 2 * large.x);
    EXPECT_EQ(s.rasterisations(), 0);  // measuring draws nothing
}

TEST(Text, LongAndMalformedStringsAreSafe) {
    std::string words;
    // Each round mixes plain ASCII, two bytes that never occur in UTF-8, a three-byte sequence
    // lacking its last byte and a complete four-byte character. At 19 bytes a round this makes
    // 76,000 bytes.
    for (int i = 0; i < 4000; ++i) words += "score \xff\xfe 12\xe2\x82 \xf0\x9f\x8e\x89 ";
    // A lead byte at the very end, so decoding has to stop at the string's end instead of reading
    // the bytes it announces.
    words += "\xe2";  // cut short
    TextScene s(words, 200);
    s.harness.frame();
    const Vec2 size = s.harness.ui.measure(*s.text);
    EXPECT_TRUE(std::isfinite(size.x) && size.x > 1000);
    EXPECT_FALSE(s.harness.ui.drawList().batches.empty());
}

}  // namespace
}  // namespace eng::test
