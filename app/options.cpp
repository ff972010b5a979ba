#include "app/options.h"

#include <charconv>

namespace ruzar {

namespace {

template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

bool parseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h) && w > 0 &&
           h > 0 && w <= 8192 && h <= 8192;
}

}  // namespace

std::string usageText() {
    return "usage: ruzar [options]\n"
           "       ruzar save show [FILE]\n"
           "\n"
           "options:\n"
           "  --headless            run without a window, audio or GPU (fixed 1/60 s frames)\n"
           "  --frames N            stop after N frames\n"
           "  --bot                 let the bot play (through the pointer, as a player would)\n"
           "  --levels N            with --bot: play N runs, then stop (default 1)\n"
           "  --seed S              seed the random numbers so a run repeats exactly\n"
           "  --data-dir DIR        keep the save file \"data2.dat\" in DIR\n"
           "  --screenshot FILE.png render offscreen and write the last frame as PNG\n"
           "  --size WxH            screen size in pixels (default 450x800 window, 720x1280 "
           "offscreen)\n"
           "  --dump-scene FILE.json write the scene tree after the last frame\n"
           "  --stats FILE          write one line per frame: frame, work, physics and render ms,\n"
           "                        awake bodies, triangles drawn\n"
           "  --level N             with --data-dir: set the profile there to level N first\n"
           "  --scene N             open scene N after the game scene's first frame: 0 the game,\n"
           "                        1 the beach map (not with --bot)\n"
           "  --help                show this text\n"
           "\n"
           "save show [FILE]        print the save file's values as JSON (default: the game's "
           "own file)\n";
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, OptionsError& error) {
    Options o;
    size_t i = 0;
    if (args.size() >= 2 && args[0] == "save" && args[1] == "show") {
        o.saveShow = true;
        i = 2;
        if (i < args.size() && args[i].rfind("--", 0) != 0) o.saveFile = args[i++];
    }
    auto value = [&](const std::string& name) -> const std::string* {
        if (i + 1 >= args.size()) {
            error.message = "option " + name + " needs a value";
            return nullptr;
        }
        return &args[++i];
    };
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--bot") {
            o.bot = true;
        } else if (a == "--frames") {
            const std::string* v = value(a);
            long n = 0;
            if (!v) return std::nullopt;
            if (!parseNumber(*v, n) || n < 1) {
                error.message = "--frames needs a whole number of at least 1, not '" + *v + "'";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--levels") {
            const std::string* v = value(a);
            if (!v) return std::nullopt;
            if (!parseNumber(*v, o.levels) || o.levels < 1) {
                error.message = "--levels needs a whole number of at least 1, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            const std::string* v = value(a);
            if (!v) return std::nullopt;
            if (!parseNumber(*v, o.seed)) {
                error.message = "--seed needs a non-negative whole number, not '" + *v + "'";
                return std::nullopt;
            }
            o.seedGiven = true;
        } else if (a == "--data-dir") {
            const std::string* v = value(a);
            if (!v) return std::nullopt;
            if (v->empty()) {
                error.message = "--data-dir needs a directory";
                return std::nullopt;
            }
            o.dataDir = *v;
        } else if (a == "--screenshot") {
            const std::string* v = value(a);
            if (!v) return std::nullopt;
            o.screenshot = *v;
        } else if (a == "--size") {
            const std::string* v = value(a);
            if (!v) return std::nullopt;
            if (!parseSize(*v, o.width, o.height)) {
                error.message =
                    "--size needs WIDTHxHEIGHT in pixels (e.g. 720x1280), not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--level") {
            const std::string* v = value(a);
            if (!v) return std::nullopt;
            if (!parseNumber(*v, o.startLevel) || o.startLevel < 1 || o.startLevel > 1000000) {
                error.message = "--level needs a level from 1 to 1000000, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--dump-scene") {
            const std::string* v = value(a);
            if (!v) return std::nullopt;
            o.dumpScene = *v;
        } else if (a == "--stats") {
            const std::string* v = value(a);
            if (!v) return std::nullopt;
            if (v->empty()) {
                error.message = "--stats needs a file";
                return std::nullopt;
            }
            o.stats = *v;
        } else if (a == "--scene") {
            const std::string* v = value(a);
            if (!v) return std::nullopt;
            if (!parseNumber(*v, o.scene) || o.scene < 0 || o.scene >= kSceneCount) {
                error.message = "--scene needs 0 (the game) or 1 (the beach map), not '" + *v + "'";
                return std::nullopt;
            }
        } else {
            error.message = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    if (o.startLevel && o.dataDir.empty()) {
        // Never rewrite the player's own profile for a measurement.
        error.message = "--level needs --data-dir";
        return std::nullopt;
    }
    if (o.scene != 0 && (o.bot || o.saveShow)) {
        // The bot plays runs in the game scene; save show runs no scene.
        error.message =
            std::string("--scene cannot be used with ") + (o.bot ? "--bot" : "save show");
        return std::nullopt;
    }
    return o;
}

}  // namespace ruzar
