// The hero panel of the level screen: three hero slots charged by chips of
// their hero's colour, ring by ring up to rank 3, and clicked to strike the
// field with the hero's power.
#pragma once

#include <string>
#include <utility>

#include "engine/p_input.h"
#include "engine/p_node.h"
#include "engine/p_vector.h"
#include "game/shell/cover_node.h"
#include "game/shell/game_time.h"
#include "game/windows/level/level_facts.h"

namespace game {
namespace _G_INT_HERO {

constexpr int kSlots = 3;
constexpr int kRings = 3;
// Fill images per ring: `collect` is kept within 1..kFillImages.
constexpr int kFillImages = 10;
constexpr int kFlights = 20;
// Chips that found every flight busy wait here for one; beyond that the
// field keeps them.
constexpr int kWaitingChips = 40;
constexpr int kResetMs = 500;
constexpr int kChipSoundLockMs = 1000;
constexpr int kDebugChips = 50;

struct _G_INT_HERO_SLOT {
    bool used = false;
    int index = 0;
    std::string hero;
    int hero_index = -1;
    int rank = 0;
    int count = 0;
    hgeVector pos_hide, pos_show;
    int collect[kRings] = {1, 1, 1};
    int chip = -1;
    std::string area;
    bool hovered = false;
    p_engine::KeyBinding click, cancel;
    bool is_ready = false;
    bool active = false;
    bool firing = false;
    _COUNTDOWN_TIMER fire_timer;
    std::string ready_cursor;
    int fire_time = 0;
    bool resetting = false;
    _COUNTDOWN_TIMER reset_timer;
    int textures_id = -1;
    bool flight_active[kFlights] = {};
    int flight_id[kFlights] = {};
    // Start points of chips waiting for a free flight, oldest first.
    float waiting_x[kWaitingChips] = {}, waiting_y[kWaitingChips] = {};
    int waiting = 0;
    std::string cover_rank[4], cover_click, cover_notarget;
    p_engine::NodePtr root, ring, back, flychip, but_passive, but_active, but_cover, but_down, face;
    p_engine::NodePtr fill[kRings][kFillImages];
    p_engine::NodePtr spot_passive[kRings], spot_active[kRings];
    p_engine::NodePtr reminder_proto[kRings], reminder[kRings];
    p_engine::NodePtr fire_proto[kRings], fire_mark[kRings];
    p_engine::NodePtr rank_proto[kRings], rank_fx[kRings], rank_holder[kRings];
    p_engine::NodePtr full_proto, full_fx, full_holder;
    p_engine::NodePtr done_proto, done_fx, done_holder;
    _COUNTDOWN_TIMER remind_start_timer, remind_cycle_timer;
    bool hidden = true;
    int pending = 0;
    bool chip_sound_lock = false;
    int chip_sound_ms = 0;
    bool pressed = false;
    // The input step ran the strike's time in this frame.
    bool fire_stepped = false;

    void Init(int slotIndex, const std::string& name);
    void Close();
    void Show();
    void Hide();
    void Render();
    // One image per ring: the count of the ring being filled, the last
    // image of a full ring.
    void ShowFill();
    void ShowRankCover();
    void ShowClickCover();
    void ShowNoTargetCover();
    void DisableCovers();
    // A chip flies from (x, y) to the slot, or waits for a free flight;
    // false when it can neither fly nor wait.
    bool LaunchChip(float x, float y);
    void CheckArrivals();
    void AddChip();
    void AddPendingChip() { ++pending; }
    void Update(int frameMs);
    void Control();
    void Activate();
    void Fire();
    void EndFire();
    // The strike's time, run by the frame step too: it must end even in
    // frames whose input a tip or pop-up holds back.
    void StepFire(int frameMs);
    bool IsCollecting() const;
    bool IsBusy() const { return active || firing; }
    bool IsActive() const { return active; }
    // Whether fill image n (1-based) of ring r (1-based) is shown.
    bool FillShown(int r, int n) const;

private:
    int FreeFlight() const;
    void Fly(int flight, float x, float y);
};

struct Panel {
    bool loaded = false;
    _G_INT_HERO_SLOT slots[kSlots];
    _COVERNODE_MANAGER covers;
};
extern Panel panel;

// The first used slot below rank 3 that collects this colour takes the
// chip, which flies from (x, y) into the slot; true when a slot took it.
bool CollectChip(int skin, float x, float y);
// The slot that waits for its target strikes.
void FireActiveHero();
// The screen point of the first slot that aims or fires, (0, 0) when none.
std::pair<float, float> GetBusySlotPos();
void NotifyBusySlot(float x, float y);

// The level screen's passes over the panel.
bool Init();
void Control();
void Update();
// The same for a given frame time.
void Update(int frameMs);
void Render();
void Show();
void Hide();
void Close();
// A chip flies into a slot or waits for a flight.
bool IsCollecting();
// A hero power is in target selection or firing.
bool IsPowerActive();
// A strike runs: the level clock stands still.
bool IsFiring();
// What the tips and the level-flow windows read of slot 0, 1 or 2.
LevelHeroSlotFact SlotFact(int slot);
// The hover descriptions of the slots.
_COVERNODE_MANAGER& Covers();

}  // namespace _G_INT_HERO
}  // namespace game
