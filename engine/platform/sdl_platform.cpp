#include "engine/platform/sdl_platform.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/browser_page.h"
#endif

namespace eng {

std::string SdlPlatform::preferencePath() {
    char* path = SDL_GetPrefPath("Ruzar", "RuzarAvoRored");
    if (!path) {
        log::warn(std::string("no preference path (") + SDL_GetError() + "), using .");
        return ".";
    }
    std::string dir = path;
    SDL_free(path);
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    // SDL makes the maker's folder and the game's inside it when they are missing; a power cut
    // could take both away, and every save in them, until each is synced into its parent.
    PosixFileSystem files;
    const std::filesystem::path game = dir;
    for (const std::filesystem::path& made : {game, game.parent_path()}) {
        if (const int error = files.syncDirectory(made.parent_path()))
            log::error("cannot sync " + made.string() + " into its folder (" +
                       std::strerror(error) + "): saves there may not outlast a power cut");
    }
    return dir;
}

namespace {

// A given directory is made if it is missing, as the preference path would be.
std::string givenDirectory(const std::string& dir) {
    PosixFileSystem files;
    const std::string failure = makeDurableDirectories(files, dir);
    if (!failure.empty()) log::error("the data directory " + dir + ": " + failure);
    return dir;
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::create(const SdlWindowConfig& config,
                                                 std::string& error) {
    // The driver is read at initialisation; an explicit SDL_VIDEODRIVER in the environment wins.
    if (config.offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Touch and mouse are merged by SdlPointer; SDL's own copies would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // No depth buffer: the renderer draws its scenes into a buffer of its own, with depth, and
    // only copies and the flat interface reach the screen.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, config.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, config.samples);

    // High-DPI: the drawable has the screen's own pixels (a browser's canvas buffer is its CSS
    // size times the device's pixel ratio), so the interface is sharp; the scenes keep their
    // pixel budget by drawing into a buffer of their own.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* window =
        SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         config.width, config.height, flags);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
#ifndef __EMSCRIPTEN__
    // Frames are paced by the loop; vertical sync follows Time::vSyncCount from then on. (In a
    // browser the swap interval would change how the page schedules frames.)
    SDL_GL_SetSwapInterval(0);
#endif
    std::string dataDir =
        config.dataDir.empty() ? preferencePath() : givenDirectory(config.dataDir);
    return std::unique_ptr<SdlPlatform>(new SdlPlatform(window, context, std::move(dataDir)));
}

SdlPlatform::SdlPlatform(SDL_Window* window, SDL_GLContext context, std::string dataDir)
    : window_(window), context_(context), dataDir_(std::move(dataDir)) {}

SdlPlatform::~SdlPlatform() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 SdlPlatform::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

Vec2 SdlPlatform::drawableSize() const {
#ifdef __EMSCRIPTEN__
    // The canvas buffer itself: SDL works it out from a window size rounded to whole CSS pixels.
    return browser::canvasBufferSize();
#else
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
#endif
}

void SdlPlatform::pumpEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event, engine);
#ifdef __EMSCRIPTEN__
    const bool wasPaused = paused();
    held_ = browser::pageHoldsGame();
    if (paused() != wasPaused) engine.pause(paused());
#endif
}

void SdlPlatform::handleEvent(const SDL_Event& event, Engine& engine) {
    const bool wasPaused = paused();
    switch (event.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
#ifndef __EMSCRIPTEN__
        case SDL_KEYDOWN:
            // A desktop window closes on Esc too; a browser page keeps Esc for itself.
            if (event.key.keysym.sym == SDLK_ESCAPE) quitRequested_ = true;
            break;
#endif
        case SDL_APP_WILLENTERBACKGROUND:
            background_ = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            background_ = false;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimised_ = false;
                    break;
                case SDL_WINDOWEVENT_HIDDEN:
                    hidden_ = true;
                    break;
                case SDL_WINDOWEVENT_SHOWN:
                    hidden_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused_ = true;
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    quitRequested_ = true;
                    break;
                default:
                    break;
            }
            break;
        default:
            pointer_.handleEvent(event, windowSize(), drawableSize());
            break;
    }
    if (paused() != wasPaused) engine.pause(paused());
}

void SdlPlatform::pollInput(Input& input) {
#ifdef __EMSCRIPTEN__
    browser::fitCanvas();
#endif
    pointer_.poll(input.pointer);
    const Vec2 size = drawableSize();
    input.screenWidth = static_cast<int>(size.x);
    input.screenHeight = static_cast<int>(size.y);
}

std::string SdlPlatform::platformName() {
    const std::string name = SDL_GetPlatform();
    return name == "iOS" ? "iPhone" : name;
}

void SdlPlatform::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) log::warn("cannot open " + url + ": " + SDL_GetError());
}

bool SdlPlatform::canQuit() const {
#ifdef __EMSCRIPTEN__
    return false;  // a page cannot close its tab; ending the game would leave it dead
#else
    return true;
#endif
}

void SdlPlatform::vibrate(int milliseconds) {
#ifdef __EMSCRIPTEN__
    browser::vibrate(milliseconds);
#else
    (void)milliseconds;  // desktop systems have no vibration motor
#endif
}

void SdlPlatform::persistData() {
#ifdef __EMSCRIPTEN__
    browser::persistData();
#endif
}

void SdlPlatform::share(const ShareMessage& message) {
#ifdef __EMSCRIPTEN__
    // A phone's browser offers its share sheet; elsewhere the page copies, as the desktop does.
    if (browser::offerShareSheet(message.subject, message.text)) {
        log::info("shared \"" + message.subject + "\" through the browser's share sheet");
        return;
    }
#endif
    const std::string copied = message.subject + ": " + message.text;
#ifdef __EMSCRIPTEN__
    browser::copyText(copied);  // SDL's clipboard stays inside the page
#else
    if (SDL_SetClipboardText(copied.c_str()) != 0) {
        log::warn(std::string("cannot copy to the clipboard: ") + SDL_GetError());
        return;
    }
#endif
    log::info("shared \"" + message.subject + "\": copied to the clipboard");
    toast_.show("Link copied");
}

}  // namespace eng
