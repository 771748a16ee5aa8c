#include "city_sounds.h"

#include <algorithm>
#include <cmath>

namespace sounds {

namespace {

// Running water: low rushing noise that swells gently; the head is blended
// with a rendered tail so the loop point cannot be heard.
Buffer River() {
    const int n = Samples(5.0), blend = Samples(0.25);
    Buffer b(n + blend);
    Random rnd(31);
    Svf low, mid;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float swell = static_cast<float>(0.7 + 0.3 * std::sin(2 * kPi * t / 5.0));
        b[i] = (low.Low(rnd.Bipolar(), 500.0f, 0.7f) * 0.8f + mid.Band(rnd.Bipolar(), 1800.0f, 1.5f) * 0.2f) * swell;
    }
    Buffer loop(b.begin(), b.begin() + n);
    for (int i = 0; i < blend; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(blend);
        loop[i] = loop[i] * g + b[n + i] * (1.0f - g);
    }
    Normalise(loop, 0.45f);
    return loop;
}

// A rising arpeggio over a soft thump: something new stands in the city.
Buffer BuildChime() {
    Buffer b(Samples(1.4));
    MixWrapped(b, Thump(160.0, 70.0, 0.35), 0, 0.7f);
    const int notes[] = {67, 71, 74, 79};
    for (int i = 0; i < 4; ++i) MixWrapped(b, Pluck(NoteHz(notes[i]), 0.9, 0.5f), Samples(0.09 * i), 0.5f);
    Normalise(b, 0.7f);
    Declick(b, 3.0);
    return b;
}

// A bell: a few inharmonic partials dying away at their own rates.
Buffer Bell(double hz) {
    Buffer b(Samples(1.6));
    const double partials[][3] = {{1.0, 1.0, 2.5}, {2.76, 0.5, 4.0}, {5.4, 0.25, 6.0}, {0.5, 0.4, 1.8}};
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = 0;
        for (const auto& p : partials) v += p[1] * std::sin(2 * kPi * hz * p[0] * t) * std::exp(-t * p[2]);
        b[i] = static_cast<float>(v);
    }
    Normalise(b, 0.55f);
    Declick(b, 2.0);
    return b;
}

// A rocket leaving: a hiss whose band climbs, over a whistle that rises.
Buffer Launch(double seconds, double hzFrom, double hzTo, uint32_t seed) {
    Buffer b(Samples(seconds));
    Random rnd(seed);
    Svf svf;
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(b.size());
        const double env = std::min(1.0, x * 12.0) * (1.0 - x);
        const double hz = hzFrom + (hzTo - hzFrom) * x;
        phase += hz / kRate;
        const float hiss = svf.Band(rnd.Bipolar(), static_cast<float>(1500.0 + 3000.0 * x), 1.5f);
        b[i] = static_cast<float>((hiss * 0.7 + 0.25 * std::sin(2 * kPi * phase)) * env);
    }
    Normalise(b, 0.6f);
    Declick(b, 3.0);
    return b;
}

// A rocket bursting: a dull bang, then crackles scattered over its fall.
Buffer Burst(double bangHz, int crackles, uint32_t seed) {
    Buffer b(Samples(1.6));
    Random rnd(seed);
    Svf low;
    for (int i = 0; i < Samples(0.5); ++i) {
        const double t = static_cast<double>(i) / kRate;
        b[i] += low.Low(rnd.Bipolar(), 900.0f, 0.8f) * static_cast<float>(std::exp(-t * 9.0));
    }
    MixWrapped(b, Thump(bangHz, bangHz * 0.4, 0.4), 0, 0.8f);
    for (int k = 0; k < crackles; ++k) {
        const int at = Samples(0.25 + 1.1 * rnd.Uniform());
        const int len = Samples(0.004 + 0.01 * rnd.Uniform());
        const float gain = 0.15f + 0.25f * rnd.Uniform();
        for (int i = 0; i < len && at + i < static_cast<int>(b.size()); ++i)
            b[at + i] += rnd.Bipolar() * gain * (1.0f - static_cast<float>(i) / static_cast<float>(len));
    }
    Normalise(b, 0.7f);
    Declick(b, 2.0);
    return b;
}

// The festival's fanfare: a bright rising call over a drum roll, ending on
// a held chord.
Buffer Fanfare() {
    Buffer b(Samples(2.2));
    for (int k = 0; k < 8; ++k) MixWrapped(b, Thump(140.0, 90.0, 0.12), Samples(0.06 * k), 0.25f + 0.05f * k);
    const int call[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) MixWrapped(b, Pluck(NoteHz(call[i]), 0.5, 0.8f), Samples(0.5 + 0.14 * i), 0.5f);
    for (int note : {72, 76, 79, 84}) MixWrapped(b, Pad(NoteHz(note), 1.2), Samples(1.0), 0.22f);
    MixWrapped(b, Thump(110.0, 55.0, 0.5), Samples(1.0), 0.6f);
    Normalise(b, 0.75f);
    Declick(b, 4.0);
    return b;
}

}  // namespace

void MakeCitySounds(const std::function<void(const std::string&, const Buffer&)>& write) {
    write("city_river_loop", River());
    write("city_build_app", BuildChime());
    write("city_build_bell_1", Bell(523.25));
    write("city_build_bell_2", Bell(659.26));
    write("city_build_bell_3", Bell(783.99));
    write("festival_fanfare", Fanfare());
    write("fw_launch_1", Launch(0.9, 700.0, 1600.0, 41));
    write("fw_launch_2", Launch(1.1, 600.0, 1300.0, 42));
    write("fw_launch_3", Launch(0.8, 900.0, 2000.0, 43));
    write("fw_burst_1", Burst(120.0, 40, 51));
    write("fw_burst_2", Burst(90.0, 70, 52));
    write("fw_burst_3", Burst(150.0, 25, 53));
}

}  // namespace sounds
