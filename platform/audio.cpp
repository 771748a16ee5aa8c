/*
 * Keeps the bookkeeping for an AudioDevice: samples, music and playbacks all take handles from one
 * counter, and each sample lists its playbacks oldest first. voiceOwner_ maps each device voice to
 * the playback that last started on it. Whether a playback is active is checked against that map
 * and the device each time, not cached. Ended playbacks are pruned when their sample is played or
 * stopped. Update advances the volume slides by frame time.
 */
#include "platform/audio.h"

#include <algorithm>

#include "platform/sdl/sdl_audio.h"

namespace platform {
namespace {

int Clamp100(int v) { return std::clamp(v, 0, 100); }
int ClampPan(int v) { return std::clamp(v, -100, 100); }
// Volumes are clamped first: 150 gives 1.0, 50 gives 0.5 and -5 gives 0.
float ToUnit(int volume) { return static_cast<float>(Clamp100(volume)) / 100.0f; }

}  // namespace

Audio::Audio(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

Audio::~Audio() = default;

void Audio::Pause() {
    paused_ = true;
    device_->SetPaused(true);
}

void Audio::Resume() {
    paused_ = false;
    device_->SetPaused(false);
}

AudioHandle Audio::SampleLoad(const std::string& file, int maxPlaybacks, bool loop) {
    std::string error;
    int id = device_->LoadSample(file, &error);
    if (id <= 0) {
        error_ = error.empty() ? "can't load [" + file + "]" : error;
        return 0;
    }
    Sample s;
    s.id = id;
    // Limits of 0 or below become 1, so SamplePlay's takeover, which stops playbacks.front(), only
    // runs on a non-empty list.
    s.info.maxPlaybacks = std::max(1, maxPlaybacks);
    s.info.loop = loop;
    AudioHandle h = next_++;
    samples_.emplace(h, std::move(s));
    return h;
}

bool Audio::SampleGetInfo(AudioHandle sample, SampleInfo* info) const {
    auto it = samples_.find(sample);
    if (it == samples_.end()) return false;
    *info = it->second.info;
    return true;
}

bool Audio::SampleSetInfo(AudioHandle sample, const SampleInfo& info) {
    auto it = samples_.find(sample);
    if (it == samples_.end()) return false;
    // Only volume and pan are taken; the playback limit and loop flag stay as they were loaded.
    it->second.info.volume = Clamp100(info.volume);
    it->second.info.pan = ClampPan(info.pan);
    return true;
}

bool Audio::PlaybackActive(AudioHandle handle) const {
    auto it = playbacks_.find(handle);
    if (it == playbacks_.end()) return false;
    auto owner = voiceOwner_.find(it->second.voice);
    // The device hands a voice that ended to the next playback; the old
    // handle must not follow it.
    if (owner == voiceOwner_.end() || owner->second != handle) return false;
    // Once ownership checks out, the device alone decides; a voice that was stopped or ran out
    // reports false.
    return device_->VoicePlaying(it->second.voice);
}

void Audio::PruneEnded(Sample& sample) {
    // When a playback is inactive, its map entry goes, along with its voice ownership if it still
    // holds it and any slide on it.
    auto ended = [&](AudioHandle h) {
        if (PlaybackActive(h)) return false;
        auto it = playbacks_.find(h);
        if (it != playbacks_.end()) {
            auto owner = voiceOwner_.find(it->second.voice);
            if (owner != voiceOwner_.end() && owner->second == h) voiceOwner_.erase(owner);
            playbacks_.erase(it);
        }
        DropSlides(h);
        return true;
    };
    sample.playbacks.erase(std::remove_if(sample.playbacks.begin(), sample.playbacks.end(), ended),
                           sample.playbacks.end());
}

AudioHandle Audio::SamplePlay(AudioHandle sample, std::optional<int> volume, std::optional<int> pan) {
    auto it = samples_.find(sample);
    if (it == samples_.end()) {
        error_ = "no such sample";
        return 0;
    }
    Sample& s = it->second;
    // Pruning first means only playbacks that still sound count toward the limit.
    PruneEnded(s);
    if (static_cast<int>(s.playbacks.size()) >= s.info.maxPlaybacks) {
        // Every playback still sounds: the one that has played longest gives way.
        AudioHandle oldest = s.playbacks.front();
        ChannelStop(oldest);
        // Pruning again removes the stopped playback, freeing its place before the new voice
        // starts.
        PruneEnded(s);
    }
    // A volume or pan given here applies only to this playback and leaves the sample's settings
    // untouched; volume 40 plays at 0.4 even if the sample's is 100.
    const float v = ToUnit(volume.value_or(s.info.volume));
    const int voice = device_->StartVoice(s.id, s.info.loop, v, ClampPan(pan.value_or(s.info.pan)));
    if (voice < 0) {
        error_ = "no free voice";
        return 0;
    }
    auto owner = voiceOwner_.find(voice);
    if (owner != voiceOwner_.end()) {
        // That playback ended; its sample's list drops it on its next play.
        DropSlides(owner->second);
        playbacks_.erase(owner->second);
    }
    AudioHandle h = next_++;
    playbacks_[h] = Playback{sample, voice, v};
    voiceOwner_[voice] = h;
    s.playbacks.push_back(h);
    return h;
}

bool Audio::SampleIsActive(AudioHandle sample) const {
    auto it = samples_.find(sample);
    if (it == samples_.end()) return false;
    for (AudioHandle h : it->second.playbacks)
        if (PlaybackActive(h)) return true;
    return false;
}

void Audio::SampleStop(AudioHandle sample) {
    auto it = samples_.find(sample);
    if (it == samples_.end()) return;
    for (AudioHandle h : it->second.playbacks) ChannelStop(h);
    PruneEnded(it->second);
}

AudioHandle Audio::MusicLoad(const std::string& file) {
    std::string error;
    int id = device_->LoadMusic(file, &error);
    if (id <= 0) {
        error_ = error.empty() ? "can't load [" + file + "]" : error;
        return 0;
    }
    AudioHandle h = next_++;
    musics_.emplace(h, Music{id});
    return h;
}

bool Audio::MusicPlay(AudioHandle music, std::optional<int> volume) {
    auto it = musics_.find(music);
    if (it == musics_.end()) return false;
    DropSlides(music);
    // Replaying cancels a fade-out to stop: both its slide and its stopping flag are cleared.
    it->second.stopping = false;
    // Without a given volume, the music keeps its last one, which is 1.0 until set.
    if (volume) it->second.volume = ToUnit(*volume);
    return device_->StartMusic(it->second.id, it->second.volume);
}

bool Audio::ChannelIsActive(AudioHandle channel) const {
    auto m = musics_.find(channel);
    if (m != musics_.end()) return device_->MusicPlaying(m->second.id);
    return PlaybackActive(channel);
}

void Audio::ChannelStop(AudioHandle channel) {
    DropSlides(channel);
    // Slides and the stopping flag are cleared before the device call, so Update never stops this
    // channel a second time.
    SetStopping(channel, false);
    auto m = musics_.find(channel);
    if (m != musics_.end()) {
        device_->StopMusic(m->second.id);
        return;
    }
    // A playback whose voice has been taken over is not stopped, so the voice's new owner keeps
    // sounding.
    if (PlaybackActive(channel)) device_->StopVoice(playbacks_.at(channel).voice);
}

int Audio::ChannelGetVolume(AudioHandle channel) const {
    if (!musics_.count(channel) && !playbacks_.count(channel)) return -1;
    // Rounded to the nearest whole number: 0.555 gives 56.
    return static_cast<int>(VolumeOf(channel) * 100.0f + 0.5f);
}

float Audio::VolumeOf(AudioHandle channel) const {
    auto m = musics_.find(channel);
    if (m != musics_.end()) return m->second.volume;
    auto p = playbacks_.find(channel);
    return p != playbacks_.end() ? p->second.volume : 0.0f;
}

void Audio::SetVolumeNow(AudioHandle channel, float volume) {
    auto m = musics_.find(channel);
    if (m != musics_.end()) {
        m->second.volume = volume;
        device_->SetMusicVolume(m->second.id, volume);
        return;
    }
    auto p = playbacks_.find(channel);
    if (p == playbacks_.end()) return;
    p->second.volume = volume;
    // The stored volume changes even after the voice has ended; the device is told only while this
    // handle owns a sounding voice.
    if (PlaybackActive(channel)) device_->SetVoiceVolume(p->second.voice, volume);
}

void Audio::SetStopping(AudioHandle channel, bool stopping) {
    auto m = musics_.find(channel);
    if (m != musics_.end()) m->second.stopping = stopping;
    auto p = playbacks_.find(channel);
    if (p != playbacks_.end()) p->second.stopping = stopping;
}

bool Audio::ChannelIsStopping(AudioHandle channel) const {
    auto m = musics_.find(channel);
    if (m != musics_.end()) return m->second.stopping;
    auto p = playbacks_.find(channel);
    return p != playbacks_.end() && p->second.stopping;
}

void Audio::DropSlides(AudioHandle channel) {
    slides_.erase(std::remove_if(slides_.begin(), slides_.end(),
                                 [&](const Slide& s) { return s.channel == channel; }),
                  slides_.end());
}

void Audio::ChannelSetVolume(AudioHandle channel, int volume) {
    if (ChannelIsStopping(channel)) return;
    DropSlides(channel);
    SetVolumeNow(channel, ToUnit(volume));
}

void Audio::ChannelSetPan(AudioHandle channel, int pan) {
    if (PlaybackActive(channel)) device_->SetVoicePan(playbacks_.at(channel).voice, ClampPan(pan));
}

void Audio::ChannelSlideVolume(AudioHandle channel, int volume, int ms, bool stopAtEnd) {
    // Inactive channels, and channels already stopping, get no slide, so a fade-out to stop cannot
    // be replaced.
    if (!ChannelIsActive(channel) || ChannelIsStopping(channel)) return;
    const float target = ToUnit(volume);
    DropSlides(channel);
    if (ms <= 0) {
        SetVolumeNow(channel, target);
        if (stopAtEnd) ChannelStop(channel);
        return;
    }
    // The slide starts from the channel's current volume, so a replaced slide carries on from
    // where the old one had reached.
    slides_.push_back(Slide{channel, VolumeOf(channel), target, ms, 0, stopAtEnd});
    if (stopAtEnd) SetStopping(channel, true);
}

void Audio::Update(int ms) {
    ms = std::max(0, ms);
    device_->Advance(ms);
    std::vector<Slide> running;
    std::vector<AudioHandle> finished;
    for (Slide s : slides_) {
        // A channel that ended during its slide loses both the slide and its stopping flag.
        if (!ChannelIsActive(s.channel)) {
            SetStopping(s.channel, false);
            continue;
        }
        s.elapsed = std::min(s.ms, s.elapsed + ms);
        // From 1.0 to 0.0 over 500 ms, two 100 ms frames leave elapsed at 200 and the volume at
        // 0.6; elapsed is capped at ms, so t never passes 1.
        const float t = static_cast<float>(s.elapsed) / static_cast<float>(s.ms);
        SetVolumeNow(s.channel, s.from + (s.to - s.from) * t);
        if (s.elapsed < s.ms)
            running.push_back(s);
        else if (s.stopAtEnd)
            finished.push_back(s.channel);
    }
    slides_.swap(running);
    // The stops run after the swap because ChannelStop removes entries from slides_, which the
    // loop above iterates.
    for (AudioHandle h : finished) ChannelStop(h);
}

std::unique_ptr<AudioDevice> OpenAudioDevice(std::string* fallbackReason) {
    std::string error;
    // The silent device is returned only when the SDL device cannot be opened, with the reason
    // passed out if asked for.
    if (std::unique_ptr<AudioDevice> device = OpenSdlAudioDevice(&error)) return device;
    if (fallbackReason) *fallbackReason = error;
    return CreateSilentAudioDevice();
}

}  // namespace platform
