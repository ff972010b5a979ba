// What a run shows around its rules, played on the real track: the flung heap leaves trails, the
// camera shakes and, while the machine grows, keeps its distance so the growth is seen, the
// machine's model pops about its origin, and the night beach stands lamps along its rails.
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "game/presentation/anim_pullField.h"
#include "game/presentation/anim_sizePop.h"
#include "play_fixture.h"

namespace ruzar::test {
namespace {

class RunFeel : public PlayTest {
  protected:
    const eng::Camera& mainCamera() { return *engine->module<eng::RenderWorld>()->mainCamera(); }
    eng::Transform& model() { return object("Player/Model").transform(); }
    // The offset the camera draws from: the machine less where the camera is drawn.
    eng::Vec3 drawnDistance() {
        return machine().position() - (camera().position() + mainCamera().viewOffset);
    }
    // Balls whose trail is on.
    int litTrails() {
        int n = 0;
        for (eng::Transform* root : scene().roots())
            for (const eng::Trail* trail : root->gameObject().getComponentsInChildren<eng::Trail>())
                n += trail->gameObject().tag() == "Ball" && trail->enabled();
        return n;
    }
};

TEST_F(RunFeel, TheFlingTrailsAndShakesAndTheGrowthIsSeenBeforeTheCameraEasesBack) {
    // A heap on the machine's line, its balls carrying the switched-off trails the authored balls
    // carry.
    editScene([](eng::Scene& s, scr_Game& g) {
        eng::GameObject& heap = addPattern(s, "Heap", ballBlock(8, 0));
        for (eng::Transform* ball : heap.transform().children())
            ball->gameObject().addComponent<eng::Trail>().setEnabled(false);
        useEverywhere(g, heap);
    });
    startLevel(2);
    tapToStart();
    EXPECT_EQ(litTrails(), 0);
    ASSERT_GT(runUntil([] { return !scr_Player::bl_move && scr_Game::bl_start; }, 60 * 15), 0);
    frames(1);
    EXPECT_GE(litTrails(), 4) << "the heap in the intake is flung with trails";
    EXPECT_GT(glm::length(mainCamera().viewOffset), 0.01f) << "no shake at the fling";

    const eng::Vec3 rest = model().localScale();
    ASSERT_GT(runUntil([] { return scr_Player::bl_sizeUp; }, 60 * 3), 0);
    frames(1);
    const eng::Vec3 held = drawnDistance();
    float tallest = 0, flattest = 10;
    while (scr_Player::bl_sizeUp) {
        frames(1);
        EXPECT_NEAR(glm::length(drawnDistance() - held), 0, 1e-3f) << "the view moved back";
        tallest = std::max(tallest, model().localScale().y / rest.y);
        flattest = std::min(flattest, model().localScale().y / rest.y);
    }
    // The camera the machine places has moved back; the drawn one follows only now, smoothly.
    EXPECT_GT(glm::length(player().v3_cameraDistance) - glm::length(held), 1);
    float last = glm::length(held);
    for (int i = 0; i < 60; ++i) {
        frames(1);
        const float now = glm::length(drawnDistance());
        EXPECT_GE(now, last - 1e-4f);
        EXPECT_LT(now - last, 0.5f) << "a jump back";
        last = now;
    }
    EXPECT_TRUE(eng::approxEqual(mainCamera().viewOffset, eng::Vec3(0)));
    EXPECT_EQ(litTrails(), 0) << "the trails outlast the fling";
    // The pop stretched the model up and squashed it down, and left it as it was.
    EXPECT_GT(tallest, 1.15f);
    EXPECT_LT(flattest, 0.93f);
    EXPECT_TRUE(eng::approxEqual(model().localScale(), rest));
    EXPECT_TRUE(eng::approxEqual(model().localPosition(), eng::Vec3(0)));
}

TEST(SizePop, StretchesFirstSwingsAndComesToRest) {
    EXPECT_EQ(anim_sizePop::stretchAt(0), 1);
    EXPECT_GT(anim_sizePop::stretchAt(0.1f), 1.18f);
    EXPECT_LT(anim_sizePop::stretchAt(0.32f), 0.95f);
    EXPECT_EQ(anim_sizePop::stretchAt(5), 1);
}

TEST(PullField, RingsCloseInBrightenAndFade) {
    EXPECT_EQ(anim_pullField::sizeAt(0), 1);
    float size = 1;
    for (float phase = 0.1f; phase <= 1; phase += 0.1f) {
        EXPECT_LT(anim_pullField::sizeAt(phase), size) << phase;
        size = anim_pullField::sizeAt(phase);
    }
    EXPECT_GT(size, 0.1f);  // gone before it reaches the centre
    EXPECT_NEAR(anim_pullField::alphaAt(0), 0, 1e-6f);
    EXPECT_GT(anim_pullField::alphaAt(0.25f), 0.95f);
    EXPECT_NEAR(anim_pullField::alphaAt(1), 0, 1e-5f);
}

TEST_F(RunFeel, OnlyTheNightBeachStandsLampsAlongEveryRail) {
    for (const auto& [level, lamps] : {std::pair{1, false}, {11, true}, {41, true}, {16, false}}) {
        SCOPED_TRACE(level);
        startLevel(level);
        frames(1);
        const auto placed = copiesOf(scene(), "Lamp");
        EXPECT_EQ(!placed.empty(), lamps);
        if (!lamps) continue;
        // Each stage's rails, both sides, carry lamps along their length.
        for (const auto& c : scr_Game::scr_cup)
            for (const eng::Transform* rail : {c->tr_L.get(), c->tr_R.get()}) {
                int beside = 0;
                for (const eng::GameObject* lamp : placed) {
                    const eng::Vec3 p = lamp->transform().position();
                    const eng::Vec3 r = rail->position();
                    beside += std::abs(p.x - r.x) < 0.01f &&
                              std::abs(p.z - r.z) <= rail->lossyScale().z / 2;
                }
                EXPECT_GE(beside, 2);
            }
    }
}

}  // namespace
}  // namespace ruzar::test
