/*
 * Renders the game field's sound effects into buffers and passes each, with its sound id, to the
 * caller's writer. Notes lays plucked notes at a fixed step. Make renders a Hit: a tone swept
 * geometrically and a band of noise swept linearly, both under one exponential decay with a very
 * short attack, plus an optional thump mixed in afterwards. Tone and Noise each build a Hit with
 * one layer on; WithThump and WithTone add a second layer to a copy. MakeFieldSounds chains these
 * builders for each id.
 */
#include "field_sounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sounds {

namespace {

// One layered hit: a swept tone, a swept band of noise and a thump, under
// one decaying envelope.
struct Hit {
    double seconds = 0.3;
    double decay = 8.0;  // per second
    double toneFrom = 0, toneTo = 0;
    // A gain of 0, the default, turns its layer off, because Make renders only gains above zero.
    float tone = 0;
    double noiseFrom = 0, noiseTo = 0;
    float noise = 0;
    double thumpFrom = 0, thumpTo = 0;
    float thump = 0;
    // The seed is used only by the noise layer.
    uint32_t seed = 1;
};

Buffer Make(const Hit& h) {
    Buffer b(Samples(h.seconds));
    Random rnd(h.seed);
    Svf svf;
    double phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // x rises from 0 to just under 1 over the hit and drives both sweeps.
        const double x = t / h.seconds;
        // min(1, t·300) gives an attack of 1/300 s. With a decay of 30 per second, the envelope is
        // exp(−3), about 0.05, after 0.1 s.
        const double env = std::exp(-t * h.decay) * std::min(1.0, t * 300.0);
        double v = 0;
        if (h.tone > 0) {
            // The tone sweeps geometrically as toneFrom·(toneTo/toneFrom)^x, so a tone layer needs
            // a nonzero toneFrom. For 520 Hz to 220 Hz, the midpoint is about 338 Hz.
            phase += (h.toneFrom * std::pow(h.toneTo / h.toneFrom, x)) / kRate;
            v += std::sin(2 * kPi * phase) * h.tone;
        }
        if (h.noise > 0) {
            // The noise cutoff moves linearly, unlike the tone's geometric sweep.
            const double cutoff = h.noiseFrom + (h.noiseTo - h.noiseFrom) * x;
            v += svf.Band(rnd.Bipolar(), static_cast<float>(cutoff), 1.5f) * h.noise;
        }
        b[i] = static_cast<float>(v * env);
    }
    // The thump is mixed after the envelope is applied, so it keeps its own shape; its length is
    // capped at 0.5 s.
    if (h.thump > 0) MixWrapped(b, Thump(h.thumpFrom, h.thumpTo, std::min(h.seconds, 0.5)), 0, h.thump);
    Normalise(b, 0.75f);
    Declick(b, 2.0);
    return b;
}

// Plucked notes one after the other, `step` seconds apart.
Buffer Notes(const std::vector<int>& midi, double step, double ring, float brightness) {
    // The last note starts at step·(count−1), so it gets one step plus ring. A single note with a
    // step of 0 gives a buffer exactly ring long.
    Buffer b(Samples(step * static_cast<double>(midi.size()) + ring));
    for (size_t k = 0; k < midi.size(); ++k)
        MixWrapped(b, Pluck(NoteHz(midi[k]), ring, brightness), Samples(step * static_cast<double>(k)), 0.6f);
    Normalise(b, 0.6f);
    Declick(b, 2.0);
    return b;
}

Hit Tone(double seconds, double from, double to, double decay) {
    Hit h;
    h.seconds = seconds;
    h.toneFrom = from;
    h.toneTo = to;
    h.tone = 1;
    h.decay = decay;
    return h;
}

Hit Noise(double seconds, double from, double to, double decay, uint32_t seed) {
    Hit h;
    h.seconds = seconds;
    h.noiseFrom = from;
    h.noiseTo = to;
    h.noise = 1;
    h.decay = decay;
    h.seed = seed;
    return h;
}

// The Hit is taken by value, so chaining returns a changed copy and leaves the argument untouched.
Hit WithThump(Hit h, double from, double to, float gain) {
    h.thumpFrom = from;
    h.thumpTo = to;
    h.thump = gain;
    return h;
}

Hit WithTone(Hit h, double from, double to, float gain) {
    h.toneFrom = from;
    h.toneTo = to;
    h.tone = gain;
    return h;
}

}  // namespace

