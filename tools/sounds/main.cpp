// Writes the game's own sound effects and music loops into the folder given
// on the command line: 16-bit mono WAV files and one ProTracker module. The
// output is the same on every run (fixed seeds), so builds repeat exactly.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "background_sounds.h"
#include "city_sounds.h"
#include "field_sounds.h"
#include "puzzle_sounds.h"
#include "synth.h"

using namespace sounds;

namespace {

// Band-passed noise whose band sweeps up (a cloud closing in) or down (the
// cloud clearing, with a soft thump at its start).
Buffer Whoosh(double seconds, bool closing, uint32_t seed) {
    Buffer b(Samples(seconds));
    Random rnd(seed);
    Svf svf;
    for (size_t i = 0; i < b.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(b.size());
        double cutoff, env;
        if (closing) {
            // When closing, the cutoff rises quadratically from 300 Hz toward 3000 Hz. The
            // envelope grows quadratically to 1 at x = 0.7, then falls linearly to 0 at the end.
            cutoff = 300.0 + 2700.0 * x * x;
            env = x < 0.7 ? std::pow(x / 0.7, 2.0) : (1.0 - x) / 0.3;
        } else {
            // When clearing, the cutoff falls as a square root from 3000 Hz to 400 Hz, dropping
            // fastest at the start.
            cutoff = 3000.0 - 2600.0 * std::sqrt(x);
            // x·seconds·100 reaches 1 after 0.01 s, whatever the length; after that, (1−x)² fades
            // out.
            env = std::min(1.0, x * seconds * 100.0) * std::pow(1.0 - x, 2.0);
        }
        b[i] = svf.Band(rnd.Bipolar(), static_cast<float>(cutoff), 2.0f) * static_cast<float>(env);
    }
    // Only the clearing whoosh gets the thump, at its start.
    if (!closing) MixWrapped(b, Thump(180.0, 60.0, 0.3), 0, 0.6f);
    Normalise(b, 0.8f);
    Declick(b, 3.0);
    return b;
}

Buffer Click() {
    Buffer b = Thump(1800.0, 900.0, 0.08);
    Random rnd(11);
    // The loop indexes b directly, so the buffer from Thump must hold at least Samples(0.005)
    // samples.
    for (int i = 0; i < Samples(0.005); ++i) b[i] += rnd.Bipolar() * 0.5f;
    Normalise(b, 0.7f);
    Declick(b, 1.0);
    return b;
}

Buffer Blip() {
    Buffer b = Pluck(NoteHz(84), 0.12, 0.2f);
    Normalise(b, 0.5f);
    Declick(b, 2.0);
    return b;
}

// Murmuring water with bubbles; the head is cross-faded with a rendered
// tail so the loop point cannot be heard.
Buffer Water() {
    // Rendering blend samples past n leaves a tail that continues the sound, ready for the
    // crossfade below.
    const int n = Samples(4.0), blend = Samples(0.2);
    Buffer b(n + blend);
    Random rnd(7);
    Svf svf;
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The amplitude swings 0.25 ± 0.1 with a 4 s period, equal to the loop length, so it
        // matches at the seam.
        const float amp = static_cast<float>(0.25 + 0.1 * std::sin(2 * kPi * t / 4.0));
        b[i] = svf.Low(rnd.Bipolar(), 900.0f, 0.7f) * amp;
    }
    for (int k = 0; k < 40; ++k) {
        const double dur = 0.05 + 0.07 * rnd.Uniform();
        const double f0 = 300.0 + 400.0 * rnd.Uniform();
        Buffer bubble(Samples(dur));
        double phase = 0;
        for (size_t i = 0; i < bubble.size(); ++i) {
            const double x = static_cast<double>(i) / static_cast<double>(bubble.size());
            phase += f0 * (1.0 + 0.8 * x) / kRate;
            bubble[i] = static_cast<float>(std::sin(2 * kPi * phase) * std::sin(kPi * x) * (1.0 - x));
        }
        // Bubble offsets are drawn from [0, n), across the whole loop.
        MixWrapped(b, bubble, static_cast<int>(rnd.Next() % n), 0.3f);
    }
    Buffer loop(b.begin(), b.begin() + n);
    // Head sample i keeps g = i/blend of itself and takes 1−g of tail sample n+i. At i = 0 the
    // loop therefore opens on the sample that would follow its end.
    for (int i = 0; i < blend; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(blend);
        loop[i] = loop[i] * g + b[n + i] * (1.0f - g);
    }
    Normalise(loop, 0.5f);
    return loop;
}

// The number of chords sets the number of bars. The arpeggio is indexed modulo its length, so any
// non-empty length works.
struct LoopStyle {
    int bpm;
    std::vector<std::vector<int>> chords;  // one a bar, MIDI notes
    std::vector<int> arpeggio;             // chord tone for each eighth
    float brightness;
};

