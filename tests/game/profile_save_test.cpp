// The profile on disk: loaded at every game-scene load, written by Save, and kept safe when the
// file cannot be read or written.
#include <gmock/gmock.h>

#include <functional>

#include "file_size_limit.h"
#include "game_fixture.h"
#include "save/nrbf_stream_builder.h"
#include "save_fixtures.h"

namespace ruzar::test {
namespace {

using ProfileSave = GameTest;

TEST_F(ProfileSave, FirstLaunchStartsFromTheInitialValuesAndWritesTheFile) {
    startGame();
    EXPECT_EQ(scr_Perm::i_stages, 2);
    EXPECT_EQ(scr_Perm::i_gems, 0);
    EXPECT_TRUE(scr_Perm::bl_setVibrate);
    // The consent panel records consent at once, and the scene start saves.
    const Data saved = readSave();
    EXPECT_TRUE(saved.accept);
    EXPECT_EQ(saved.i_level, 0);
    EXPECT_TRUE(saved.bl_setVibrate);
    EXPECT_EQ(saved.skins, std::vector<int32_t>{});
}

TEST_F(ProfileSave, SaveThenLoadGivesBackAllTenValues) {
    const Data stored{31,   406, 2210, 4, true, 3, false, std::vector<int32_t>{0, 5, 2, 4},
                      true, true};
    scr_Perm::i_level = stored.i_level;
    scr_Game::i_best = stored.i_best;
    scr_Perm::i_gems = stored.i_money;
    scr_Map::index = stored.index;
    scr_Map::max = stored.max;
    scr_Shop::i_selectedSkin = stored.i_selectedSkin;
    scr_Perm::bl_setVibrate = stored.bl_setVibrate;
    scr_Shop::skins = *stored.skins;
    scr_Perm::pushnotstart = stored.pushnotstart;
    scr_Perm::accept = stored.accept;
    scr_Perm::Save(platform);
    EXPECT_EQ(readSave(), stored);

    resetLaunchState();
    startGame();
    EXPECT_EQ(scr_Perm::i_level, 31);
    EXPECT_EQ(scr_Game::i_best, 406);
    EXPECT_EQ(scr_Perm::i_gems, 2210);
    EXPECT_EQ(scr_Map::index, 4);
    EXPECT_TRUE(scr_Map::max);
    EXPECT_EQ(scr_Shop::i_selectedSkin, 3);
    EXPECT_FALSE(scr_Perm::bl_setVibrate);
    EXPECT_EQ(scr_Shop::skins, std::vector<int32_t>({0, 5, 2, 4}));
    EXPECT_TRUE(scr_Perm::pushnotstart);
    EXPECT_TRUE(scr_Perm::accept);
    EXPECT_EQ(scr_Perm::i_stages, 5);
}

TEST_F(ProfileSave, LoadsAFileOfTheIndependentSerializer) {
    std::filesystem::copy_file(test::saveFixture("capacity.dat"), savePath());
    startGame();
    EXPECT_EQ(scr_Perm::i_level, 7);
    EXPECT_EQ(scr_Game::i_best, 88);
    EXPECT_EQ(scr_Perm::i_gems, 760);
    EXPECT_EQ(scr_Shop::i_selectedSkin, 4);
    // Only the first _size entries of the 16-entry array are skins.
    EXPECT_EQ(scr_Shop::skins, std::vector<int32_t>({0, 4, 1, 3}));
    EXPECT_EQ(scr_Perm::i_stages, 5);
}

TEST_F(ProfileSave, AFileWithoutTheListKeepsTheSkinsInMemory) {
    scr_Shop::skins = {0, 3};
    std::filesystem::copy_file(test::saveFixture("noskins.dat"), savePath());
    startGame();
    EXPECT_EQ(scr_Perm::i_gems, 25);
    EXPECT_EQ(scr_Shop::skins, std::vector<int32_t>({0, 3}));
}

// An older game's Data had fewer members: what the file lacks keeps the value in memory.
TEST_F(ProfileSave, MembersMissingFromAnOlderFileKeepTheirValues) {
    StreamBuilder stream;
    stream.header(1).library(2, "Game").classInfo(nrbf::RecordType::ClassWithMembersAndTypes, 1,
                                                  "Data", {"i_level", "i_money"});
    stream.type(nrbf::BinaryType::Primitive).type(nrbf::BinaryType::Primitive);
    stream.type(nrbf::PrimitiveType::Int32).type(nrbf::PrimitiveType::Int32).int32(2);
    stream.int32(3).int32(90).end();
    writeBytes(savePath(), stream.bytes());
    scr_Game::i_best = 17;
    scr_Perm::bl_setVibrate = false;
    scr_Shop::skins = {0, 1};

    startGame();
    EXPECT_EQ(scr_Perm::i_level, 3);
    EXPECT_EQ(scr_Perm::i_gems, 90);
    EXPECT_EQ(scr_Game::i_best, 17);
    EXPECT_FALSE(scr_Perm::bl_setVibrate);
    EXPECT_EQ(scr_Shop::skins, std::vector<int32_t>({0, 1}));
}

// A best score raised by a lost run reaches the file only when GameRestart saves; a scene load
// before that restores the stored one.
TEST_F(ProfileSave, ASceneLoadRestoresTheStoredValuesOverUnsavedOnes) {
    writeSave({2, 10, 40, 0, false, 0, true, std::vector<int32_t>{0}, false, true});
    startGame();
    scr_Game::i_best = 99;
    scr_Perm::i_gems = 1;
    engine->loadScene(0);
    frames(1);
    EXPECT_EQ(scr_Game::i_best, 10);
    EXPECT_EQ(scr_Perm::i_gems, 40);
}

// A write that fails leaves the previous file and no temporary; the failure is reported once,
// however often the game goes on saving, and marks the run as failed.
TEST_F(ProfileSave, AFailedWriteLeavesThePreviousFileAndIsReportedOnce) {
    writeSave({5, 50, 500, 1, false, 0, true, std::vector<int32_t>{0}, false, true});
    const std::vector<uint8_t> before = readBytes(savePath());
    std::filesystem::path temporary = savePath();
    temporary += ".tmp";

    scr_Perm::i_level = 6;
    scr_Perm::i_gems = 1;
    std::string reported;
    {
        // Standard error goes to a pipe, which the file-size limit does not reach.
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const int standardError = ::dup(2);
        ::dup2(pipeEnds[1], 2);
        eng::log::setQuiet(false);
        {
            const FileSizeLimit fullDisk(8);
            scr_Perm::Save(platform);
            scr_Perm::Save(platform);
        }
        eng::log::setQuiet(true);
        ::dup2(standardError, 2);
        ::close(standardError);
        ::close(pipeEnds[1]);
        char buffer[4096];
        for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            reported.append(buffer, static_cast<size_t>(n));
        ::close(pipeEnds[0]);
    }
    EXPECT_EQ(readBytes(savePath()), before);
    EXPECT_FALSE(std::filesystem::exists(temporary));
    EXPECT_TRUE(scr_Perm::bl_saveFailed);
    const auto first = reported.find("profile not saved");
    EXPECT_NE(first, std::string::npos) << reported;
    EXPECT_EQ(reported.find("profile not saved", first + 1), std::string::npos) << reported;

    scr_Perm::Save(platform);
    EXPECT_EQ(readSave().i_level, 6);
    EXPECT_FALSE(std::filesystem::exists(temporary));  // renamed over the save, none left
}

// Whatever a crash left under the temporary name is cleared before the save, and nothing is
// written through it.
TEST_F(ProfileSave, AStaleTemporaryOfAnyKindIsCleared) {
    std::filesystem::path temporary = savePath();
    temporary += ".tmp";
    const std::filesystem::path outside = dir / "outside";
    const std::vector<std::function<void()>> leftovers = {
        [&] {
            writeBytes(temporary, {1, 2, 3});
        },
        [&] {
            std::filesystem::create_directories(temporary / "inner");
            writeBytes(temporary / "inner" / "file", {4});
        },
        [&] {
            writeBytes(outside, {5, 6});
            std::filesystem::create_symlink(outside, temporary);
        },
    };
    int level = 0;
    for (const auto& leave : leftovers) {
        leave();
        scr_Perm::i_level = ++level;
        scr_Perm::Save(platform);
        EXPECT_EQ(readSave().i_level, level);
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
    }
    EXPECT_EQ(readBytes(outside), (std::vector<uint8_t>{5, 6}));
    EXPECT_FALSE(scr_Perm::bl_saveFailed);
}

// A file that exists but cannot be used: the player's bytes are kept aside (beside an older
// data2.dat.bad), the game goes on from the values in memory, and the creation step still
// reaches the stage count, the beach and the platform flags.
TEST_F(ProfileSave, AnUnreadableFileIsKeptAsideAndTheGameGoesOn) {
    StreamBuilder wrongRoot;
    wrongRoot.header(1).library(2, "Game").classInfo(nrbf::RecordType::ClassWithMembersAndTypes, 1,
                                                     "Settings", {"i_level"});
    wrongRoot.type(nrbf::BinaryType::Primitive).type(nrbf::PrimitiveType::Int32).int32(2);
    wrongRoot.int32(3).end();
    std::vector<uint8_t> truncated =
        writeSaveRecord({9, 1, 2, 0, false, 0, true, std::vector<int32_t>{0}, false, true});
    truncated.resize(truncated.size() / 2);
    const std::vector<uint8_t> negativeLevel =
        writeSaveRecord({-3, 1, 2, 0, false, 0, true, std::vector<int32_t>{0}, false, true});
    const std::vector<uint8_t> hugeGems = writeSaveRecord(
        {3, 1, 2'000'000'000, 0, false, 0, true, std::vector<int32_t>{0}, false, true});
    const std::vector<uint8_t> noise{'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};

    for (const auto& bad : {noise, truncated, wrongRoot.bytes(), negativeLevel, hugeGems}) {
        resetLaunchState();
        platform.name = "iPhone";
        std::filesystem::path older = savePath(), aside = savePath();
        older += ".bad";
        aside += ".bad.2";
        std::filesystem::remove(aside);
        writeBytes(older, {'o', 'l', 'd'});
        writeBytes(savePath(), bad);
        scr_Perm::i_level = 4;
        scr_Perm::i_gems = 123;

        startGame();
        EXPECT_EQ(readBytes(older), (std::vector<uint8_t>{'o', 'l', 'd'}));
        EXPECT_EQ(readBytes(aside), bad);
        EXPECT_EQ(scr_Perm::i_level, 4);
        EXPECT_EQ(scr_Perm::i_gems, 123);
        EXPECT_EQ(scr_Perm::i_stages, 4);
        EXPECT_EQ(scr_Perm::c_water, eng::hsvToRgb(225.0f / 360, 1, 1));
        EXPECT_TRUE(scr_Perm::bl_iphone);
        // The scene start saved the values in memory as a fresh, readable file.
        EXPECT_EQ(readSave().i_money, 123);
    }
}

// Each unreadable file the game meets is kept: one with new bytes takes the next free name, one
// with the bytes of an older set-aside file takes that file's place.
TEST_F(ProfileSave, EverySetAsideFileKeepsItsOwnBytes) {
    const std::vector<uint8_t> a{'a'}, b{'b', 'b'}, c{'c'};
    const auto aside = [&](const char* suffix) {
        std::filesystem::path p = savePath();
        p += suffix;
        return p;
    };
    const struct {
        const std::vector<uint8_t>& bad;
        const char* keptAs;
    } cases[] = {{a, ".bad"}, {a, ".bad"}, {b, ".bad.2"}, {c, ".bad.3"}, {b, ".bad.2"}};
    for (const auto& step : cases) {
        writeBytes(savePath(), step.bad);
        engine->loadScene(0);
        frames(1);
        EXPECT_EQ(readBytes(aside(step.keptAs)), step.bad) << step.keptAs;
    }
    EXPECT_EQ(readBytes(aside(".bad")), a);
    EXPECT_EQ(readBytes(aside(".bad.2")), b);
    EXPECT_EQ(readBytes(aside(".bad.3")), c);
    EXPECT_FALSE(std::filesystem::exists(aside(".bad.4")));
    EXPECT_TRUE(readSave().accept);  // the game saved its own file after each
}

// When the unreadable file cannot even be moved aside, it is the only copy: nothing is saved
// over it.
TEST_F(ProfileSave, AnUnreadableFileThatCannotBeMovedIsNeverOverwritten) {
    const std::vector<uint8_t> bad{1, 2, 3, 4, 5};
    writeBytes(savePath(), bad);
    std::filesystem::path aside = savePath();
    aside += ".bad";
    std::filesystem::create_directories(aside / "in-the-way");

    startGame();
    scr_Perm::Save(platform);
    EXPECT_EQ(readBytes(savePath()), bad);
    EXPECT_EQ(scr_Perm::i_stages, 2);
    EXPECT_TRUE(scr_Perm::bl_saveFailed);  // the run kept nothing

    // Once the file is gone, saving resumes.
    std::filesystem::remove(savePath());
    engine->loadScene(0);
    frames(1);
    EXPECT_TRUE(readSave().accept);
}

// Where the device keeps files in memory first (a browser page), each save and each file set
// aside reaches its storage at once.
TEST_F(ProfileSave, EveryWrittenFileIsPersistedAtOnce) {
    startGame();
    const int started = platform.headless.persistCalls;
    EXPECT_GE(started, 1);  // the scene start saved
    scr_Perm::Save(platform);
    EXPECT_EQ(platform.headless.persistCalls, started + 1);
    // A launch that sets an unreadable file aside persists once more than one that finds none.
    const auto persistsOfALaunch = [&] {
        resetLaunchState();
        const int before = platform.headless.persistCalls;
        startGame();
        return platform.headless.persistCalls - before;
    };
    std::filesystem::remove(savePath());
    const int fresh = persistsOfALaunch();
    writeBytes(savePath(), {1, 2, 3});
    EXPECT_EQ(persistsOfALaunch(), fresh + 1);
}

}  // namespace
}  // namespace ruzar::test
