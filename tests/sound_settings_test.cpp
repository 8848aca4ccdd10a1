// The sound choices in settings.ini: read at start-up, kept when changed,
// defaults for a missing or damaged file, the other lines and the save untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/SoundPlayer.h"
#include "save/SaveData.h"
#include "save/Settings.h"
#include "save/SoundSettings.h"
#include "support/Fixtures.h"
#include "support/Headless.h"

namespace {
class SoundSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameState();
        dir = makeTempDir();
        save.setPath(dir + "/savedata");
    }

    std::string file() const { return dir + "/settings.ini"; }
    // Start-up and the end of the game as main does them: the file loaded and
    // the sound choices applied; at the end, the choices stored and the file saved.
    void startUp() {
        const bool read = settings.load(path());
        applySoundSettings(settings, path(), read);
    }
    void endGame() {
        storeSoundSettings(settings);
        ASSERT_TRUE(settings.save(path()));
    }

    std::string path() const { return settingsPath(save.getPath()); }

    Settings settings;
    SaveData save;
    std::string dir;
};
}  // namespace

TEST_F(SoundSettingsTest, LiveBesideTheSaveFile) {
    EXPECT_EQ(path(), file());
    EXPECT_EQ(settingsPath("savedata"), "settings.ini");
}

TEST_F(SoundSettingsTest, MissingFileGivesTheDefaultsAndIsWrittenAtTheEnd) {
    SoundPlayer& sound = SoundPlayer::getInstance();
    sound.setMuted(true);
    sound.setMusicVolume(3);
    startUp();
    EXPECT_FALSE(sound.isMuted());
    EXPECT_EQ(sound.getMusicVolume(), SoundPlayer::DEFAULT_MUSIC_VOLUME);
    EXPECT_EQ(sound.getEffectsVolume(), SoundPlayer::DEFAULT_EFFECTS_VOLUME);
    // Nothing is written while the game runs (a killed game leaves no new file).
    EXPECT_FALSE(std::filesystem::exists(file()));
    endGame();
    EXPECT_EQ(readFileBytes(file()), "music_volume=70\neffects_volume=80\nmuted=0\n");
    // The backend hears the mute state and both volumes.
    int told = 0;
    for (const SoundCall& c : headless().sounds)
        told += c.op == SoundCall::MUTE || c.op == SoundCall::MUSIC_VOLUME || c.op == SoundCall::EFFECTS_VOLUME;
    EXPECT_EQ(told, 5);  // the two set above, then the three read
}

TEST_F(SoundSettingsTest, DamagedChoicesGiveTheirDefaultsAndAreRewrittenAtOnce) {
    writeFileBytes(file(), "window_w=800\nmusic_volume=250\n\x01\x02 junk\neffects_volume=15\nmuted=yes\n");
    startUp();
    SoundPlayer& sound = SoundPlayer::getInstance();
    EXPECT_EQ(sound.getMusicVolume(), SoundPlayer::DEFAULT_MUSIC_VOLUME);
    EXPECT_EQ(sound.getEffectsVolume(), 15);
    EXPECT_FALSE(sound.isMuted());
    EXPECT_EQ(readFileBytes(file()), "window_w=800\nmusic_volume=70\neffects_volume=15\nmuted=0\n");
}

TEST_F(SoundSettingsTest, AChoiceIsKeptAtOnceBesideTheOtherLinesAndTheSaveIsUntouched) {
    save.addCandy(33);
    ASSERT_TRUE(save.save());
    const std::string saveBytes = readFileBytes(dir + "/savedata");
    writeFileBytes(file(), "window_x=12\nfullscreen=1\nfrom_a_newer_game=x\n");

    SoundPlayer& sound = SoundPlayer::getInstance();
    sound.setMusicVolume(25);
    sound.setEffectsVolume(90);
    sound.setMuted(true);
    ASSERT_TRUE(saveSoundSettings(path()));
    const std::string written = readFileBytes(file());
    EXPECT_EQ(written, "window_x=12\nfullscreen=1\nfrom_a_newer_game=x\nmusic_volume=25\neffects_volume=90\nmuted=1\n");

    sound.reset();
    startUp();
    EXPECT_EQ(sound.getMusicVolume(), 25);
    EXPECT_EQ(sound.getEffectsVolume(), 90);
    EXPECT_TRUE(sound.isMuted());
    EXPECT_EQ(readFileBytes(file()), written) << "a whole file is not written again";
    EXPECT_EQ(readFileBytes(dir + "/savedata"), saveBytes);
}
