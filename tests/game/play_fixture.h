#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/meshes/meshes.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_volume.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/interface.h"
#include "game/ground/physics_layers.h"
#include "game/ground/stage_layout.h"
#include "game/play/scr_Cup.h"
#include "game/play/scr_Player.h"
#include "game_fixture.h"

namespace ruzar::test {

// Frames of kFrame until the summed frame time reaches `seconds`, the way the game's timers sum.
inline int framesToReach(float seconds) {
    float sum = 0;
    int frames = 0;
    while (sum < seconds) {
        sum += kFrame;
        ++frames;
    }
    return frames;
}

// A profile that has given consent, at `level`.
inline Data profileAt(int level, int gems = 0) {
    return {level, 0, gems, 0, false, 0, true, std::vector<int32_t>{0}, false, true};
}

// Colours as the player sees them, to three decimals.
inline ::testing::AssertionResult looksLike(const eng::Color& actual, const eng::Color& expected) {
    const bool same =
        std::abs(actual.r - expected.r) < 2e-3f && std::abs(actual.g - expected.g) < 2e-3f &&
        std::abs(actual.b - expected.b) < 2e-3f && std::abs(actual.a - expected.a) < 2e-3f;
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
           << ") is not (" << expected.r << ", " << expected.g << ", " << expected.b << ", "
           << expected.a << ")";
}

// The width of stage `stage`'s track, and of the steering range's span.
inline float trackWidth(int stage) {
    return stageWidth(stage);
}

// One direct child of a hand-made ball pattern. Children tagged neither "Enemy" nor "BOOM" are
// authored as balls: a rigid body, a sphere volume and a box mesh the builder reshapes.
struct PatternChild {
    std::string name;
    std::string tag = "Untagged";
    eng::Vec3 at{0, 0, 0};
    eng::Vec3 scale{1, 1, 1};
    eng::Vec3 euler{0, 0, 0};
};

inline bool authoredAsBall(const PatternChild& c) {
    return c.tag != "Enemy" && c.tag != "BOOM";
}

inline eng::GameObject& addPattern(eng::Scene& s, const std::string& name,
                                   const std::vector<PatternChild>& children) {
    eng::GameObject& root = s.createTemplate(name);
    for (const PatternChild& c : children) {
        eng::GameObject& child = s.create(c.name, &root.transform());
        child.setTag(c.tag);
        child.transform().setLocalPosition(c.at);
        child.transform().setLocalScale(c.scale);
        child.transform().setLocalEulerAngles(c.euler);
        child.addComponent<eng::MeshFilter>().mesh = gameMeshes().unitBox;
        child.addComponent<eng::MeshRenderer>();
        if (!authoredAsBall(c)) continue;
        // Settings the builder must overwrite.
        auto& body = child.addComponent<eng::RigidBody>();
        body.setMass(3);
        body.setDrag(2);
        body.setAngularDrag(1);
        body.setUseGravity(false);
        body.setInterpolation(eng::Interpolation::Interpolate);
        body.setCollisionDetection(eng::CollisionDetection::Continuous);
        child.addComponent<eng::SphereVolume>().setRadius(0.5f);
    }
    return root;
}

// `n` balls in a block of rows 2.2 apart, all at x >= `minX` or, mirrored, x <= -`minX`.
inline std::vector<PatternChild> ballBlock(int n, float minX) {
    std::vector<PatternChild> out;
    for (int i = 0; i < n; ++i)
        out.push_back(
            {"Ball",
             "Untagged",
             {minX + 1.9f * static_cast<float>(i % 2), 0, 2.2f * static_cast<float>(i / 2)}});
    return out;
}

// `pattern` becomes the only pattern of every stage index.
inline void useEverywhere(scr_Game& game, eng::GameObject& pattern) {
    for (auto* list :
         {&game.obj_balls1, &game.obj_balls2, &game.obj_balls3, &game.obj_balls4, &game.obj_balls5})
        *list = {&pattern};
}

// The stage roots of the built level, by stage index.
inline std::vector<eng::Transform*> stageRoots() {
    std::vector<eng::Transform*> out;
    for (const auto& cup : scr_Game::scr_cup) out.push_back(cup->transform().parent());
    return out;
}

// The live copies of the template named `name`, in the order they were made (stage order).
inline std::vector<eng::GameObject*> copiesOf(const eng::Scene& scene, std::string_view name) {
    std::vector<eng::GameObject*> out;
    for (eng::Transform* root : scene.roots())
        if (root->gameObject().name() == name) out.push_back(&root->gameObject());
    return out;
}

// A level of the game scene built from its authored content, optionally with edited templates.
// No physics runs: what the builder made stays where it put it.
class TrackTest : public GameTest {
  protected:
    using SceneEdit = std::function<void(eng::Scene&, scr_Game&)>;

