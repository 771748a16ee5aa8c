// Debris on screen: the fragments a broken stone, lock, monolith,
// megamonolith or black coat throws from its cell, the burst and the sound.
// None of them changes the cell; removing what broke is the caller's work.
#pragma once

namespace game {
namespace _G_GAMEFIELD {

void BreakStone(int x, int y);
void BreakLock(int x, int y);
// By the cell's monolith level at the call (0..2; any other level shows
// nothing). Its sound is rationed among the plain breaks of one release.
void BreakMonolith(int x, int y);
void BreakMegaMonolith(int x, int y);
void BreakBlackChip(int x, int y);

}  // namespace _G_GAMEFIELD
}  // namespace game
