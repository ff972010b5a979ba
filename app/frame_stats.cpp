/*
 * Writes a text file of per-frame measurements, one row under a header line, for reading by
 * outside tools. Opening yields a ready object or an error message, so a caller holding one can go
 * straight to writing after each frame. A stream that has failed stays failed, and later rows are
 * then dropped without a message until the caller asks whether it is still good.
 */
#include "app/frame_stats.h"

#include <cstdio>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/render/gl/renderer.h"

namespace ruzar {

std::optional<FrameStatsFile> FrameStatsFile::open(const std::string& path, std::string& error) {
    std::ofstream out(path, std::ios::trunc);
    out << "# frame work_ms physics_ms render_ms awake_bodies triangles game_s\n";
    if (!out) {
        error = "--stats " + path + ": cannot write the file";
        return std::nullopt;
    }
    return FrameStatsFile(std::move(out));
}

void FrameStatsFile::write(const eng::Engine& engine) {
    const auto* physics = engine.module<eng::PhysicsWorld>();
    const auto* renderer = engine.module<eng::Renderer>();
    const eng::FrameTimings& t = engine.lastFrameTimings();
    char line[160];
    std::snprintf(line, sizeof line, "%ld %.3f %.3f %.3f %zu %d %.4f\n", engine.time().frameCount,
                  t.workMs, t.physicsMs, t.renderMs, physics ? physics->awakeBodyCount() : 0,
                  renderer ? renderer->stats().triangles : 0, engine.time().time);
    out_ << line;
    // A watcher timing the start-up sees the first frame at once; later lines may wait.
    if (engine.time().frameCount == 1) out_.flush();
}

}  // namespace ruzar
