/*
 * Drives the SDL platform and its frame loop on SDL's offscreen driver, checking pausing,
 * quitting, pacing, screen size, sharing and the data directory. The PlatformScene fixture opens a
 * window and loads a scene with one PauseLog, which records the pause calls the engine passes on.
 * Tests feed events in two ways: send() hands one straight to the platform, while SDL_PushEvent
 * queues it for the loop's next runFrame().
 */
#include "engine/platform/sdl_platform.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/sdl_frame_loop.h"

namespace {

class PauseLog final : public eng::Behaviour<PauseLog> {
  public:
    // Static, so tests can read it without finding the component. It lasts as long as the process,
    // which is why SetUp clears it.
    static std::vector<bool>& calls() {
        static std::vector<bool> log;
        return log;
    }
    void onPause(bool paused) override { calls().push_back(paused); }
};

// One per process: ctest runs the tests of this file side by side.
std::string dataDir() {
    const std::string process = "ruzar-sdl-test-" + std::to_string(getpid());
    return (std::filesystem::temp_directory_path() / process / "data").string();
}

std::unique_ptr<eng::SdlPlatform> openOffscreen(int width = 360, int height = 640) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    eng::SdlWindowConfig config;
    config.width = width;
    config.height = height;
    config.offscreen = true;
    // Removes the parent of the data directory, so each test starts without one and the platform
    // has to create the whole path.
    std::filesystem::remove_all(std::filesystem::path(dataDir()).parent_path());
    config.dataDir = dataDir();
    std::string error;
    auto platform = eng::SdlPlatform::create(config, error);
    // Does not end the test, as this function returns a value: on failure the caller gets null and
    // SetUp's ASSERT_TRUE stops there.
    EXPECT_TRUE(platform) << error;
    return platform;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event appEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

struct PlatformScene : ::testing::Test {
    // Opened when the fixture is constructed, before SetUp runs.
    std::unique_ptr<eng::SdlPlatform> platform = openOffscreen();
    std::unique_ptr<eng::Engine> engine;

