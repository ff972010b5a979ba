/*
 * Plays particle effects in a headless scene and checks the particles themselves, with no pixels
 * involved. A small table of presets is handed to the scene's render world, and each effect picks
 * its tuning from it by index. A test builds one effect, calls play(), looks at the burst at once,
 * then steps frames to see the particles move, fade out or go on being emitted. Sizes, speeds and
 * lifetimes in the presets set the bounds the tests check, so retuning a preset can shift them.
 */
#include "engine/render/particle_effect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene_fixture.h"

namespace {

// Three kinds of effect, as a game would tune them: a burst, a stream and a rainbow burst.
constexpr eng::ParticlePreset kPuff{.burst = 12,
                                    .duration = 0.1f,
                                    .lifetimeMin = 0.4f,
                                    .lifetimeMax = 0.6f,
                                    .speedMin = 1,
                                    .speedMax = 3,
                                    .direction = {0, 1, 0},
                                    .spread = 0.6f,
                                    .spawnRadius = 0.5f,
                                    .sizeMin = 0.2f,
                                    .sizeMax = 0.4f,
                                    .endSize = 1,
                                    .gravity = 5,
                                    .drag = 1,
                                    .colorJitter = 0.1f};
// The one preset with a rate. While it emits, 20 particles a second living 1 to 1.5 seconds keep
// about 20 to 30 alive, which the looping test counts on.
constexpr eng::ParticlePreset kStream{.burst = 3,
                                      .rate = 20,
                                      .duration = 1,
                                      .lifetimeMin = 1,
                                      .lifetimeMax = 1.5f,
                                      .speedMin = 0.5f,
                                      .speedMax = 1,
                                      .direction = {0, 1, 0},
                                      .spread = 0.8f,
                                      .spawnRadius = 0.3f,
                                      .sizeMin = 0.5f,
                                      .sizeMax = 1,
                                      .endSize = 2};
constexpr eng::ParticlePreset kRainbow{.burst = 40,
                                       .duration = 0.1f,
                                       .lifetimeMin = 1,
                                       .lifetimeMax = 2,
                                       .speedMin = 5,
                                       .speedMax = 9,
                                       .direction = {0, 1, 0},
                                       .spread = 0.3f,
                                       .spawnRadius = 0.6f,
                                       .sizeMin = 0.3f,
                                       .sizeMax = 0.5f,
                                       .endSize = 1,
                                       .shape = eng::ParticleShape::Square,
                                       .rainbow = true};
// Specks drawn in from the rim of a zone to its centre, which travels.
constexpr eng::ParticlePreset kSuction{.burst = 30,
                                       .duration = 0.1f,
                                       .lifetimeMin = 1.2f,
                                       .lifetimeMax = 1.2f,
                                       .speedMin = 0,
                                       .speedMax = 0.2f,
                                       .direction = {0, 1, 0},
                                       .spread = 1,
                                       .spawnRadius = 0.25f,
                                       .ringRadius = 3,
                                       .inwardSpeed = 3,
                                       .sizeMin = 0.1f,
                                       .sizeMax = 0.2f,
                                       .followsEffect = true};
// The order must match Kind, whose values are indices into this table. With four entries, 4 is the
// first index out of range, and the missing-preset test uses it as such; a fifth preset needs that
// number raised.
constexpr eng::ParticlePreset kPresets[] = {kPuff, kStream, kRainbow, kSuction};
enum Kind { Puff = 0, Stream, Rainbow, Suction };

// Holds a scene with a single effect in it. The scene's builder writes the effect pointer through
// the captured this, so effect is declared before scene: members are initialised in order, and the
// other way round the nullptr initialiser would run last and wipe the pointer.
struct Effect {
    eng::ParticleEffect* effect = nullptr;
    HeadlessScene scene;
    explicit Effect(int preset, eng::Vec3 position = {3, 1, 7})
        : scene([this, preset, position](eng::Scene& s) {
              s.engine().module<eng::RenderWorld>()->particlePresets = kPresets;
              eng::GameObject& go = s.create("Effect");
              go.transform().setLocalPosition(position);
              effect = &go.addComponent<eng::ParticleEffect>();
              effect->preset = preset;
              effect->startColor = {0.2f, 0.4f, 0.6f, 1};
          }) {}
    // Steps whole frames of 0.05 s until the time is reached, so it may run over: 0.12 s takes
    // three frames, 0.15 s.
    void run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) scene.frame(0.05f);
    }
};

TEST(ParticleEffect, EveryPresetBurstsAroundTheEffectAndDiesOut) {
    // Suction is left out because its particles start on a ring of radius 3, far outside the
    // spawnRadius bound checked below.
    for (int preset : {Puff, Stream, Rainbow}) {
        Effect e(preset);
        const eng::ParticlePreset& p = kPresets[preset];
        // Comparing addresses shows that the effect reads the table's own entry, not a copy.
        EXPECT_EQ(&e.effect->tuning(), &p);
        EXPECT_FALSE(e.effect->isAlive());
        e.effect->play();
        // No frame has run yet, so the burst must come from play() itself and a rate has added
        // nothing: Stream has exactly 3.
        ASSERT_EQ(e.effect->particles().size(), static_cast<size_t>(p.burst));
        for (const auto& particle : e.effect->particles())
            EXPECT_LE(glm::distance(particle.position, eng::Vec3(3, 1, 7)), p.spawnRadius + 1e-4f);
        // The last particle can appear at the end of duration and live for lifetimeMax, so Stream
        // needs 1 + 1.5 s; the extra 0.1 s allows for whole frames.
        e.run(p.duration + p.lifetimeMax + 0.1f);
        EXPECT_FALSE(e.effect->isAlive()) << preset;
    }
}

