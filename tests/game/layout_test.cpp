// The interface as laid out on the screen shapes the game is made for: in every state, no text
// runs into another text or a button, every text stays on the screen and inside the image it
// sits on (a cap, a button, a panel), and a tap on a drawn button reaches it.
#include <algorithm>
#include <optional>
#include <utility>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "play_fixture.h"
#include "screen_boxes.h"

namespace ruzar::test {
namespace {

class Layout : public PlayTest {
  protected:
    std::vector<Shown> shown() {
        return shownOnScreen(ui, {engine->input().screenWidth, engine->input().screenHeight},
                             {"Canvas", "GemsCanvas", "ShopCanvas", "OptionsCanvas"});
    }

    // The nearest image with a sprite that the element sits on, and its name.
    std::optional<std::pair<Box, std::string>> backing(const eng::UiElement& text) {
        for (const eng::Transform* t = text.object->transform().parent(); t; t = t->parent())
            for (const eng::UiElement& e : ui.layout().elements())
                if (e.object == &t->gameObject() && e.image && e.image->sprite)
                    return std::pair{screenBox(e, e.rectMin, e.rectSize), e.object->name()};
        return std::nullopt;
    }

    void expectClear(const std::string& state) {
        SCOPED_TRACE(state);
        const std::vector<Shown> all = shown();
        const float w = engine->input().screenWidth, h = engine->input().screenHeight;
        const Box screen{{0, 0}, {w, h}};
        // A tap at the middle of a drawn button reaches that button.
        for (const Shown& a : all) {
            const eng::GameObject& button = *a.element->object;
            if (a.isText || !button.getComponent<eng::Button>()) continue;
            const eng::GameObject* hit = ui.layout().hit((a.box.min + a.box.max) * 0.5f);
            EXPECT_TRUE(hit && (hit == &button || hit->transform().isChildOf(button.transform())))
                << button.name() << " is drawn where a tap reaches "
                << (hit ? hit->name() : "nothing");
        }
        for (const Shown& a : all) {
            if (!a.isText) continue;
            const std::string name =
                a.element->object->name() + " \"" + a.element->text->text + "\"";
            EXPECT_TRUE(a.box.inside(screen, 0)) << name << " leaves the screen";
            if (const auto under = backing(*a.element)) {
                EXPECT_TRUE(a.box.inside(under->first, 1))
                    << name << " overflows " << under->second;
            }
            for (const Shown& b : all) {
                if (&a == &b || (b.isText && &b < &a)) continue;
                const eng::Transform& ta = a.element->object->transform();
                const eng::Transform& tb = b.element->object->transform();
                if (ta.isChildOf(tb) || tb.isChildOf(ta)) continue;
                EXPECT_FALSE(a.box.overlaps(b.box))
                    << name << " runs into " << b.element->object->name();
            }
        }
    }
};

TEST_F(Layout, NothingOverlapsOnAnyScreenShapeInAnyState) {
    // From 3:4 to 9:21, with the least tall screen that counts as tall (its canvas is the
    // shortest: 720 x 1202 units).
    const eng::Vec2 shapes[] = {{720, 1280},  {1080, 1920}, {1080, 2400}, {1080, 2340},
                                {1080, 1860}, {1536, 2048}, {1080, 2520}, {1078, 1800}};
    for (const eng::Vec2 shape : shapes) {
        const std::string size = std::to_string(static_cast<int>(shape.x)) + "x" +
                                 std::to_string(static_cast<int>(shape.y));
        SCOPED_TRACE(size);
        platform.headless.setScreenSize(static_cast<int>(shape.x), static_cast<int>(shape.y));

        // Level 5: the next level starts a new beach, the widest label of the level bar.
        for (const bool won : {true, false}) {
            resetLaunchState();
            startLevel(4, 1234);
            frames(20);  // faded in
            expectClear("title");

            // The shop on a skin for sale: its texts and buttons, and the strip its camera
            // draws the skin in, which no text or button may reach into.
            object("Canvas/Shop").sendPointerUp();
            object("ShopCanvas/ShopPanel/Right").sendPointerUp();
            frames(1);
            expectClear("shop");
            const glm::ivec4 strip =
                object("ShopCamera").getComponent<eng::Camera>()->viewportPixels();
            const float h = engine->input().screenHeight;
            const Box display{{strip.x, h - strip.y - strip.w}, {strip.x + strip.z, h - strip.y}};
            for (const Shown& s : shown())
                EXPECT_FALSE(s.box.overlaps(display)) << s.element->object->name();
            object("ShopCanvas/ShopPanel/Close").sendPointerUp();
            frames(1);

            object("Canvas/Options").sendPointerUp();
            frames(1);
            expectClear("options menu");
            object("OptionsCanvas/Menu/Panel/Close").sendPointerUp();
            frames(1);

            // A run with all three pop-up texts at full size and the score at its bounce's top.
            game().GameStart();
            scr_Game::ChangePerfectText(false, engine->random());
            scr_Game::obj_sizeTextS->setActive(true);
            scr_Game::obj_bonusTextS->setActive(true);
            frames(framesToReach(0.9f));
            ASSERT_EQ(scr_Game::obj_bonusTextS->transform().localScale(), eng::Vec3(1, 1, 1));
            scr_Game::obj_scoreS->transform().setLocalScale({1.5f, 1.5f, 1.5f});
            scr_Game::i_score = 888;
            frames(1);
            expectClear("run");

            scr_Game::won = won;
            scr_Game::bl_waitEnd = true;
            frames(framesToReach(1.0f) + 60);  // the panel and all its items
            ASSERT_EQ(game().obj_win->activeSelf(), won);
            expectClear(won ? "win panel" : "fail panel");
        }

        // The beach map, its title clear of the back button and the balance.
        Scr_Fade::SetScene(1);  // out, load, and in again
        frames(40);
        expectClear("map");
    }
}

// A window resized while the title shows: the interface fits each new shape at once.
TEST_F(Layout, AResizedWindowKeepsTheTitleClear) {
    startLevel(4, 1234);
    frames(20);
    for (const eng::Vec2 shape : {eng::Vec2{1536, 2048}, eng::Vec2{1080, 2520},
                                  eng::Vec2{1078, 1800}, eng::Vec2{600, 800}}) {
        platform.headless.setScreenSize(static_cast<int>(shape.x), static_cast<int>(shape.y));
        frames(2);  // the frame that sees the new size refits the canvases for the next
        expectClear("title at " + std::to_string(static_cast<int>(shape.x)) + "x" +
                    std::to_string(static_cast<int>(shape.y)));
    }
}

}  // namespace
}  // namespace ruzar::test