    // The game scene with `edit` applied to it after the content is built.
    void editScene(SceneEdit edit) {
        engine->registerScene(0, [edit = std::move(edit)](eng::Scene& s) {
            buildGameScene(s);
            edit(s, *s.find("Game")->getComponent<scr_Game>());
        });
    }
    // Loads the game scene for a profile at `level`: the level is built, no physics step ran.
    void startLevel(int level, int gems = 0) {
        writeSave(profileAt(level, gems));
        startGame();
    }
    scr_Cup& cup(int stage) { return *scr_Game::scr_cup.at(static_cast<size_t>(stage)); }
    // Wins the run on its last stage: enough balls drop into that cup for its bridge to open,
    // and the frames run through the verdict and the bridge turning. End, which saves, follows
    // a second later.
    void winOnTheLastStage() {
        const int last = scr_Perm::i_stages - 1;
        scr_Game::stageNow = last;
        scr_Cup& lastCup = cup(last);
        lastCup.bl_check = true;
        eng::GameObject& ball = scene().create("TestBall");
        ball.setTag("Ball");
        eng::Volume& volume = ball.addComponent<eng::SphereVolume>();
        for (int i = 0; i < std::max(lastCup.i_ballNeed, 2); ++i) lastCup.onTriggerEnter(volume);
        frames(framesToReach(1.0f) + framesToReach(0.5f));
    }
    // The cup of the stage template, as authored.
    scr_Cup& authoredCup() {
        return *game().pref_stage->transform().child(1)->gameObject().getComponent<scr_Cup>();
    }
};

// The modules of a playable game, made before the engine and gone after it.
struct PlayModules {
    PlayModules() { applyPhysicsLayers(physics.layers()); }
    eng::PhysicsWorld physics;
    eng::Interface ui;
};

// A level played through the pointer, with real physics.
class PlayTest : protected PlayModules, public TrackTest {
  protected:
    PlayTest() {
        engine->addModule(physics);
        engine->addModule(ui);
    }

    scr_Player& player() { return *object("Player").getComponent<scr_Player>(); }
    eng::Transform& machine() { return *scr_Player::tr; }
    eng::Transform& camera() { return *player().tr_camera; }

    // Where a player puts the finger down to start: over the track, away from every button.
    static constexpr eng::Vec2 kPress{360, 800};

    void press(eng::Vec2 at = kPress) { platform.headless.pointerDown(at); }
    void drag(eng::Vec2 to) { platform.headless.pointerMove(to); }
    void release() { platform.headless.pointerUp(); }
    // A tap that starts the run without steering: the machine keeps to its line.
    void tapToStart() {
        press();
        frames(1);
        release();
        frames(1);
        ASSERT_TRUE(scr_Game::bl_start);
    }

    // Where `element` showed on the screen in the last frame's layout, in pixels.
    eng::Vec2 onScreen(const eng::GameObject& element) {
        for (const eng::UiElement& e : ui.layout().elements()) {
            if (e.object != &element) continue;
            const eng::Vec4 p = e.toOutput * eng::Vec4(e.rectMin + e.rectSize * 0.5f, 0, 1);
            return {p.x, p.y};
        }
        ADD_FAILURE() << element.name() << " is not on the screen";
        return {0, 0};
    }

    // Runs frames until `done` holds, at most `maxFrames`; the frames run, or -1.
    int runUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 1; i <= maxFrames; ++i) {
            frames(1);
            if (done()) return i;
        }
        ADD_FAILURE() << "not reached in " << maxFrames << " frames";
        return -1;
    }
};

}  // namespace ruzar::test
