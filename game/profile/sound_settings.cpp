/*
 * Keeps the two sound switches as text, one "key value" line each. Loading fills a local
 * SoundSettings and returns it only if every line parses; saving writes both lines through the
 * same atomic replacement as the profile.
 */
#include "game/profile/sound_settings.h"

#include <cstdint>
#include <cstring>
#include <sstream>
#include <vector>

#include "game/save/save_file.h"

namespace ruzar {

namespace {
constexpr size_t kLargestFile = 256;  // two short lines; anything far longer is not ours
}  // namespace

SoundSettings loadSoundSettings(eng::FileSystem& files, const std::filesystem::path& path,
                                std::string& problem) {
    problem.clear();
    eng::FileKind kind = eng::FileKind::Missing;
    // Only a successful lookup that finds nothing counts as no file. A failed lookup goes on to
    // readFile, whose error then fills `problem`.
    if (files.kind(path, kind) == 0 && kind == eng::FileKind::Missing) return {};
    std::vector<uint8_t> bytes;
    if (const int error = files.readFile(path, bytes, kLargestFile)) {
        problem = "cannot read " + path.string() + ": " + std::strerror(error);
        return {};
    }
    const std::string text(bytes.begin(), bytes.end());
    // A key that has no line keeps its default, and a repeated key takes its last value.
    SoundSettings settings;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        std::istringstream words(line);
        std::string key, value, more;
        words >> key >> value;
        const bool on = value == "on";
        // "music off" passes; "music" alone has an empty value, and "music on loud" has a third
        // word, so both are refused.
        if ((!on && value != "off") || (words >> more) || (key != "music" && key != "sound")) {
            problem = path.string() + ": \"" + line + "\" is not a sound setting";
            // Returns fresh defaults rather than `settings`, so valid lines read earlier do not
            // count either.
            return {};
        }
        (key == "music" ? settings.music : settings.sound) = on;
    }
    return settings;
}

void saveSoundSettings(eng::FileSystem& files, const std::filesystem::path& path,
                       const SoundSettings& settings) {
    const std::string text = std::string("music ") + (settings.music ? "on" : "off") + "\nsound " +
                             (settings.sound ? "on" : "off") + "\n";
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    writeFileAtomically(files, path, bytes);
}

}  // namespace ruzar
