/*
 * Drives the game one frame at a time and owns the loaded scene, while modules are only pointed at
 * and called in the order they were added. A scene change runs through `requestedScene_`:
 * loadScene records it, the old scene is unloaded at the end of the frame or at once between
 * frames, and the next frame builds the new one. Within a frame, elapsed time is gathered and
 * spent in fixed physics steps before the per-frame steps and drawing.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/core/misuse.h"

namespace eng {

namespace {
using Clock = std::chrono::steady_clock;

double millisecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}
}  // namespace

Engine::Engine(Platform& platform, uint64_t seed) : platform_(&platform), random_(seed) {}

Engine::~Engine() {
    unloadScene();
}

void Engine::addModule(Module& module, std::type_index type) {
    if (findModule(type)) {
        misuse("Engine::addModule",
               std::string("a second module of type ") + type.name() + "; the first stays");
        return;
    }
    modules_.emplace_back(type, &module);
}

Module* Engine::findModule(std::type_index type) const {
    for (const auto& [key, module] : modules_)
        if (key == type) return module;
    return nullptr;
}

void Engine::registerScene(int buildIndex, SceneBuilder builder) {
    builders_[buildIndex] = std::move(builder);
}

void Engine::loadScene(int buildIndex) {
    if (!builders_.count(buildIndex)) {
        misuse("Engine::loadScene", "no scene with build index " + std::to_string(buildIndex) +
                                        "; the current scene stays");
        return;
    }
    // A later request overwrites an earlier one that has not been built yet.
    requestedScene_ = buildIndex;
    if (!inFrame_) {
        // Between frames (start-up, tests) the current scene goes now; the next frame builds.
        unloadScene();
    }
}

void Engine::unloadScene() {
    if (!scene_) return;
    // Modules hear of the unloading while the scene still exists, so they can let go of its
    // objects.
    for (const auto& [type, m] : modules_) m->sceneUnloading(*this, *scene_);
    scene_.reset();
}

void Engine::startPendingScene() {
    const int index = *requestedScene_;
    // Cleared before the build, so a loadScene call made while building stays as a new request and
    // takes effect at the end of this frame.
    requestedScene_.reset();
    scene_ = std::make_unique<Scene>(*this, index);
    ++sceneLoadCount_;
    builders_.at(index)(*scene_);
    scene_->finishBuild();
    for (const auto& [type, m] : modules_) m->sceneLoaded(*this, *scene_);
}

void Engine::frame(float frameSeconds) {
    const Clock::time_point frameStart = Clock::now();
    inFrame_ = true;
    if (requestedScene_ && !scene_) startPendingScene();

    // The upper bound limits how many physics steps a long stall can cause; a negative frame time
    // counts as zero.
    time_.deltaTime = std::clamp(frameSeconds, 0.0f, time_.maximumDeltaTime);
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    platform_->pollInput(input_);
    for (const auto& [type, m] : modules_) m->beginFrame(*this);

    if (scene_) scene_->runPendingStarts();

    // Fixed steps: as many as fit in the time gathered so far. The small tolerance keeps
    // frames that add up to a whole step (3 frames of 1/60 s = 0.05 s) from losing it.
    const double step = time_.fixedDeltaTime;
    const Clock::time_point physicsStart = Clock::now();
    physicsAccumulator_ += time_.deltaTime;
    while (physicsAccumulator_ + 1e-7 >= step) {
        // The tolerance can admit a step slightly early, and the floor at zero keeps the
        // remainder, and so the interpolation, from going negative.
        physicsAccumulator_ = std::max(0.0, physicsAccumulator_ - step);
        time_.fixedTime += step;
        time_.inPhysicsStep = true;
        if (scene_) {
            // Repeated for each step, so a component that became live in the previous step starts
            // before its first physics step.
            scene_->runPendingStarts();
            scene_->runPhysicsStep();
        }
        for (const auto& [type, m] : modules_) m->simulate(*this, time_.fixedDeltaTime);
        // Recorded after the modules simulate, so the drawing blends between positions the
        // simulation has finished with.
        if (scene_) scene_->recordPhysicsStep();
        time_.inPhysicsStep = false;
    }
    // The share of a step left over: with steps of 0.05 s, a gathered 0.12 s runs two and leaves
    // 0.02 s, which gives 0.4.
    time_.interpolation = static_cast<float>(physicsAccumulator_ / step);
    timings_.physicsMs = millisecondsBetween(physicsStart, Clock::now());

    if (scene_) {
        scene_->runPendingStarts();
        scene_->runFrame();
        scene_->runPendingStarts();
        scene_->runAfterFrame();
    }

    const Clock::time_point renderStart = Clock::now();
    if (scene_) scene_->applyDrawInterpolation(time_.interpolation);
    for (const auto& [type, m] : modules_) m->render(*this);
    timings_.renderMs = millisecondsBetween(renderStart, Clock::now());

    if (scene_) scene_->flushDestroyed();
    inFrame_ = false;
    // Comes after drawing and destructions, so the old scene completes its frame.
    if (requestedScene_) unloadScene();
    timings_.workMs = millisecondsBetween(frameStart, Clock::now());
}

void Engine::pause(bool paused) {
    if (scene_) scene_->sendPause(paused);
}

}  // namespace eng
