#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/platform.h"
#include "engine/core/posix_file_system.h"
#include "engine/platform/sdl_pointer.h"
#include "engine/platform/toast.h"

namespace eng {

class Engine;

struct SdlWindowConfig {
    int width = 450;  // window units; pixels on screens without high-DPI scaling
    int height = 800;
    std::string title = "Ruzar avo Rored";
    // No window system: SDL's offscreen driver with an EGL context (screenshots, CI, benchmarks).
    bool offscreen = false;
    std::string dataDir;  // made if missing; empty: SDL's preference path
    int samples = 0;      // multisampling of the window's surface (0: none)
};

// The device on SDL2: a resizable, high-DPI aware window with a GLES 3.0 context, the merged
// mouse-and-touch pointer, the pause events, the preference path, the browser and the clipboard.
class SdlPlatform final : public Platform {
  public:
    // Opens the window and its context; on failure returns null and says why in `error`.
    static std::unique_ptr<SdlPlatform> create(const SdlWindowConfig& config, std::string& error);
    // The game's persistent-data directory on this device (SDL's preference path), or "." when
    // the system has none.
    static std::string preferencePath();
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;

    // The primary pointer, which a script may also drive.
    SdlPointer& pointer() { return pointer_; }

    // Drains SDL's event queue: pointer, quit (the window's close, Esc on desktop systems), and
    // pause changes, which go to engine.pause().
    // Called once per loop turn, before Engine::frame.
    void pumpEvents(Engine& engine);
    void handleEvent(const SDL_Event& event, Engine& engine);

    // Minimised, hidden (a browser tab in the background), out of focus or sent to the
    // background.
    // In a browser also while the page holds the game (browser::pageHoldsGame).
    bool paused() const { return minimised_ || hidden_ || !focused_ || background_ || held_; }
    bool quitRequested() const { return quitRequested_; }

    void swapWindow() { SDL_GL_SwapWindow(window_); }
    SDL_Window* window() const { return window_; }
    // Drawn by the interface while visible; aged by the frame loop.
    Toast& toast() { return toast_; }

    void pollInput(Input& input) override;
    std::string persistentDataPath() override { return dataDir_; }
    FileSystem& fileSystem() override { return files_; }
    // Files are on the disk once written; in a browser, the page's storage is written now.
    void persistData() override;
    std::string platformName() override;
    void openUrl(const std::string& url) override;
    // Desktop systems have no share sheet: "subject: text" goes to the clipboard, with a toast.
    void share(const ShareMessage& message) override;
    void quit() override { quitRequested_ = true; }
    bool canQuit() const override;
    void vibrate(int milliseconds) override;
    std::string notice() const override { return toast_.visible() ? toast_.text : std::string(); }

  private:
    SdlPlatform(SDL_Window* window, SDL_GLContext context, std::string dataDir);

    Vec2 windowSize() const;
    Vec2 drawableSize() const;

    SDL_Window* window_;
    SDL_GLContext context_;
    std::string dataDir_;
    PosixFileSystem files_;
    SdlPointer pointer_;
    Toast toast_;
    bool minimised_ = false;
    bool focused_ = true;
    bool background_ = false;
    bool hidden_ = false;
    bool held_ = false;
    bool quitRequested_ = false;
};

}  // namespace eng
