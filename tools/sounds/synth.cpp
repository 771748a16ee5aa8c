/*
 * Builds mono float buffers at kRate from three oscillators and a filter, shapes them by mixing,
 * normalising and fading, and serialises either a buffer to 16-bit WAV bytes or a ModSong to
 * module bytes. The byte helpers append little- or big-endian fields to a std::string, and
 * WriteFile puts the finished string on disk. Callers generate and mix first, then Normalise, then
 * Declick, then write.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sounds {

// Xorshift with shifts 13, 17 and 5. The constructor turns seed 0 into 1, and a nonzero state
// stays nonzero.
uint32_t Random::Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

// The top 24 bits over 2^24 give [0, 1) with every value exact in float; for example, 2^23 gives
// 0.5.
float Random::Uniform() { return static_cast<float>(Next() >> 8) / static_cast<float>(1u << 24); }
float Random::Bipolar() { return Uniform() * 2.0f - 1.0f; }

void Svf::Step(float in, float cutoff, float q) {
    // Cutoff is capped at kRate * 0.2 = 4410 Hz, which bounds f near 1.18. Band is updated before
    // low, so low uses the new band value.
    const float f = 2.0f * static_cast<float>(std::sin(kPi * std::min(cutoff, kRate * 0.2f) / kRate));
    const float high = in - low_ - band_ / q;
    band_ += f * high;
    low_ += f * band_;
}

// Each call advances the filter by one sample, so calling Band and Low on the same input would
// step it twice.
float Svf::Band(float in, float cutoff, float q) {
    Step(in, cutoff, q);
    return band_;
}

float Svf::Low(float in, float cutoff, float q) {
    Step(in, cutoff, q);
    return low_;
}

// Rounds to the nearest sample: 0.45 s is 9922.5 + 0.5, giving 9923.
int Samples(double seconds) { return static_cast<int>(seconds * kRate + 0.5); }

// MIDI 69 is 440 Hz; 76 gives 440 * 2^(7/12), about 659.3 Hz.
double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

void MixWrapped(Buffer& dst, const Buffer& src, int offset, float gain) {
    if (dst.empty()) return;
    const size_t n = dst.size();
    // Indices wrap modulo the dst size, so a src longer than dst laps over itself.
    for (size_t i = 0; i < src.size(); ++i) dst[(offset + i) % n] += src[i] * gain;
}

void Normalise(Buffer& b, float peak) {
    float m = 0;
    for (float v : b) m = std::max(m, std::fabs(v));
    // A silent buffer is left as is, avoiding division by zero.
    if (m <= 0) return;
    for (float& v : b) v *= peak / m;
}

void Declick(Buffer& b, double ms) {
    // The fade is capped at half the buffer so the head and tail ramps never overlap; 3 ms gives
    // Samples(0.003) = 66 samples, with gain rising from 0.
    const size_t n = std::min(b.size() / 2, static_cast<size_t>(Samples(ms / 1000.0)));
    for (size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        b[i] *= g;
        b[b.size() - 1 - i] *= g;
    }
}

Buffer Pluck(double hz, double seconds, float brightness) {
    Buffer b(Samples(seconds));
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Decays as exp(-5t) after a linear attack that reaches full level at 2.5 ms.
        const double env = std::exp(-t * 5.0) * std::min(1.0, t * 400.0);
        double v = 0;
        // Harmonic h has weight brightness^(h-1)/h; at 0.6 that is 1, 0.3, 0.12, 0.054.
        for (int h = 1; h <= 4; ++h) v += std::sin(2 * kPi * hz * h * t) * std::pow(brightness, h - 1) / h;
        b[i] = static_cast<float>(v * env);
    }
    return b;
}

Buffer Pad(double hz, double seconds) {
    Buffer b(Samples(seconds));
    const double attack = 0.25 * seconds, release = 0.35 * seconds;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double env = std::min(1.0, t / attack);
        // The envelope is the lower of a rise over the first 25% and a fall over the last 35%.
        env = std::min(env, std::max(0.0, (seconds - t) / release));
        double v = 0;
        for (double detune : {0.997, 1.0, 1.004}) {
            const double phase = std::fmod(hz * detune * t, 1.0);
            // Phase 0 maps to -1 and phase 0.5 to +1.
            v += 1.0 - 4.0 * std::fabs(phase - 0.5);  // triangle
        }
        b[i] = static_cast<float>(v / 3.0 * env);
    }
    return b;
}

Buffer Thump(double hzStart, double hzEnd, double seconds) {
    Buffer b(Samples(seconds));
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Pitch glides exponentially from hzStart toward hzEnd; accumulating phase keeps the wave
        // continuous while the frequency changes.
        const double hz = hzEnd + (hzStart - hzEnd) * std::exp(-t * 18.0);
        phase += hz / kRate;
        const double env = std::exp(-t * 6.0) * std::min(1.0, t * 600.0);
        b[i] = static_cast<float>(std::sin(2 * kPi * phase) * env);
    }
    return b;
}

namespace {
void Put16(std::string& s, uint32_t v) {
    s.push_back(static_cast<char>(v & 255));
    s.push_back(static_cast<char>((v >> 8) & 255));
}
void Put32(std::string& s, uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}
// Module header fields are big-endian, unlike the WAV fields.
void PutBe16(std::string& s, uint32_t v) {
    s.push_back(static_cast<char>((v >> 8) & 255));
    s.push_back(static_cast<char>(v & 255));
}
// Truncates or zero-pads to exactly width bytes.
void PutText(std::string& s, const std::string& text, size_t width) {
    std::string t = text.substr(0, width);
    t.resize(width, '\0');
    s += t;
}
}  // namespace

bool WriteFile(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The file is closed even after a short write; the result is true only if both the write and
    // the close succeed.
    return std::fclose(f) == 0 && ok;
}

bool WriteWav(const std::string& path, const Buffer& b) {
    const uint32_t dataBytes = static_cast<uint32_t>(b.size() * 2);
    std::string s;
    s += "RIFF";
    // The RIFF size counts the 36 header bytes after it plus the data.
    Put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    Put32(s, 16);
    Put16(s, 1);          // PCM
    Put16(s, 1);          // mono
    Put32(s, kRate);
    Put32(s, kRate * 2);  // bytes a second
    Put16(s, 2);          // bytes a frame
    Put16(s, 16);
    s += "data";
    Put32(s, dataBytes);
    for (float v : b) {
        // Clamped, then scaled by 32767, so -1 becomes -32767.
        const long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        Put16(s, static_cast<uint32_t>(static_cast<int16_t>(q)) & 0xFFFF);
    }
    return WriteFile(path, s);
}

int ModPeriod(int note) {
    static const int kPeriods[36] = {856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
                                     428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
                                     214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};
    return kPeriods[std::clamp(note, 0, 35)];
}

std::string EncodeMod(const ModSong& song) {
    std::string s;
    PutText(s, song.title, 20);
    // All 31 headers are always written; empty slots use a default sample with zero length and
    // volume 64.
    for (int i = 0; i < 31; ++i) {
        ModSample smp;
        if (i < static_cast<int>(song.samples.size())) smp = song.samples[i];
        PutText(s, smp.name, 22);
        // Lengths are in 16-bit words, so an odd byte count drops its last byte from the length.
        PutBe16(s, static_cast<uint32_t>(smp.data.size() / 2));  // length in words
        s.push_back(0);                                           // finetune
        s.push_back(static_cast<char>(std::clamp(smp.volume, 0, 64)));
        if (smp.loopLength > 0) {
            PutBe16(s, static_cast<uint32_t>(smp.loopStart / 2));
            PutBe16(s, static_cast<uint32_t>(smp.loopLength / 2));
        } else {
            PutBe16(s, 0);
            PutBe16(s, 1);  // one word: no loop
        }
    }
    // Song length, then 127, then 128 order entries padded with zeros.
    s.push_back(static_cast<char>(song.order.size()));
    s.push_back(127);
    for (int i = 0; i < 128; ++i)
        s.push_back(static_cast<char>(i < static_cast<int>(song.order.size()) ? song.order[i] : 0));
    s += "M.K.";
    for (const ModPattern& p : song.patterns) {
        for (const auto& row : p.rows) {
            for (const ModNote& n : row) {
                // Each cell is 4 bytes: the high sample nibble with the top 4 period bits, the low
                // period byte, the low sample nibble with the effect, then the param.
                s.push_back(static_cast<char>((n.sample & 0xF0) | ((n.period >> 8) & 0x0F)));
                s.push_back(static_cast<char>(n.period & 0xFF));
                s.push_back(static_cast<char>(((n.sample & 0x0F) << 4) | (n.effect & 0x0F)));
                s.push_back(static_cast<char>(n.param & 0xFF));
            }
        }
    }
    // Sample data follows all patterns, in slot order.
    for (const ModSample& smp : song.samples)
        s.append(reinterpret_cast<const char*>(smp.data.data()), smp.data.size());
    return s;
}

}  // namespace sounds
