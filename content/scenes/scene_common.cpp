/*
 * Builds the objects that several scenes share: the main camera, event system, sound and music
 * holders, scaled canvases, and the fade and notice overlays. Each builder creates new objects in
 * the scene it is given, attaches their components and, where callers have more to wire, returns a
 * reference. Both overlays start from addCanvas, as the shop does, and the sorting order passed in
 * decides which canvas covers which. Nothing here looks for an existing object, so a second call
 * adds a second one.
 */
#include "content/scenes/scene_common.h"

#include "content/scenes/ui_builder.h"
#include "content/sounds/game_sounds.h"
#include "content/sounds/play_sounds.h"
#include "content/sounds/songs.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/platform_notice.h"
#include "engine/ui/rect_transform.h"
#include "game/ground/reference_screen.h"
#include "game/menus/Scr_Fade.h"
#include "game/presentation/scr_Camera.h"
#include "game/presentation/scr_Canvas.h"

namespace ruzar {

namespace {
constexpr int kFadeSortingOrder = 100;            // over every other canvas
// Keep this below kFadeSortingOrder, so that the fade covers a notice too, and above the shop's
// canvas, which sorts at 5.
constexpr int kNoticeSortingOrder = 90;           // over the scene's own canvases
const eng::Color kFadeColor{1, 0.96f, 0.88f, 1};  // warm sand white
}  // namespace

// Position and angles are local to the parent. The track's rig stands at z 24 and passes {0, 31,
// -37}, so its camera starts at height 31 and z -13.
eng::Camera& addMainCamera(eng::Scene& scene, eng::Vec3 position, eng::Vec3 eulerDegrees,
                           eng::Transform* parent) {
    eng::GameObject& camera = scene.create("Main Camera", parent);
    camera.setTag("MainCamera");
    camera.transform().setLocalPosition(position);
    camera.transform().setLocalEulerAngles(eulerDegrees);
    // Tall screens see it from further back, so the scene keeps its width on the screen.
    camera.addComponent<scr_Camera>();
    auto& view = camera.addComponent<eng::Camera>();
    view.isMain = true;
    return view;
}

void addEventSystem(eng::Scene& scene) {
    scene.create("EventSystem").addComponent<eng::EventSystem>();
}

scr_Sounds& addSoundHolder(eng::Scene& s) {
    eng::GameObject& holder = s.create("Sounds");
    holder.addComponent<eng::AudioSource>();
    auto& sounds = holder.addComponent<scr_Sounds>();
    const GameSounds& clips = gameSounds();
    // Clips are handed over one by one, so a new one needs its own line here. ac_denied goes
    // elsewhere: the shop's page button takes it straight from gameSounds().
    sounds.ac_but_ = clips.ac_but;
    sounds.ac_win_ = clips.ac_win;
    sounds.ac_nextStage_ = clips.ac_nextStage;
    sounds.ac_coin_ = clips.ac_coin;
    sounds.ac_unlock_ = clips.ac_unlock;
    sounds.ac_perfect_ = clips.ac_perfect;
    sounds.ac_sizeUp_ = clips.ac_sizeUp;
    return sounds;
}

scr_Music& addMusic(eng::Scene& s, bool menuOnly) {
    auto& music = s.create("Music").addComponent<scr_Music>();
    const GameMusic& songs = gameMusic();
    music.mus_menu = songs.menu;
    // Copies the whole range in order, so the number of run songs can change without touching
    // this.
    music.mus_run.assign(songs.run.begin(), songs.run.end());
    music.bl_menuOnly = menuOnly;
    return music;
}

scr_PlaySounds& addPlaySounds(eng::Scene& s) {
    eng::GameObject& holder = s.create("PlaySounds");
    holder.addComponent<eng::AudioSource>();
    auto& sounds = holder.addComponent<scr_PlaySounds>();
    const PlaySounds& clips = playSounds();
    sounds.ac_tap = clips.ac_tap;
    sounds.ac_suck = clips.ac_suck;
    sounds.ac_plop = clips.ac_plop;
    sounds.ac_knock = clips.ac_knock;
    sounds.ac_swallow = clips.ac_swallow;
    sounds.ac_scrape = clips.ac_scrape;
    sounds.ac_blast = clips.ac_blast;
    sounds.ac_fling = clips.ac_fling;
    sounds.ac_hum = clips.ac_hum;
    return sounds;
}

// Callers parent their widgets to the returned transform and reach the Canvas through its game
// object, as the shop does to set its camera.
eng::Transform& addCanvas(eng::Scene& scene, std::string name, int sortingOrder) {
    eng::GameObject& canvas = scene.create(std::move(name));
    canvas.addComponent<eng::RectTransform>();
    canvas.addComponent<eng::Canvas>().sortingOrder = sortingOrder;
    auto& scaler = canvas.addComponent<eng::CanvasScaler>();
    scaler.referenceResolution = {kReferenceScreenWidth, kReferenceScreenHeight};
    canvas.addComponent<scr_Canvas>();
    return canvas.transform();
}

void addFadeOverlay(eng::Scene& scene) {
    eng::Transform& canvas = addCanvas(scene, "FadeCanvas", kFadeSortingOrder);
    // Opaque and a touch target until the scene has faded in.
    eng::Image& overlay = ui::image(scene, "Fade", canvas, ui::fill(), kFadeColor, true);
    overlay.gameObject().addComponent<Scr_Fade>();
}

void addPlatformNotice(eng::Scene& scene) {
    eng::Transform& canvas = addCanvas(scene, "NoticeCanvas", kNoticeSortingOrder);
    // The component sits on the canvas object, which stays active while the panel below it is
    // hidden.
    auto& notice = canvas.gameObject().addComponent<eng::PlatformNotice>();
    // Low enough to clear the options panel, the tallest thing a notice comes up over.
    eng::Image& panel = ui::panel(scene, "Notice", canvas,
                                  ui::at(ui::kBottomCentre, {0, 80}, {360, 76}), ui::kDimColour);
    panel.gameObject().setActive(false);
    notice.panel = &panel.gameObject();
    // A child of the panel, so it shows and hides with it.
    notice.text = &ui::text(scene, "Text", panel.transform(), ui::fill(), "", 40);
}

}  // namespace ruzar
