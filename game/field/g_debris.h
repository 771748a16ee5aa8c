// What a stone, a lock, a monolith, a megamonolith or a black coat breaks
// into: the fragments thrown from the cell's centre, the optional burst and
// the sound. The rows differ only in art, counts and sound.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {
namespace field {

struct DebrisBreak {
    const char* name;
    int fragments;
    const char* fragmentPattern;  // "%1%" takes 1..variants
    int variants;
    const char* burstNode;  // nullptr: none
    const char* sound;
    bool rationed;  // the monolith sound, at most three plain breaks a release
};

// Ten flights every fragment chooses from.
constexpr int kDebrisFlights = 10;

const DebrisBreak& StoneBreak();
const DebrisBreak& LockBreak();
// Levels 0..2; nullptr for any other level (no fragments, no sound).
const DebrisBreak* MonolithBreak(int level);
const DebrisBreak& MegaMonolithBreak();
const DebrisBreak& BlackChipBreak();

struct DebrisFragment {
    std::string node;
    std::string fx;
};

// The fragments of one break; for each, the picture then the flight are
// drawn (lo..hi-1 from `randomInt`).
std::vector<DebrisFragment> DrawDebris(const DebrisBreak& row,
                                       const std::function<int(int, int)>& randomInt);
std::string DebrisFragmentNodeId(const DebrisBreak& row, int n);
std::string DebrisFlightFxId(int m);

// Whether a monolith break sounds: always when its element had a hit
// scheduled after the release (first hit time above 0) or a hero power
// runs; otherwise while fewer than three have sounded since the release,
// counting this one in `soundsSinceRelease`.
bool MonolithBreakSounds(int firstHitTime, bool heroPowerActive, int& soundsSinceRelease);

}  // namespace field
}  // namespace game
