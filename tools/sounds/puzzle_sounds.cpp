#include "puzzle_sounds.h"

#include <cmath>

namespace sounds {

namespace {

// A short wooden tap: the piece lifted or set down.
Buffer Tap() {
    Buffer b = Thump(900.0, 500.0, 0.07);
    MixWrapped(b, Pluck(NoteHz(79), 0.07, 0.6f), 0, 0.4f);
    Normalise(b, 0.6f);
    Declick(b, 1.0);
    return b;
}

// Air brushing past: noise whose band rises and falls with the flight.
Buffer Fly() {
    Buffer b(Samples(0.45));
    Random rnd(31);
    Svf svf;
    for (size_t i = 0; i < b.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(b.size());
        const double env = std::sin(kPi * x);
        const double cutoff = 600.0 + 1800.0 * env;
        b[i] = svf.Band(rnd.Bipolar(), static_cast<float>(cutoff), 3.0f) * static_cast<float>(env);
    }
    Normalise(b, 0.5f);
    Declick(b, 3.0);
    return b;
}

// Two bright notes: a piece is home.
Buffer Placed() {
    Buffer b(Samples(0.6));
    MixWrapped(b, Pluck(NoteHz(76), 0.5, 0.6f), 0, 0.6f);
    MixWrapped(b, Pluck(NoteHz(83), 0.5, 0.6f), Samples(0.08), 0.6f);
    Normalise(b, 0.6f);
    Declick(b, 2.0);
    return b;
}

// A rising fanfare of plucked chords, longer for the win.
Buffer Fanfare(const int* notes, int count, double step, double length) {
    Buffer b(Samples(length));
    MixWrapped(b, Thump(200.0, 90.0, 0.3), 0, 0.5f);
    for (int i = 0; i < count; ++i) MixWrapped(b, Pluck(NoteHz(notes[i]), length - step * i, 0.5f), Samples(step * i), 0.5f);
    Normalise(b, 0.7f);
    Declick(b, 3.0);
    return b;
}

}  // namespace

void MakePuzzleSounds(const std::function<void(const std::string&, const Buffer&)>& write) {
    write("w_puzzle_select", Tap());
    write("w_puzzle_fly", Fly());
    write("w_puzzle_placed", Placed());
    const int start[] = {62, 66, 69};
    write("w_puzzle_start", Fanfare(start, 3, 0.1, 0.8));
    const int win[] = {60, 64, 67, 72, 76};
    write("w_puzzle_win", Fanfare(win, 5, 0.12, 1.6));
}

}  // namespace sounds
