/*
 * Turns the command line into an Options value, driven by one table that also yields the help
 * text. Parsing goes from left to right: an option is looked up in the table, takes the next
 * argument as its value if it has one, and is stored by its entry's function, which may refuse it.
 * Modes and needed options are checked after the last argument, so the order of the options does
 * not matter to those checks. The first error ends the parse, with a message and no Options.
 */
#include "app/options.h"

#include <algorithm>
#include <string_view>

#include "app/parse_number.h"

namespace ruzar {

namespace {

// The modes an option can apply to; the command line picks exactly one.
enum ModeSet : unsigned {
    // One bit each, so that a table entry can name several modes at once; modeOf gives a single
    // bit, which checkConflicts tests against the entry's set.
    kWindow = 1u << 0,
    kOffscreen = 1u << 1,  // --screenshot
    kHeadless = 1u << 2,
    kSaveShow = 1u << 3,      // save show, reading the game's own file
    kSaveShowFile = 1u << 4,  // save show FILE
    kGameModes = kWindow | kOffscreen | kHeadless,
    kAllModes = kGameModes | kSaveShow | kSaveShowFile,
};

// The first match wins. With both --headless and --screenshot the mode is headless, and
// checkConflicts then refuses --screenshot, whose entry lists only kOffscreen.
ModeSet modeOf(const Options& o) {
    if (o.saveShow) return o.saveFile.empty() ? kSaveShow : kSaveShowFile;
    if (o.headless) return kHeadless;
    if (!o.screenshot.empty()) return kOffscreen;
    return kWindow;
}

// How an error names a mode: by the argument that chose it.
std::string_view modeName(ModeSet mode) {
    switch (mode) {
        case kOffscreen:
            return "--screenshot";
        case kHeadless:
            return "--headless";
        case kSaveShow:
            return "save show";
        case kSaveShowFile:
            return "save show FILE";
        default:
            return "a window";
    }
}

bool parseSize(const std::string& text, int& w, int& h) {
    // Splits at the first 'x': "720x1280" gives 720 and 1280, and "720" is refused. On failure w
    // may already be changed, as with "720x0"; parseOptions then drops the whole Options.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(text.substr(0, x), w) && parseNumber(text.substr(x + 1), h) && w > 0 &&
           h > 0 && w <= 8192 && h <= 8192;
}

// Stores an option's value; returns an error message, empty when the value is good.
using ApplyFn = std::string (*)(Options&, const std::string& value);

struct OptionSpec {
    std::string_view name;
    std::string_view valueName;  // empty: a flag without a value
    std::string_view help;
    // A mask of ModeSet bits, held as unsigned because or-ing the enumerators gives an integer and
    // not a ModeSet.
    unsigned modes;          // where it applies
    std::string_view needs;  // another option it only works with
    // A plain function pointer, so the lambdas in the table cannot capture anything: they reach
    // the result only through their Options argument.
    ApplyFn apply;
};

// Every option of the game's command line, in the order --help lists them.
constexpr OptionSpec kOptions[] = {
    {"--headless", "", "run without a window, audio or GPU (fixed 1/60 s frames)", kHeadless, "",
     [](Options& o, const std::string&) {
         o.headless = true;
         return std::string();
     }},
    {"--frames", "N", "stop after N frames", kGameModes, "",
     [](Options& o, const std::string& v) {
         // Parsed into a local first, so o.frames changes only when the value is good.
         long n = 0;
         if (!parseNumber(v, n) || n < 1)
             return "--frames needs a whole number of at least 1, not '" + v + "'";
         o.frames = n;
         return std::string();
     }},
    {"--bot", "", "let the bot play (through the pointer, as a player would)", kGameModes, "",
     [](Options& o, const std::string&) {
         o.bot = true;
         return std::string();
     }},
    {"--levels", "N", "with --bot: play N runs, then stop (default 1)", kGameModes, "--bot",
     [](Options& o, const std::string& v) {
         if (!parseNumber(v, o.levels) || o.levels < 1)
             return "--levels needs a whole number of at least 1, not '" + v + "'";
         return std::string();
     }},
    {"--seed", "S", "seed the random numbers so a run repeats exactly", kGameModes, "",
     [](Options& o, const std::string& v) {
         if (!parseNumber(v, o.seed))
             return "--seed needs a non-negative whole number, not '" + v + "'";
         // Tells a seed given as 0 from no seed at all.
         o.seedGiven = true;
         return std::string();
     }},
    {"--data-dir", "DIR",
     "keep the save file \"data2.dat\" in DIR (default: the preference folder)",
     kGameModes | kSaveShow, "",
     [](Options& o, const std::string& v) {
         // An empty dataDir means "not given", and main then fills in the preference folder, so an
         // empty DIR must not get through.
         if (v.empty()) return std::string("--data-dir needs a directory");
         o.dataDir = v;
         return std::string();
     }},
    {"--screenshot", "FILE.png", "render offscreen and write the last frame as PNG", kOffscreen, "",
     [](Options& o, const std::string& v) {
         // modeOf chooses the offscreen mode by this name not being empty.
         if (v.empty()) return std::string("--screenshot needs a file name");
         o.screenshot = v;
         return std::string();
     }},
    {"--size", "WxH", "screen size in pixels (default 450x800 window, else 720x1280)", kGameModes,
     "",
     [](Options& o, const std::string& v) {
         if (!parseSize(v, o.width, o.height))
             return "--size needs WIDTHxHEIGHT in pixels (e.g. 720x1280), not '" + v + "'";
         return std::string();
     }},
    {"--dump-scene", "FILE.json", "write the scene tree of the last frame as JSON", kGameModes, "",
     [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--dump-scene needs a file name");
         o.dumpScene = v;
         return std::string();
     }},
    {"--stats", "FILE",
     "write one line per frame: frame, work, physics and render ms,\nawake bodies, triangles drawn",
     kGameModes, "",
     [](Options& o, const std::string& v) {
         if (v.empty()) return std::string("--stats needs a file");
         o.stats = v;
         return std::string();
     }},
    {"--record-audio", "FILE.wav",
     "record the game's own mix to a WAV file (nothing plays on the sound\ndevice)", kGameModes, "",
     [](Options& o, const std::string& v) {
         // A name that is not empty is also what makes main choose the recording output over the
         // sound device.
         if (v.empty()) return std::string("--record-audio needs a file name");
         o.recordAudio = v;
         return std::string();
     }},
    // Never rewrites the player's own profile for a measurement: only one named by --data-dir.
    {"--level", "N", "with --data-dir: set the profile there to level N first", kGameModes,
     "--data-dir",
     [](Options& o, const std::string& v) {
         // 0 has to be refused here, because main reads a startLevel of 0 as no level asked for.
         if (!parseNumber(v, o.startLevel) || o.startLevel < 1 || o.startLevel > 1000000)
             return "--level needs a level from 1 to 1000000, not '" + v + "'";
         return std::string();
     }},
    {"--scene", "N",
     "open scene N after the game scene's first frame: 0 the game,\n1 the beach map (not with "
     "--bot)",
     kGameModes, "",
     [](Options& o, const std::string& v) {
         // Valid scenes run from 0 to kSceneCount - 1, the numbers registerGameScenes registers.
         if (!parseNumber(v, o.scene) || o.scene < 0 || o.scene >= kSceneCount)
             return "--scene needs 0 (the game) or 1 (the beach map), not '" + v + "'";
         return std::string();
     }},
    {"--pointer", "FILE",
     "replay taps and drags from FILE, one event a line:\nFRAME down|move|up X Y (FRAME from 0, "
     "X Y in pixels)",
     kGameModes, "",
     [](Options& o, const std::string& v) {
         // main loads a script only when this name is not empty.
         if (v.empty()) return std::string("--pointer needs a file");
         o.pointerScript = v;
         return std::string();
     }},
    {"--help", "", "show this text", kAllModes, "",
     [](Options& o, const std::string&) {
         o.help = true;
         return std::string();
     }},
    {"--version", "", "print the game's version", kAllModes, "",
     [](Options& o, const std::string&) {
         o.version = true;
         return std::string();
     }},
};

// Finds an entry by its exact name, or gives null. -h has no entry of its own and is looked up as
// --help. The pointers lead into the constant table, so the list of given options can keep them.
const OptionSpec* findOption(std::string_view name) {
    if (name == "-h") name = "--help";
    for (const OptionSpec& spec : kOptions)
        if (spec.name == name) return &spec;
    return nullptr;
}

// An option that cannot apply to the chosen mode is an error rather than silently ignored.
std::string checkConflicts(const Options& o, const std::vector<const OptionSpec*>& given) {
    const ModeSet mode = modeOf(o);
    const auto isGiven = [&](std::string_view name) {
        return std::any_of(given.begin(), given.end(),
                           [&](const OptionSpec* s) { return s->name == name; });
    };
    for (const OptionSpec* spec : given) {
        // With --headless --screenshot a.png the mode is kHeadless (4) and the entry's set is
        // kOffscreen (2); 4 & 2 is 0, so the message is "--screenshot cannot be used with
        // --headless".
        if (!(spec->modes & mode)) {
            // Only the window is chosen by no argument: name the mode the option wants instead.
            if (mode == kWindow)
                return std::string(spec->name) + " needs " +
                       std::string(modeName(static_cast<ModeSet>(spec->modes & ~kWindow)));
            return std::string(spec->name) + " cannot be used with " + std::string(modeName(mode));
        }
        // Searches the whole list, so --level 3 --data-dir d passes as well as the other order.
        // The folder main fills in by default does not count, as that happens after parsing.
        if (!spec->needs.empty() && !isGiven(spec->needs))
            return std::string(spec->name) + " needs " + std::string(spec->needs);
    }
    // The bot plays its runs in the game scene.
    if (o.scene != 0 && o.bot) return "--scene cannot be used with --bot";
    // Both would drive the one pointer.
    if (!o.pointerScript.empty() && o.bot) return "--pointer cannot be used with --bot";
    return {};
}

}  // namespace

std::string usageText() {
    constexpr size_t kColumn = 24;  // where the help texts start
    std::string text =
        "usage: ruzar [options]\n"
        "       ruzar save show [FILE] [--data-dir DIR]\n"
        "\n"
        "options:\n";
    for (const OptionSpec& spec : kOptions) {
        std::string left = "  " + std::string(spec.name);
        if (!spec.valueName.empty()) left += " " + std::string(spec.valueName);
        // Pads to the help column but keeps at least one space after a long name: "  --headless"
        // has 12 characters and is filled to 24, while "  --record-audio FILE.wav" has 25 and
        // becomes 26.
        left.resize(std::max(left.size() + 1, kColumn), ' ');
        text += left;
        // A line break inside a help text is followed by kColumn spaces, so the continued line
        // starts at the help column.
        for (const char c : spec.help)
            text += c == '\n' ? "\n" + std::string(kColumn, ' ') : std::string(1, c);
        text += "\n";
    }
    text +=
        "\n"
        "save show [FILE]        print the save file's values as JSON (default: the game's own "
        "file)\n";
    return text;
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, OptionsError& error) {
    Options o;
    size_t i = 0;
    // Recognised only as the first two arguments; anywhere later "save" is an unknown option. FILE
    // must follow directly, and an argument starting with "--" is left for the option loop.
    if (args.size() >= 2 && args[0] == "save" && args[1] == "show") {
        o.saveShow = true;
        i = 2;
        if (i < args.size() && args[i].rfind("--", 0) != 0) o.saveFile = args[i++];
    }
    std::vector<const OptionSpec*> given;
    for (; i < args.size(); ++i) {
        const OptionSpec* spec = findOption(args[i]);
        if (!spec) {
            error.message = "unknown option '" + args[i] + "'";
            return std::nullopt;
        }
        std::string value;
        if (!spec->valueName.empty()) {
            // The next argument is the value whatever it looks like, so "--frames -5" reaches the
            // entry's own range check instead of being looked up as an option.
            if (i + 1 >= args.size()) {
                error.message = "option " + std::string(spec->name) + " needs a value";
                return std::nullopt;
            }
            value = args[++i];
        }
        // An empty message means success, so each good option also clears the field. An option
        // given twice is applied twice, and the later value stays.
        error.message = spec->apply(o, value);
        if (!error.message.empty()) return std::nullopt;
        given.push_back(spec);
    }
    // Skips only checkConflicts: "--version --level 3" passes without --data-dir, but an unknown
    // option or a refused value has already returned above.
    if (o.help || o.version) return o;  // --help and --version answer whatever else is given
    error.message = checkConflicts(o, given);
    if (!error.message.empty()) return std::nullopt;
    return o;
}

}  // namespace ruzar