    void SetUp() override {
        ASSERT_TRUE(platform);
        PauseLog::calls().clear();
        engine = std::make_unique<eng::Engine>(*platform);
        engine->registerScene(0, [](eng::Scene& s) { s.create("p").addComponent<PauseLog>(); });
        engine->loadScene(0);
        engine->frame(1.0f / 60);
    }
    void send(const SDL_Event& e) { platform->handleEvent(e, *engine); }
    ~PlatformScene() override {
        // The engine refers to the platform, so it goes first; the directory is removed once
        // nothing uses it any more.
        engine.reset();
        platform.reset();
        std::filesystem::remove_all(std::filesystem::path(dataDir()).parent_path());
    }
};

TEST_F(PlatformScene, MinimiseHideFocusAndBackgroundPauseOnceAndResumeWhenAllAreOver) {
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));  // still paused: no second call
    EXPECT_TRUE(platform->paused());
    // Two reasons were active, lost focus and minimised; this ends only the second.
    send(windowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(platform->paused()) << "focus is still away";
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    send(appEvent(SDL_APP_WILLENTERBACKGROUND));
    send(appEvent(SDL_APP_DIDENTERFOREGROUND));
    EXPECT_FALSE(platform->paused());
    send(windowEvent(SDL_WINDOWEVENT_HIDDEN));  // a browser tab sent to the back
    EXPECT_TRUE(platform->paused());
    send(windowEvent(SDL_WINDOWEVENT_SHOWN));
    EXPECT_FALSE(platform->paused());
    // Three pauses: focus and minimise overlapping as one, then the background, then the hidden
    // window. Each gives one true and one false.
    EXPECT_EQ(PauseLog::calls(), (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(PlatformScene, APausedLoopRunsNoFramesAndTimeStandsStill) {
    eng::SdlFrameLoop loop(*platform, *engine, {.paced = false, .fixedFrameTime = 0});
    send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    const long before = engine->time().frameCount;
    // True means the loop should go on, not that a frame was run.
    EXPECT_TRUE(loop.runFrame());
    EXPECT_EQ(engine->time().frameCount, before);
    send(windowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(loop.runFrame());
    EXPECT_EQ(engine->time().frameCount, before + 1);
    EXPECT_LT(engine->time().deltaTime, 0.05f) << "the pause is not counted as frame time";
}

TEST_F(PlatformScene, ClosingTheWindowEndsTheLoop) {
    eng::SdlFrameLoop loop(*platform, *engine, {.paced = false, .fixedFrameTime = 1.0f / 60});
    EXPECT_TRUE(loop.runFrame());
    SDL_Event close = windowEvent(SDL_WINDOWEVENT_CLOSE);
    SDL_PushEvent(&close);
    EXPECT_FALSE(loop.runFrame());
}

TEST_F(PlatformScene, TheGameAskingToQuitEndsTheLoop) {
    eng::SdlFrameLoop loop(*platform, *engine, {.paced = false, .fixedFrameTime = 1.0f / 60});
    platform->quit();
    EXPECT_FALSE(loop.runFrame());
}

TEST_F(PlatformScene, APacedLoopHoldsTheTargetRate) {
    engine->time().targetFrameRate = 100;
    // Default options, unlike the other loops here, which set paced to false.
    eng::SdlFrameLoop loop(*platform, *engine);
    const double start = engine->time().time;
    for (int i = 0; i < 30; ++i) loop.runFrame();
    const double elapsed = engine->time().time - start;
    // 30 frames at 100 per second: 0.3 s of measured frame time, less a wake-up's slack at most.
    // A busy machine can only make it longer; a loop that does not pace is far faster.
    EXPECT_GE(elapsed, 0.27);
    EXPECT_LT(elapsed, 0.9);
}

TEST_F(PlatformScene, ScreenSizeIsTheDrawableInPixels) {
    eng::Input input;
    platform->pollInput(input);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(platform->window(), &w, &h);
    EXPECT_EQ(input.screenWidth, w);
    EXPECT_EQ(input.screenHeight, h);
    EXPECT_EQ(w, 360);
    EXPECT_EQ(h, 640);
}

TEST_F(PlatformScene, EscEndsTheLoop) {
    eng::SdlFrameLoop loop(*platform, *engine, {.paced = false, .fixedFrameTime = 1.0f / 60});
    SDL_Event other{};
    other.type = SDL_KEYDOWN;
    other.key.keysym.sym = SDLK_SPACE;
    // A key other than Esc goes first, to show that a key press as such does not end the loop.
    SDL_PushEvent(&other);
    EXPECT_TRUE(loop.runFrame());
    SDL_Event esc = other;
    esc.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&esc);
    EXPECT_FALSE(loop.runFrame());
}

TEST_F(PlatformScene, ShareCopiesSubjectAndTextAndShowsANotice) {
    EXPECT_EQ(platform->notice(), "");
    platform->share({"Share Game", "https://example.invalid/store", "text/plain"});
    // SDL returns a copy that the caller must release with SDL_free.
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "Share Game: https://example.invalid/store");
    SDL_free(text);
    EXPECT_EQ(platform->notice(), "Link copied");
    // Advances the notice's clock by five seconds, which outlasts it, without waiting.
    platform->toast().tick(5);
    EXPECT_EQ(platform->notice(), "");
}

TEST_F(PlatformScene, ServicesNameThePlatformAndMakeTheGivenDataDirectory) {
    EXPECT_EQ(platform->persistentDataPath(), dataDir());
    // openOffscreen removed this directory beforehand, so it exists only because the platform made
    // it.
    EXPECT_TRUE(std::filesystem::is_directory(dataDir()));
    EXPECT_EQ(platform->platformName(), SDL_GetPlatform());
}

}  // namespace
