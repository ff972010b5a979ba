#pragma once

#include <string>

#include "engine/core/file_system.h"

namespace eng {

struct Input;

// A message offered to the device's share mechanism: a send of `text` with a subject line, of
// the MIME type `type` ("text/plain").
struct ShareMessage {
    std::string subject;
    std::string text;
    std::string type;
};

// What the game needs of the device: the pointer and screen, the persistent-data directory, its
// files and keeping them, the platform's identity, the browser, sharing and quitting.
// engine/platform implements it for SDL and for headless runs.
class Platform {
  public:
    virtual ~Platform() = default;

    // Fills this frame's pointer and screen size.
    virtual void pollInput(Input& input) = 0;
    virtual std::string persistentDataPath() = 0;
    // Every file under persistentDataPath() is read and written through this.
    virtual FileSystem& fileSystem() = 0;
    // Makes what was just written under persistentDataPath() outlast the app now, where the
    // device keeps those files in memory first (a browser page). Called after each save.
    virtual void persistData() = 0;
    // "Android", "iPhone", or the desktop system's name.
    virtual std::string platformName() = 0;
    virtual void openUrl(const std::string& url) = 0;
    // Hands the message to the device's share sheet and returns at once. Where there is none
    // (desktop systems) "subject: text" goes to the clipboard and notice() says so.
    virtual void share(const ShareMessage& message) = 0;
    virtual void quit() = 0;
    // False where an application cannot end itself (a browser page): quitting is not offered.
    virtual bool canQuit() const { return true; }
    // A short buzz of the device's vibration motor, where it has one.
    virtual void vibrate(int /*milliseconds*/) {}
    // A short message the platform shows over the game, such as "Link copied"; empty when none
    // is showing. The interface draws it (eng::PlatformNotice).
    virtual std::string notice() const { return {}; }
};

}  // namespace eng
