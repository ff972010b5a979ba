#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ruzar {

// The scenes `--scene` may name: 0 the game, 1 the beach map (see registerGameScenes).
inline constexpr int kSceneCount = 2;

// Command line of the `ruzar` executable.
struct Options {
    bool headless = false;
    std::optional<long> frames;  // stop after this many frames
    bool bot = false;
    int levels = 1;
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string dataDir;  // the profile's folder; empty: the system's preference folder
    std::string screenshot;
    int width = 0, height = 0;  // 0: the mode's default
    std::string dumpScene;
    std::string stats;          // per-frame report file
    std::string recordAudio;    // WAV file of the mix; empty: the sound device plays it
    int startLevel = 0;         // 0: as the profile says
    int scene = 0;              // the scene to show once the game scene has read the profile
    std::string pointerScript;  // taps and drags to replay (see PointerScript)
    bool help = false;
    bool version = false;

    // `ruzar save show [FILE]`
    bool saveShow = false;
    std::string saveFile;
};

struct OptionsError {
    std::string message;
};

// Parses argv; an unknown or malformed option, or one that cannot apply to the mode the command
// line chooses (window, --screenshot, --headless, save show), yields an error that names it.
std::optional<Options> parseOptions(const std::vector<std::string>& args, OptionsError& error);

std::string usageText();

}  // namespace ruzar
