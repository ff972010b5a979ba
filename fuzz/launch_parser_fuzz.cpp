// Feeds arbitrary command lines and pointer scripts to their parsers. The input up to the first
// NUL is the command line, one argument a line; the rest is a pointer script. A rejected input
// must say why; an accepted script must keep the rules it promises, and replays into a pointer.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "app/pointer_script.h"
#include "engine/core/input.h"
#include "engine/core/pointer_tracker.h"

namespace {

void checkOptions(std::string_view text) {
    std::vector<std::string> args;
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        args.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    ruzar::OptionsError error;
    const auto options = ruzar::parseOptions(args, error);
    if (!options && error.message.empty()) __builtin_trap();
    if (!options) return;
    // The ranges the modes rely on without checking again.
    const ruzar::Options& o = *options;
    if (o.levels < 1 || (o.frames && *o.frames < 1) || o.scene < 0 ||
        o.scene >= ruzar::kSceneCount || o.startLevel < 0 || o.startLevel > 1000000 ||
        (o.width == 0) != (o.height == 0) || o.width < 0 || o.width > 8192 || o.height < 0 ||
        o.height > 8192)
        __builtin_trap();
}

void checkPointerScript(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string error;
    auto script = ruzar::PointerScript::parse(in, "fuzz", error);
    if (!script) {
        if (error.rfind("fuzz:", 0) != 0) __builtin_trap();
        return;
    }
    using Kind = ruzar::PointerScript::Event::Kind;
    bool down = false;
    long frame = 0;
    for (const auto& e : script->events()) {
        if (e.frame < frame || !(e.at.x >= 0) || !(e.at.y >= 0)) __builtin_trap();
        if ((e.kind == Kind::Down && down) || (e.kind == Kind::Up && !down)) __builtin_trap();
        if (e.kind != Kind::Move) down = e.kind == Kind::Down;
        frame = e.frame;
    }
    eng::PointerTracker pointer;
    eng::Pointer state;
    for (long f = 0; f <= frame && f < 4096; ++f) {
        script->feed(f, pointer);
        pointer.poll(state);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t split = std::min(input.find('\0'), input.size());
    checkOptions(input.substr(0, split));
    if (split < input.size()) checkPointerScript(input.substr(split + 1));
    return 0;
}
