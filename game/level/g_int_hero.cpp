#include "game/level/g_int_hero.h"

#include "game/level/panel_node.h"

namespace game {
namespace _G_INT_HERO {
namespace {
PanelNode main;
}  // namespace

// The slots take no chips and fire no powers until they are built; the
// field keeps its chips meanwhile.
bool CollectChip(int, float, float) { return false; }
void FireActiveHero() {}
std::pair<float, float> GetBusySlotPos() { return {0.0f, 0.0f}; }
void NotifyBusySlot(float, float) {}

bool Init() {
    main.Load("g_int_hero");
    return true;
}
void Control() {}
void Update() {}
void Render() { main.Render(); }
void Show() { main.Show(); }
void Hide() { main.Hide(); }
void Close() { main.Release(); }
bool IsCollecting() { return false; }
bool IsPowerActive() { return false; }
LevelHeroSlotFact SlotFact(int) { return LevelHeroSlotFact(); }

_COVERNODE_MANAGER& Covers() {
    static _COVERNODE_MANAGER covers;
    return covers;
}

}  // namespace _G_INT_HERO
}  // namespace game
