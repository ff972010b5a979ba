#include "game/save/save_file.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/save/nrbf_reader.h"

namespace ruzar {

namespace {

// A save is well under a kilobyte; anything far larger is not one, and is not read into memory.
constexpr size_t kMaxSaveFileBytes = 1 << 20;

// Enough for any player's history of broken saves; beyond it nothing more is moved aside.
constexpr int kMaxSetAsideFiles = 100;

[[noreturn]] void fail(const std::string& what, int error) {
    throw std::runtime_error(what + ": " + std::strerror(error));
}

bool sameBytes(eng::FileSystem& files, const std::filesystem::path& a,
               const std::filesystem::path& b) {
    std::vector<uint8_t> first, second;
    return files.readFile(a, first, kMaxSaveFileBytes) == 0 &&
           files.readFile(b, second, kMaxSaveFileBytes) == 0 && first == second;
}

// Writes and syncs the whole temporary file; on failure it is removed again.
void writeTemporary(eng::FileSystem& files, const std::filesystem::path& temporary,
                    std::span<const uint8_t> bytes) {
    const std::string name = temporary.string();
    eng::FileSystem::Handle file = -1;
    // Exclusive: a name that reappeared since is not written through.
    if (const int error = files.createExclusive(temporary, file))
        fail("cannot create " + name, error);
    int error = files.write(file, bytes);
    const char* failed = "cannot write ";
    if (!error) {
        error = files.sync(file);
        failed = "cannot flush ";
    }
    // Closing can report the last write's failure, so it counts too.
    if (const int closing = files.close(file); closing && !error) {
        error = closing;
        failed = "cannot close ";
    }
    if (error) {
        files.removeFile(temporary);
        fail(failed + name, error);
    }
}

}  // namespace

void readSaveFileInto(eng::FileSystem& files, const std::filesystem::path& path, Data& record) {
    const std::string name = path.string();
    std::vector<uint8_t> bytes;
    if (const int error = files.readFile(path, bytes, kMaxSaveFileBytes)) {
        if (error == EFBIG)
            throw std::runtime_error(name + ": more than " + std::to_string(kMaxSaveFileBytes) +
                                     " bytes is far larger than a save file");
        fail(name + ": cannot read", error);
    }
    try {
        readSaveRecordInto(bytes, record);
    } catch (const nrbf::NrbfError& e) {
        throw nrbf::NrbfError(e.offset(), e.problem(), name);
    }
}

void writeFileAtomically(eng::FileSystem& files, const std::filesystem::path& path,
                         std::span<const uint8_t> bytes) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    if (const int error = files.removeAll(temporary))
        fail("cannot clear the stale " + temporary.string(), error);
    writeTemporary(files, temporary, bytes);
    if (const int error = files.rename(temporary, path)) {
        files.removeFile(temporary);
        fail("cannot replace " + path.string() + " with " + temporary.string(), error);
    }
    // Until the folder is synced a power cut can undo the rename and bring the old file back.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    if (const int error = files.syncDirectory(folder))
        fail("cannot sync the folder " + folder.string() + " after replacing " + path.string(),
             error);
}

std::filesystem::path setAsideUnreadable(eng::FileSystem& files,
                                         const std::filesystem::path& path) {
    for (int n = 1; n <= kMaxSetAsideFiles; ++n) {
        std::filesystem::path aside = path;
        aside += n == 1 ? ".bad" : ".bad." + std::to_string(n);
        eng::FileKind kind = eng::FileKind::Missing;
        if (const int error = files.kind(aside, kind))
            fail("cannot look for " + aside.string(), error);
        if (kind == eng::FileKind::File && !sameBytes(files, path, aside)) continue;
        if (kind != eng::FileKind::File && kind != eng::FileKind::Missing)
            fail("cannot move " + path.string() + " to " + aside.string(), EEXIST);
        if (const int error = files.rename(path, aside))
            fail("cannot move " + path.string() + " to " + aside.string(), error);
        return aside;
    }
    throw std::runtime_error("cannot move " + path.string() +
                             " aside: " + std::to_string(kMaxSetAsideFiles) +
                             " older unreadable files are kept beside it");
}

}  // namespace ruzar