// Four bars of pad, bass and arpeggio. Notes that ring past the end wrap to
// the start, so the loop repeats seamlessly.
Buffer MusicLoop(const LoopStyle& style) {
    // At 96 bpm a beat is 0.625 s and a bar 2.5 s, so four chords make a 10 s loop.
    const double beat = 60.0 / style.bpm, bar = 4 * beat;
    Buffer out(Samples(bar * style.chords.size()));
    for (size_t b = 0; b < style.chords.size(); ++b) {
        const std::vector<int>& chord = style.chords[b];
        const int start = Samples(bar * b);
        // Pads ring for 1.15 bars, so each overlaps the start of the next bar.
        for (int note : chord) MixWrapped(out, Pad(NoteHz(note), bar * 1.15), start, 0.22f);
        for (int beatIndex : {0, 2})
            MixWrapped(out, Pluck(NoteHz(chord[0] - 24), beat * 2.0, 0.35f), start + Samples(beat * beatIndex), 0.8f);
        for (size_t e = 0; e < 8; ++e) {
            const int tone = style.arpeggio[e % style.arpeggio.size()];
            // A tone index past the chord's size wraps and goes up one more octave: with three
            // notes, tone 3 gives chord[0]+24, while tone 1 gives chord[1]+12.
            const int note = chord[tone % chord.size()] + 12 * (1 + tone / static_cast<int>(chord.size()));
            // Eighth e starts at e·beat/2, so the eight eighths fill the bar.
            MixWrapped(out, Pluck(NoteHz(note), beat * 1.5, style.brightness), start + Samples(beat * 0.5 * e), 0.35f);
        }
    }
    Normalise(out, 0.7f);
    return out;
}

// ProTracker note index from a name's semitone and octave 1..3.
int Note(int semitone, int octave) { return (octave - 1) * 12 + semitone; }

// One period of shape is sampled at x = i/length in [0, 1), then scaled and rounded;
// shape(x)·amplitude must stay within the int8 range.
std::vector<int8_t> Cycle(int length, float (*shape)(float), int amplitude) {
    std::vector<int8_t> d(length);
    for (int i = 0; i < length; ++i)
        d[i] = static_cast<int8_t>(std::lround(shape(static_cast<float>(i) / length) * amplitude));
    return d;
}

// A short adventurous theme in A minor for the hero wall.
ModSong HeroTheme() {
    ModSong song;
    song.title = "tollamir hero";
    // The lead is a 32-point square wave at ±80, and the bass a 64-point triangle that peaks at
    // 110.
    ModSample lead{"lead", Cycle(32, [](float x) { return x < 0.5f ? 0.8f : -0.8f; }, 100), 48, 0, 32};
    ModSample bass{"bass", Cycle(64, [](float x) { return 1.0f - 4.0f * std::fabs(x - 0.5f); }, 110), 64, 0, 64};
    ModSample hat{"hat", std::vector<int8_t>(1024), 32, 0, 0};
    Random rnd(5);
    // The hat is noise that decays with a time constant of 200 samples, starting below 100 in
    // magnitude.
    for (size_t i = 0; i < hat.data.size(); ++i)
        hat.data[i] = static_cast<int8_t>(rnd.Bipolar() * 100.0f * std::exp(-static_cast<float>(i) / 200.0f));
    ModSample kick{"kick", std::vector<int8_t>(2048), 64, 0, 0};
    double phase = 0;
    for (size_t i = 0; i < kick.data.size(); ++i) {
        const double t = static_cast<double>(i) / 8287.0;  // rate of C-2
        // The kick's pitch falls from 150 Hz toward 50 Hz, while its level decays as exp(−10t).
        phase += (50.0 + 100.0 * std::exp(-t * 20.0)) / 8287.0;
        kick.data[i] = static_cast<int8_t>(std::lround(std::sin(2 * kPi * phase) * 120.0 * std::exp(-t * 10.0)));
    }
    // A silent first word, as trackers expect of one-shot samples.
    hat.data[0] = hat.data[1] = kick.data[0] = kick.data[1] = 0;
    song.samples = {lead, bass, hat, kick};

    // These are semitones within an octave, passed to Note.
    const int A = 9, C = 0, D = 2, E = 4, G = 7;
    const int tunes[2][16] = {
        {Note(A, 2), -1, Note(C, 3), Note(E, 3), Note(D, 3), -1, Note(C, 3), Note(A, 2),
         Note(G, 2), -1, Note(A, 2), Note(C, 3), Note(E, 3), -1, -1, Note(D, 3)},
        {Note(E, 3), -1, Note(D, 3), Note(C, 3), Note(D, 3), -1, Note(E, 3), Note(G, 3),
         Note(A, 3), -1, Note(G, 3), Note(E, 3), Note(A, 2), -1, -1, -1}};
    const int bassLine[2][4] = {{Note(A, 1), Note(A, 1), Note(G, 1), Note(E, 1)},
                                {Note(C, 2), Note(D, 2), Note(E, 1), Note(A, 1)}};
    for (int p = 0; p < 2; ++p) {
        ModPattern pat;
        for (int row = 0; row < 64; ++row) {
            // Each of the 16 lead entries fills four rows, which makes 64 rows; entries of −1 are
            // rests and are skipped. Sample numbers count from 1 in song.samples order: 1 lead, 2
            // bass, 3 hat, 4 kick.
            if (row % 4 == 0 && tunes[p][row / 4] >= 0) pat.rows[row][0] = {ModPeriod(tunes[p][row / 4]), 1, 0, 0};
            // row/16 picks the bass note, and it is struck every 8 rows, so each note sounds
            // twice.
            if (row % 8 == 0) pat.rows[row][1] = {ModPeriod(bassLine[p][row / 16]), 2, 0, 0};
            // The kick falls on every 16th row and the hat on rows 2, 6, 10 and so on.
            if (row % 16 == 0) pat.rows[row][2] = {ModPeriod(Note(C, 2)), 4, 0, 0};
            if (row % 4 == 2) pat.rows[row][3] = {ModPeriod(Note(C, 3)), 3, 0, 0};
        }
        song.patterns.push_back(pat);
    }
    // Pattern 0 plays first, then pattern 1.
    song.order = {0, 1};
    return song;
}

}  // namespace

