// The audio layer the engine's sound manager calls: samples with a limited
// number of simultaneous playbacks, music, channels with volume and pan, and
// volume slides in frame time. Backends (SDL_mixer, the silent device, test
// recorders) supply only the AudioDevice primitives; everything the sound
// manager relies on beyond them (handles, playback limits, slides) lives in
// Audio, so it behaves the same over every backend.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// What a backend supplies. Volumes are 0..1; pan runs from -100 (left) to
// 100 (right). Every call is made from the main thread.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // True when nothing reaches a speaker (the fallback without a device).
    virtual bool Silent() const { return false; }

    // Loads a file; an id above 0, or 0 with the reason in *error.
    virtual int LoadSample(const std::string& file, std::string* error) = 0;
    virtual int LoadMusic(const std::string& file, std::string* error) = 0;

    // Starts a sample from its beginning on a voice that is not playing; the
    // voice number (0 and up), or -1 when none could be started.
    virtual int StartVoice(int sample, bool loop, float volume, int pan) = 0;
    // False once the voice ended by itself or was stopped.
    virtual bool VoicePlaying(int voice) const = 0;
    virtual void StopVoice(int voice) = 0;
    virtual void SetVoiceVolume(int voice, float volume) = 0;
    virtual void SetVoicePan(int voice, int pan) = 0;

    // Music plays from its beginning and loops. A backend may hold one music
    // stream only: starting another then ends the previous one.
    virtual bool StartMusic(int music, float volume) = 0;
    virtual bool MusicPlaying(int music) const = 0;
    virtual void StopMusic(int music) = 0;
    virtual void SetMusicVolume(int music, float volume) = 0;

    // Pauses and resumes all output; playbacks keep their place.
    virtual void SetPaused(bool paused) = 0;

    // Frame time passed; a device without a clock of its own plays by it.
    virtual void Advance(int ms) { (void)ms; }
};

// Handles of samples, music and channels share one count and are never
// reused, so a handle kept after its playback was taken over stays harmless.
using AudioHandle = uint32_t;

struct SampleInfo {
    int volume = 100;  // of new playbacks, 0..100
    int pan = 0;       // of new playbacks, -100..100
    int maxPlaybacks = 1;
    bool loop = false;
};

class Audio {
public:
    explicit Audio(std::unique_ptr<AudioDevice> device);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool Silent() const { return device_->Silent(); }
    AudioDevice& Device() { return *device_; }
    void Pause();
    void Resume();

    // 0 on failure, with the reason in LastError().
    AudioHandle SampleLoad(const std::string& file, int maxPlaybacks, bool loop);
    bool SampleGetInfo(AudioHandle sample, SampleInfo* info) const;
    // Takes the volume and pan (clamped) for later playbacks.
    bool SampleSetInfo(AudioHandle sample, const SampleInfo& info);
    // Plays the sample from its start on a new channel, at the given volume
    // and pan or else the sample's. When the sample already has its limit of
    // playbacks sounding, the one that has played longest is taken over.
    // 0 when it could not start.
    AudioHandle SamplePlay(AudioHandle sample, std::optional<int> volume = std::nullopt,
                           std::optional<int> pan = std::nullopt);
    // True while any playback of the sample sounds.
    bool SampleIsActive(AudioHandle sample) const;
    void SampleStop(AudioHandle sample);

    // A music is its own channel: the channel calls below take its handle.
    AudioHandle MusicLoad(const std::string& file);
    // From its beginning, looping; the volume given, or else the music's own.
    bool MusicPlay(AudioHandle music, std::optional<int> volume = std::nullopt);

    bool ChannelIsActive(AudioHandle channel) const;
    void ChannelStop(AudioHandle channel);
    // Volume 0..100; -1 for a handle that is not a channel.
    int ChannelGetVolume(AudioHandle channel) const;
    // Ends any slide of the channel. A channel fading out to its stop keeps
    // that course: nothing but a stop or a new play changes it.
    void ChannelSetVolume(AudioHandle channel, int volume);
    void ChannelSetPan(AudioHandle channel, int pan);
    // Slides the volume linearly over ms of frame time (Update), replacing a
    // slide of the channel in progress; with stopAtEnd the channel stops
    // when the slide ends. ms <= 0 takes effect at once.
    void ChannelSlideVolume(AudioHandle channel, int volume, int ms, bool stopAtEnd = false);
    // True while the channel is fading out to its stop.
    bool ChannelIsStopping(AudioHandle channel) const;

    // Advances the slides and the device by the frame time.
    void Update(int ms);

    const std::string& LastError() const { return error_; }

private:
    struct Sample {
        int id;
        SampleInfo info;
        std::vector<AudioHandle> playbacks;  // oldest first
    };
    struct Music {
        int id;
        float volume = 1.0f;
        bool stopping = false;
    };
    struct Playback {
        AudioHandle sample;
        int voice;
        float volume;
        bool stopping = false;
    };
    struct Slide {
        AudioHandle channel;
        float from, to;
        int ms, elapsed;
        bool stopAtEnd;
    };

    bool PlaybackActive(AudioHandle handle) const;
    void PruneEnded(Sample& sample);
    void SetVolumeNow(AudioHandle channel, float volume);
    float VolumeOf(AudioHandle channel) const;
    void SetStopping(AudioHandle channel, bool stopping);
    void DropSlides(AudioHandle channel);

    std::unique_ptr<AudioDevice> device_;
    AudioHandle next_ = 1;
    std::unordered_map<AudioHandle, Sample> samples_;
    std::unordered_map<AudioHandle, Music> musics_;
    std::unordered_map<AudioHandle, Playback> playbacks_;
    std::unordered_map<int, AudioHandle> voiceOwner_;
    std::vector<Slide> slides_;
    bool paused_ = false;
    std::string error_;
};

// A device that plays nothing: playbacks last as long as their WAV data
// would, counted in frame time (a file it cannot measure ends at once).
std::unique_ptr<AudioDevice> CreateSilentAudioDevice();

// The system's output device, or the silent device when none can be opened;
// *fallbackReason is then set to why.
std::unique_ptr<AudioDevice> OpenAudioDevice(std::string* fallbackReason);

}  // namespace platform
