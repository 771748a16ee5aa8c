// The chain search: connected groups of three or more same-colour chips
// (with the specials next to them) on the settled field. After a move it
// decides whether a move is left; on request it shows one as a hint.
#pragma once

namespace game {
namespace _G_GAMEFIELD {

// afterMove 1: the no-moves check; 0: a hint is wanted.
void FindChains(int afterMove);
// Every chain on the settled field, kept in `chains` with none chosen or
// shown as a hint and no random draw: for a player program that weighs
// them all. The next FindChains or FreeEveryChain frees them.
void FindEveryChain();
void FreeEveryChain();
// Frees every link of candidate chain i (the cells lose `searched`).
void FreeChain(int i);

}  // namespace _G_GAMEFIELD
}  // namespace game
