#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/game_object.h"
#include "engine/core/maths.h"
#include "engine/render/directional_light.h"
#include "engine/render/material.h"
#include "engine/render/particle_effect.h"

namespace ruzar {

// How one beach is lit and dressed beyond its colours: the sun, the ambient fill, the sky above
// the fog, how far the fog reaches, the ground's sand and the rails beside the track, the colours
// of the machine's dust and of the pull zone's glints, and whether lamps stand along the track.
struct BeachStyle {
    eng::Vec3 sunEuler{50, -35, 0};  // degrees; the sun shines along the rotated forward axis
    eng::Color sunColor{1, 1, 1, 1};
    float sunIntensity = 1;
    eng::Color ambient{0.45f, 0.48f, 0.58f, 1};
    eng::Color sky{0.42f, 0.72f, 0.98f, 1};  // the top of the sky; its horizon is the fog colour
    eng::Color fogLight{1, 1, 1, 1};         // how brightly the fog shows (RenderSettings)
    float fogStart = 60, fogEnd = 320;
    std::shared_ptr<eng::Texture> sand = nullptr;  // none: the ground keeps its texture
    eng::Color rail{1, 1, 1, 1};
    eng::Color dust{1, 1, 1, 1};  // the machine's dust: sand by day, a faint grey by night
    // The pull zone's glints: deep blue over pale sand and snow, pale where the ground is dark.
    eng::Color glints{0.6f, 0.95f, 1, 1};
    bool lamps = false;
};

// Dresses the scene as the profile's beach (scr_Perm::environment) when the scene starts, and on
// a beach with lamps stands a copy of `pref_lamp` every `fl_lampSpacing` along both rails of
// every stage once the level is laid out.
class BeachLook final : public eng::Behaviour<BeachLook> {
  public:
    // One per beach, in beach order; a scene with one style (the map) shows it on every beach.
    std::vector<BeachStyle> styles;
    eng::Ref<eng::DirectionalLight> sun;
    std::shared_ptr<eng::Material> mat_ground, mat_rail;
    eng::Ref<eng::ParticleEffect> ps_dust, ps_glints;
    eng::Ref<eng::GameObject> pref_lamp;  // its origin stands on the rail's top
    float fl_lampSpacing = 24;

    void onStart() override;
    void onFrame() override;

    void fields(eng::FieldVisitor& v) override {
        v.visit("sun", sun);
        v.visit("ps_dust", ps_dust);
        v.visit("ps_glints", ps_glints);
        v.visit("pref_lamp", pref_lamp);
        v.visit("fl_lampSpacing", fl_lampSpacing);
        v.visit("bl_lampsPlaced", bl_lampsPlaced);
    }

    // The style of the profile's beach.
    const BeachStyle& style() const;

  private:
    void placeLamps();

    bool bl_lampsPlaced = false;
};

}  // namespace ruzar
