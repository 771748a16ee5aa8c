/*
 * Turns a level's Lua schedule row into per-slot phase cycles and steps them once per refill. For
 * each slot, LoadSchedules chooses a read table, the chip default or off. Each of these ends in
 * StartSlot, so every loaded slot starts in phase 0 with a drawn length. Advance moves a slot to
 * its next phase once its counter reaches that length, and Weight or Attempts read the current
 * phase. DrawSpawnSlot turns twenty current weights into one slot index.
 */
#include "game/field/g_spawn_schedule.h"

#include <algorithm>
#include <memory>
#include <random>

#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "game/shell/lua_text.h"

namespace game {

using p_engine::Lua::StackValue;

namespace {

constexpr const char* kSource = "g_spawn_schedule";

constexpr const char* kKeys[kScheduleSlots] = {
    "el_0",        "el_1",      "el_2",   "el_3",           "el_4",        "el_5",    "el_6",  "bon_time",
    "bon_u_r_d_l", "bon_u_d",   "bon_d_r_u_l", "bon_krest", "bon_vse",     "moneta",  "moneta_svyazka",
    "bomba",       "mega_bomba", "kamen", "sunduk",         "kombo",       "cernaya_fishka", "pero", nullptr,
};

constexpr int kFirstBonusSlot = 8;
constexpr int kBonusSlots = 5;
constexpr int kMaxWeight = 1000000;
// Black chips and feathers are tried this often per refill at most: one try
// per cell of the grid.
constexpr int kMaxAttempts = 176;

// These two slots store four numbers per phase: min, max, chance and tries. Every other slot
// stores three.
bool HasChanceAndTries(int slot) { return slot == kSlotBlackChip || slot == kSlotFeather; }

void WriteDefault(_G_SPAWN_SCHEDULE& s, int slot, int maxOnField, int min, int max, int weight,
                  const RandomSource& random) {
    s.schedule_count[slot] = 1;
    s.schedule_max_on_field[slot] = maxOnField;
    s.schedule_min[slot][0] = min;
    s.schedule_max[slot][0] = max;
    s.schedule_weight[slot][0] = weight;
    s.StartSlot(slot, random);
}

// Weights are summed over twenty slots: a negative one or one so large that
// the sum could overflow is held with an Error line.
int ReadWeight(const StackValue& v, const char* key) {
    const int w = LuaToInt(v);
    if (w >= 0 && w <= kMaxWeight) return w;
    const int held = std::clamp(w, 0, kMaxWeight);
    P_LOG(p_engine::LOG_ERROR, kSource, boost::format("schedule [%1%] has weight %2%; %3% is used") % key % w % held);
    return held;
}

}  // namespace

RandomSource SeededRandomSource(unsigned seed) {
    auto engine = std::make_shared<std::mt19937>(seed);
    // The engine sits behind a shared pointer, so copies of the returned function draw from one
    // sequence instead of each restarting from the seed.
    return [engine](int lo, int hi) {
        // Bounds come from level files: compared wide, so no bound can overflow.
        return static_cast<long long>(hi) - 1 <= lo ? lo : std::uniform_int_distribution<int>(lo, hi - 1)(*engine);
    };
}

const char* ScheduleKey(int slot) { return slot >= 0 && slot < kScheduleSlots ? kKeys[slot] : nullptr; }

void _G_SPAWN_SCHEDULE::SetDefault(int slot, const RandomSource& random) {
    // Min 5 and max 6 make StartSlot draw from 5..5, so the single phase always lasts 5 refills.
    WriteDefault(*this, slot, 100, 5, 6, 100, random);
}

// Min 0 and max 1 draw a length of 0, so every Advance wraps the single phase and draws 0 again.
// Weight 0 adds nothing to a weighted draw.
void _G_SPAWN_SCHEDULE::SetOff(int slot, const RandomSource& random) { WriteDefault(*this, slot, 0, 0, 1, 0, random); }

void _G_SPAWN_SCHEDULE::Read(int slot, const StackValue& t, const char* key, const RandomSource& random) {
    int count = LuaToInt(t.GetIndex(1));
    if (count < 1 || count > kPhases) {
        const int held = std::clamp(count, 1, kPhases);
        P_LOG(p_engine::LOG_ERROR, kSource,
              boost::format("schedule [%1%] has %2% phases; %3% are read") % key % count % held);
        count = held;
    }
    schedule_count[slot] = count;
    schedule_max_on_field[slot] = LuaToInt(t.GetIndex(2));
    // Index 1 holds the phase count and index 2 the most on the field. Each phase follows from
    // index 3 on, so a feather schedule's second phase starts at 3 + 4 = 7 and a chip's at 3 + 3 =
    // 6.
    const int step = HasChanceAndTries(slot) ? 4 : 3;
    for (int p = 0; p < count; ++p) {
        const int at = 3 + step * p;
        schedule_min[slot][p] = LuaToInt(t.GetIndex(at));
        schedule_max[slot][p] = LuaToInt(t.GetIndex(at + 1));
        schedule_weight[slot][p] = ReadWeight(t.GetIndex(at + 2), key);
        if (step == 4) {
            const int tries = LuaToInt(t.GetIndex(at + 3));
            const int held = std::clamp(tries, 0, kMaxAttempts);
            if (held != tries)
                P_LOG(p_engine::LOG_ERROR, kSource,
                      boost::format("schedule [%1%] has %2% tries per refill; %3% are made") % key % tries % held);
            schedule_attempts[slot][p] = held;
        }
    }
    StartSlot(slot, random);
}

void _G_SPAWN_SCHEDULE::StartSlot(int slot, const RandomSource& random) {
    // The length is drawn from min to max - 1, so the schedule's max is exclusive.
    schedule_length[slot] = random(schedule_min[slot][0], schedule_max[slot][0]);
    schedule_counter[slot] = 0;
    schedule_phase[slot] = 0;
}

void _G_SPAWN_SCHEDULE::Advance(int slot, const RandomSource& random) {
    // With a length of 5, the counter reaches 5 after five calls. The sixth call moves to the next
    // phase, draws that phase's length and counts itself as 1.
    if (schedule_counter[slot] >= schedule_length[slot]) {
        int& phase = schedule_phase[slot];
        ++phase;
        // A slot never read (count 0) stays in its phase 0.
        if (phase >= schedule_count[slot]) phase = 0;
        schedule_counter[slot] = 0;
        schedule_length[slot] = random(schedule_min[slot][phase], schedule_max[slot][phase]);
    }
    ++schedule_counter[slot];
}

void _G_SPAWN_SCHEDULE::AdvanceAll(const RandomSource& random) {
    for (int slot = 0; slot < kSlots; ++slot) Advance(slot, random);
}

void LoadSchedules(_G_SPAWN_SCHEDULE& s, const StackValue& row, int chipColours, const RandomSource& random) {
    // A field of nil reads as nil, so a level without a row gets defaults.
    auto entry = [&](int slot) { return row.IsTable() ? row.GetField(kKeys[slot]) : row; };
    auto readOrOff = [&](int slot) {
        const StackValue t = entry(slot);
        if (t.IsTable())
            s.Read(slot, t, kKeys[slot], random);
        else
            s.SetOff(slot, random);
    };

    // These are colour slots 0..EL_CHIP_6. Any beyond the level's colour count are off even when
    // the row lists them.
    for (int k = 0; k <= EL_CHIP_6; ++k) {
        if (k >= chipColours) {
            s.SetOff(k, random);
            continue;
        }
        const StackValue t = entry(k);
        if (t.IsTable())
            s.Read(k, t, kKeys[k], random);
        else
            s.SetDefault(k, random);
    }
    // Slot 7, "bon_time", is off unless the row lists it.
    readOrOff(7);

    // A "bon_global" table is read whole into each of the five pattern slots, and their own keys
    // are then ignored.
    const StackValue global = row.IsTable() ? row.GetField("bon_global") : row;
    for (int slot = kFirstBonusSlot; slot < kFirstBonusSlot + kBonusSlots; ++slot) {
        if (global.IsTable())
            s.Read(slot, global, "bon_global", random);
        else
            readOrOff(slot);
    }
    // The remaining slots, from 13 through the feather slot, are off unless the row lists them.
    for (int slot = 13; slot <= kSlotFeather; ++slot) readOrOff(slot);
}

int DrawSpawnSlot(const int (&weights)[20], const RandomSource& random) {
    int total = 0;
    for (int w : weights) total += w;
    // Weights 0, 40, 60 give a total of 100 and a roll of 0..99. Rolls 0..39 return slot 1 and
    // 40..99 return slot 2. With every weight 0 the roll is 0, no sum exceeds it, and -1 comes
    // back.
    const int roll = random(0, total);
    int sum = 0;
    for (int slot = 0; slot < 20; ++slot) {
        sum += weights[slot];
        if (sum > roll) return slot;
    }
    return -1;
}

}  // namespace game
