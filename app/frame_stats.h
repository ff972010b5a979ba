#pragma once

#include <fstream>
#include <optional>
#include <string>

namespace eng {
class Engine;
}  // namespace eng

namespace ruzar {

// `--stats FILE`: one line per frame, after a header naming the columns, so that anyone can
// measure a frame without outside tools: frame number, work, physics and render milliseconds
// (the engine's own wall-clock measurements), awake bodies, triangles drawn (0 where nothing
// draws) and the game clock at the frame (in a paced window it advances by the measured frame
// times, so it gives the frame rate).
class FrameStatsFile {
  public:
    // Opens (replaces) the file; null with a message in `error` when it cannot be written.
    static std::optional<FrameStatsFile> open(const std::string& path, std::string& error);

    // Writes the frame the engine has just run; bodies and triangles come from its physics
    // and render modules, when it has them.
    void write(const eng::Engine& engine);
    // False once a write failed (disk full, file gone).
    bool good() const { return bool(out_); }

  private:
    explicit FrameStatsFile(std::ofstream out) : out_(std::move(out)) {}

    std::ofstream out_;
};

}  // namespace ruzar
