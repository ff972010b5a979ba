#include "engine/core/file_system.h"

#include <cerrno>
#include <cstring>

namespace eng {

namespace {

std::string failure(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

// "." for a relative path of one name.
std::filesystem::path parentOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

}  // namespace

std::string makeDurableDirectories(FileSystem& files, const std::filesystem::path& dir) {
    std::filesystem::path folder = dir.lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();  // "saves/" is "saves"
    // The missing folders, innermost first. What exists ends the walk; a link is taken for the
    // folder it leads to, and anything else in the way fails at the first save.
    std::vector<std::filesystem::path> missing;
    for (std::filesystem::path p = folder; !p.empty() && p != p.root_path(); p = p.parent_path()) {
        FileKind kind = FileKind::Missing;
        if (const int error = files.kind(p, kind))
            return failure("cannot look for " + p.string(), error);
        if (kind == FileKind::File) return failure("cannot make " + p.string(), ENOTDIR);
        if (kind != FileKind::Missing) break;
        missing.push_back(p);
    }
    for (auto p = missing.rbegin(); p != missing.rend(); ++p) {
        if (const int error = files.makeDirectory(*p))
            return failure("cannot make " + p->string(), error);
    }
    // Outermost first: each entry becomes durable in a parent that already is.
    for (auto p = missing.rbegin(); p != missing.rend(); ++p) {
        if (const int error = files.syncDirectory(parentOf(*p)))
            return failure("cannot sync " + p->string() + " into its folder", error);
    }
    return {};
}

}  // namespace eng
