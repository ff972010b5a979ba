// Two engines in one process, each with its own modules and scene, run frame by frame in turn.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/headless_audio.h"
#include "engine/core/engine.h"
#include "engine/physics/box_volume.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_volume.h"
#include "engine/platform/headless_platform.h"
#include "engine/render/camera.h"
#include "engine/render/frame_builder.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_world.h"
#include "engine/ui/event_system.h"
#include "engine/ui/interface.h"

namespace {

// A pit that counts and sounds every body falling into it.
struct Pit final : eng::Behaviour<Pit> {
    // The samples are all zero; only the fact that the clip was played matters.
    std::shared_ptr<eng::AudioClip> splash =
        std::make_shared<eng::AudioClip>("splash", 1, std::vector<int16_t>(441, 0));
    std::vector<std::string> caught;
    void onTriggerEnter(eng::Component& other) override {
        caught.push_back(other.gameObject().name());
        // Needs an AudioSource on the same object, which buildPit adds.
        gameObject().getComponent<eng::AudioSource>()->playOneShot(splash);
    }
};

// Spheres, each drawn, that fall from a random height into a pit under a camera.
void buildPit(eng::Scene& s, int spheres) {
    eng::GameObject& camera = s.create("Camera");
    camera.setTag("MainCamera");
    camera.transform().setLocalPosition({0, 5, -20});
    camera.addComponent<eng::Camera>();
    s.create("EventSystem").addComponent<eng::EventSystem>();

    eng::GameObject& pit = s.create("Pit");
    pit.addComponent<eng::BoxVolume>().setSize({40, 2, 40});
    // A trigger reports the spheres through onTriggerEnter without stopping them, so they fall on
    // through the pit.
    pit.getComponent<eng::BoxVolume>()->setTrigger(true);
    pit.addComponent<eng::AudioSource>();
    pit.addComponent<Pit>();

    const auto mesh = eng::makeBox();
    const auto material = std::make_shared<eng::Material>("sphere");
    for (int i = 0; i < spheres; ++i) {
        eng::GameObject& sphere = s.create("sphere" + std::to_string(i));
        // Draws from the engine's own generator, so the seed given to Game decides the heights.
        const float height = s.engine().random().range(4.0f, 12.0f);
        // Spheres stand 2 units apart in x; with five of them the last is at 8, well inside the
        // pit's width of 40.
        sphere.transform().setPosition({static_cast<float>(2 * i), height, 0});
        sphere.addComponent<eng::RigidBody>();
        sphere.addComponent<eng::SphereVolume>();
        sphere.addComponent<eng::MeshFilter>().mesh = mesh;
        sphere.addComponent<eng::MeshRenderer>().material = material;
    }
}

// One complete engine with its modules. The engine is the last member, so it is built after the
// platform and modules it uses and destroyed before them.
struct Game {
    eng::HeadlessPlatform platform{".", 720, 1280};
    eng::PhysicsWorld physics;
    eng::RenderWorld render;
    eng::Interface ui;
    eng::Audio audio{eng::AudioOutput::Headless};
    eng::Engine engine;

    Game(int spheres, uint64_t seed) : engine(platform, seed) {
        engine.addModule(physics);
        engine.addModule(render);
        engine.addModule(ui);
        engine.addModule(audio);
        // The count is captured by value because the builder is kept under its scene index and may
        // run after the constructor's arguments are gone.
        engine.registerScene(0, [spheres](eng::Scene& s) { buildPit(s, spheres); });
        engine.loadScene(0);
    }
    // A fixed frame length, independent of the clock, so that two runs with one seed can match
    // exactly.
    void frame() { engine.frame(1.0f / 60); }
    // Dereferences without a check, so the scene must be loaded when this is called.
    Pit& pit() { return *engine.scene()->find("Pit")->getComponent<Pit>(); }
    std::vector<float> heights() {
        std::vector<float> out;
        // The heights come in the order of the render world's list, so comparing two runs compares
        // like with like only if that order is the same too.
        for (const eng::MeshRenderer* r : render.all<eng::MeshRenderer>())
            out.push_back(r->transform().position().y);
        return out;
    }
};

TEST(SideBySide, EnginesSeeOnlyTheirOwnObjectsBodiesContactsDrawListsAndSounds) {
    Game a(3, 5), b(5, 6);
    // 150 frames of 1/60 s are 2.5 s, enough for a fall from the greatest height, 12, into the
    // pit.
    for (int i = 0; i < 150; ++i) {
        a.frame();
        b.frame();
    }
    for (Game* g : {&a, &b}) {
        const size_t spheres = g == &a ? 3 : 5;
        const eng::Scene& scene = *g->engine.scene();
        EXPECT_EQ(g->physics.bodyCount(), spheres);
        // One volume for each sphere plus the pit's box, which has no body of its own.
        EXPECT_EQ(g->physics.volumeCount(), spheres + 1);
        // Different sphere counts in the two games, 3 and 5, make a list holding the other
        // engine's objects show up in its size.
        ASSERT_EQ(g->render.all<eng::MeshRenderer>().size(), spheres);
        for (const eng::MeshRenderer* r : g->render.all<eng::MeshRenderer>())
            EXPECT_EQ(&r->scene(), &scene);
        ASSERT_NE(g->render.mainCamera(), nullptr);
        EXPECT_EQ(&g->render.mainCamera()->scene(), &scene);
        ASSERT_NE(g->ui.eventSystem(), nullptr);
        EXPECT_EQ(&g->ui.eventSystem()->scene(), &scene);

        // Every sphere fell into its own engine's pit, and only there.
        EXPECT_EQ(g->pit().caught.size(), spheres);
        EXPECT_EQ(g->audio.recorder()->plays().size(), spheres);
        // The radius of 100 still reaches spheres that have dropped out below the pit.
        EXPECT_EQ(g->physics.overlapSphere({0, 0, 0}, 100).size(), spheres + 1);

        eng::FrameBuilder frame;
        frame.build(g->render, *g->render.mainCamera());
        // Counted per sphere, although they share one mesh and one material.
        EXPECT_EQ(frame.stats().renderers, static_cast<int>(spheres));
    }

    // The look is each engine's own.
    a.render.settings.fogColor = {1, 0, 0, 1};
    EXPECT_NE(b.render.settings.fogColor, a.render.settings.fogColor);
}

TEST(SideBySide, AnEngineRunsTheSameBesideAnotherAsAlone) {
    std::vector<float> alone;
    {
        // The block destroys this first game before the second run begins, so it really ran alone.
        Game a(4, 9);
        for (int i = 0; i < 40; ++i) a.frame();
        alone = a.heights();
    }
    Game a(4, 9);
    // Another seed gives the neighbour other heights, so random draws or bodies leaking across
    // would change the result. It is held by pointer so that it can be destroyed during the run.
    auto b = std::make_unique<Game>(4, 10);
    for (int i = 0; i < 40; ++i) {
        a.frame();
        if (b) b->frame();
        // By now both have run 21 frames; the remaining 19 check that tearing one engine down does
        // not disturb the other.
        if (i == 20) b.reset();  // the other goes mid-run
    }
    // Exact equality, with no tolerance: the same seed and frame lengths must give the same
    // floats.
    EXPECT_EQ(a.heights(), alone);
}

}  // namespace
