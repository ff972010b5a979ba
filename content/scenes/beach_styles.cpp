#include "content/scenes/beach_styles.h"

#include "content/meshes/meshes.h"
#include "content/scenes/object_kit.h"
#include "content/textures/textures.h"
#include "game/presentation/beach_look.h"

namespace ruzar {

namespace {

using eng::Color;

BeachStyle style(Sand sand, BeachStyle look) {
    look.sand = gameTextures().sands[static_cast<size_t>(sand)];
    return look;
}

// In beach order: noon, sunset, night, candy, snow, deep sea. The sun's Euler angles tilt it
// down (x) and turn it about the track (y: 0 shines along the track, 180 into the camera).
std::vector<BeachStyle> beachStyles() {
    const Color white{1, 1, 1, 1};
    return {
        // Noon: a high white sun, a deep blue sky, the haze far off.
        style(Sand::Golden, {.sunEuler = {62, -30, 0},
                             .sunColor = {1, 0.97f, 0.9f, 1},
                             .sunIntensity = 1.0f,
                             .ambient = {0.45f, 0.48f, 0.58f, 1},
                             .sky = {0.3f, 0.6f, 0.98f, 1},
                             .fogLight = white,
                             .fogStart = 60,
                             .fogEnd = 320,
                             .rail = {1, 0.97f, 0.92f, 1},
                             .dust = {0.95f, 0.88f, 0.72f, 1},
                             .glints = {0.1f, 0.5f, 1, 1},
                             .lamps = false}),
        // Sunset: a low gold sun straight ahead, violet shadows, an orange horizon.
        style(Sand::Apricot, {.sunEuler = {13, 200, 0},
                              .sunColor = {1, 0.74f, 0.46f, 1},
                              .sunIntensity = 1.1f,
                              .ambient = {0.42f, 0.34f, 0.6f, 1},
                              .sky = {0.3f, 0.22f, 0.55f, 1},
                              .fogLight = {1, 0.74f, 0.56f, 1},
                              .fogStart = 40,
                              .fogEnd = 280,
                              .rail = {1, 0.86f, 0.72f, 1},
                              .dust = {0.98f, 0.8f, 0.66f, 1},
                              .glints = {0.6f, 0.95f, 1, 1},
                              .lamps = false}),
        // Night: a faint blue moon, a dark sky and haze; lamps light the track.
        style(Sand::Moonlit, {.sunEuler = {38, 150, 0},
                              .sunColor = {0.55f, 0.66f, 1, 1},
                              .sunIntensity = 0.6f,
                              .ambient = {0.2f, 0.22f, 0.4f, 1},
                              .sky = {0.01f, 0.02f, 0.08f, 1},
                              .fogLight = {0.14f, 0.15f, 0.26f, 1},
                              .fogStart = 30,
                              .fogEnd = 240,
                              .rail = {0.42f, 0.45f, 0.58f, 1},
                              .dust = {0.34f, 0.36f, 0.44f, 1},
                              .glints = {0.7f, 0.95f, 1, 1},
                              .lamps = true}),
        // Candy: a bright white light from the side, a lilac sky, sugar sand, mint rails.
        style(Sand::Sugar, {.sunEuler = {50, 60, 0},
                            .sunColor = {1, 0.97f, 1, 1},
                            .sunIntensity = 0.9f,
                            .ambient = {0.62f, 0.58f, 0.75f, 1},
                            .sky = {0.7f, 0.6f, 1, 1},
                            .fogLight = white,
                            .fogStart = 60,
                            .fogEnd = 300,
                            .rail = {0.6f, 1, 0.85f, 1},
                            .dust = {1, 0.86f, 0.92f, 1},
                            .glints = {0.12f, 0.45f, 0.95f, 1},
                            .lamps = false}),
        // Snow: a pale winter sun low on the left, a grey-blue overcast, mist near by.
        style(Sand::Snow, {.sunEuler = {28, -70, 0},
                           .sunColor = {0.94f, 0.97f, 1, 1},
                           .sunIntensity = 0.85f,
                           .ambient = {0.58f, 0.64f, 0.78f, 1},
                           .sky = {0.55f, 0.66f, 0.82f, 1},
                           .fogLight = {0.92f, 0.96f, 1, 1},
                           .fogStart = 20,
                           .fogEnd = 200,
                           .rail = {0.78f, 0.88f, 1, 1},
                           .dust = {0.94f, 0.97f, 1, 1},
                           .glints = {0.1f, 0.42f, 0.95f, 1},
                           .lamps = false}),
        // Deep sea: green-blue light from straight above, the water's gloom close by.
        style(Sand::Seabed, {.sunEuler = {80, 10, 0},
                             .sunColor = {0.45f, 0.9f, 0.95f, 1},
                             .sunIntensity = 0.9f,
                             .ambient = {0.16f, 0.34f, 0.5f, 1},
                             .sky = {0.02f, 0.12f, 0.3f, 1},
                             .fogLight = {0.42f, 0.66f, 0.82f, 1},
                             .fogStart = 15,
                             .fogEnd = 180,
                             .rail = {1, 0.55f, 0.45f, 1},
                             .dust = {0.75f, 0.85f, 0.8f, 1},
                             .glints = {0.75f, 1, 0.95f, 1},
                             .lamps = false}),
    };
}

// A lamp post on the rail, its bulb over the track and the warm pool it throws on the ground.
eng::GameObject& makeLampTemplate(eng::Scene& s) {
    const GameMeshes& meshes = gameMeshes();
    eng::GameObject& lamp = s.createTemplate("Lamp");
    meshObject(s, "Post", &lamp.transform(), meshes.lampPost, material("LampPost", {1, 1, 1, 1}));
    auto bulb = material("LampBulb", {1, 0.92f, 0.66f, 1});
    bulb->shading = eng::Material::Shading::Unlit;
    meshObject(s, "Bulb", &lamp.transform(), meshes.lampBulb, bulb,
               {kLampReach, kLampHeight - 0.75f, 0});
    // Black: the pool is its emission alone, over the dark ground.
    auto pool = material("LightPool", {0, 0, 0, 0.7f});
    pool->shading = eng::Material::Shading::Transparent;
    pool->emission = {1, 0.72f, 0.36f, 1};
    constexpr float kPoolRadius = 8;
    constexpr float kRailTop = 1.2f;  // above the ground
    meshObject(s, "Pool", &lamp.transform(), meshes.glowDisc, pool,
               {kLampReach + 2.5f, 0.03f - kRailTop, 0}, {kPoolRadius, 1, kPoolRadius});
    return lamp;
}

}  // namespace

void addMapLook(eng::Scene& s, eng::DirectionalLight& sun) {
    auto& look = s.create("MapLook").addComponent<BeachLook>();
    look.styles = {{.sunEuler = {50, -35, 0},
                    .sunColor = {1, 0.96f, 0.88f, 1},
                    .sunIntensity = 1,
                    .ambient = {0.45f, 0.48f, 0.58f, 1},
                    .sky = {0.42f, 0.72f, 0.98f, 1},
                    .fogLight = {1, 1, 1, 1},
                    .fogStart = 60,
                    .fogEnd = 320}};
    look.sun = &sun;
}

void addBeachLook(eng::Scene& s, eng::DirectionalLight& sun, std::shared_ptr<eng::Material> ground,
                  std::shared_ptr<eng::Material> rail, eng::ParticleEffect& dust,
                  eng::ParticleEffect& glints) {
    eng::GameObject& object = s.create("BeachLook");
    auto& look = object.addComponent<BeachLook>();
    look.styles = beachStyles();
    look.sun = &sun;
    look.mat_ground = std::move(ground);
    look.mat_rail = std::move(rail);
    look.ps_dust = &dust;
    look.ps_glints = &glints;
    look.pref_lamp = &makeLampTemplate(s);
}

}  // namespace ruzar
