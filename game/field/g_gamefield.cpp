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

}  // namespace _G_GAMEFIELD
}  // namespace game
