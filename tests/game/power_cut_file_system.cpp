/*
 * Files and directories live in one table of nodes addressed by index; names and open handles lead
 * to an index, and no node leaves the table, so an index outlives its name. An operation that
 * changes the disk first lets an injected failure through, then finds its node, edits the working
 * copy and records a snapshot of the whole disk. Directory edits go through change, which also
 * queues them as unsynced. statesAfterCut takes one snapshot, rolls it back to its synced half and
 * lays the combinations of surviving edits and data over it.
 */
#include "power_cut_file_system.h"

#include <cerrno>
#include <set>

namespace ruzar::test {

namespace {

// What a cut leaves of a file's data written since its last sync.
enum class DataLoss { Lost, Kept, Torn, Zeroed };
// Must equal the number of DataLoss values: statesAfterCut counts from 0 to one below this and
// casts the number to the enum.
constexpr int kDataLosses = 4;

// The file's bytes after a cut: `written` is what the game wrote, `synced` what was on the disk.
std::vector<uint8_t> afterCut(const std::vector<uint8_t>& written,
                              const std::vector<uint8_t>& synced, DataLoss loss) {
    if (loss == DataLoss::Lost) return synced;
    if (loss == DataLoss::Kept) return written;
    // The size reached the disk but not all the blocks: the first half of the new bytes at
    // most (torn), or none of them (zeros where the old file ended).
    std::vector<uint8_t> bytes(written.size(), 0);
    // With "ab" synced and "abcdef" written, torn keeps 6 / 2 = 3 new bytes and gives "abc" and
    // three zeros; zeroed gives "ab" and four zeros.
    const size_t fresh = loss == DataLoss::Torn ? written.size() / 2 : 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = i < fresh ? written[i] : i < synced.size() ? synced[i] : 0;
    return bytes;
}

}  // namespace

PowerCutFileSystem::PowerCutFileSystem() = default;

// A missing last name still yields a Place, with node -1 and the parent to create it in. If /a is
// an empty directory, /a/b gives a's index, -1 and "b", while /a/b/c gives nullopt, as does a
// relative path. Only the root has parent -1.
std::optional<PowerCutFileSystem::Place> PowerCutFileSystem::find(
    const std::filesystem::path& path) const {
    if (!path.is_absolute()) return std::nullopt;
    Place place{-1, 0, ""};
    for (const std::filesystem::path& part : path.relative_path()) {
        // A trailing slash yields an empty last part, so "/a/" finds the same node as "/a". A ".."
        // is looked up like an ordinary name.
        if (part.empty() || part == ".") continue;
        if (place.node < 0 || !disk_.nodes[place.node].directory) return std::nullopt;
        const auto& entries = disk_.nodes[place.node].entries;
        const auto entry = entries.find(part.string());
        place = {place.node, entry == entries.end() ? -1 : entry->second, part.string()};
    }
    return place;
}

// The entry is erased as it is used, so one failNext fails one call. Callers ask before they look
// at the path or handle, so it is spent even on a call that would have failed anyway.
bool PowerCutFileSystem::failing(Operation operation, int& error) {
    const auto failure = failures_.find(operation);
    if (failure == failures_.end()) return false;
    error = failure->second;
    failures_.erase(failure);
    return true;
}

void PowerCutFileSystem::change(int directory, const Change& change) {
    Node& dir = disk_.nodes[directory];
    for (const auto& [name, node] : change) {
        if (node < 0)
            dir.entries.erase(name);
        else
            dir.entries[name] = node;
    }
    // The whole map is queued as one element, so a cut keeps or undoes all its names together.
    dir.unsynced.push_back(change);
}

// A missing, unreachable or relative path is an answer here, not an error.
int PowerCutFileSystem::kind(const std::filesystem::path& path, eng::FileKind& kind) {
    const auto place = find(path);
    kind = !place || place->node < 0            ? eng::FileKind::Missing
           : disk_.nodes[place->node].directory ? eng::FileKind::Directory
                                                : eng::FileKind::File;
    return 0;
}

int PowerCutFileSystem::readFile(const std::filesystem::path& path, std::vector<uint8_t>& bytes,
                                 size_t limit) {
    const auto place = find(path);
    if (!place || place->node < 0) return ENOENT;
    const Node& node = disk_.nodes[place->node];
    if (node.directory) return EISDIR;
    // Checked before the copy, so a refused file leaves `bytes` as it was; a file of exactly
    // `limit` bytes is read.
    if (node.data.size() > limit) return EFBIG;
    bytes = node.data;
    return 0;
}

int PowerCutFileSystem::createExclusive(const std::filesystem::path& path, Handle& file) {
    int error = 0;
    if (failing(Operation::Create, error)) return error;
    const auto place = find(path);
    if (!place || place->parent < 0) return ENOENT;
    if (place->node >= 0) return EEXIST;
    const int node = static_cast<int>(disk_.nodes.size());
    // The table may reallocate here; `place` holds indices, not references, and stays good.
    disk_.nodes.push_back(Node{});
    change(place->parent, {{place->name, node}});
    file = nextHandle_++;
    open_[file] = node;
    record();
    return 0;
}

int PowerCutFileSystem::write(Handle file, std::span<const uint8_t> bytes) {
    int error = 0;
    if (failing(Operation::Write, error)) return error;
    const auto open = open_.find(file);
    if (open == open_.end()) return EBADF;
    std::vector<uint8_t>& data = disk_.nodes[open->second].data;
    data.insert(data.end(), bytes.begin(), bytes.end());
    record();
    return 0;
}

int PowerCutFileSystem::sync(Handle file) {
    int error = 0;
    if (failing(Operation::Sync, error)) return error;
    const auto open = open_.find(file);
    if (open == open_.end()) return EBADF;
    Node& node = disk_.nodes[open->second];
    // Settles the bytes but not the name: a new file can still vanish in a cut until its directory
    // is synced too.
    node.synced = node.data;
    record();
    return 0;
}

// Closing changes nothing on the disk, so it is no point to cut at.
int PowerCutFileSystem::close(Handle file) {
    int error = 0;
    // An injected failure returns before the erase, so the handle stays open.
    if (failing(Operation::Close, error)) return error;
    return open_.erase(file) ? 0 : EBADF;
}

int PowerCutFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    int error = 0;
    if (failing(Operation::Rename, error)) return error;
    const auto source = find(from), target = find(to);
    if (!source || source->node < 0 || !target || target->parent < 0) return ENOENT;
    if (target->node >= 0 && disk_.nodes[target->node].directory) return EISDIR;
    if (source->parent == target->parent) {
        // Two different names in one directory change in a single step, so no cut falls between
        // the old one going and the new one appearing.
        change(source->parent, {{source->name, -1}, {target->name, source->node}});
    } else {
        // Each directory keeps its own queue, so a cut may leave the file under both names or
        // under neither.
        change(source->parent, {{source->name, -1}});
        change(target->parent, {{target->name, source->node}});
    }
    record();
    return 0;
}

