#pragma once

#include <string>

namespace eng {

struct Input;

// What the game needs of the device: the pointer and screen, the persistent-data directory, the
// platform's identity, the browser, sharing and quitting. engine/platform implements it for SDL
// and for headless runs.
class Platform {
  public:
    virtual ~Platform() = default;

    // Fills this frame's pointer and screen size.
    virtual void pollInput(Input& input) = 0;
    virtual std::string persistentDataPath() = 0;
    // "Android", "iPhone", or the desktop system's name.
    virtual std::string platformName() = 0;
    virtual void openUrl(const std::string& url) = 0;
    virtual void share(const std::string& subject, const std::string& text) = 0;
    virtual void quit() = 0;
};

}  // namespace eng