void MakeFieldSounds(const std::function<void(const std::string&, const Buffer&)>& write) {
    // A link selected: the note climbs a scale with the chain's length.
    const int scale[8] = {64, 66, 68, 69, 71, 73, 75, 76};
    // n is the chain length, from 1 to 8, and picks scale[n−1]; each file holds one note.
    for (int n = 1; n <= 8; ++n) write("g_select_" + std::to_string(n), Notes({scale[n - 1]}, 0.0, 0.18, 0.35f));
    // A chain released: a short rising chord, five colours of it.
    const int roots[5] = {60, 62, 65, 67, 57};
    for (int n = 1; n <= 5; ++n) {
        const int r = roots[n - 1];
        // Each chord is the root, a major third, a fifth and an octave, played 0.045 s apart.
        write("g_chain_" + std::to_string(n), Notes({r, r + 4, r + 7, r + 12}, 0.045, 0.35, 0.45f));
    }
    write("g_chain_bonus", Notes({72, 76, 79, 84, 88}, 0.04, 0.4, 0.6f));

    // Seeds 3 to 24 are passed in increasing order here, so each noise hit draws its own stream.
    write("g_fall", Make(WithThump(Noise(0.12, 900, 300, 30, 3), 240, 110, 0.8f)));
    write("g_hint", Notes({84, 91}, 0.09, 0.3, 0.25f));
    write("g_no_moves", Make(Tone(0.7, 520, 220, 3)));
    write("g_stone_down", Make(WithThump(Noise(0.35, 600, 150, 9, 4), 150, 55, 1.0f)));
    write("g_lightning", Make(WithTone(Noise(0.45, 4000, 1800, 7, 5), 1400, 700, 0.3f)));
    write("g_lightning_delete", Make(WithTone(Noise(0.2, 3000, 1200, 14, 6), 1800, 900, 0.4f)));
    write("g_bomb_expl", Make(WithThump(Noise(0.7, 1200, 120, 5, 7), 110, 38, 1.2f)));
    write("g_black_chip_app", Make(WithTone(Noise(0.4, 300, 900, 6, 8), 180, 360, 0.6f)));
    write("g_coin_app", Notes({88, 95}, 0.05, 0.3, 0.55f));
    write("g_coin_fly", Make(Tone(0.25, 900, 1800, 8)));
    write("g_door_open", Make(WithTone(Noise(0.7, 350, 900, 3, 9), 140, 95, 0.5f)));
    write("g_chest_show", Notes({67, 71, 74, 79}, 0.06, 0.4, 0.5f));
    write("g_chest_dis", Make(WithTone(Noise(0.45, 5000, 2500, 7, 10), 2000, 3000, 0.3f)));
    write("g_chest_prize", Notes({79, 83, 86, 91}, 0.05, 0.45, 0.55f));
    write("g_trigger_activate", Make(WithTone(Noise(0.6, 500, 2500, 4, 11), 300, 900, 0.7f)));
    write("g_trigger_cell_action", Notes({76, 81}, 0.04, 0.25, 0.4f));

    write("g_stone_destroy", Make(WithThump(Noise(0.4, 1800, 350, 9, 12), 170, 70, 0.7f)));
    write("g_lock_destroy", Make(WithTone(Noise(0.35, 3500, 1500, 10, 13), 1250, 1150, 0.7f)));
    write("g_monolith_1_destroy", Make(WithThump(Noise(0.5, 1400, 250, 7, 14), 140, 55, 0.8f)));
    write("g_monolith_2_destroy", Make(WithThump(Noise(0.6, 1100, 180, 6, 15), 120, 45, 1.0f)));
    // This is the longest hit, 1.1 s with a slow decay of 3, over the lowest thump, which goes
    // from 90 Hz to 30 Hz.
    write("g_megamonolith_destroy", Make(WithThump(Noise(1.1, 900, 100, 3, 16), 90, 30, 1.3f)));
    write("g_black_chip_destroy", Make(WithTone(Noise(0.4, 6000, 2500, 9, 17), 1600, 2400, 0.25f)));

    write("g_hero_athena_fire_fly", Make(Noise(0.5, 600, 3500, 4, 18)));
    write("g_hero_athena_fire_expl", Make(WithThump(Noise(0.5, 2500, 400, 7, 19), 180, 60, 0.9f)));
    write("g_hero_poseidon_fire_fly", Make(WithTone(Noise(0.5, 400, 1200, 5, 20), 300, 700, 0.5f)));
    write("g_hero_poseidon_fire_expl", Make(Noise(0.7, 2500, 500, 5, 21)));
    write("g_hero_cyclop_fire", Make(WithThump(Noise(0.6, 500, 200, 5, 22), 100, 40, 1.1f)));
    write("g_hero_heracles_fire", Make(Noise(0.45, 400, 2000, 5, 23)));
    write("g_hero_heracles_expl", Make(WithThump(Noise(0.6, 1500, 200, 6, 24), 120, 40, 1.2f)));
    for (int rank = 1; rank <= 3; ++rank) {
        const std::string r = std::to_string(rank);
        // Ranks 1 to 3 give lengths of 0.55, 0.7 and 0.85 s and starting cutoffs of 450, 600 and
        // 750 Hz. The seeds are 26 to 28, clear of the seeds above.
        write("g_hero_prometheus_fire_fly_" + r, Make(Noise(0.4 + 0.15 * rank, 300 + 150 * rank, 1800, 4, 25 + rank)));
        write("g_hero_prometheus_fire_expl_" + r,
              Make(WithThump(Noise(0.5 + 0.2 * rank, 1600, 150, 5, 30 + rank), 130 - 20 * rank, 40, 1.0f + 0.2f * rank)));
    }
}

}  // namespace sounds