int PowerCutFileSystem::removeFile(const std::filesystem::path& path) {
    int error = 0;
    if (failing(Operation::RemoveFile, error)) return error;
    const auto place = find(path);
    if (!place || place->node < 0) return ENOENT;
    if (disk_.nodes[place->node].directory) return EISDIR;
    // Only the name goes; the node keeps its data for open handles and for cuts that undo the
    // removal.
    change(place->parent, {{place->name, -1}});
    record();
    return 0;
}

int PowerCutFileSystem::removeTree(const Place& place) {
    // A copy, because change erases from the original map while the loop runs.
    const std::map<std::string, int> entries = disk_.nodes[place.node].entries;
    // Each name is a change of its own, so a cut after removeAll can leave a partly emptied tree.
    for (const auto& [name, node] : entries) removeTree({place.node, node, name});
    change(place.parent, {{place.name, -1}});
    return 0;
}

int PowerCutFileSystem::removeAll(const std::filesystem::path& path) {
    int error = 0;
    if (failing(Operation::RemoveAll, error)) return error;
    const auto place = find(path);
    // Nothing to remove counts as success and is not recorded, so operations() does not grow.
    if (!place || place->node < 0) return 0;
    if (place->parent < 0) return EBUSY;  // the root
    removeTree(*place);
    record();
    return 0;
}

int PowerCutFileSystem::makeDirectory(const std::filesystem::path& path) {
    int error = 0;
    if (failing(Operation::MakeDirectory, error)) return error;
    const auto place = find(path);
    if (!place || place->parent < 0) return place ? EEXIST : ENOENT;
    if (place->node >= 0) return EEXIST;
    const int node = static_cast<int>(disk_.nodes.size());
    disk_.nodes.push_back(Node{true});
    change(place->parent, {{place->name, node}});
    record();
    return 0;
}

int PowerCutFileSystem::syncDirectory(const std::filesystem::path& path) {
    int error = 0;
    if (failing(Operation::SyncDirectory, error)) return error;
    const auto place = find(path);
    if (!place || place->node < 0) return ENOENT;
    Node& dir = disk_.nodes[place->node];
    if (!dir.directory) return ENOTDIR;
    // Settles this directory's names only; file data and subdirectories need their own syncs.
    dir.syncedEntries = dir.entries;
    dir.unsynced.clear();
    record();
    return 0;
}

