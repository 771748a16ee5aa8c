// Monoliths, black coats and locks next to or under a removal: hits from a
// released chain, timed hits from bolts and bombs, and new black coats.
#pragma once

namespace game {
namespace _G_GAMEFIELD {

// One hit on each monolith and black chip next to a chain link whose hit
// entry k is due at once (the release passes 0).
void HitNextToChain(int k);
// Applies the monolith hits that bolts and bombs scheduled and whose time
// has come on the removal clock.
void ApplyMonolithHits();
// A black coat on a random plain chip.
void PlaceBlackChip();

}  // namespace _G_GAMEFIELD
}  // namespace game
