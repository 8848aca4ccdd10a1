// The SDL backend's sound: a device that cannot open is one line and silence,
// never an error; a real (dummy) device takes every sound.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/SdlAudio.h"
#include "support/Fixtures.h"

namespace {
// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old, had = true;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (had)
            setenv(name, previous.c_str(), 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    std::string previous;
    bool had = false;
};

void everyCall(SdlAudio& audio) {
    for (const SoundFile& s : SOUND_FILES)
        for (int i = 0; i < 20; ++i) audio.play(s.id);  // more than there are channels
    for (const MusicFile& m : MUSIC_FILES) audio.playMusic(m.id);
    audio.setMusicVolume(0);
    audio.setEffectsVolume(100);
    audio.setMuted(true);
    audio.setMuted(false);
    audio.stopMusic();
}

// Opens the device with its lines on stderr held back; returns them.
std::string openQuietly(SdlAudio& audio) {
    testing::internal::CaptureStderr();
    audio.open();
    return testing::internal::GetCapturedStderr();
}

// SDL's disk driver, writing what is mixed to a file of the test's own.
class DiskAudioTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(0), 0); }
    void TearDown() override { SDL_Quit(); }

    const std::string file = makeTempDir() + "/mix.raw";
    ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
    ScopedEnv output{"SDL_DISKAUDIOFILE", file.c_str()};
};

// The loudest sample of what SDL's disk driver wrote: floats, as the game opens the
// device. A sample that is no number counts as past full scale.
float peakOfFloats(const std::string& file) {
    const std::string bytes = readFileBytes(file);
    float peak = 0;
    for (std::size_t at = 0; at + sizeof(float) <= bytes.size(); at += sizeof(float)) {
        float sample;
        std::memcpy(&sample, bytes.data() + at, sizeof sample);
        peak = std::max(peak, std::isfinite(sample) ? std::fabs(sample) : 2.0f);
    }
    return peak;
}

}  // namespace

TEST(SdlAudioTest, WithoutADeviceItSaysSoOnceAndStaysSilent) {
    ASSERT_EQ(SDL_Init(0), 0);
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    SdlAudio audio;
    testing::internal::CaptureStderr();
    audio.open();
    everyCall(audio);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(audio.isOpen());
    EXPECT_FALSE(audio.waitForEffects());
    EXPECT_NE(err.find("no sound"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    SDL_Quit();
}

// The tests run in the run folder, where the build put the sounds.
TEST(SdlAudioTest, EveryGeneratedSoundLoadsAndPlays) {
    ASSERT_EQ(SDL_Init(0), 0);
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlAudio audio;
    const std::string err = openQuietly(audio);
    if (!audio.isOpen()) GTEST_SKIP() << "SDL's dummy audio driver did not open: " << err;
    everyCall(audio);  // while the effects load: skipped, never waited for
    EXPECT_TRUE(audio.waitForEffects()) << "every effect is in r/sound";
    everyCall(audio);
    audio.close();
    EXPECT_FALSE(audio.isOpen());
    SDL_Quit();
}

// Heard through SDL's disk driver (the mixed sound, as the device gets it): every
// effect started at once, many times over, with music, stays under full scale.
TEST_F(DiskAudioTest, TheMixNeverReachesFullScale) {
    SdlAudio audio;
    const std::string err = openQuietly(audio);
    if (!audio.isOpen()) GTEST_SKIP() << "SDL's disk audio driver did not open: " << err;
    ASSERT_TRUE(audio.waitForEffects());
    audio.setEffectsVolume(100);
    audio.setMusicVolume(100);
    audio.playMusic(MusicId::Stage4);
    for (int round = 0; round < 4; ++round) {
        for (const SoundFile& s : SOUND_FILES)
            for (int i = 0; i < 4; ++i) audio.play(s.id);
        SDL_Delay(250);
    }
    audio.close();
    ASSERT_GT(readFileBytes(file).size(), 44100u * 2 * sizeof(float) / 2) << "half a second at least";
    const float peak = peakOfFloats(file);
    EXPECT_LT(peak, 1.0f);
    EXPECT_GT(peak, 0.25f) << "the pile was heard";
}

// The game asks for its title music before the device is open (it opens after the
// first frame); the music starts as the device opens.
TEST_F(DiskAudioTest, MusicAskedForBeforeTheDeviceOpensStartsWithIt) {
    SdlAudio audio;
    audio.playMusic(MusicId::Title);
    const std::string err = openQuietly(audio);
    if (!audio.isOpen()) GTEST_SKIP() << "SDL's disk audio driver did not open: " << err;
    SDL_Delay(700);  // past the music's fade-in
    audio.close();
    EXPECT_GT(peakOfFloats(file), 0.05f) << "the title music plays";
}

// A device that takes its time to open (here the disk driver's output is a FIFO with no
// reader yet, so opening it blocks) holds no frame: the game's thread goes on, the
// sounds asked for meanwhile are skipped, and the music asked for starts once it opens.
TEST_F(DiskAudioTest, ADeviceSlowToOpenHoldsNoFrame) {
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    SdlAudio audio;
    audio.playMusic(MusicId::Title);
    auto asked = std::async(std::launch::async, [&] { audio.openBehind(); });
    const bool returned = asked.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    audio.play(SOUND_FILES[0].id);
    audio.poll();
    EXPECT_FALSE(audio.isOpen()) << "the device is still opening";
    // A reader lets the device open; what it writes is drained until it closes.
    const int reader = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    std::atomic<bool> heard{false};
    std::thread drain([&] {
        std::vector<float> block(4096);
        for (pollfd p{reader, POLLIN, 0}; ::poll(&p, 1, 5000) > 0;) {
            const ssize_t got = ::read(reader, block.data(), block.size() * sizeof(float));
            if (got == 0) break;  // the device closed
            for (ssize_t i = 0; i < got / static_cast<ssize_t>(sizeof(float)); ++i)
                if (std::fabs(block[static_cast<std::size_t>(i)]) > 0.05f) heard = true;
        }
    });
    for (int i = 0; i < 500 && !heard; ++i) {  // at most 5 s
        audio.poll();
        SDL_Delay(10);
    }
    EXPECT_TRUE(returned) << "openBehind waited for the device";
    EXPECT_TRUE(audio.isOpen());
    EXPECT_TRUE(heard) << "the title music asked for before plays once the device is open";
    audio.close();
    drain.join();
    ::close(reader);
}
