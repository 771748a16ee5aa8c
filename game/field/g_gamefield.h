// The game field: the 16 by 11 board of a level.
#pragma once

#include <string>

namespace game {
namespace _G_GAMEFIELD {

// Keeps the level mode and starts the field for the level the launcher has
// just read. Always true.
bool Start(const std::string& levelMode);
// Called by Start for the level file's `Time`, `tiles` and
// `predefined_element`.
void Init();
// Called when the level starts and when it closes.
void ClearNodePools();
// Called before the level is left for the treasures hall.
void CancelSelection();

// The mode of the running level ("normal", "med", "bonus", "puzzle").
const std::string& GetLevelMode();

// Window 1's passes: input (only while play has started), the frame update
// (while the level runs) and drawing (after the background, before the
// panels).
void Control();
void Update();
void Render();

// The level screen's sequences and view mode.
void BeginAppearance();
void StartFailDisappearance();
void Hide();
void Show();

// Puts every marked element back to rest and clears the marks (bonus levels
// use it in place of CancelSelection).
void ClearElementMarks();

// Hero powers: the hero panel's refusals, the power itself and the cancel of
// a target selection.
bool HasStone();
bool HasMonolithOrLock();
void FireHero(const std::string& hero, int slot, int rank);
void CancelHeroTargeting();

// Throws count coins from (x, y) onto the field (a task's coin prize).
void LaunchCoins(float x, float y, int count);
// Starts the pending medallion piece falling onto its cell.
void DropMedallion();

// Totals of the loaded level's collectables, the targets of tasks that ask
// for all objects of a kind: tiles, gems, monoliths, chests, feathers,
// stones, bombs, combos.
constexpr int kLevelTotalCount = 8;
extern int level_totals[kLevelTotalCount];

// What the tips read of one cell (index x * 11 + y).
struct CellInfo {
    bool exists = false;
    int px = 0;
    int py = 0;
    int tileLayers = 0;
    int kind = -1;  // element kind, -1 when the cell is empty
};
CellInfo GetCellInfo(int index);

}  // namespace _G_GAMEFIELD
}  // namespace game
