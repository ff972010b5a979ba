#pragma once

#include <string>
#include <vector>

#include "engine/core/file_system.h"
#include "engine/core/input.h"
#include "engine/core/platform.h"
#include "engine/core/pointer_tracker.h"
#include "engine/core/posix_file_system.h"

namespace eng {

// The platform without a window, a GPU or an audio device: a scripted primary pointer, a fixed
// screen size, and services that record what the game asked of them.
class HeadlessPlatform final : public Platform {
  public:
    explicit HeadlessPlatform(std::string dataDir = ".", int width = 720, int height = 1280);

    // The pointer script: the state the next frames see, until changed.
    void pointerDown(Vec2 pixels);
    void pointerMove(Vec2 pixels);
    void pointerUp();
    void setScreenSize(int width, int height);
    // The same pointer, for scripts that drive it directly (the bot).
    PointerTracker& pointer() { return pointer_; }
    void setDataDir(std::string dir) { dataDir_ = std::move(dir); }
    // Files go through `files` from now on instead of the device's own.
    void setFileSystem(FileSystem& files) { files_ = &files; }

    void pollInput(Input& input) override;
    std::string persistentDataPath() override { return dataDir_; }
    FileSystem& fileSystem() override { return *files_; }
    void persistData() override { ++persistCalls; }
    std::string platformName() override { return "Headless"; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void share(const ShareMessage& message) override { shared.push_back(message); }
    void quit() override { quitRequested = true; }
    bool canQuit() const override { return quitAllowed; }
    void vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }

    std::vector<std::string> openedUrls;
    std::vector<ShareMessage> shared;
    bool quitRequested = false;
    bool quitAllowed = true;  // what canQuit() says
    std::vector<int> vibrations;
    int persistCalls = 0;

  private:
    std::string dataDir_;
    PosixFileSystem posixFiles_;
    FileSystem* files_ = &posixFiles_;
    int width_, height_;
    PointerTracker pointer_;
};

}  // namespace eng
