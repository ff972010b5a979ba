// The run's interface over real bot runs on the phone shapes the game is made for: at frames
// sampled while the machine drives, no text runs into another, and none covers the screen
// rectangle of the next cup or of a loose ball ahead of the machine.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/bot.h"
#include "bot_fixture.h"
#include "engine/physics/box_volume.h"
#include "engine/physics/sphere_volume.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "game/ground/physics_layers.h"
#include "game/play/scr_Cup.h"
#include "game/play/scr_Player.h"
#include "game/run/scr_Game.h"
#include "game/screen_boxes.h"

namespace ruzar {
namespace {

using test::Box;
using test::Shown;

class RunLayout : public BotGame {
  protected:
    // The screen box of world points, or nothing when one is behind the camera.
    std::optional<Box> project(const std::vector<eng::Vec3>& points) const {
        const eng::Camera* camera = engine->module<eng::RenderWorld>()->mainCamera();
        const eng::Mat4 toClip = camera->projectionMatrix() * camera->viewMatrix();
        const eng::Vec2 screen(engine->input().screenWidth, engine->input().screenHeight);
        Box b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (const eng::Vec3& p : points) {
            const eng::Vec4 clip = toClip * eng::Vec4(p, 1);
            if (clip.w <= 0.1f) return std::nullopt;
            const eng::Vec2 ndc = eng::Vec2(clip) / clip.w;
            const eng::Vec2 px{(ndc.x + 1) * 0.5f * screen.x, (1 - ndc.y) * 0.5f * screen.y};
            b.min = glm::min(b.min, px);
            b.max = glm::max(b.max, px);
        }
        return b;
    }
    std::optional<Box> projectBox(eng::Vec3 lo, eng::Vec3 hi) const {
        std::vector<eng::Vec3> corners;
        for (int i = 0; i < 8; ++i)
            corners.push_back({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
        return project(corners);
    }

    // What the player must see ahead: the next cup (its boxes) and the loose balls between the
    // machine and it.
    std::vector<std::pair<Box, std::string>> trackAhead() const {
        std::vector<std::pair<Box, std::string>> out;
        // A cup whose bridge is opening is behind the player already.
        size_t next = static_cast<size_t>(scr_Game::stageNow);
        if (next < scr_Game::scr_cup.size() && scr_Game::scr_cup[next]->bl_rotate) ++next;
        if (next >= scr_Game::scr_cup.size()) return out;
        const scr_Cup& cup = *scr_Game::scr_cup[next];
        eng::Vec3 lo(1e9f), hi(-1e9f);
        for (const eng::BoxVolume* v : cup.gameObject().getComponentsInChildren<eng::BoxVolume>()) {
            if (v->isTrigger()) continue;  // the pit's catch volume reaches high over it
            const eng::WorldShape w = v->worldShape();
            lo = glm::min(lo, w.centre - w.halfExtents);
            hi = glm::max(hi, w.centre + w.halfExtents);
        }
        const float machineZ = scr_Player::tr->position().z;
        const float cupAhead = lo.z - machineZ;
        if (const auto b = projectBox(lo, hi))
            out.push_back({*b, "the next cup " + std::to_string(cupAhead) + " ahead"});
        for (eng::Transform* root : engine->scene()->roots())
            for (const eng::SphereVolume* s :
                 root->gameObject().getComponentsInChildren<eng::SphereVolume>()) {
                const eng::GameObject& ball = s->gameObject();
                if (!ball.compareTag("Ball") || ball.layer() != kLayerLoose) continue;
                const eng::WorldShape w = s->worldShape();
                if (w.centre.z < machineZ + 3 || w.centre.z > hi.z) continue;
                if (const auto b =
                        projectBox(w.centre - eng::Vec3(w.radius), w.centre + eng::Vec3(w.radius)))
                    out.push_back({*b, "a ball ahead"});
            }
        return out;
    }

    // Plays one run of level `level` with the bot and checks every `every`-th frame of driving.
    void playAndCheck(int level, uint64_t seed, eng::Vec2 size, int every = 15) {
        platform.setScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
        start(seed, level);
        Bot bot(*engine, platform.pointer(), 1);
        int checked = 0;
        for (long frame = 0; frame < 60L * 120 && !bot.finished(); ++frame) {
            bot.beforeFrame();
            engine->frame(1.0f / 60);
            // Driving only: a result panel that came up in this frame's steps ends the drive.
            const bool over = (scr_Game::obj_failS && scr_Game::obj_failS->activeSelf()) ||
                              (scr_Game::obj_winS && scr_Game::obj_winS->activeSelf());
            if (!scr_Game::bl_start || scr_Game::bl_waitEnd || over || frame % every != 0) continue;
            ++checked;
            expectClearOfTrack("frame " + std::to_string(frame));
        }
        EXPECT_GT(checked, 20);
    }

    void expectClearOfTrack(const std::string& when) {
        SCOPED_TRACE(when);
        eng::Interface& ui = *engine->module<eng::Interface>();
        const std::vector<Shown> shown =
            test::shownOnScreen(ui, {engine->input().screenWidth, engine->input().screenHeight},
                                {"Canvas", "GemsCanvas"});
        const auto ahead = trackAhead();
        for (const Shown& a : shown) {
            if (!a.isText) continue;
            const std::string name =
                a.element->object->name() + " \"" + a.element->text->text + "\"";
            for (const Shown& b : shown)
                if (b.isText && &b < &a) {
                    EXPECT_FALSE(a.box.overlaps(b.box))
                        << name << " runs into " << b.element->object->name();
                }
            for (const auto& [box, what] : ahead)
                EXPECT_FALSE(a.box.overlaps(box)) << name << " covers " << what;
        }
    }
};

TEST_F(RunLayout, NoTextCoversAnotherOrTheTrackAheadWhileTheBotPlays) {
    // A phone, a tall phone, a very tall one and a tablet; the first level (its hint), a bonus
    // level and a level with every kind of hazard.
    const eng::Vec2 shapes[] = {{720, 1280}, {1080, 2400}, {1080, 2520}, {1536, 2048}};
    const struct {
        int level;
        uint64_t seed;
    } runs[] = {{1, 3}, {5, 11}, {37, 7}};
    for (const eng::Vec2 shape : shapes)
        for (const auto& run : runs) {
            SCOPED_TRACE(std::to_string(static_cast<int>(shape.x)) + "x" +
                         std::to_string(static_cast<int>(shape.y)) + ", level " +
                         std::to_string(run.level));
            playAndCheck(run.level, run.seed, shape);
        }
}

}  // namespace
}  // namespace ruzar
