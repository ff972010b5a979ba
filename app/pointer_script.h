#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/maths.h"

namespace eng {
class PointerTracker;
}

namespace ruzar {

// Taps and drags replayed from a text file (`--pointer FILE`), the same in every mode: one event
// a line, "FRAME down|move|up X Y". Before frame FRAME (0 is the first frame) the pointer goes
// down at, moves to, or is lifted at the screen pixel (X, Y) of the chosen --size. Frames never
// go back; a press needs the pointer up and a release needs it down. Blank lines and lines
// starting with '#' are skipped.
class PointerScript {
  public:
    struct Event {
        enum class Kind { Down, Move, Up };
        long frame = 0;
        Kind kind = Kind::Move;
        eng::Vec2 at{0, 0};
    };

    // The script in `path`, or an error naming the file and the first bad line ("FILE:3: ...").
    static std::optional<PointerScript> load(const std::string& path, std::string& error);
    // The same for a script read from `in`, called `name` in errors.
    static std::optional<PointerScript> parse(std::istream& in, const std::string& name,
                                              std::string& error);

    // Hands `pointer` every event due by frame `frame` that it has not had yet, in file order.
    void feed(long frame, eng::PointerTracker& pointer);

    const std::vector<Event>& events() const { return events_; }

  private:
    std::vector<Event> events_;
    size_t next_ = 0;
};

}  // namespace ruzar
