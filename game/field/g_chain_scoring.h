// The removal's timed hits: every hit whose time has come on the removal
// clock is applied in a fixed order of effects, the chain pays its score
// once, the end of a long chain turns into coins, and the panels hear of
// everything removed.
#pragma once

namespace game {
namespace _G_GAMEFIELD {

// One pass over the due hits; called every frame while the removal runs.
void ScoreChain();
// One gold layer off the tile of (x, y) by hit entry k, its broken layer
// shown in mark group `group`.
void HitTile(int x, int y, int k, int group);
// One level off the lock of (x, y) by hit entry k.
void HitLock(int x, int y, int k);
// The broken-layer node of mark record `slot` of the current group.
void CreateTileHitNode(int layers, int slot);

// Coins for a chain of this many links: 5 or 6 give 1, 7 or 8 give 2, 9 and
// more 3.
int CoinsForChain(int links);
// `score_chain` entry (Lua index) for a chain of this many links.
int ChainScoreIndex(int links);

}  // namespace _G_GAMEFIELD
}  // namespace game
