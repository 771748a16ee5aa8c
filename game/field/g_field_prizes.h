// Prizes on their way through the field: coins thrown onto chips, the
// elements that leave at the bottom (stones, gems, medallion parts, chests,
// keys), keys opening doors, chests paying, medallion pieces falling in.
// (LaunchCoins and DropMedallion are declared with the field.)
#pragma once

#include "game/field/g_hex_grid.h"

namespace game {
namespace _G_GAMEFIELD {

// Turns the coins whose flight ended into coin elements; refills once the
// last one is down.
void LandCoins();
// Throws the waiting coins when the field lets them in: at rest, no power,
// no chain under the pointer, enough plain chips.
void LaunchQueuedCoins();
// Plain chips a coin may land on and that count for the five kept.
int CoinCandidates();
// Takes an element of a kind that leaves at the bottom off the field when
// it rests at the bottom of its column.
void CollectAtBottom(int x, int y);
// The prize kind a chest with these weights (score, gold, phoenix, time,
// coins) pays for a draw r in 0..sum-1; -1 when every weight is 0.
int ChestPrizeKind(const int weights[5], int r);
void UpdateDoors();
void WaitForDoors();
void UpdateChests();
void UpdateFallingPrizes();
// The cell the level's medallion pieces fall onto (`levels_med` pos);
// (-1, -1) when the level has none.
CellXY MedalCell();

}  // namespace _G_GAMEFIELD
}  // namespace game
