// Hero powers on the field: firing a hero (the targets it picks), the aim of
// the two heroes the player points, the input that aims and fires them, and
// the strikes that play out frame by frame until the power ends.
// FireHero, CancelHeroTargeting, HasStone and HasMonolithOrLock are declared
// with the field in g_gamefield.h.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "game/field/g_field_input.h"
#include "game/shell/node_pool.h"

namespace game {
namespace _G_GAMEFIELD {

// Power ids of `hero_power`; 7 is never used.
enum HeroPower {
    POWER_NONE = 0,
    POWER_ZEUS = 1,
    POWER_PROMETHEUS = 2,
    POWER_ATHENA = 3,
    POWER_POSEIDON = 4,
    POWER_CYCLOP = 5,
    POWER_HERACLES = 6,
    POWER_APHRODITE = 8,
};

// Athena's last phase: plain chips.
constexpr int kAthenaLastPhase = 13;

// What the powers call of the hero panel; the panel itself by default,
// a recording stand-in in tests.
struct HeroPanelCalls {
    std::function<bool(int skin, float x, float y)> collectChip;
    std::function<void()> fireActiveHero;
    std::function<std::pair<float, float>()> getBusySlotPos;
    std::function<void(float x, float y)> notifyBusySlot;
};
HeroPanelCalls& HeroPanel();
// Puts the hero panel's own calls back.
void ResetHeroPanel();

// The level screen's interface node pool, where strikes and the fireball
// fly over the field.
_NODE_POOL_1000& InterfacePool();

// Athena's strike of entry i (0..5) of the last NB_ALL neighbour list.
void StrikeNeighbour(int i);

// Marks the aim of heracles at (x, y): the chip and the nearest chips of
// its kind, ring by ring.
void AimHeracles(int x, int y);
// Marks the aim of prometheus at (x, y) and, by rank, its neighbours on
// the side `aim_lower_half` gives.
void AimPrometheus(int x, int y);

// The aimed power is waiting for its target (the input's hero branch runs).
bool HeroTargetingWaits();
// The input's hero branch: the aim follows the pointer, a release fires.
void HeroTargetInput(const PointerInput& in);

// With cheats on, a debug chord fires a hero at a rank while the field
// waits for input.
void DebugHeroChords();

// The running power's frame, called by the frame update while
// `hero_power_active` is set.
void UpdateHeroFire(int frameMs);

}  // namespace _G_GAMEFIELD
}  // namespace game
