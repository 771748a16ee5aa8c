// The silent device: used when no output device opens (a build machine, a
// computer without sound). It keeps the game's view of sound unchanged: files
// must exist to load, playbacks last as long as their WAV data would, one
// music plays at a time.
#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/audio.h"

namespace platform {
namespace {

// Reads four bytes as a little-endian unsigned value; for example, the bytes 0x44, 0xAC, 0, 0 give
// 44100.
uint32_t Le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Milliseconds of sound in a RIFF WAVE file; 0 when it cannot tell.
int WaveLengthMs(std::ifstream& in) {
    unsigned char head[12];
    // The 12-byte header holds the RIFF tag, a total size that is never checked, and the WAVE form
    // type.
    if (!in.read(reinterpret_cast<char*>(head), 12)) return 0;
    if (std::string(reinterpret_cast<char*>(head), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(head) + 8, 4) != "WAVE")
        return 0;
    uint32_t byteRate = 0;
    unsigned char chunk[8];
    // Chunks are walked in file order, so a data chunk met before any fmt chunk finds byteRate
    // still 0 and yields 0.
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        const std::string id(reinterpret_cast<char*>(chunk), 4);
        const uint32_t size = Le32(chunk + 4);
        if (id == "fmt " && size >= 16) {
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
            // The byte rate sits at offset 8 of the fmt body.
            byteRate = Le32(fmt + 8);
            // Skips any fmt bytes past the first 16, plus the pad byte that odd-sized chunks
            // carry.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            if (byteRate == 0) return 0;
            // For example, 176400 data bytes at a byte rate of 176400 give 1000 ms; the 64-bit
            // product keeps size * 1000 from overflowing.
            return static_cast<int>(uint64_t(size) * 1000 / byteRate);
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

class SilentAudioDevice final : public AudioDevice {
public:
    bool Silent() const override { return true; }

    int LoadSample(const std::string& file, std::string* error) override {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            *error = "can't open [" + file + "]";
            return 0;
        }
        // A length of 0 is still stored, so the load succeeds; a voice of that sample ends at once
        // unless it loops.
        lengths_.push_back(WaveLengthMs(in));
        // Sample handles are 1-based positions in lengths_, which leaves 0 free to signal failure.
        return static_cast<int>(lengths_.size());
    }

    int LoadMusic(const std::string& file, std::string* error) override {
        if (!std::ifstream(file, std::ios::binary)) {
            *error = "can't open [" + file + "]";
            return 0;
        }
        // Music handles run from 1 to musicCount_; the file's contents are never read.
        return ++musicCount_;
    }

    int StartVoice(int sample, bool loop, float, int) override {
        if (sample < 1 || sample > static_cast<int>(lengths_.size())) return -1;
        size_t v = 0;
        while (v < voices_.size() && Playing(voices_[v])) ++v;
        if (v == voices_.size()) voices_.emplace_back();
        voices_[v] = Voice{true, loop, lengths_[sample - 1]};
        // A non-looping sample of unknown length stops at once, yet its voice number is still
        // returned.
        if (!loop && voices_[v].remainingMs <= 0) voices_[v].on = false;
        return static_cast<int>(v);
    }

    bool VoicePlaying(int voice) const override {
        return voice >= 0 && voice < static_cast<int>(voices_.size()) && Playing(voices_[voice]);
    }
    void StopVoice(int voice) override {
        if (VoicePlaying(voice)) voices_[voice].on = false;
    }
    void SetVoiceVolume(int, float) override {}
    void SetVoicePan(int, int) override {}

    bool StartMusic(int music, float) override {
        if (music < 1 || music > musicCount_) return false;
        // Starting a music replaces whichever one was current.
        currentMusic_ = music;
        return true;
    }
    bool MusicPlaying(int music) const override { return music > 0 && music == currentMusic_; }
    void StopMusic(int music) override {
        if (music == currentMusic_) currentMusic_ = 0;
    }
    void SetMusicVolume(int, float) override {}

    void SetPaused(bool paused) override { paused_ = paused; }

    // Looping voices never run out, and no time passes while paused; a 1000 ms voice ends on the
    // 63rd call of Advance(16), at -8 ms.
    void Advance(int ms) override {
        if (paused_) return;
        for (Voice& v : voices_) {
            if (!v.on || v.loop) continue;
            v.remainingMs -= ms;
            if (v.remainingMs <= 0) v.on = false;
        }
    }

private:
    struct Voice {
        bool on = false;
        bool loop = false;
        int remainingMs = 0;
    };
    static bool Playing(const Voice& v) { return v.on; }

    std::vector<int> lengths_;
    std::vector<Voice> voices_;
    int musicCount_ = 0;
    // 0 means no music is playing.
    int currentMusic_ = 0;
    bool paused_ = false;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateSilentAudioDevice() { return std::make_unique<SilentAudioDevice>(); }

}  // namespace platform
