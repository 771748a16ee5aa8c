/*
 * Renders each ambient background sound from a fixed seed into its own buffer and hands it, with
 * its sound id, to a writer the caller supplies. Six private generators build the buffers: chirps
 * whose pitch glides, band-passed noise that swells and fades, trains of short pulses, blips
 * sweeping upward, a noise bed with clicks, and a single decaying glide. Each generator ends with
 * Normalise and Declick, using its own peak and value. MakeBackgroundSounds is the only entry
 * point and calls the writer once per sound, in a fixed order and with distinct seeds.
 */
#include "background_sounds.h"

#include <algorithm>
#include <cmath>

namespace sounds {

namespace {

// A bird's call: a few quick chirps, each a sine gliding down and back up.
Buffer Birds(uint32_t seed, double baseHz, int chirps) {
    // Each chirp gets a 0.18 s slot, plus 0.3 s of tail; three chirps give Samples(0.84).
    Buffer b(Samples(0.18 * chirps + 0.3));
    Random rnd(seed);
    for (int c = 0; c < chirps; ++c) {
        // Chirp c starts at 0.18·c s plus a jitter of 0.03 × Uniform(), and it lasts 0.11 s.
        const int start = Samples(0.18 * c + 0.03 * rnd.Uniform());
        // The pitch varies by a factor of 0.9 + 0.25 × Uniform(); with a base of 3200 Hz and a
        // draw of 0.5, that gives 3280 Hz.
        const double hz = baseHz * (0.9 + 0.25 * rnd.Uniform());
        const int n = Samples(0.11);
        double phase = 0;
        // The bound keeps every write inside b, even if a chirp's start falls near the end.
        for (int i = 0; i < n && start + i < static_cast<int>(b.size()); ++i) {
            const double x = static_cast<double>(i) / n;
            // Phase is accumulated in cycles rather than computed as hz·t, so the changing
            // frequency never jumps. The factor is 1.35 at both ends of the chirp and 0.65 at its
            // middle.
            phase += hz * (1.0 + 0.35 * std::cos(x * 2 * kPi)) / kRate;
            // Squaring sin(πx) starts and ends each chirp at zero, with a softer onset than the
            // plain sine.
            const double env = std::sin(x * kPi);
            b[static_cast<size_t>(start + i)] += static_cast<float>(std::sin(2 * kPi * phase) * env * env);
        }
    }
    Normalise(b, 0.5f);
    Declick(b, 4.0);
    return b;
}

// Noise through a band that rises and falls: a gust of wind, or a wave
// running up a beach and drawing back when `hiss` adds the foam.
Buffer Gust(uint32_t seed, double seconds, double lowHz, double highHz, float hiss) {
    Buffer b(Samples(seconds));
    Random rnd(seed);
    Svf body, foam;
    for (size_t i = 0; i < b.size(); ++i) {
        // x runs from 0 up to just under 1 across the buffer, so the swell sin(πx) peaks in the
        // middle.
        const double x = static_cast<double>(i) / static_cast<double>(b.size());
        const double swell = std::sin(x * kPi);
        // For the wind, the cutoff goes from 250 Hz to 900 Hz at the crest and back to 250 Hz.
        const double cutoff = lowHz + (highHz - lowHz) * swell;
        // body and foam each keep their own filter state; one shared Svf would mix the histories
        // of the two noise streams.
        float v = body.Band(rnd.Bipolar(), static_cast<float>(cutoff), 0.8f) * static_cast<float>(swell);
        // With a hiss of 0 the foam is skipped entirely. Cubing the swell keeps the foam near the
        // crest: at x = 0.25 the swell is about 0.71 but its cube is about 0.35.
        if (hiss > 0) v += foam.Band(rnd.Bipolar(), 5000.0f, 0.7f) * hiss * static_cast<float>(swell * swell * swell);
        b[i] = v;
    }
    Normalise(b, 0.45f);
    Declick(b, 20.0);
    return b;
}

// Crickets: trains of short high pulses.
Buffer Crickets(uint32_t seed) {
    Buffer b(Samples(1.6));
    Random rnd(seed);
    for (int train = 0; train < 4; ++train) {
        // Trains start 0.38 s apart. The six pulses of a train start 0.028 s apart, so the last
        // one ends 0.158 s after the train begins.
        const int at = Samples(0.38 * train + 0.05 * rnd.Uniform());
        for (int pulse = 0; pulse < 6; ++pulse) {
            const int start = at + Samples(0.028 * pulse);
            const int n = Samples(0.018);
            for (int i = 0; i < n && start + i < static_cast<int>(b.size()); ++i) {
                // t counts from the start of each pulse, so every pulse's 4300 Hz sine begins at
                // zero phase.
                const double t = static_cast<double>(i) / kRate;
                const double env = std::sin(static_cast<double>(i) / n * kPi);
                b[static_cast<size_t>(start + i)] += static_cast<float>(std::sin(2 * kPi * 4300.0 * t) * env);
            }
        }
    }
    Normalise(b, 0.35f);
    Declick(b, 2.0);
    return b;
}

// Bubbles rising: short sine blips sweeping upward, a few at random times.
Buffer Bubbles(uint32_t seed) {
    Buffer b(Samples(1.4));
    Random rnd(seed);
    for (int k = 0; k < 7; ++k) {
        // Starts fall below 1.1 s and blips last at most 0.09 s, so they fit in the 1.4 s buffer.
        const int start = Samples(1.1 * rnd.Uniform());
        const double hz = 500.0 + 700.0 * rnd.Uniform();
        const int n = Samples(0.05 + 0.04 * rnd.Uniform());
        double phase = 0;
        for (int i = 0; i < n && start + i < static_cast<int>(b.size()); ++i) {
            const double x = static_cast<double>(i) / n;
            // The frequency climbs linearly from hz to 2.2·hz over the blip.
            phase += hz * (1.0 + 1.2 * x) / kRate;
            // The envelope (1−x)·x·4 is 0 at both ends and reaches 1 at x = 0.5.
            b[static_cast<size_t>(start + i)] += static_cast<float>(std::sin(2 * kPi * phase) * (1.0 - x) * x * 4);
        }
    }
    Normalise(b, 0.3f);
    Declick(b, 2.0);
    return b;
}

// A fire crackling: soft noise with sharp clicks scattered through it.
Buffer Crackle(uint32_t seed) {
    Buffer b(Samples(2.0));
    Random rnd(seed);
    Svf body;
    // The low-passed bed is written first at gain 0.3; the clicks below are added on top of it.
    for (size_t i = 0; i < b.size(); ++i) b[i] = body.Low(rnd.Bipolar(), 600.0f, 0.7f) * 0.3f;
    for (int k = 0; k < 40; ++k) {
        // Each of the 40 clicks is a 0.004 s noise burst whose gain falls linearly from 1 to 0.
        const size_t at = static_cast<size_t>(Samples(1.95 * rnd.Uniform()));
        const int n = Samples(0.004);
        for (int i = 0; i < n && at + static_cast<size_t>(i) < b.size(); ++i)
            b[at + static_cast<size_t>(i)] += rnd.Bipolar() * (1.0f - static_cast<float>(i) / n);
    }
    Normalise(b, 0.35f);
    Declick(b, 20.0);
    return b;
}

// A drop falling into a pool in the dark: one glide down with a long ring.
Buffer Drip(uint32_t seed) {
    Buffer b(Samples(0.9));
    Random rnd(seed);
    // The pitch is drawn between 1400 Hz and 1700 Hz.
    const double hz = 1400.0 + 300.0 * rnd.Uniform();
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch factor falls from 1.0 toward 0.6 with a time constant of 1/40 s; after 0.1 s
        // it is about 0.607.
        phase += hz * (0.6 + 0.4 * std::exp(-t * 40.0)) / kRate;
        // The ring decays as exp(−7t), which is about 0.0018 by the end at 0.9 s.
        b[i] = static_cast<float>(std::sin(2 * kPi * phase) * std::exp(-t * 7.0));
    }
    Normalise(b, 0.3f);
    Declick(b, 2.0);
    return b;
}

}  // namespace

void MakeBackgroundSounds(const std::function<void(const std::string&, const Buffer&)>& write) {
    // Seeds 21 to 28 are all different, so no two sounds share a random stream.
    write("gb_birds_1", Birds(21, 3200.0, 3));
    write("gb_birds_2", Birds(22, 2400.0, 5));
    write("gb_wind", Gust(23, 3.5, 250.0, 900.0, 0.0f));
    write("gb_surf", Gust(24, 3.0, 180.0, 700.0, 0.6f));
    write("gb_crickets", Crickets(25));
    write("gb_bubbles", Bubbles(26));
    write("gb_crackle", Crackle(27));
    write("gb_drip", Drip(28));
}

}  // namespace sounds
