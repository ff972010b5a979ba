#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/particle_preset.h"
#include "engine/render/render_world.h"

namespace eng {

// A particle effect simulated on the CPU every frame (also headless) and drawn as camera-facing
// quads. Particles start at the object's drawn position and then move in world space, so a
// moving effect leaves its dust behind (unless its tuning has them follow it). The object's
// scale scales sizes, distances and speeds.
class ParticleEffect final : public Behaviour<ParticleEffect> {
  public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;  // at birth
        float age;
        float lifetime;
        float rotation;  // degrees
        float spin;      // degrees per second
    };

    // The kind of effect: an index into the render world's particle presets. An index the
    // world does not have (or no world) plays nothing, and says so when played.
    int preset = 0;
    Color startColor{1, 1, 1, 1};
    bool looping = false;      // keeps emitting at the preset's rate until stop()
    bool playOnAwake = false;  // plays each time the object becomes active

    // The tuning this effect plays by (an empty one when its preset is not in its world).
    const ParticlePreset& tuning() const;

    // Emits the preset's burst now and emits for the preset's duration (or until stop() when
    // looping). Playing again while playing adds a new burst. The effects on active descendants
    // play with it, so one effect can be made of several layers (a flash, smoke, debris).
    void play();
    // Stops emitting; particles already out live on.
    void stop() { playing_ = false; }
    // Removes every particle.
    void clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    ParticleShape shape() const { return tuning().shape; }

    void onEnable() override;
    void onDisable() override { RenderWorld::leave(*this); }
    void onFrame() override;

    void fields(FieldVisitor& v) override {
        v.visit("preset", preset);
        v.visit("startColor", startColor);
        v.visit("looping", looping);
        v.visit("playOnAwake", playOnAwake);
    }

  private:
    void emit(int count);
    // Moves the particles with the effect when its tuning says so; `origin` is where it is now.
    void follow(Vec3 origin);
    float random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float playTime_ = 0;
    float emitDebt_ = 0;
    Vec3 lastOrigin_{0};  // where the effect was when its particles last followed it
    uint32_t rng_ = 0;    // 0: not seeded yet
};

}  // namespace eng
