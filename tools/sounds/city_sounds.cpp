#include "city_sounds.h"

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

}  // namespace

void MakeCitySounds(const std::function<void(const std::string&, const Buffer&)>& write) {
    write("city_river_loop", River());
    write("city_build_app", BuildChime());
    write("city_build_bell_1", Bell(523.25));
    write("city_build_bell_2", Bell(659.26));
    write("city_build_bell_3", Bell(783.99));
}

}  // namespace sounds
