// What the interface motion components cost a frame of the game scene, headless with the
// interface laying out and building its draw list: the title prompt, the floaties, the HUD with
// all three pop-up texts, and the win panel with its rays, tint and popped-in items, all shown
// at once. The same frames with every motion component switched off give the difference.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/game_setup.h"
#include "engine/core/log.h"
#include "engine/platform/headless_platform.h"
#include "engine/ui/image.h"
#include "engine/ui/interface.h"
#include "game/presentation/anim_Popup.h"
#include "game/presentation/anim_PopupText.h"
#include "game/presentation/anim_taptostart.h"
#include "game/presentation/anim_water.h"
#include "game/presentation/anim_winPanel.h"
#include "game/presentation/anim_winshine.h"
#include "game/run/scr_Game.h"
#include "game/save/nrbf_writer.h"
#include "game/save/save_file.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Every motion component of the scene (the anim_ family), switched on or off.
void enableMotion(eng::Transform& t, bool on) {
    for (const auto& c : t.gameObject().components())
        if (c->typeName().rfind("anim_", 0) == 0) c->setEnabled(on);
    for (eng::Transform* child : t.children()) enableMotion(*child, on);
}

// The pop-up texts show again as soon as they have hidden themselves.
void keepPopupsShowing(eng::Random& random) {
    if (!ruzar::scr_Game::obj_perfectTextS->activeSelf())
        ruzar::scr_Game::ChangePerfectText(false, random);
    for (auto* text : {&ruzar::scr_Game::obj_sizeTextS, &ruzar::scr_Game::obj_bonusTextS})
        if (!(*text)->activeSelf()) (*text)->setActive(true);
}

void BM_GameFrameWithFullInterface(benchmark::State& state) {
    const bool motion = state.range(0) != 0;
    eng::log::setQuiet(true);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("ruzar-motion-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    ruzar::Data profile;
    profile.i_money = 1234;
    profile.bl_setVibrate = true;
    profile.skins = std::vector<int32_t>{0};
    profile.accept = true;
    eng::PosixFileSystem files;
    ruzar::writeFileAtomically(files, ruzar::saveFilePath(dir), ruzar::writeSaveRecord(profile));
    {
        eng::HeadlessPlatform platform(dir.string());
        std::vector<std::unique_ptr<eng::Module>> modules;  // outlive the engine
        eng::Engine engine(platform, 1);
        modules = ruzar::addGameModules(engine, eng::AudioOutput::Headless);
        ruzar::registerGameScenes(engine);
        engine.module<eng::Interface>()->setDrawing(true);
        engine.loadScene(0);
        for (int i = 0; i < 30; ++i) engine.frame(kFrame);  // faded in, the title showing

        // Everything at once: the title, the HUD and the win panel with all its items.
        ruzar::scr_Game& game = *engine.scene()->find("Game")->getComponent<ruzar::scr_Game>();
        game.txt_score->gameObject().setActive(true);
        game.obj_gridLevel->setActive(true);
        ruzar::scr_Game::obj_winS->setActive(true);
        for (const auto& item : game.obj_winPanel) item->setActive(true);
        keepPopupsShowing(engine.random());
        for (int i = 0; i < 60; ++i) engine.frame(kFrame);
        for (eng::Transform* root : engine.scene()->roots()) enableMotion(*root, motion);

        for (auto _ : state) {
            keepPopupsShowing(engine.random());
            engine.frame(kFrame);
        }
        // What the interface drew in the last frame, to show it all was there.
        size_t vertices = 0;
        for (const auto& batch : engine.module<eng::Interface>()->drawList().batches)
            vertices += batch.vertices.size();
        state.counters["ui_triangles"] = static_cast<double>(vertices / 3);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameFrameWithFullInterface)
    ->ArgName("motion")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond);

// The components alone: `count` objects of each kind on a canvas, every one moving (the pop-ins
// and pop-up texts start again whenever they have finished). Items are component-frames.
void BM_MotionComponents(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::HeadlessPlatform platform;
    eng::Engine engine(platform, 1);
    std::vector<eng::GameObject*> popups, texts;
    engine.registerScene(0, [&](eng::Scene& s) {
        for (int i = 0; i < count; ++i) {
            popups.push_back(&s.create("Popup"));
            popups.back()->addComponent<ruzar::anim_Popup>();
            texts.push_back(&s.create("PopupText"));
            texts.back()->addComponent<ruzar::anim_PopupText>();
            s.create("Prompt").addComponent<ruzar::anim_taptostart>();
            s.create("Water").addComponent<ruzar::anim_water>();
            eng::GameObject& panel = s.create("Panel");
            panel.addComponent<eng::Image>();
            panel.addComponent<ruzar::anim_winPanel>().win = true;
            s.create("Rays").addComponent<ruzar::anim_winshine>();
        }
    });
    engine.loadScene(0);
    engine.frame(kFrame);
    long frame = 0;
    for (auto _ : state) {
        if (++frame % 30 == 0)
            for (eng::GameObject* p : popups) {
                p->setActive(false);
                p->setActive(true);
            }
        for (eng::GameObject* t : texts)
            if (!t->activeSelf()) t->setActive(true);
        engine.frame(kFrame);
    }
    state.SetItemsProcessed(state.iterations() * count * 6);
}
BENCHMARK(BM_MotionComponents)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
