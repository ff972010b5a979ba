#include "content/effects/particle_presets.h"

#include <gtest/gtest.h>

#include "engine/render/particle_effect.h"
#include "render/scene_fixture.h"

namespace {

using ruzar::Effect;

// Each of the game's effects, played once, bursts around itself and is gone when its duration
// and its longest life are over, so no effect of a run lingers or never shows.
TEST(GameParticleEffects, EachBurstsAroundItselfAndDiesOut) {
    for (Effect kind :
         {Effect::Confetti, Effect::Dust, Effect::Explosion, Effect::BallSwallowed, Effect::Sparkle,
          Effect::Smoke, Effect::Debris, Effect::Flame, Effect::Suction}) {
        eng::ParticleEffect* effect = nullptr;
        HeadlessScene scene([&](eng::Scene& s) {
            s.engine().module<eng::RenderWorld>()->particlePresets = ruzar::particlePresets();
            eng::GameObject& go = s.create("Effect");
            go.transform().setLocalPosition({3, 1, 7});
            effect = &go.addComponent<eng::ParticleEffect>();
            effect->preset = static_cast<int>(kind);
        });
        const eng::ParticlePreset& p = effect->tuning();
        EXPECT_EQ(&p, &ruzar::particlePresets()[static_cast<size_t>(kind)]);
        effect->play();
        ASSERT_GT(p.burst, 0) << static_cast<int>(kind);
        ASSERT_EQ(effect->particles().size(), static_cast<size_t>(p.burst));
        for (const auto& particle : effect->particles())
            EXPECT_LE(glm::distance(particle.position, eng::Vec3(3, 1, 7)),
                      p.ringRadius + p.spawnRadius + 1e-4f);
        for (float t = 0; t < p.duration + p.lifetimeMax + 0.1f; t += 0.05f) scene.frame(0.05f);
        EXPECT_FALSE(effect->isAlive()) << static_cast<int>(kind);
    }
}

}  // namespace
