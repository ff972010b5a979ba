#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ruzar::nrbf {

// A stream that cannot be read as a save record. what() reads "[source: ]byte <offset>: <problem>",
// e.g. "data2.dat: byte 57: stream ends inside a class record"; a stream cut short reports
// its end.
class NrbfError : public std::runtime_error {
  public:
    NrbfError(size_t offset, const std::string& problem, const std::string& source = {})
        : std::runtime_error((source.empty() ? "" : source + ": ") + "byte " +
                             std::to_string(offset) + ": " + problem),
          offset_(offset),
          problem_(problem) {}

    size_t offset() const { return offset_; }
    const std::string& problem() const { return problem_; }

  private:
    size_t offset_;
    std::string problem_;
};

// A name taken from the stream, made safe to print in an error message: quoted, control bytes
// replaced, long names cut.
inline std::string quotedName(std::string_view name) {
    constexpr size_t kMaxShown = 64;
    std::string text = "'";
    for (const char c : name.substr(0, kMaxShown)) {
        const auto byte = static_cast<unsigned char>(c);
        text += (byte < 0x20 || byte == 0x7f) ? '?' : c;
    }
    if (name.size() > kMaxShown) text += "...";
    return text + "'";
}

}  // namespace ruzar::nrbf