// One new file holding unsynced "ab" in a synced root gives 2 x 4 = 8 combinations but 5 states:
// no file, or one that is empty, "ab", "a" and a zero, or two zeros. A `count` above operations()
// makes at() throw.
std::vector<PowerCutFileSystem> PowerCutFileSystem::statesAfterCut(size_t count) const {
    const Disk& disk = history_.at(count);
    // The nodes a cut may leave in the tree: named now, on the disk, or by a change not yet
    // synced, in a directory a cut may leave.
    std::set<int> named{0};
    for (std::vector<int> reach{0}; !reach.empty();) {
        const Node& dir = disk.nodes[reach.back()];
        reach.pop_back();
        const auto visit = [&](int id) {
            if (id >= 0 && named.insert(id).second && disk.nodes[id].directory) reach.push_back(id);
        };
        for (const auto& [name, id] : dir.entries) visit(id);
        for (const auto& [name, id] : dir.syncedEntries) visit(id);
        // A file created and removed since the last sync is in neither map, yet a cut that keeps
        // only the first change brings it back.
        for (const Change& c : dir.unsynced)
            for (const auto& [name, id] : c) visit(id);
    }
    // What the cut decides: how many of a directory's unsynced changes survive (0..n), and what
    // becomes of a file's unsynced data.
    std::vector<int> decided, choices;
    for (int id = 0; id < static_cast<int>(disk.nodes.size()); ++id) {
        const Node& node = disk.nodes[id];
        // An unreachable node would multiply the combinations without changing the tree.
        if (!named.count(id)) continue;
        if (node.directory && !node.unsynced.empty()) {
            decided.push_back(id);
            // Changes survive as a prefix, oldest first: two of them give three choices, none, the
            // first or both.
            choices.push_back(static_cast<int>(node.unsynced.size()) + 1);
        } else if (!node.directory && node.data != node.synced) {
            decided.push_back(id);
            choices.push_back(kDataLosses);
        }
    }

    std::vector<PowerCutFileSystem> states;
    std::set<std::string> seen;
    std::vector<int> choice(decided.size(), 0);
    for (;;) {
        // A fresh object, so open handles and pending failures do not survive the cut.
        PowerCutFileSystem state;
        state.disk_ = disk;
        for (Node& node : state.disk_.nodes) {
            if (node.directory) node.entries = node.syncedEntries;
            if (!node.directory) node.data = node.synced;
        }
        for (size_t i = 0; i < decided.size(); ++i) {
            Node& node = state.disk_.nodes[decided[i]];
            const Node& before = disk.nodes[decided[i]];
            if (node.directory) {
                for (int c = 0; c < choice[i]; ++c)
                    for (const auto& [name, id] : before.unsynced[c]) {
                        if (id < 0)
                            node.entries.erase(name);
                        else
                            node.entries[name] = id;
                    }
            } else {
                node.data = afterCut(before.data, before.synced, static_cast<DataLoss>(choice[i]));
            }
        }
        for (Node& node : state.disk_.nodes) {
            node.synced = node.data;
            node.syncedEntries = node.entries;
            node.unsynced.clear();
        }
        // The history restarts at this snapshot, so operations() is 0 again.
        state.history_ = {state.disk_};
        if (seen.insert(state.describe(0)).second) states.push_back(std::move(state));

        // Counts like an odometer with a base per digit: choices {3, 4} run 0,0 then 1,0 then 2,0
        // then 0,1, twelve in all. With nothing decided the loop ends after one state.
        size_t i = 0;
        while (i < choice.size() && ++choice[i] == choices[i]) choice[i++] = 0;
        if (i == choice.size()) break;
    }
    return states;
}

std::vector<std::string> PowerCutFileSystem::names(const std::filesystem::path& dir) const {
    std::vector<std::string> result;
    const auto place = find(dir);
    if (!place || place->node < 0 || !disk_.nodes[place->node].directory) return result;
    for (const auto& [name, node] : disk_.nodes[place->node].entries) result.push_back(name);
    return result;
}

std::string PowerCutFileSystem::describe(int node) const {
    const Node& n = disk_.nodes[node];
    if (!n.directory) return std::string(n.data.begin(), n.data.end());
    std::string text = "{";
    for (const auto& [name, child] : n.entries) {
        // The length marks where a child's text ends, so file bytes that look like another entry
        // are not taken for one: a file a holding "hi" gives "{a:2:hi}".
        const std::string inner = describe(child);
        text += name + ":" + std::to_string(inner.size()) + ":" + inner;
    }
    return text + "}";
}

}  // namespace ruzar::test
