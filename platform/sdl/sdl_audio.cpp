/*
 * Plays samples and music through SDL_mixer, all from the main thread, with at most one device
 * open at a time. Loaded samples and music are kept in vectors and named by their 1-based
 * position, 0 meaning a failed load; voices are mixer channel numbers. While the device is paused,
 * new voices wait in a held list and start on resume, yet already count as playing. The destructor
 * halts everything and frees the loaded data before closing the mixer and clearing the
 * process-wide open flag.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace platform {
namespace {

constexpr int kStartChannels = 32;
constexpr int kMaxChannels = 256;

// Set by Open and cleared by the destructor; OpenSdlAudioDevice refuses a second device while it
// is set.
bool g_deviceOpen = false;

// Scales 0..1 to the mixer's range and clamps it: 0.5 with MIX_MAX_VOLUME of 128 rounds to 64, a
// negative volume gives 0, anything above 1 gives the maximum.
int MixVolume(float volume) {
    const float v = std::round(volume * MIX_MAX_VOLUME);
    return v < 0 ? 0 : v > MIX_MAX_VOLUME ? MIX_MAX_VOLUME : static_cast<int>(v);
}

// Pan as a balance: the far side is lowered, the near one kept full.
void ApplyPan(int channel, int pan) {
    // For pan 40 the left side gets 255 * 60 / 100 = 153 and the right stays 255; pan -100
    // silences the right side.
    const int left = pan > 0 ? 255 * (100 - pan) / 100 : 255;
    const int right = pan < 0 ? 255 * (100 + pan) / 100 : 255;
    Mix_SetPanning(channel, static_cast<Uint8>(left), static_cast<Uint8>(right));
}

// ALSA writes its own lines to stderr when it finds no sound card; the
// caller logs the failure once, so the terminal is kept out of it while the
// device opens.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        // When dup fails, saved_ stays negative, stderr is left as it was and the destructor does
        // nothing.
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        // Flushed first so nothing buffered while muted ends up on the restored stream.
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

// Everything runs on the main thread: no channel-finished callback is
// registered, the mixer's thread is only asked whether a channel plays.
class SdlAudioDevice final : public AudioDevice {
public:
    ~SdlAudioDevice() override {
        if (!open_) return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        // Held voices were never handed to the mixer; they point into chunks_, so they go before
        // the chunks are freed.
        held_.clear();
        for (Mix_Chunk* c : chunks_) Mix_FreeChunk(c);
        for (Mix_Music* m : musics_) Mix_FreeMusic(m);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_deviceOpen = false;
    }

    bool Open(std::string* error) {
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            *error = SDL_GetError();
            return false;
        }
        Mix_Init(MIX_INIT_MOD);  // without the module decoder only modules fail to load
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            *error = Mix_GetError();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        // Only a starting count: FreeChannel doubles it when every channel is busy.
        Mix_AllocateChannels(kStartChannels);
        open_ = true;
        g_deviceOpen = true;
        return true;
    }

    int LoadSample(const std::string& file, std::string* error) override {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) {
            *error = Mix_GetError();
            return 0;
        }
        chunks_.push_back(chunk);
        // The handle is the 1-based index, which keeps 0 free for failure; chunks stay loaded
        // until the device goes, so handles never change meaning.
        return static_cast<int>(chunks_.size());
    }

    int LoadMusic(const std::string& file, std::string* error) override {
        Mix_Music* music = Mix_LoadMUS(file.c_str());
        if (!music) {
            *error = Mix_GetError();
            return 0;
        }
        musics_.push_back(music);
        return static_cast<int>(musics_.size());
    }

    int StartVoice(int sample, bool loop, float volume, int pan) override {
        // -1 means no voice, for a bad handle or when no channel can be found.
        if (sample < 1 || sample > static_cast<int>(chunks_.size())) return -1;
        const int channel = FreeChannel();
        if (channel < 0) return -1;
        // Volume and pan go on before the start, so no sound leaves at the
        // channel's previous settings.
        Mix_Volume(channel, MixVolume(volume));
        ApplyPan(channel, pan);
        // Started and then paused, a short sound could be mixed to its end
        // by the mixer's thread in between: while paused it waits unstarted.
        if (paused_) {
            held_.push_back(Held{channel, chunks_[sample - 1], loop});
            return channel;
        }
        if (Mix_PlayChannel(channel, chunks_[sample - 1], loop ? -1 : 0) < 0) return -1;
        return channel;
    }

    bool VoicePlaying(int voice) const override {
        // Mix_AllocateChannels(-1) only reads the channel count; held voices count as playing
        // although the mixer has not started them.
        if (voice < 0 || voice >= Mix_AllocateChannels(-1)) return false;
        return IsHeld(voice) || Mix_Playing(voice) != 0;
    }
    void StopVoice(int voice) override {
        for (size_t i = 0; i < held_.size(); ++i) {
            if (held_[i].channel == voice) {
                // A held voice is only dropped from the list, since the mixer never saw it.
                held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
        if (VoicePlaying(voice)) Mix_HaltChannel(voice);
    }
    void SetVoiceVolume(int voice, float volume) override {
        if (VoicePlaying(voice)) Mix_Volume(voice, MixVolume(volume));
    }
    void SetVoicePan(int voice, int pan) override {
        if (VoicePlaying(voice)) ApplyPan(voice, pan);
    }

    bool StartMusic(int music, float volume) override {
        if (music < 1 || music > static_cast<int>(musics_.size())) return false;
        Mix_VolumeMusic(MixVolume(volume));
        if (Mix_PlayMusic(musics_[music - 1], -1) != 0) {
            // After a failed start no music is current, so MusicPlaying, StopMusic and
            // SetMusicVolume ignore the old handle.
            currentMusic_ = 0;
            return false;
        }
        Mix_VolumeMusic(MixVolume(volume));
        currentMusic_ = music;
        // Music started during a pause is paused at once and resumes with the voices.
        if (paused_) Mix_PauseMusic();
        return true;
    }
    bool MusicPlaying(int music) const override {
        return music > 0 && music == currentMusic_ && Mix_PlayingMusic() != 0;
    }
    void StopMusic(int music) override {
        // A handle that is not the current music is ignored, so stopping stale music cannot cut
        // the new one.
        if (music != currentMusic_) return;
        Mix_HaltMusic();
        currentMusic_ = 0;
    }
    void SetMusicVolume(int music, float volume) override {
        if (music == currentMusic_) Mix_VolumeMusic(MixVolume(volume));
    }

    void SetPaused(bool paused) override {
        if (paused == paused_) return;
        paused_ = paused;
        if (paused) {
            Mix_Pause(-1);
            Mix_PauseMusic();
        } else {
            Mix_Resume(-1);
            Mix_ResumeMusic();
            // Held voices start only now, with the volume and pan set in StartVoice; a failed
            // start is not reported, the channel then simply stops counting as playing.
            for (const Held& h : held_) Mix_PlayChannel(h.channel, h.chunk, h.loop ? -1 : 0);
            held_.clear();
        }
    }

private:
    // A voice started while the device is paused.
    struct Held {
        int channel;
        Mix_Chunk* chunk;
        bool loop;
    };

    bool IsHeld(int channel) const {
        for (const Held& h : held_)
            if (h.channel == channel) return true;
        return false;
    }

    // Returns the first channel neither playing nor held; when all are busy it doubles the count
    // and returns the first new channel, e.g. 32 busy gives 64 channels and channel 32. At 256 it
    // returns -1.
    int FreeChannel() {
        const int count = Mix_AllocateChannels(-1);
        for (int i = 0; i < count; ++i)
            if (!Mix_Playing(i) && !IsHeld(i)) return i;
        if (count >= kMaxChannels) return -1;
        Mix_AllocateChannels(count * 2);
        return count;
    }

    bool open_ = false;
    bool paused_ = false;
    int currentMusic_ = 0;
    std::vector<Mix_Chunk*> chunks_;
    std::vector<Mix_Music*> musics_;
    std::vector<Held> held_;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudioDevice(std::string* error) {
    // Only one device at a time, matching the single mixer that Mix_OpenAudio sets up.
    if (g_deviceOpen) {
        *error = "the audio device is already open";
        return nullptr;
    }
    auto device = std::make_unique<SdlAudioDevice>();
    // On failure the device's destructor runs with open_ still false, so it closes nothing.
    if (!device->Open(error)) return nullptr;
    return device;
}

}  // namespace platform
