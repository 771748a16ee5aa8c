// Combo elements: once the field has settled after a move, every group of
// same-colour chips touching a combo element is struck in a wave spreading
// from it, and the combo element leaves.
#pragma once

namespace game {
namespace _G_GAMEFIELD {

// Strikes the groups next to combo elements (a group touching two combo
// elements is struck once for each: the second hit only reaches its tiles
// and locks, as players have always seen it).
void FireCombos();

}  // namespace _G_GAMEFIELD
}  // namespace game
