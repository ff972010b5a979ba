#include "game/profile/sound_settings.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

#include "game/profile/save_file.h"

namespace ruzar {

namespace {
constexpr std::streamsize kLargestFile = 256;  // two short lines; anything far longer is not ours
}  // namespace

SoundSettings loadSoundSettings(const std::filesystem::path& path, std::string& problem) {
    problem.clear();
    std::error_code error;
    if (!std::filesystem::exists(path, error) && !error) return {};
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<size_t>(kLargestFile + 1), '\0');
    if (in) in.read(text.data(), kLargestFile + 1);
    if (!in && !in.eof()) {
        problem = "cannot read " + path.string();
        return {};
    }
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > static_cast<size_t>(kLargestFile)) {
        problem = path.string() + " is too long for sound settings";
        return {};
    }
    SoundSettings settings;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        std::istringstream words(line);
        std::string key, value, more;
        words >> key >> value;
        const bool on = value == "on";
        if ((!on && value != "off") || (words >> more) || (key != "music" && key != "sound")) {
            problem = path.string() + ": \"" + line + "\" is not a sound setting";
            return {};
        }
        (key == "music" ? settings.music : settings.sound) = on;
    }
    return settings;
}

void saveSoundSettings(const std::filesystem::path& path, const SoundSettings& settings) {
    const std::string text = std::string("music ") + (settings.music ? "on" : "off") + "\nsound " +
                             (settings.sound ? "on" : "off") + "\n";
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    writeFileAtomically(path, bytes);
}

}  // namespace ruzar
