// The MUSIC and SOUND switches: their file beside the save, and the options menu's rows.
#include <fstream>
#include <string>

#include "engine/core/posix_file_system.h"
#include "game/menus/scr_SoundToggles.h"
#include "game/profile/sound_settings.h"
#include "play_fixture.h"

namespace ruzar::test {
namespace {

// The helpers write and read the settings file as raw text, so the tests can feed the loader
// malformed input and check the exact bytes a save produces.
class SoundSettingsTest : public GameTest {
  protected:
    std::filesystem::path settingsPath() const { return soundSettingsPath(dir); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next call reads it. Opening also truncates, so nothing of an earlier text remains.
    void writeSettings(const std::string& text) const { std::ofstream(settingsPath()) << text; }
    // A file that cannot be opened reads as an empty string.
    std::string readSettings() const {
        std::ifstream in(settingsPath());
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    eng::PosixFileSystem files;
    // Needs the game scene, so call `startGame` first.
    scr_SoundToggles& toggles() {
        return *object("OptionsCanvas").getComponent<scr_SoundToggles>();
    }
};

TEST_F(SoundSettingsTest, TheFileGivesItsSwitchesAndAnythingElseGivesTheDefaults) {
    struct Case {
        const char* text;  // null: no file
        bool music, sound, problem;
    };
    // A bad line discards the good ones too: "music off\nvolume 3\n" reports a problem and leaves
    // music on. A switch that is merely absent keeps its default without a problem, as "sound off"
    // does for music.
    const Case cases[] = {
        {nullptr, true, true, false},
        {"music off\nsound on\n", false, true, false},
        {"sound off", true, false, false},
        {"\nmusic   off\n\n", false, true, false},
        {"", true, true, false},
        {"music maybe\n", true, true, true},
        {"music off\nvolume 3\n", true, true, true},
        {"music off on\n", true, true, true},
        {"sound\n", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(no file)");
        // Clears the previous case's file, which the case without a file would otherwise read.
        std::filesystem::remove(settingsPath());
        if (c.text) writeSettings(c.text);
        std::string problem;
        const SoundSettings s = loadSoundSettings(files, settingsPath(), problem);
        EXPECT_EQ(s.music, c.music);
        EXPECT_EQ(s.sound, c.sound);
        EXPECT_EQ(!problem.empty(), c.problem) << problem;
    }
    // Far too long to be ours, or not a file at all.
    writeSettings(std::string(5000, 'x'));
    std::string problem;
    loadSoundSettings(files, settingsPath(), problem);
    EXPECT_FALSE(problem.empty());
    std::filesystem::remove(settingsPath());
    std::filesystem::create_directory(settingsPath());
    const SoundSettings fromFolder = loadSoundSettings(files, settingsPath(), problem);
    EXPECT_TRUE(fromFolder.music && fromFolder.sound);
    EXPECT_FALSE(problem.empty());
}

TEST_F(SoundSettingsTest, SavedSettingsReadBackAndASaveOverAFolderFailsLoudly) {
    // Both values are the opposite of the defaults, so a load that fell back to defaults would
    // fail here.
    saveSoundSettings(files, settingsPath(), {.music = false, .sound = false});
    std::string problem;
    const SoundSettings back = loadSoundSettings(files, settingsPath(), problem);
    EXPECT_FALSE(back.music);
    EXPECT_FALSE(back.sound);
    EXPECT_EQ(problem, "");
    EXPECT_FALSE(std::filesystem::exists(settingsPath().string() + ".tmp"));
    // The parent folder is not created, so the file cannot be written and the save must throw.
    EXPECT_THROW(saveSoundSettings(files, dir / "missing" / "settings.txt", {}),
                 std::runtime_error);
}

TEST_F(SoundSettingsTest, TheMenuSwitchesTheAudioShowsItAndKeepsItWithoutTouchingTheSave) {
    writeSave(profileAt(4, 120));
    // Written before the start, which reads it. With no sound line, sound starts on.
    writeSettings("music off\n");
    startGame();
    EXPECT_FALSE(audio.musicOn());
    EXPECT_TRUE(audio.soundOn());
    auto& t = toggles();
    EXPECT_EQ(t.img_Music->sprite, t.spr_MusicOff);
    EXPECT_EQ(t.img_Sound->sprite, t.spr_SoundOn);

    // Taken after the start, which itself saves the profile, so the comparison covers the two
    // clicks alone.
    const auto save = readBytes(savePath());
    t.ClickMusic();
    t.ClickSound();
    EXPECT_TRUE(audio.musicOn());
    EXPECT_FALSE(audio.soundOn());
    EXPECT_EQ(t.img_Music->sprite, t.spr_MusicOn);
    EXPECT_EQ(t.img_Sound->sprite, t.spr_SoundOff);
    // The file held just a music line; a press writes both switches.
    EXPECT_EQ(readSettings(), "music on\nsound off\n");
    EXPECT_EQ(readBytes(savePath()), save) << "the save's record stays as it was";

    // The next launch starts as the player left it.
    startGame();
    EXPECT_TRUE(audio.musicOn());
    EXPECT_FALSE(audio.soundOn());
}

TEST_F(SoundSettingsTest, ACorruptSettingsFileMeansDefaultsAndTheProfileLoadsAsSaved) {
    writeSave(profileAt(9, 300));
    const auto save = readBytes(savePath());
    // The explicit length keeps all ten bytes; without it the string would end at the leading zero
    // byte.
    writeSettings(std::string("\x00\xff garbage", 10));
    startGame();
    EXPECT_TRUE(audio.musicOn());
    EXPECT_TRUE(audio.soundOn());
    EXPECT_EQ(scr_Perm::i_level, 9);
    EXPECT_EQ(scr_Perm::i_gems, 300);
    EXPECT_FALSE(std::filesystem::exists(savePath().string() + ".bad"));
    // The scene start saves the profile; the record is what the file held.
    EXPECT_EQ(readSaveRecord(readBytes(savePath())).i_level, readSaveRecord(save).i_level);
    // Flips sound from its default, on, to off.
    toggles().ClickSound();
    EXPECT_EQ(readSettings(), "music on\nsound off\n") << "the next press writes a good file";
}

}  // namespace
}  // namespace ruzar::test
