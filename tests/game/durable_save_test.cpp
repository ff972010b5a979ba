// Saves that outlast a power cut: a save is reported done only once a cut can no longer undo
// it, checked by cutting a short session at every file operation of every save.
#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sstream>

#include "engine/core/file_system.h"
#include "game/save/save_record_check.h"
#include "play_fixture.h"
#include "power_cut_file_system.h"

namespace ruzar::test {
namespace {

using Operation = PowerCutFileSystem::Operation;

const std::filesystem::path kHome = "/home/player";
constexpr size_t kAnySize = 1 << 20;
// Two folders the game makes itself, as a headless run does for --data-dir.
const std::filesystem::path kDataDir = kHome / "saves" / "ruzar";

// Stands between the game and the power-cut file system, to take syncs away from it and show
// that the cuts then find saves a power cut undoes.
class WithoutSyncs final : public eng::FileSystem {
  public:
    // `skipFileSyncs`: no file's data is synced; `skippedDirectory`: that folder is never synced.
    WithoutSyncs(PowerCutFileSystem& disk, bool skipFileSyncs,
                 std::filesystem::path skippedDirectory)
        : disk_(disk),
          skipFileSyncs_(skipFileSyncs),
          skippedDirectory_(std::move(skippedDirectory)) {}

    int kind(const std::filesystem::path& p, eng::FileKind& k) override { return disk_.kind(p, k); }
    int readFile(const std::filesystem::path& p, std::vector<uint8_t>& b, size_t limit) override {
        return disk_.readFile(p, b, limit);
    }
    int createExclusive(const std::filesystem::path& p, Handle& f) override {
        return disk_.createExclusive(p, f);
    }
    int write(Handle f, std::span<const uint8_t> b) override { return disk_.write(f, b); }
    int sync(Handle f) override { return skipFileSyncs_ ? 0 : disk_.sync(f); }
    int close(Handle f) override { return disk_.close(f); }
    int rename(const std::filesystem::path& a, const std::filesystem::path& b) override {
        return disk_.rename(a, b);
    }
    int removeFile(const std::filesystem::path& p) override { return disk_.removeFile(p); }
    int removeAll(const std::filesystem::path& p) override { return disk_.removeAll(p); }
    int makeDirectory(const std::filesystem::path& p) override { return disk_.makeDirectory(p); }
    int syncDirectory(const std::filesystem::path& p) override {
        return p == skippedDirectory_ ? 0 : disk_.syncDirectory(p);
    }

  private:
    PowerCutFileSystem& disk_;
    bool skipFileSyncs_;
    std::filesystem::path skippedDirectory_;
};

// The ten saved values as the profile's owners hold them.
Data profileInMemory() {
    return {scr_Perm::i_level,       scr_Game::i_best, scr_Perm::i_gems,
            scr_Map::index,          scr_Map::max,     scr_Shop::i_selectedSkin,
            scr_Perm::bl_setVibrate, scr_Shop::skins,  scr_Perm::pushnotstart,
            scr_Perm::accept};
}

class DurableSave : public TrackTest {
  protected:
    DurableSave() {
        for (const auto& dir : {std::filesystem::path("/home"), kHome}) {
            disk.makeDirectory(dir);
            disk.syncDirectory(dir.parent_path());
        }
        start = disk.operations();
        platform.headless.setDataDir(kDataDir.string());
        platform.headless.setFileSystem(disk);
        // A save is reported done when it returns without failing, which is when the game asks
        // the platform to keep the files.
        platform.onPersist = [this] {
            if (!recordingSaves) return;  // a load that sets a cut's file aside persists too
            std::vector<uint8_t> bytes;
            EXPECT_EQ(disk.readFile(saveFilePath(kDataDir), bytes, kAnySize), 0);
            saves.push_back({disk.operations(), readSaveRecord(bytes)});
        };
    }

    // Every value changes at least once, each change is saved, a run is won, and the scene
    // reloads twice.
    void playSession(eng::FileSystem& files) {
        platform.headless.setFileSystem(files);
        recordingSaves = true;
        ASSERT_EQ(eng::makeDurableDirectories(files, kDataDir), "");
        startGame();             // the consent and the scene start save
        frames(30);              // the fade in
        game().ClickVib(false);  // off
        game().ClickVib(false);  // on again
        scr_Perm::i_gems = 260;
        scr_Game::i_best = 14;
        scr_Perm::i_level = 3;
        game().GameRestart();  // saves, then the reloaded scene saves at its start
        frames(30);  // the fade out, the reload (which loads this session's file), the fade in
        game().GameStart();
        winOnTheLastStage();
        ASSERT_TRUE(scr_Game::won);
        frames(framesToReach(1.0f));  // End saves the won level and the reward
        game().GameRestart();
        frames(30);
        recordingSaves = false;
        platform.headless.setFileSystem(disk);
    }

