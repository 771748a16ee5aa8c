#include "engine/p_sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "platform/audio.h"
#include "support/engine/engine_fixture.h"

using namespace p_engine;

namespace {

// Records what reaches the speakers: which files play on which voice, at
// what volume. Voices end only when a test says so (End) or on a stop.
class RecordingDevice : public platform::AudioDevice {
public:
    struct Voice {
        std::string file;
        bool loop = false;
        int volume = 0;  // percent
        int pan = 0;
        bool playing = false;
    };

    int LoadSample(const std::string& file, std::string* error) override {
        ++loads;
        if (failing.count(file)) {
            *error = "unreadable";
            return 0;
        }
        sampleFiles.push_back(file);
        return static_cast<int>(sampleFiles.size());
    }
    int LoadMusic(const std::string& file, std::string* error) override {
        ++loads;
        if (failing.count(file)) {
            *error = "unreadable";
            return 0;
        }
        musicFiles.push_back(file);
        return static_cast<int>(musicFiles.size());
    }
    int StartVoice(int sample, bool loop, float volume, int pan) override {
        size_t v = 0;
        while (v < voices.size() && voices[v].playing) ++v;
        if (v == voices.size()) voices.emplace_back();
        voices[v] = Voice{sampleFiles.at(sample - 1), loop, Percent(volume), pan, true};
        starts.push_back(static_cast<int>(v));
        return static_cast<int>(v);
    }
    bool VoicePlaying(int voice) const override { return voices.at(voice).playing; }
    void StopVoice(int voice) override {
        voices.at(voice).playing = false;
        stopped.push_back(voice);
        ++stops;
    }
    void SetVoiceVolume(int voice, float volume) override { voices.at(voice).volume = Percent(volume); }
    void SetVoicePan(int voice, int pan) override { voices.at(voice).pan = pan; }

    // One music stream, as over SDL_mixer.
    bool StartMusic(int music, float volume) override {
        currentMusic = music;
        musicVolume = Percent(volume);
        ++musicStarts;
        return true;
    }
    bool MusicPlaying(int music) const override { return music == currentMusic; }
    void StopMusic(int music) override {
        if (music == currentMusic) currentMusic = 0;
        ++stops;
    }
    void SetMusicVolume(int music, float volume) override {
        if (music == currentMusic) musicVolume = Percent(volume);
    }
    void SetPaused(bool p) override { paused = p; }

    static int Percent(float v) { return static_cast<int>(std::lround(v * 100.0f)); }

    // The voice that started last with the file, -1 when none did.
    int LastVoiceOf(const std::string& file) const {
        for (auto it = starts.rbegin(); it != starts.rend(); ++it)
            if (voices[*it].file == file) return *it;
        return -1;
    }
    int PlayingCount(const std::string& file) const {
        int n = 0;
        for (const Voice& v : voices) n += v.playing && v.file == file;
        return n;
    }

    std::set<std::string> failing;
    std::vector<std::string> sampleFiles, musicFiles;
    std::vector<Voice> voices;
    std::vector<int> starts;  // voice of each start, in order
    std::vector<int> stopped;  // voice of each stop, in order
    int loads = 0, stops = 0, musicStarts = 0;
    int currentMusic = 0, musicVolume = 0;
    bool paused = false;
};

std::vector<std::string> g_log;
void Collect(int, const std::string& line) { g_log.push_back(line); }

class Sound : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        SetLogObserver(Collect);
        Lua::GetEngineLuaState()->DoString(
            "SOUNDS = {\n"
            "  fx = { 'fx.wav', 0, false, 100 },\n"
            "  music_a = { 'a.wav', 1, true, 80 },\n"
            "  music_b = { 'b.wav', 1, true, 100 },\n"
            "  ambient = { 'ambient.wav', 1, true, 100 },\n"
            "  song = { 'song.wav', 1, false, 100 },\n"
            "  module = { 'm.mod', 2, true, 100 },\n"
            "  module_2 = { 'm2.mod', 2, true, 100 },\n"
            "  odd = { 'odd.wav', 3, false, 100 },\n"
            "  broken = { 'broken.wav', 0, false, 100 },\n"
            "  not_a_table = 'fx.wav',\n"
            "}",
            "sounds");
        Settings().soundVolume = 100;
        Settings().musicVolume = 50;
        auto device = std::make_unique<RecordingDevice>();
        dev = device.get();
        UseAudioDevice(std::move(device));
        ASSERT_TRUE(InitSound());
        SetDefaultSoundFades(5000, 3000);
        SetRestartMusic(false);
    }
    void TearDown() override {
        ShutdownSound();
        SetLogObserver(nullptr);
    }

    static void Frames(int count, int ms = 100) {
        for (int i = 0; i < count; ++i) UpdateSoundSlides(ms);
    }
    const RecordingDevice::Voice& Last(const std::string& file) const {
        const int v = dev->LastVoiceOf(file);
        EXPECT_GE(v, 0) << file << " never started";
        return dev->voices.at(v < 0 ? 0 : v);
    }
    static int CountLog(const std::string& part) {
        int n = 0;
        for (const std::string& l : g_log) n += l.find(part) != std::string::npos;
        return n;
    }

    RecordingDevice* dev = nullptr;
};

