/*
 * Tests the audio layer twice: over SDL_mixer on SDL's dummy driver, and over the silent fallback
 * device. The fixture opens the one SDL device and hands it to an Audio object. It also writes a
 * 60 ms tone and a 1000 ms tone into a temporary folder. The tests load samples or music from
 * these files and SDL_mixer's test content, play them, and check each playback handle with
 * ChannelIsActive. Over SDL this means polling in real time. The silent device's clock moves only
 * when Update is called, so its test steps time by hand.
 */
#include "platform/sdl/sdl_audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <thread>

#include "platform/audio.h"
#include "support/temp_dir.h"

using platform::Audio;
using platform::AudioHandle;

namespace {

// A 16-bit mono tone of the given length at 22050 Hz.
std::string ToneWav(int ms) {
    // Sample count from length at 22050 Hz, two bytes each: 60 ms gives 1323 frames and 2646 data
    // bytes.
    const uint32_t frames = 22050u * ms / 1000u, bytes = frames * 2;
    std::string s = "RIFF";
    // Appends v as n bytes, least significant first, as WAV headers require.
    auto put = [&](uint32_t v, int n) {
        for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 255));
    };
    // The RIFF size counts everything after this field: "WAVE" (4), the fmt chunk header and body
    // (8 + 16) and the data header (8), which is 36, plus the samples.
    put(36 + bytes, 4);
    s += "WAVEfmt ";
    put(16, 4);
    // Format 1 (integer PCM), then 1 channel.
    put(1, 2);
    put(1, 2);
    put(22050, 4);
    // Byte rate is 22050 frames times 2 bytes, and the block align below is those 2 bytes.
    put(44100, 4);
    put(2, 2);
    put(16, 2);
    s += "data";
    put(bytes, 4);
    // A sine of amplitude 8000, cast through int16_t so negative values keep their
    // two's-complement bits.
    for (uint32_t i = 0; i < frames; ++i)
        put(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.06))), 2);
    return s;
}