TEST(ParticleEffect, AnInwardPresetDrawsParticlesFromTheRimToTheTravellingCentre) {
    Effect e(Suction);
    eng::Transform& t = e.effect->transform();
    t.setLocalScale(eng::Vec3(2));
    e.effect->play();
    // The effect's scale of 2 applies to the ring as well: particles start between (3 - 0.25) * 2
    // = 5.5 and (3 + 0.25) * 2 = 6.5 from the centre.
    const float rim = (kSuction.ringRadius + kSuction.spawnRadius) * 2;
    const float ringInside = (kSuction.ringRadius - kSuction.spawnRadius) * 2;
    std::vector<float> start;
    for (const auto& particle : e.effect->particles()) {
        const eng::Vec3 offset = particle.position - t.position();
        EXPECT_LE(std::abs(offset.y), kSuction.spawnRadius * 2 + 1e-4f);
        EXPECT_GE(glm::length(offset), ringInside - 1e-4f);
        EXPECT_LE(glm::length(offset), rim + 1e-4f);
        start.push_back(glm::length(offset));
    }
    // The centre runs off faster than the particles close in on it: they keep up only by
    // moving with it.
    const auto travel = [&](float seconds) {
        // The small margin keeps rounding in the summed steps from adding a frame: 0.6 s is 12
        // frames, moving the centre 6 units.
        for (float s = 0; s < seconds - 1e-4f; s += 0.05f) {
            t.setLocalPosition(t.localPosition() + eng::Vec3(0, 0, 0.5f));
            e.scene.frame(0.05f);
        }
    };
    travel(0.6f);
    // Each particle lives 1.2 s and nothing is emitted after the burst, so at 0.6 s the count is
    // unchanged and index i can be compared with its starting distance.
    ASSERT_EQ(e.effect->particles().size(), start.size());
    for (size_t i = 0; i < start.size(); ++i) {
        const float now = glm::distance(e.effect->particles()[i].position, t.position());
        EXPECT_LT(now, start[i] * 0.6f) << i;
    }
    // At the centre they stay, rather than flying through it and out the other side.
    travel(0.5f);
    // By now 1.1 s have passed, just under the 1.2 s lifetime, so the particles are still there to
    // measure. A longer travel would leave this loop empty.
    for (const auto& particle : e.effect->particles())
        EXPECT_LT(glm::distance(particle.position, t.position()), 0.25f);
}

TEST(ParticleEffect, APresetItsWorldDoesNotHavePlaysNothingAndSaysSo) {
    for (int preset : {-1, 4, 1000}) {
        Effect e(preset);
        // Capturing starts after the scene is built, so only what play() prints is examined.
        testing::internal::CaptureStderr();
        e.effect->play();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("'Effect' plays preset " + std::to_string(preset)), std::string::npos)
            << said;
        EXPECT_TRUE(e.effect->particles().empty());
        e.run(0.2f);
        EXPECT_FALSE(e.effect->isAlive()) << preset;
    }
}

TEST(ParticleEffect, ParticlesTakeTheStartColourUnlessThePresetIsRainbow) {
    Effect puff(Puff);
    puff.effect->play();
    for (const auto& particle : puff.effect->particles()) {
        // Brightness jitter keeps the hue: the channels keep their ratios.
        EXPECT_NEAR(particle.color.g / particle.color.r, 2.0f, 1e-4f);
        // Jitter is a fraction of the start colour: 0.1 of 0.2 lets red range from 0.18 to 0.22.
        EXPECT_NEAR(particle.color.r, 0.2f, 0.2f * kPuff.colorJitter + 1e-5f);
    }
    Effect rainbow(Rainbow);
    rainbow.effect->play();
    int notStart = 0;
    for (const auto& particle : rainbow.effect->particles())
        notStart += particle.color.r != 0.2f || particle.color.g != 0.4f;
    EXPECT_EQ(notStart, static_cast<int>(rainbow.effect->particles().size()));
}

TEST(ParticleEffect, LoopingEmitsUntilStoppedAndPlayingAgainAddsABurst) {
    Effect e(Stream);
    e.effect->looping = true;
    e.effect->play();
    e.run(3);
    EXPECT_TRUE(e.effect->isPlaying());
    // The preset's duration is 1 s and its longest lifetime 1.5 s, so without looping nothing
    // would be left after 3 s.
    EXPECT_GT(e.effect->particles().size(), 20u);
    e.effect->stop();
    const size_t out = e.effect->particles().size();
    e.effect->play();
    // stop() leaves living particles alone, and no frame runs between the two counts, so the
    // difference is exactly the burst of 3.
    EXPECT_EQ(e.effect->particles().size(), out + kStream.burst);
    e.effect->stop();
    e.run(2);
    EXPECT_FALSE(e.effect->isAlive());
}

TEST(ParticleEffect, EffectsDoNotDrawFromTheGamesRandomNumbers) {
    Effect e(Rainbow);
    // A copy taken before playing gives the number the game would draw next; one draw by the
    // effect from the engine's generator would put the two out of step.
    eng::Random copy = e.scene.engine.random();
    e.effect->play();
    e.run(0.5f);
    EXPECT_EQ(e.scene.engine.random().next(), copy.next());
}

TEST(ParticleEffect, PlayOnAwakePlaysWhenTheObjectBecomesActive) {
    Effect e(Puff);
    // The flag is set after the scene is built, so the object is switched off and on again to give
    // the effect a new activation to react to.
    e.effect->playOnAwake = true;
    e.effect->gameObject().setActive(false);
    e.effect->gameObject().setActive(true);
    EXPECT_TRUE(e.effect->isPlaying());
}

}  // namespace