TEST_F(Sound, EffectiveVolumeIsClassTimesOwnVolume) {
    struct Case {
        int classVolume, ownVolume, expected;
    } cases[] = {
        {50, 80, 40},
        {33, 50, 16},    // 16.5 truncated
        {130, 80, 80},   // class volume clamped to 100 first
        {-20, 80, 0},
        {100, 150, 100}, // the product clamped
        {60, 0, 0},      // a descriptor without a volume is silent
        {100, 2147483647, 100},   // no overflow for any descriptor volume
        {50, -2147483647 - 1, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string id = "vol_" + std::to_string(n++);
        Lua::GetEngineLuaState()->DoString(
            "SOUNDS." + id + " = { '" + id + ".wav', 0, false, " + std::to_string(c.ownVolume) + " }", "case");
        SetSoundClassVolume(0, c.classVolume);
        PlaySound(id);
        EXPECT_EQ(c.expected, Last(id + ".wav").volume) << c.classVolume << " x " << c.ownVolume;
    }
    // Applied directly, an out-of-range class volume is clamped as well.
    ApplySoundVolume("vol_0", 130);
    PlaySound("vol_0");
    EXPECT_EQ(80, Last("vol_0.wav").volume);
}

TEST_F(Sound, ClassVolumes) {
    PlaySound("fx");
    PlaySound("music_a", 0);
    PlaySound("module", 0);
    const int sounding = dev->LastVoiceOf("fx.wav");
    EXPECT_EQ(40, Last("a.wav").volume);  // 50 x 80
    EXPECT_EQ(50, dev->musicVolume);

    // Effects: later playbacks take the new volume, those sounding keep theirs.
    SetSoundClassVolume(0, 30);
    EXPECT_EQ(100, dev->voices[sounding].volume);
    PlaySound("fx");
    EXPECT_EQ(30, Last("fx.wav").volume);
    EXPECT_EQ(30, Settings().soundVolume);

    // The two music classes are one: either changes both, at once.
    SetSoundClassVolume(2, 130);
    EXPECT_EQ(100, GetSoundClassVolume(1));
    EXPECT_EQ(100, GetSoundClassVolume(2));
    EXPECT_EQ(100, Settings().musicVolume);
    EXPECT_EQ(80, Last("a.wav").volume);
    EXPECT_EQ(100, dev->musicVolume);
    SetSoundClassVolume(1, 30);
    EXPECT_EQ(24, Last("a.wav").volume);
    EXPECT_EQ(30, dev->musicVolume);
    EXPECT_EQ(30, GetSoundClassVolume(2));
    EXPECT_EQ(30, Settings().soundVolume);
}

TEST_F(Sound, FadeInRunsInFrameTime) {
    PlaySound("music_a", -1);  // default fade-in, 5000 ms
    EXPECT_EQ(0, Last("a.wav").volume);
    Frames(25);
    EXPECT_EQ(20, Last("a.wav").volume);
    Frames(25);
    EXPECT_EQ(40, Last("a.wav").volume);
    Frames(10);
    EXPECT_EQ(40, Last("a.wav").volume);

    // A module fades the same way, from silence.
    PlaySound("module", 1000);
    EXPECT_EQ(0, dev->musicVolume);
    Frames(5);
    EXPECT_EQ(25, dev->musicVolume);
    Frames(5);
    EXPECT_EQ(50, dev->musicVolume);
}

TEST_F(Sound, FadeOutStopsAtItsEnd) {
    PlaySound("music_b", 0);
    const int voice = dev->LastVoiceOf("b.wav");
    StopSound("music_b", -1);  // default fade-out, 3000 ms
    Frames(15);
    EXPECT_EQ(25, dev->voices[voice].volume);
    EXPECT_TRUE(IsSoundPlaying("music_b"));  // still sounding while it fades
    Frames(15);
    EXPECT_FALSE(dev->voices[voice].playing);
    EXPECT_FALSE(IsSoundPlaying("music_b"));

    // A module that faded out comes back at its volume when played without a
    // fade; a volume change during its fade-out does not keep it alive.
    PlaySound("module", 0);
    StopSound("module", 500);
    Frames(2);
    SetSoundClassVolume(1, 80);
    Frames(3);
    EXPECT_EQ(0, dev->currentMusic);
    SetSoundClassVolume(1, 50);
    PlaySound("module", 0);
    EXPECT_EQ(50, dev->musicVolume);
}

TEST_F(Sound, DipAndRestore) {
    SetSoundClassVolume(1, 60);
    PlaySound("music_b", 0);
    const int voice = dev->LastVoiceOf("b.wav");
    ASSERT_EQ(60, dev->voices[voice].volume);
    DipSoundVolume("music_b", 20, 500, 2000);
    Frames(5);
    EXPECT_EQ(20, dev->voices[voice].volume);
    Frames(20);  // 2500 ms: the hold has ended, the restore starts
    EXPECT_EQ(20, dev->voices[voice].volume);
    Frames(3);
    EXPECT_EQ(44, dev->voices[voice].volume);
    Frames(2);
    EXPECT_EQ(60, dev->voices[voice].volume);

    // The entry is gone: a later change is not undone by it.
    SetSoundVolume("music_b", 10, 0);
    Frames(40);
    EXPECT_EQ(10, dev->voices[voice].volume);
}

// Fade and hold as long as an int goes: the dip holds, nothing overflows.
TEST_F(Sound, DipWithTheLongestFadeAndHold) {
    PlaySound("music_b", 0);
    DipSoundVolume("music_b", 20, 2147483647, 2147483647);
    Frames(10);
    EXPECT_NE(0, dev->voices[dev->LastVoiceOf("b.wav")].volume);
}

TEST_F(Sound, StopDropsPendingDip) {
    PlaySound("music_b", 0);
    const int voice = dev->LastVoiceOf("b.wav");
    DipSoundVolume("music_b", 20, 500, 500);
    Frames(2);
    StopSound("music_b", 1000);
    Frames(10);
    EXPECT_FALSE(dev->voices[voice].playing);
    EXPECT_EQ(0, dev->voices[voice].volume);

    // A module keeps its channel across plays, so its dip must go with the stop.
    PlaySound("module", 0);
    DipSoundVolume("module", 10, 100, 300);
    StopSound("module", 0);
    PlaySound("module", 0);
    SetSoundVolume("module", 20, 0);
    Frames(10);
    EXPECT_EQ(20, dev->musicVolume);
}

TEST_F(Sound, PlayMusicRestartFlag) {
    PlayMusic("music_a", 0, 0);
    ASSERT_EQ(1u, dev->starts.size());
    const int first = dev->starts.back();
    SetSoundVolume("music_a", 25, 0);
    ASSERT_EQ(20, Last("a.wav").volume);

    PlayMusic("music_a", 1000, 1000);
    EXPECT_EQ(1u, dev->starts.size());  // flag off: nothing happens
    EXPECT_TRUE(dev->voices[first].playing);

    SetRestartMusic(true);
    PlayMusic("music_a", 1000, 1000);
    ASSERT_EQ(2u, dev->starts.size());
    EXPECT_EQ(1, dev->PlayingCount("a.wav"));  // the old one stopped at once
    EXPECT_EQ(40, Last("a.wav").volume);       // no fade-in
}

TEST_F(Sound, PlayMusicCrossFades) {
    PlayMusic("music_a", 0, 0);
    const int a = dev->LastVoiceOf("a.wav");
    PlayMusic("music_b", 2000, 1000);
    const int b = dev->LastVoiceOf("b.wav");
    EXPECT_EQ("music_b", GetCurrentMusic());
    EXPECT_EQ(40, dev->voices[a].volume);
    EXPECT_EQ(0, dev->voices[b].volume);
    Frames(10);
    EXPECT_EQ(20, dev->voices[a].volume);
    EXPECT_EQ(50, dev->voices[b].volume);
    Frames(10);
    EXPECT_FALSE(dev->voices[a].playing);
    EXPECT_TRUE(dev->voices[b].playing);

    // From a module to a sample piece and back: the module fades out by itself.
    PlayMusic("module", 0, 0);
    Frames(30);
    PlayMusic("music_a", 1000, 1000);
    Frames(5);
    EXPECT_EQ(25, dev->musicVolume);
    Frames(5);
    EXPECT_EQ(0, dev->currentMusic);
    EXPECT_EQ(1, dev->PlayingCount("a.wav"));
}

TEST_F(Sound, CurrentMusicIsTrackedNotGuessed) {
    // An ambient loop of a music class plays beside the music.
    PlaySound("ambient", 0);
    PlayMusic("music_a", 0, 0);
    PlayMusic("music_b", 0, 0);
    EXPECT_EQ(1, dev->PlayingCount("ambient.wav"));
    EXPECT_EQ(0, dev->PlayingCount("a.wav"));
    EXPECT_EQ(1, dev->PlayingCount("b.wav"));
    StopMusic(0);
    EXPECT_EQ(0, dev->PlayingCount("b.wav"));
    EXPECT_EQ(1, dev->PlayingCount("ambient.wav"));
    EXPECT_EQ("", GetCurrentMusic());

    // Two modules never sound at once either: the one stream is handed over.
    PlayMusic("module", 0, 0);
    PlayMusic("module_2", 0, 0);
    EXPECT_FALSE(IsSoundPlaying("module"));
    EXPECT_TRUE(IsSoundPlaying("module_2"));
}

TEST_F(Sound, ThreePlaybacksOfOneSample) {
    for (int i = 0; i < 3; ++i) PlaySound("fx");
    EXPECT_EQ(3, dev->PlayingCount("fx.wav"));
    PlaySound("fx");
    EXPECT_EQ(3, dev->PlayingCount("fx.wav"));
    EXPECT_EQ(std::vector<int>{dev->starts[0]}, dev->stopped);  // the oldest gave way

    // A playback that ended frees its place: nothing is taken over.
    dev->voices[dev->starts[1]].playing = false;
    const int stops = dev->stops;
    PlaySound("fx");
    EXPECT_EQ(stops, dev->stops);
    EXPECT_EQ(3, dev->PlayingCount("fx.wav"));
}

TEST_F(Sound, StopOfASoundNotPlaying) {
    // Never played.
    StopSound("fx", 0);
    StopSound("music_a", 0);
    EXPECT_EQ(0, dev->stops);

    // Ended by itself: no longer playing, so nothing is stopped.
    PlaySound("fx");
    dev->voices[dev->starts.back()].playing = false;
    EXPECT_FALSE(IsSoundPlaying("fx"));
    StopSound("fx", 0);
    EXPECT_EQ(0, dev->stops);

    // Fading out already: a second stop does not cut the fade short.
    PlaySound("music_b", 0);
    const int voice = dev->starts.back();
    StopSound("music_b", 2000);
    Frames(10);
    StopSound("music_b", 0);
    EXPECT_TRUE(dev->voices[voice].playing);
    EXPECT_EQ(25, dev->voices[voice].volume);
    Frames(10);
    EXPECT_FALSE(dev->voices[voice].playing);
}

TEST_F(Sound, MusicThatEndedCanBeStartedAgain) {
    PlayMusic("song", 0, 0);
    dev->voices[dev->starts.back()].playing = false;  // reached its end
    PlayMusic("song", 0, 0);
    EXPECT_EQ(2u, dev->starts.size());
    EXPECT_EQ(1, dev->PlayingCount("song.wav"));
}

TEST_F(Sound, PlaySoundExAttributes) {
    PlaySoundEx("fx", -1000, 70, -1000);
    EXPECT_EQ(100, Last("fx.wav").volume);
    EXPECT_EQ(70, Last("fx.wav").pan);
    PlaySoundEx("fx", 30, -1000, -1000);
    EXPECT_EQ(30, Last("fx.wav").volume);
    EXPECT_EQ(0, Last("fx.wav").pan);
    PlaySoundEx("module", 30, 0, -1000);  // samples only
    EXPECT_EQ(0, dev->musicStarts);
}

TEST_F(Sound, BadDescriptors) {
    // An unknown class is an error, and nothing is ever played for it.
    EXPECT_FALSE(LoadSound("odd"));
    EXPECT_EQ(1, CountLog("unknown sound class 3 in descriptor [odd]"));
    PlaySound("odd");
    PlaySound("odd");
    EXPECT_EQ(1, CountLog("descriptor [odd]"));
    EXPECT_EQ(0, CountLog("sound not found [odd]"));
    EXPECT_TRUE(dev->starts.empty());

    struct Case {
        const char* id;
        const char* line;
    } cases[] = {{"nope", "No such sound desriptor [nope]"},
                 {"not_a_table", "No such sound desriptor [not_a_table]"}};
    for (const Case& c : cases) {
        g_log.clear();
        PlaySound(c.id);
        EXPECT_FALSE(IsSoundPlaying(c.id));
        PlayMusic(c.id);
        StopSound(c.id);
        SetSoundVolume(c.id, 10, 0);
        DipSoundVolume(c.id, 10, 10, 10);
        EXPECT_EQ(1, CountLog(c.line)) << c.id;
        EXPECT_EQ(1, g_log.size()) << c.id;
    }

    EXPECT_TRUE(LoadSound("fx"));
    EXPECT_TRUE(LoadSound("fx"));
    EXPECT_EQ(1, CountLog("sound [fx] already loaded"));
}

// A damaged file is said once, whatever asks for it and how often (a
// looping ambience asks every frame), and is not read again; the sound
// engine started afresh tries it again.
TEST_F(Sound, DamagedFileSaidOnce) {
    dev->failing = {"broken.wav", "b.wav", "m.mod"};
    LoadSounds(0);
    LoadSounds(1);
    const int loads = dev->loads;
    for (int frame = 0; frame < 50; ++frame) {
        PlaySound("broken");
        PlaySoundEx("broken", 50, 0, -1000);
        PlayMusic("music_b");
        PlayMusic("module");
        IsSoundPlaying("music_b");
        IsSoundPlaying("module");
        StopSound("broken");
    }
    EXPECT_EQ(loads, dev->loads) << "a damaged file read again";
    for (const char* file : {"[broken.wav]", "[b.wav]", "[m.mod]"}) EXPECT_EQ(1, CountLog(file)) << file;
    EXPECT_EQ(3, g_log.size());
    EXPECT_EQ(0, CountLog("sound not found"));

    // Mended and the sound engine started again: it plays.
    dev->failing.clear();
    ShutdownSound();
    auto device = std::make_unique<RecordingDevice>();
    dev = device.get();
    UseAudioDevice(std::move(device));
    ASSERT_TRUE(InitSound());
    PlaySound("broken");
    EXPECT_EQ(1, dev->PlayingCount("broken.wav"));
}

TEST_F(Sound, LoadSoundsByClass) {
    LoadSounds(0);
    EXPECT_NE(nullptr, FindSound("fx", false));
    EXPECT_EQ(nullptr, FindSound("music_a", false));
    LoadSounds(2);  // either music class loads both
    EXPECT_NE(nullptr, FindSound("music_a", false));
    EXPECT_NE(nullptr, FindSound("module", false));
    EXPECT_EQ(nullptr, FindSound("odd", false));
}

TEST_F(Sound, PauseFollowsFocus) {
    PauseSound();
    EXPECT_TRUE(dev->paused);
    ResumeSound();
    EXPECT_FALSE(dev->paused);
}

TEST(SoundDevice, NoDeviceFallsBackToSilence) {
    testsupport::EngineFixture env;  // works in the built content folder
    ASSERT_EQ(0, Lua::GetEngineLuaState()->DoFile("p_engine.lua"));
    const char* old = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    ASSERT_TRUE(InitSound());
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");

    ASSERT_NE(nullptr, GetAudio());
    EXPECT_TRUE(GetAudio()->Silent());
    EXPECT_EQ(1, env.CountLines("no audio device, sound runs silent"));
    // The game's own sounds load and play as they would with a device.
    LoadSounds(0);
    LoadSounds(1);
    EXPECT_TRUE(env.Errors().empty()) << env.Errors().front();
    PlayMusic("music_menu");
    EXPECT_TRUE(IsSoundPlaying("music_menu"));
    PlaySound("button_click");
    EXPECT_TRUE(IsSoundPlaying("button_click"));
    UpdateSoundSlides(200);  // longer than the click
    EXPECT_FALSE(IsSoundPlaying("button_click"));
    EXPECT_TRUE(IsSoundPlaying("music_menu"));
    ShutdownSound();
}

}  // namespace