// Polls every 5 ms. After the deadline it checks once more, so a condition that turns true during
// the last sleep still counts.
bool WaitFor(const std::function<bool()>& done, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

// SDL_mixer over SDL's dummy driver: it mixes in real time and plays nothing.
class SdlAudio : public ::testing::Test {
protected:
    void SetUp() override {
        // A driver already named in the environment is kept; overwrite is only forced when none is
        // set.
        if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        auto device = platform::OpenSdlAudioDevice(&error);
        ASSERT_TRUE(device) << error;
        audio = std::make_unique<Audio>(std::move(device));
        testsupport::WriteFile(dir.File("short.wav"), ToneWav(60));
        testsupport::WriteFile(dir.File("long.wav"), ToneWav(1000));
    }

    testsupport::TempDir dir;
    std::unique_ptr<Audio> audio;
};

TEST_F(SdlAudio, GameSoundsDecode) {
    const std::string folder = std::string(TOLLAMIR_TEST_CONTENT) + "/gen/sounds/";
    for (const char* name : {"trans_cloud_start.wav", "trans_cloud_end.wav", "button_click.wav",
                             "treasures_ambient_water_loop.wav", "music_menu.wav"})
        EXPECT_NE(0u, audio->SampleLoad(folder + name, 3, false)) << name << ": " << audio->LastError();
    // The module written byte by byte by the sound tool.
    const AudioHandle module = audio->MusicLoad(folder + "music_hero.mod");
    ASSERT_NE(0u, module) << audio->LastError();
    ASSERT_TRUE(audio->MusicPlay(module, 50));
    EXPECT_TRUE(audio->ChannelIsActive(module));
    EXPECT_EQ(0u, audio->SampleLoad(dir.File("missing.wav"), 3, false));
    EXPECT_FALSE(audio->LastError().empty());
}

TEST_F(SdlAudio, OnlyOneDeviceAtATime) {
    std::string error;
    // The fixture already holds the device, so a second open must fail and say why.
    EXPECT_FALSE(platform::OpenSdlAudioDevice(&error));
    EXPECT_FALSE(error.empty());
}

TEST_F(SdlAudio, PlaybacksPerSampleAndTheirEnd) {
    const AudioHandle loop = audio->SampleLoad(dir.File("long.wav"), 3, true);
    ASSERT_NE(0u, loop);
    AudioHandle h[4];
    for (AudioHandle& x : h) x = audio->SamplePlay(loop);
    // The sample was loaded with 3, so the fourth play leaves only three playbacks running and the
    // first handle reads as ended.
    EXPECT_FALSE(audio->ChannelIsActive(h[0]));  // taken over
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(audio->ChannelIsActive(h[i])) << i;

    // More playbacks than the mixer starts with: it is given more channels.
    std::vector<AudioHandle> many;
    // 14 samples times 3 playbacks gives 42 handles, all expected to run at once.
    for (int s = 0; s < 14; ++s) {
        const AudioHandle sample = audio->SampleLoad(dir.File("long.wav"), 3, true);
        for (int i = 0; i < 3; ++i) many.push_back(audio->SamplePlay(sample));
    }
    for (AudioHandle x : many) EXPECT_TRUE(audio->ChannelIsActive(x));

    // A one-shot ends by itself, and its handle stays ended after the mixer
    // channel is reused.
    const AudioHandle shot = audio->SampleLoad(dir.File("short.wav"), 3, false);
    const AudioHandle first = audio->SamplePlay(shot);
    EXPECT_TRUE(audio->ChannelIsActive(first));
    EXPECT_TRUE(WaitFor([&] { return !audio->ChannelIsActive(first); }, 3000));
    EXPECT_FALSE(audio->SampleIsActive(shot));
    const AudioHandle second = audio->SamplePlay(shot);
    EXPECT_TRUE(audio->ChannelIsActive(second));
    // The old handle must not report the new playback, even if both share a mixer channel.
    EXPECT_FALSE(audio->ChannelIsActive(first));
}

TEST_F(SdlAudio, PauseHoldsPlaybacks) {
    const AudioHandle shot = audio->SampleLoad(dir.File("short.wav"), 3, false);
    audio->Pause();
    const AudioHandle h = audio->SamplePlay(shot);
    // 300 ms is five times the tone's length, so it would have ended had pause not held it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(audio->ChannelIsActive(h));
    audio->Resume();
    EXPECT_TRUE(WaitFor([&] { return !audio->ChannelIsActive(h); }, 3000));
}

TEST_F(SdlAudio, SlideThenStopEndsTheMusic) {
    const AudioHandle module =
        audio->MusicLoad(std::string(TOLLAMIR_TEST_CONTENT) + "/gen/sounds/music_hero.mod");
    ASSERT_TRUE(audio->MusicPlay(module, 80));
    // Slide to volume 0 over 300 ms; true asks for the channel to stop when the slide ends.
    audio->ChannelSlideVolume(module, 0, 300, true);
    EXPECT_TRUE(audio->ChannelIsStopping(module));
    audio->Update(150);
    // Halfway through the 300 ms slide, 80 has fallen to 40.
    EXPECT_EQ(40, audio->ChannelGetVolume(module));
    audio->ChannelSetVolume(module, 90);  // ignored: the fade-out keeps its course
    audio->Update(150);
    EXPECT_FALSE(audio->ChannelIsActive(module));
    ASSERT_TRUE(audio->MusicPlay(module, 70));
    EXPECT_FALSE(audio->ChannelIsStopping(module));
    EXPECT_EQ(70, audio->ChannelGetVolume(module));
}

// The fallback without an output device counts playback time in frames.
TEST(SilentAudio, PlaybacksLastAsLongAsTheirData) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir.File("short.wav"), ToneWav(60));
    testsupport::WriteFile(dir.File("song.mod"), "not a wave file");
    Audio audio(platform::CreateSilentAudioDevice());
    EXPECT_TRUE(audio.Silent());
    EXPECT_EQ(0u, audio.SampleLoad(dir.File("missing.wav"), 3, false));

    const AudioHandle shot = audio.SampleLoad(dir.File("short.wav"), 3, false);
    const AudioHandle loop = audio.SampleLoad(dir.File("short.wav"), 3, true);
    const AudioHandle odd = audio.SampleLoad(dir.File("song.mod"), 3, false);
    ASSERT_NE(0u, shot);
    const AudioHandle a = audio.SamplePlay(shot), b = audio.SamplePlay(loop), c = audio.SamplePlay(odd);
    EXPECT_TRUE(audio.ChannelIsActive(a));
    EXPECT_FALSE(audio.ChannelIsActive(c));  // length unknown: over at once
    audio.Pause();
    // The 60 ms tone has 1323 frames; the 100 ms spent paused adds none.
    audio.Update(100);  // paused: the clock stands
    EXPECT_TRUE(audio.ChannelIsActive(a));
    audio.Resume();
    audio.Update(50);
    EXPECT_TRUE(audio.ChannelIsActive(a));
    // 50 + 10 ms reaches the tone's 60 ms, so it has ended.
    audio.Update(10);
    EXPECT_FALSE(audio.ChannelIsActive(a));
    audio.Update(10000);
    // A looping playback never runs out of data, however far the clock moves.
    EXPECT_TRUE(audio.ChannelIsActive(b));

    // One music at a time, as over SDL_mixer.
    const AudioHandle m1 = audio.MusicLoad(dir.File("song.mod")), m2 = audio.MusicLoad(dir.File("song.mod"));
    audio.MusicPlay(m1);
    audio.MusicPlay(m2);
    // Starting m2 stops m1, even though both came from the same file.
    EXPECT_FALSE(audio.ChannelIsActive(m1));
    EXPECT_TRUE(audio.ChannelIsActive(m2));
}

}  // namespace
