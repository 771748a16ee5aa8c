// An audio device that plays nothing and tells of each sample started.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio.h"

namespace testsupport {

// Every voice ends at once, so the sound manager never waits on one; music
// loads and starts but never plays.
class SampleNotes : public platform::AudioDevice {
public:
    using OnStart = std::function<void(const std::string& file)>;
    explicit SampleNotes(OnStart onStart) : onStart_(std::move(onStart)) {}

    int LoadSample(const std::string& file, std::string*) override {
        files_.push_back(file);
        return static_cast<int>(files_.size());
    }
    int LoadMusic(const std::string&, std::string*) override { return 1; }
    int StartVoice(int sample, bool, float, int) override {
        onStart_(files_.at(static_cast<size_t>(sample - 1)));
        return 0;
    }
    bool VoicePlaying(int) const override { return false; }
    void StopVoice(int) override {}
    void SetVoiceVolume(int, float) override {}
    void SetVoicePan(int, int) override {}
    bool StartMusic(int, float) override { return true; }
    bool MusicPlaying(int) const override { return false; }
    void StopMusic(int) override {}
    void SetMusicVolume(int, float) override {}
    void SetPaused(bool) override {}

private:
    OnStart onStart_;
    std::vector<std::string> files_;
};

// A SampleNotes that counts the plays of each file in *plays.
inline std::unique_ptr<platform::AudioDevice> CountPlays(std::map<std::string, int>* plays) {
    return std::make_unique<SampleNotes>([plays](const std::string& file) { ++(*plays)[file]; });
}

}  // namespace testsupport
