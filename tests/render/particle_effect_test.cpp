/*
 * Plays particle presets in a headless scene and checks the particles' number, place, colour and
 * lifetime without drawing them. Each test creates an Effect, whose scene is loaded and run for
 * one frame before the test calls play() or changes the component. run() then advances time in
 * fixed steps, and the tests read the particle list directly.
 */
#include "engine/render/particle_effect.h"

#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace {

using Preset = eng::ParticleEffect::Preset;

struct Effect {
    // Must stay declared before `scene`: the scene's constructor runs the builder, which sets this
    // pointer, and an initialiser running after that would reset it to null.
    eng::ParticleEffect* effect = nullptr;
    HeadlessScene scene;
    explicit Effect(Preset preset, eng::Vec3 position = {3, 1, 7})
        : scene([this, preset, position](eng::Scene& s) {
              eng::GameObject& go = s.create("Effect");
              go.transform().setLocalPosition(position);
              effect = &go.addComponent<eng::ParticleEffect>();
              effect->preset = preset;
              effect->startColor = {0.2f, 0.4f, 0.6f, 1};
          }) {}
    void run(float seconds) {
        // Whole steps of 0.05 s, so the time is rounded up: run(0.12) takes three steps and covers
        // 0.15 s.
        for (float t = 0; t < seconds; t += 0.05f) scene.frame(0.05f);
    }
};

TEST(ParticleEffect, EveryPresetBurstsAroundTheEffectAndDiesOut) {
    for (Preset preset : {Preset::Confetti, Preset::Dust, Preset::Explosion, Preset::BallSwallowed,
                          Preset::Sparkle}) {
        Effect e(preset);
        const eng::ParticlePreset& p = eng::ParticleEffect::presetFor(preset);
        EXPECT_FALSE(e.effect->isAlive());
        e.effect->play();
        // The burst is there as soon as play() returns, before any frame, so the particles have
        // not yet moved from where they spawned.
        ASSERT_EQ(e.effect->particles().size(), static_cast<size_t>(p.burst));
        for (const auto& particle : e.effect->particles())
            EXPECT_LE(glm::distance(particle.position, eng::Vec3(3, 1, 7)), p.spawnRadius + 1e-4f);
        // A particle emitted at the very end of the duration can still live for lifetimeMax; the
        // extra 0.1 s covers rounding in the steps.
        e.run(p.duration + p.lifetimeMax + 0.1f);
        EXPECT_FALSE(e.effect->isAlive()) << static_cast<int>(preset);
    }
}

TEST(ParticleEffect, ParticlesTakeTheStartColourUnlessThePresetIsRainbow) {
    Effect dust(Preset::BallSwallowed);
    dust.effect->play();
    const float jitter = eng::ParticleEffect::presetFor(Preset::BallSwallowed).colorJitter;
    for (const auto& particle : dust.effect->particles()) {
        // Brightness jitter keeps the hue: the channels keep their ratios.
        EXPECT_NEAR(particle.color.g / particle.color.r, 2.0f, 1e-4f);
        // The start colour's red is 0.2, so jitter moves it by at most that share of 0.2 either
        // way.
        EXPECT_NEAR(particle.color.r, 0.2f, 0.2f * jitter + 1e-5f);
    }
    Effect confetti(Preset::Confetti);
    confetti.effect->play();
    int notStart = 0;
    for (const auto& particle : confetti.effect->particles())
        notStart += particle.color.r != 0.2f || particle.color.g != 0.4f;
    EXPECT_EQ(notStart, static_cast<int>(confetti.effect->particles().size()));
}

TEST(ParticleEffect, LoopingEmitsUntilStoppedAndPlayingAgainAddsABurst) {
    Effect e(Preset::Dust);
    e.effect->looping = true;
    e.effect->play();
    e.run(3);
    EXPECT_TRUE(e.effect->isPlaying());
    EXPECT_GT(e.effect->particles().size(), 20u);
    e.effect->stop();
    // stop() ends the emission but leaves the living particles, so the next play() adds its burst
    // to them.
    const size_t out = e.effect->particles().size();
    e.effect->play();
    EXPECT_EQ(e.effect->particles().size(),
              out + eng::ParticleEffect::presetFor(Preset::Dust).burst);
    e.effect->stop();
    e.run(2);
    EXPECT_FALSE(e.effect->isAlive());
}

TEST(ParticleEffect, EffectsDoNotDrawFromTheGamesRandomNumbers) {
    Effect e(Preset::Explosion);
    // A copied generator yields the same next number as the engine's unless something has drawn
    // from the engine's in between.
    eng::Random copy = e.scene.engine.random();
    e.effect->play();
    e.run(0.5f);
    EXPECT_EQ(e.scene.engine.random().next(), copy.next());
}

TEST(ParticleEffect, PlayOnAwakePlaysWhenTheObjectBecomesActive) {
    Effect e(Preset::Sparkle);
    e.effect->playOnAwake = true;
    // The object was already active when the scene loaded with playOnAwake unset, so it has to be
    // switched off and on again to become active.
    e.effect->gameObject().setActive(false);
    e.effect->gameObject().setActive(true);
    EXPECT_TRUE(e.effect->isPlaying());
}

}  // namespace