int main(int argc, char** argv) {
    // The exit code is 2 for wrong usage, 1 if any write failed and 0 otherwise.
    if (argc != 2) {
        std::fprintf(stderr, "usage: sounds <output folder>\n");
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = true;
    // A failure is recorded and the program goes on, so every file is still attempted.
    auto wav = [&](const char* name, const Buffer& b) {
        if (!WriteWav(dir + "/" + name + ".wav", b)) {
            std::fprintf(stderr, "sounds: can't write %s/%s.wav\n", dir.c_str(), name);
            ok = false;
        }
    };
    wav("trans_cloud_start", Whoosh(0.9, true, 1));
    wav("trans_cloud_end", Whoosh(0.9, false, 2));
    wav("button_cover", Blip());
    wav("button_click", Click());
    wav("treasures_ambient_water_loop", Water());
    wav("music_menu", MusicLoop({96, {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}, {0, 1, 2, 1, 3, 1, 2, 1}, 0.45f}));
    wav("music_map", MusicLoop({108, {{62, 66, 69}, {55, 59, 62}, {59, 62, 66}, {57, 61, 64}}, {0, 2, 1, 2, 0, 3, 1, 2}, 0.55f}));
    wav("music_hall", MusicLoop({80, {{57, 60, 64}, {52, 55, 59}, {53, 57, 60}, {52, 56, 59}}, {0, 1, 2, 3, 2, 1, 0, 1}, 0.3f}));
    wav("music_level_1", MusicLoop({112, {{60, 64, 67}, {65, 69, 72}, {62, 65, 69}, {67, 71, 74}}, {0, 1, 0, 2, 0, 1, 3, 1}, 0.5f}));
    wav("music_level_2", MusicLoop({100, {{57, 60, 64}, {62, 65, 69}, {64, 68, 71}, {57, 60, 64}}, {0, 1, 2, 3, 0, 2, 1, 2}, 0.5f}));
    wav("music_level_3", MusicLoop({120, {{55, 59, 62}, {60, 64, 67}, {62, 66, 69}, {55, 59, 62}}, {0, 2, 1, 2, 3, 2, 1, 0}, 0.55f}));
    wav("music_bonus", MusicLoop({132, {{67, 71, 74}, {64, 67, 71}, {65, 69, 72}, {62, 67, 71}}, {0, 1, 2, 3, 0, 1, 2, 3}, 0.6f}));
    if (!WriteFile(dir + "/music_hero.mod", EncodeMod(HeroTheme()))) {
        std::fprintf(stderr, "sounds: can't write %s/music_hero.mod\n", dir.c_str());
        ok = false;
    }
    MakeBackgroundSounds([&](const std::string& name, const Buffer& b) { wav(name.c_str(), b); });
    MakeCitySounds([&](const std::string& name, const Buffer& b) { wav(name.c_str(), b); });
    MakePuzzleSounds([&](const std::string& name, const Buffer& b) { wav(name.c_str(), b); });
    // The field's effects are many; the build watches the stamp written after them.
    std::string fieldList;
    MakeFieldSounds([&](const std::string& name, const Buffer& b) {
        wav(name.c_str(), b);
        // Names are collected even when their WAV fails to write.
        fieldList += name + ".wav\n";
    });
    // The stamp is skipped after any earlier failure, not only a failure among the field sounds,
    // so a failed run leaves no fresh stamp.
    if (ok && !WriteFile(dir + "/field_sounds.stamp", fieldList)) {
        std::fprintf(stderr, "sounds: can't write %s/field_sounds.stamp\n", dir.c_str());
        ok = false;
    }
    return ok ? 0 : 1;
}
