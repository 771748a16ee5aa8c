// Bombs, megabombs and lightning elements going off inside a removal, and
// what an element taken out of its cell shows on its way out.
#pragma once

#include <string>

#include "engine/p_vector.h"

namespace game {
namespace _G_GAMEFIELD {

// Fires every bomb, megabomb and lightning element that the removal has
// taken in and that has not fired yet, chain reactions included.
void ExplodeBomb();
// The element of cell (x, y) has just been taken out: a chip flies off, a
// coin pays its gold. Any further arguments of old callers change nothing.
void BlowAwayElement(int x, int y, int = 0, int = -1);
// The chip of cell (x, y) flies off: in its bomb's direction when blown
// away, else falling one of eight ways.
void FlyOffElement(int x, int y);

}  // namespace _G_GAMEFIELD

// A bomb's explosion in the second effect pool, with its sound: the target of
// the bomb's delayed call.
void SpawnBombExplosion(const std::string& nodeId, const std::string& fxId, hgeVector position);

}  // namespace game
