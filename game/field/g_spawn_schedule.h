// The refill schedules of a level: 23 slots, each a cycle of phases that
// last a drawn number of refills and give the slot's spawn weight (or, for
// the black-chip and feather slots, a chance and a number of tries).
#pragma once

#include <functional>

#include "game/field/g_element_kind.h"

namespace p_engine {
namespace Lua {
class StackValue;
}
}  // namespace p_engine

namespace game {

// An integer from lo to hi - 1, lo when that range is empty.
using RandomSource = std::function<int(int lo, int hi)>;
// A source of its own, repeatable from its seed (tools, tests, benchmarks).
RandomSource SeededRandomSource(unsigned seed);

struct _G_SPAWN_SCHEDULE {
    static constexpr int kSlots = kScheduleSlots;
    static constexpr int kPhases = 10;

    int schedule_count[kSlots] = {};
    int schedule_max_on_field[kSlots] = {};
    int schedule_min[kSlots][kPhases] = {};
    int schedule_max[kSlots][kPhases] = {};
    int schedule_weight[kSlots][kPhases] = {};
    int schedule_attempts[kSlots][kPhases] = {};
    int schedule_length[kSlots] = {};
    int schedule_counter[kSlots] = {};
    int schedule_phase[kSlots] = {};

    // Chip default: one phase of 5 refills with weight 100, up to 100 on the field.
    void SetDefault(int slot, const RandomSource& random);
    // Off: weight 0 and nothing may stand on the field.
    void SetOff(int slot, const RandomSource& random);
    // Reads a schedule array ({count, most on the field, phases...}); a
    // count outside 1..10 is held to that range with an Error line naming
    // `key`.
    void Read(int slot, const p_engine::Lua::StackValue& table, const char* key, const RandomSource& random);
    // Phase 0 with a drawn length.
    void StartSlot(int slot, const RandomSource& random);
    // One refill: the next phase when the current one is used up, then the
    // refill counted.
    void Advance(int slot, const RandomSource& random);
    void AdvanceAll(const RandomSource& random);
    // The current phase's weight (or chance).
    int Weight(int slot) const { return schedule_weight[slot][schedule_phase[slot]]; }
    int Attempts(int slot) const { return schedule_attempts[slot][schedule_phase[slot]]; }
};

// The `levels_ver` key of a slot; null for slot 22.
const char* ScheduleKey(int slot);

// Reads every slot from the level's `levels_ver` row (a nil row reads as
// empty) for a level of `chipColours` colours: colour slots beyond them are
// off, a colour slot without a schedule gets the chip default, "bon_global"
// stands for all five bonus-pattern slots, anything else missing is off.
void LoadSchedules(_G_SPAWN_SCHEDULE& s, const p_engine::Lua::StackValue& row, int chipColours,
                   const RandomSource& random);

// The weighted draw of one refilled cell over slots 0..19: a roll of
// 0 .. total - 1 and the first slot whose running sum exceeds it. -1 when
// every weight is 0.
int DrawSpawnSlot(const int (&weights)[20], const RandomSource& random);

}  // namespace game