    // Cuts the power after every operation of the session and loads what each cut leaves.
    // Returns what went wrong, one line a state; `explored` counts the states.
    std::vector<std::string> cutEverywhere(size_t& explored) {
        resetLaunchState();
        const Data launch = profileInMemory();  // what a load of no file leaves
        std::vector<std::string> problems;
        explored = 0;
        for (size_t cut = start; cut <= disk.operations(); ++cut) {
            // Saves reported done by now; the one under way may have landed too.
            size_t done = 0;
            while (done < saves.size() && saves[done].operations <= cut) ++done;
            for (PowerCutFileSystem& state : disk.statesAfterCut(cut)) {
                ++explored;
                resetLaunchState();
                platform.headless.setFileSystem(state);
                perm().Load();
                const Data loaded = profileInMemory();
                bool known = done == 0 && loaded == launch;
                for (size_t j = done == 0 ? 0 : done - 1; j <= done && j < saves.size(); ++j)
                    known = known || loaded == saves[j].record;
                std::ostringstream where;
                where << "cut after operation " << cut << " (" << done << " saves done): ";
                if (!known)
                    problems.push_back(where.str() + "loaded a profile older or never saved");
                if (scr_Perm::bl_keepUnreadableFile)
                    problems.push_back(where.str() + "an unreadable save is held");
                for (const std::string& name : state.names(kDataDir)) {
                    if (name.find(".bad") == std::string::npos) continue;
                    std::vector<uint8_t> bytes;
                    state.readFile(kDataDir / name, bytes, kAnySize);
                    bool readable = true;
                    try {
                        checkSaveRecord(readSaveRecord(bytes));
                    } catch (const std::exception&) {
                        readable = false;
                    }
                    if (readable)
                        problems.push_back(where.str() + "set a readable " + name + " aside");
                }
            }
        }
        platform.headless.setFileSystem(disk);
        return problems;
    }

    struct Save {
        size_t operations;  // done after this many
        Data record;
    };
    PowerCutFileSystem disk;
    size_t start = 0;  // the operations before the session
    std::vector<Save> saves;
    bool recordingSaves = false;
};

TEST_F(DurableSave, EveryPowerCutLeavesTheLastReportedSaveOrTheOneUnderWay) {
    playSession(disk);
    ASSERT_GE(saves.size(), 8u);
    EXPECT_EQ(saves.back().record.i_level, 4);  // the won run reached the file
    EXPECT_FALSE(scr_Perm::bl_saveFailed);
    size_t explored = 0;
    const std::vector<std::string> problems = cutEverywhere(explored);
    EXPECT_THAT(problems, testing::IsEmpty());
    EXPECT_GT(explored, 10 * saves.size());
    std::cout << "[          ] " << explored << " states after " << disk.operations() - start
              << " cut points across " << saves.size() << " saves\n";
}

// The cuts find what a missing sync costs: each of these saves can be undone after it was
// reported.
TEST_F(DurableSave, TheCutsCatchEveryMissingSync) {
    const struct {
        const char* missing;
        bool fileSyncs;
        std::filesystem::path directory;
    } cases[] = {
        {"the temporary file's sync", true, {}},
        {"the data folder's sync after the rename", false, kDataDir},
        {"the sync of the made data folder into its parent", false, kDataDir.parent_path()},
        {"the sync of the outer made folder", false, kHome},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        // Each case plays from the same empty home.
        resetLaunchState();
        saves.clear();
        ASSERT_EQ(disk.removeAll(kHome / "saves"), 0);
        ASSERT_EQ(disk.syncDirectory(kHome), 0);
        start = disk.operations();
        WithoutSyncs files(disk, c.fileSyncs, c.directory);
        playSession(files);
        size_t explored = 0;
        EXPECT_THAT(cutEverywhere(explored), testing::Not(testing::IsEmpty()));
    }
}

// A folder sync that fails is a failed save, told and counted as one whose file sync fails (the
// executable's exit status follows bl_saveFailed).
TEST_F(DurableSave, AFailedSyncIsAFailedSave) {
    recordingSaves = true;
    for (const Operation failing : {Operation::Sync, Operation::SyncDirectory}) {
        resetLaunchState();
        ASSERT_EQ(eng::makeDurableDirectories(disk, kDataDir), "");
        scr_Perm::i_level = 4;
        const size_t before = saves.size();
        scr_Perm::Save(platform);
        const size_t reported = saves.size();
        ASSERT_EQ(reported, before + 1);

        scr_Perm::i_level = 5;
        disk.failNext(failing, EIO);
        eng::log::setQuiet(false);
        testing::internal::CaptureStderr();
        scr_Perm::Save(platform);
        const std::string told = testing::internal::GetCapturedStderr();
        eng::log::setQuiet(true);
        EXPECT_THAT(told, testing::HasSubstr("profile not saved, the previous save stays"));
        EXPECT_THAT(told, testing::HasSubstr(std::strerror(EIO)));
        EXPECT_TRUE(scr_Perm::bl_saveFailed);
        EXPECT_EQ(saves.size(), reported);
    }
}

}  // namespace
}  // namespace ruzar::test
