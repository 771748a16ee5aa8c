#include "game/field/g_gamefield.h"

namespace game {
namespace _G_GAMEFIELD {
namespace {
std::string levelMode;
}  // namespace

bool Start(const std::string& mode) {
    levelMode = mode;
    ClearNodePools();
    Init();
    return true;
}

void Init() {}
void ClearNodePools() {}
void CancelSelection() {}

const std::string& GetLevelMode() { return levelMode; }

int level_totals[kLevelTotalCount] = {};

// The board is not played yet: the passes, sequences and powers below have
// nothing to act on until the turn logic fills them.
void Control() {}
void Update() {}
void Render() {}
void BeginAppearance() {}
void StartFailDisappearance() {}
void Hide() {}
void Show() {}
void ClearElementMarks() {}
bool HasStone() { return false; }
bool HasMonolithOrLock() { return false; }
void FireHero(const std::string&, int, int) {}
void CancelHeroTargeting() {}
void LaunchCoins(float, float, int) {}
void DropMedallion() {}
CellInfo GetCellInfo(int) { return {}; }

}  // namespace _G_GAMEFIELD
}  // namespace game
