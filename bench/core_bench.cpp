// Cost of the object model: a frame of many per-frame components, and copying a template.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/platform/headless_platform.h"

namespace {

// Turns its object by 90 degrees a second, which is 1.5 degrees in a frame of 1/60 s, so each
// object changes its transform in every frame.
class Spinner final : public eng::Behaviour<Spinner> {
  public:
    void onFrame() override {
        angle += 90.0f * scene().engine().time().deltaTime;
        transform().setLocalEulerAngles({0, angle, 0});
    }
    float angle = 0;
};

// Carries two references and names both to the field visitor, giving the template copied below
// links between its own objects.
class Holder final : public eng::Behaviour<Holder> {
  public:
    void fields(eng::FieldVisitor& v) override {
        v.visit("target", target);
        v.visit("other", other);
    }
    eng::Ref<eng::Transform> target;
    eng::Ref<Holder> other;
};

void BM_FrameWithPerFrameComponents(benchmark::State& state) {
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform);
    const int count = static_cast<int>(state.range(0));
    engine.registerScene(0, [count](eng::Scene& scene) {
        for (int i = 0; i < count; ++i) scene.create("spinner").addComponent<Spinner>();
    });
    engine.loadScene(0);
    // One frame runs outside the timed loop, so the cost of the first is not measured.
    engine.frame(1.0f / 60.0f);
    for (auto _ : state) engine.frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);  // items = object-frames
}
BENCHMARK(BM_FrameWithPerFrameComponents)->Arg(1000);

void BM_CopyTemplate(benchmark::State& state) {
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform);
    const int count = static_cast<int>(state.range(0));
    eng::GameObject* templ = nullptr;
    engine.registerScene(0, [&](eng::Scene& scene) {
        // The pointer is set inside the scene callback, so the scene has to be loaded before the
        // timed loop uses it.
        templ = &scene.createTemplate("pattern");
        Holder* previous = nullptr;
        // Starts at 1 because the template's root counts as an object: 50 means the root and 49
        // children.
        for (int i = 1; i < count; ++i) {
            eng::GameObject& child = scene.create("ball", &templ->transform());
            auto& h = child.addComponent<Holder>();
            h.target = &templ->transform();
            // Each holder points to the one made before it; the first gets null.
            h.other = previous;
            previous = &h;
        }
    });
    engine.loadScene(0);
    engine.frame(1.0f / 60.0f);
    eng::Scene& scene = *engine.scene();
    for (auto _ : state) {
        eng::GameObject& copy = scene.instantiate(*templ);
        // Removing the copy is left out of the timing, and flushing it each time keeps copies from
        // piling up in the scene.
        state.PauseTiming();
        scene.destroy(copy);
        scene.flushDestroyed();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);  // items = copied objects
}
BENCHMARK(BM_CopyTemplate)->Arg(50);

}  // namespace

BENCHMARK_MAIN();
