/*
 * Reads a text script of pointer events into an ordered list and replays it into a pointer
 * tracker. load opens the file and passes the stream to parse, which checks each line as it reads
 * it and gives up at the first bad one, so a caller gets either a whole script or none. feed then
 * walks the list with a cursor that only moves forward, so one PointerScript object replays its
 * events once.
 */
#include "app/pointer_script.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "app/parse_number.h"
#include "engine/core/pointer_tracker.h"

namespace ruzar {

namespace {

bool parseKind(const std::string& word, PointerScript::Event::Kind& kind) {
    using Kind = PointerScript::Event::Kind;
    if (word == "down")
        kind = Kind::Down;
    else if (word == "move")
        kind = Kind::Move;
    else if (word == "up")
        kind = Kind::Up;
    else
        return false;
    return true;
}

// Number parsing accepts words such as "inf" and "nan", hence the finite test.
bool parsePixel(const std::string& text, float& out) {
    return parseNumber(text, out) && std::isfinite(out) && out >= 0;
}

}  // namespace

std::optional<PointerScript> PointerScript::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot read the file";
        return std::nullopt;
    }
    return parse(in, path, error);
}

std::optional<PointerScript> PointerScript::parse(std::istream& in, const std::string& name,
                                                  std::string& error) {
    PointerScript script;
    bool down = false;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const auto fail = [&](const std::string& why) {
            error = name + ":" + std::to_string(number) + ": " + why + " (in '" + line + "')";
            return std::nullopt;
        };
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty() || w[0][0] == '#') continue;
        Event e;
        // The word count is tested first, so w[1] to w[3] exist when they are read.
        if (w.size() != 4 || !parseNumber(w[0], e.frame) || e.frame < 0 ||
            !parseKind(w[1], e.kind) || !parsePixel(w[2], e.at.x) || !parsePixel(w[3], e.at.y))
            return fail(
                "expected FRAME down|move|up X Y with FRAME a whole number from 0 and X Y "
                "pixels from 0");
        // Equal frames pass, so a press and its release may share a frame. feed needs this order,
        // as it stops at the first later event.
        if (!script.events_.empty() && e.frame < script.events_.back().frame)
            return fail("frames never go back: " + w[0] + " follows " +
                        std::to_string(script.events_.back().frame));
        if (e.kind == Event::Kind::Down && down) return fail("down while the pointer is down");
        if (e.kind == Event::Kind::Up && !down) return fail("up while the pointer is up");
        // A move leaves the state alone and is accepted with the pointer up or down.
        if (e.kind != Event::Kind::Move) down = e.kind == Event::Kind::Down;
        script.events_.push_back(e);
    }
    // getline ends the loop at the end of the file and on a read failure alike; bad() tells the
    // second apart.
    if (in.bad()) {
        error = name + ": cannot read the file";
        return std::nullopt;
    }
    return script;
}

void PointerScript::feed(long frame, eng::PointerTracker& pointer) {
    // With events at frames 0, 5, 5 and 9, feed(0) hands over one, and feed(5) the next two,
    // leaving next_ at 3.
    for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
        const Event& e = events_[next_];
        switch (e.kind) {
            case Event::Kind::Down:
                pointer.press(e.at);
                break;
            case Event::Kind::Move:
                pointer.moveTo(e.at);
                break;
            case Event::Kind::Up:
                // release takes no position, so the pointer has to be moved there first.
                pointer.moveTo(e.at);
                pointer.release();
                break;
        }
    }
}

}  // namespace ruzar
