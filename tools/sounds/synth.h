// Small synthesis kit for the game's own sounds: mono float buffers, a few
// oscillators and filters, and writers for 16-bit WAV and ProTracker modules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sounds {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

// Deterministic noise, so every build writes the same files.
class Random {
public:
    explicit Random(uint32_t seed) : state_(seed ? seed : 1) {}
    uint32_t Next();
    float Uniform();   // 0..1
    float Bipolar();   // -1..1
private:
    uint32_t state_;
};

// Two-pole state-variable filter (bandpass and lowpass outputs).
class Svf {
public:
    // cutoff in Hz, q > 0.5 for a resonant band
    float Band(float in, float cutoff, float q);
    float Low(float in, float cutoff, float q);
private:
    void Step(float in, float cutoff, float q);
    float low_ = 0, band_ = 0;
};

int Samples(double seconds);
double NoteHz(int midi);

// Adds src into dst from offset, wrapping around the end (for loops whose
// notes ring past the loop point).
void MixWrapped(Buffer& dst, const Buffer& src, int offset, float gain);
void Normalise(Buffer& b, float peak);
// Fades the head in and the tail out over ms, so a one-shot never clicks.
void Declick(Buffer& b, double ms);

// A plucked, decaying tone with a few harmonics.
Buffer Pluck(double hz, double seconds, float brightness);
// A soft pad: detuned triangles with slow attack and release.
Buffer Pad(double hz, double seconds);
// A low sine with a falling pitch, for bass drums and bass notes.
Buffer Thump(double hzStart, double hzEnd, double seconds);

bool WriteWav(const std::string& path, const Buffer& b);

// Module writer: four channels, 31 sample slots, "M.K." patterns.
struct ModSample {
    std::string name;
    std::vector<int8_t> data;  // even length
    int volume = 64;           // 0..64
    int loopStart = 0;         // bytes; loopLength 0: no loop
    int loopLength = 0;
};
struct ModNote {
    int period = 0;   // 0: none
    int sample = 0;   // 1..31, 0: none
    int effect = 0;
    int param = 0;
};
struct ModPattern {
    ModNote rows[64][4];
};
struct ModSong {
    std::string title;
    std::vector<ModSample> samples;   // up to 31
    std::vector<ModPattern> patterns;
    std::vector<int> order;
};
// The Amiga period of a note (0 = C-1 .. 35 = B-3).
int ModPeriod(int note);
std::string EncodeMod(const ModSong& song);
bool WriteFile(const std::string& path, const std::string& bytes);

}  // namespace sounds
