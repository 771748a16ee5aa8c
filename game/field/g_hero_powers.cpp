/*
 * Runs the hero powers on the field. FireHero reads a hero's numbers from the Lua table g_heroes,
 * then picks target cells, or leaves Heracles and Prometheus waiting for an aim, and arms the
 * chosen elements with strike delays. Each frame UpdateHeroFire moves every struck element through
 * a small state machine (wait, fly, land and hit) while counting the busy ones. Once none is busy,
 * power_phase moves on and EndWait counts power_end_wait before SpawnElements refills and
 * hero_power_active drops. All state is State()'s FieldState; flights go to InterfacePool, whose
 * IsGone tells that a flight has landed.
 */
#include "game/field/g_field_show.h"
#include "game/field/g_element_nodes.h"
#include "game/field/g_hero_powers.h"

#include <cmath>

#include <boost/format.hpp>

#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "game/field/g_chain_scoring.h"
#include "game/field/g_debris_nodes.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_field_input.h"
#include "game/field/g_field_refill.h"
#include "game/field/g_gamefield.h"
#include "game/field/g_hex_grid.h"
#include "game/field/g_prize_roll.h"
#include "game/level/g_int_hero.h"
#include "game/level/g_int_task.h"
#include "game/level/g_int_timer.h"
#include "game/shell/game_config.h"
#include "game/shell/game_time.h"
#include "game/shell/intersects.h"
#include "game/shell/key_bindings.h"
#include "game/shell/lua_text.h"

namespace game {
namespace _G_GAMEFIELD {
namespace {

const char* const kSource = "field";

// Puts one integer into a boost::format pattern: ("g_hero_zeus_fire_main_%1%", 2) gives
// "g_hero_zeus_fire_main_2".
std::string Numbered(const char* pattern, int n) { return (boost::format(pattern) % n).str(); }

// Every sound of the powers goes through here, with the same fixed second argument.
void Sound(const std::string& id) { p_engine::PlaySound(id, -1000); }

// g_heroes[hero][key], or its entry `index` (from 1) when index > 0; 0 when
// missing.
int HeroValue(const std::string& hero, const char* key, int index = 0) {
    // A Lua error is caught and ends at the same log line and 0 as a missing table. With index 0
    // the field is converted whatever its type; with an index, a value that is not a table also
    // reaches the log.
    try {
        const p_engine::Lua::StackValue heroes = GameConfigState().GetGlobal("g_heroes");
        if (heroes.IsTable()) {
            const p_engine::Lua::StackValue entry = heroes.GetField(hero);
            if (entry.IsTable()) {
                const p_engine::Lua::StackValue value = entry.GetField(key);
                if (index == 0) return LuaToInt(value);
                if (value.IsTable()) return LuaToInt(value.GetIndex(index));
            }
        }
    } catch (const p_engine::Lua::Error&) {
    }
    P_LOG(p_engine::LOG_ERROR, kSource, boost::format("g_heroes.%1%.%2% is missing; 0 is used") % hero % key);
    return 0;
}

// The key of a power in g_heroes. FireHero also uses it backwards, to find the power from a hero's
// name; an unknown power gives an empty string.
const char* HeroName(int power) {
    switch (power) {
        case POWER_ZEUS: return "zeus";
        case POWER_PROMETHEUS: return "prometheus";
        case POWER_ATHENA: return "athena";
        case POWER_POSEIDON: return "poseidon";
        case POWER_CYCLOP: return "cyclop";
        case POWER_HERACLES: return "heracles";
        case POWER_APHRODITE: return "aphrodite";
        default: return "";
    }
}

// Relies on the element enum order: chips, plus every kind from EL_TIME through EL_COIN_BUNDLE.
bool IsPlainKind(int kind) { return IsChipKind(kind) || (kind >= EL_TIME && kind <= EL_COIN_BUNDLE); }

// Prometheus may aim at chips, time and points elements, and at the kinds from EL_BON_U_R_D_L
// through EL_COIN_BUNDLE (enum order).
bool IsPrometheusTarget(int kind) {
    return IsChipKind(kind) || kind == EL_TIME || kind == EL_POINTS || (kind >= EL_BON_U_R_D_L && kind <= EL_COIN_BUNDLE);
}

// A monolith's level is kept in `monolith`; -1 means the cell has none (UpdateCyclop clamps to -1
// when the last level breaks).
bool HasMonolith(const _G_FIELD_CELL& c) { return c.monolith >= 0; }

// A chip the random picks may take: not struck, unlocked, uncoated.
bool EligibleChip(const _G_FIELD_CELL& c, const _G_FIELD_ELEMENT& e) {
    // Requires an existing, occupied cell. Since hero_struck is tested, a chip already armed by an
    // earlier pick is not picked again.
    return c.exists && c.occupied && IsChipKind(e.kind) && !e.hero_struck && c.lock == 0 && !e.is_black;
}

// Arms an element for the update state machine, starting at state 0 with the clock at zero. Each
// power reads the two delays in its own way: Zeus waits out both, Athena waits both before its
// flight, and Poseidon, Cyclop and Heracles only wait delay 1 before throwing.
void SetStrike(_G_FIELD_ELEMENT& e, int delay1, int delay2) {
    e.hero_struck = 1;
    e.strike_clock = 0;
    e.strike_delay_1 = delay1;
    e.strike_delay_2 = delay2;
    e.strike_state = 0;
}

// Visits rows from top to bottom and columns from left to right within a row, passing references,
// so the lambdas may change the cell and the element.
template <typename Visit>
void ForEachCell(Visit visit) {
    FieldBoard& b = State().board;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) visit(x, y, b.Cell(x, y), b.Element(x, y));
}

// A feather travels with its element, so it gets the same effect.
void StartFxWithFeather(const _G_FIELD_ELEMENT& e, const char* fxId) {
    StartFxOn(e.node, fxId);
    if (e.has_feather) StartFxOn(e.feather_node, fxId);
}

// The element back at rest in its cell.
void RestElement(const _G_FIELD_CELL& c, const _G_FIELD_ELEMENT& e) {
    // The "nofx" effect replaces an aim or shake effect before the nodes go back to the cell
    // centre.
    StartFxWithFeather(e, "nofx");
    PlaceNode(e.node, c.px, c.py);
    if (e.has_feather) PlaceNode(e.feather_node, c.px, c.py);
}

// An aimed cell's marks taken back: the element at rest, or a lock at rest.
void PutMarksBack(int x, int y, const _G_FIELD_CELL& c, const _G_FIELD_ELEMENT& e) {
    // MarkCell swapped a locked cell's lock_node for the selection node, so putting the mark back
    // means building the lock node anew.
    if (c.lock > 0)
        CreateLockNode(x, y);
    else
        RestElement(c, e);
}

// Aiming one cell sets hero_aimed. An unlocked element and its feather get the aim effect; a
// locked cell shows a lock selection node instead. Every aimed cell also gets an aim_mark_node at
// its centre.
void MarkCell(int x, int y) {
    FieldState& f = State();
    _G_FIELD_CELL& c = f.board.Cell(x, y);
    _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    e.hero_aimed = 1;
    if (c.lock == 0) {
        StartFxWithFeather(e, "Droj_ot_Geroya");
    } else {
        c.lock_node = p_engine::GetNode(field::LockSelectNodeId(c.lock));
        PlaceNode(c.lock_node, c.px, c.py);
    }
    e.aim_mark_node = p_engine::GetNode("hercules_sbit");
    PlaceNode(e.aim_mark_node, c.px, c.py);
}

void ClearEarlierAim() {
    // The first pass restores only the aimed cells. The second pass resets the flags and aim_ring
    // of every cell, so a new AimHeracles starts its ring distances from -1 everywhere.
    ForEachCell([](int x, int y, _G_FIELD_CELL& c, _G_FIELD_ELEMENT& e) {
        if (e.hero_aimed) PutMarksBack(x, y, c, e);
    });
    ForEachCell([](int, int, _G_FIELD_CELL& c, _G_FIELD_ELEMENT& e) {
        e.hero_aimed = 0;
        c.aim_ring = -1;
    });
}

// Heracles' way of clearing the aim: only the aimed elements rest again.
void ClearAimHeraclesWay() {
    // Unlike ClearEarlierAim, locks are not rebuilt here; the rest of the work is the same.
    ForEachCell([](int, int, _G_FIELD_CELL& c, _G_FIELD_ELEMENT& e) {
        if (e.hero_aimed) RestElement(c, e);
    });
    ForEachCell([](int, int, _G_FIELD_CELL& c, _G_FIELD_ELEMENT& e) {
        e.hero_aimed = 0;
        c.aim_ring = -1;
    });
}

// The full way: every present element rests, locks are made anew.
void ClearAimFully() {
    // Every present element in an existing, occupied cell is restored, aimed or not. Only those
    // cells have their flags and aim_ring reset.
    ForEachCell([](int x, int y, _G_FIELD_CELL& c, _G_FIELD_ELEMENT& e) {
        if (!c.exists || !c.occupied || !e.present) return;
        PutMarksBack(x, y, c, e);
        e.hero_aimed = 0;
        c.aim_ring = -1;
    });
}

// ---- Firing -------------------------------------------------------------

void StartPower(FieldState& f, int power, const std::string& hero) {
    // Phase 0 and a zero clock start each power. fire_lasttimeout becomes power_end_wait, the
    // pause that EndWait counts after the last strike.
    f.hero_power = power;
    f.hero_power_active = 1;
    f.power_phase = 0;
    f.power_clock = 0;
    f.power_end_wait = HeroValue(hero, "fire_lasttimeout");
}

int CountCells(const std::function<bool(const _G_FIELD_CELL&, const _G_FIELD_ELEMENT&)>& test) {
    int n = 0;
    // Walks the flat cell and element arrays together, so index i of each is the same cell.
    for (int i = 0; i < kCellCount; ++i)
        if (test(State().board.cells[i], State().board.elements[i])) ++n;
    return n;
}

void FireZeus(FieldState& f, const std::string& hero) {
    // The rank picks which of the numbered main effects plays.
    f.effect_pool_5.AddSimple(Numbered("g_hero_zeus_fire_main_%1%", f.hero_rank), "");
    // fire_num is a percentage here. fire_move_pause entries 1 to 3 are the distance, the minimum
    // and the maximum used to scale the swap flights in UpdateZeus.
    const int percent = HeroValue(hero, "fire_num", f.hero_rank);
    f.zeus_rate_max = static_cast<float>(HeroValue(hero, "fire_move_pause", 3));
    f.zeus_rate_min = static_cast<float>(HeroValue(hero, "fire_move_pause", 2));
    f.zeus_rate_distance = static_cast<float>(HeroValue(hero, "fire_move_pause", 1));
    // The count is the number of pairs: 40 eligible chips with fire_num 50 gives 40 * 50 / 100 / 2
    // = 10 pairs.
    f.power_count = CountCells(EligibleChip) * percent / 100 / 2;
    for (int k = 0; k < f.power_count; ++k) {
        f.power_delay_min = HeroValue(hero, "fire_pause", 1);
        f.power_delay_max = HeroValue(hero, "fire_pause", 2);
        // Both chips of a pair get the same two delays, so they reach the swap together.
        const int d1 = RandomInt(f.power_delay_min, f.power_delay_max);
        const int d2 = RandomInt(f.power_delay_min, f.power_delay_max);
        bool pairMade = true;
        for (int pick = 0; pick < 2 && pairMade; ++pick) {
            // The first pick asks for two eligible chips. Picking one marks it struck and leaves
            // at least one, so once the first test passes, the second pick always finds its
            // partner.
            if (CountCells(EligibleChip) < (pick == 0 ? 2 : 1)) {
                pairMade = false;
                break;
            }
            const CellXY p = PickRandomCell(EligibleChip);
            _G_FIELD_ELEMENT& e = f.board.Element(p.x, p.y);
            SetStrike(e, d1, d2);
            e.zeus_marked = 1;
            // zeus_pair links the two chips; UpdateZeus swaps each chip with the struck chip that
            // has the same pair number.
            e.zeus_pair = k;
        }
        if (!pairMade) break;
    }
}

void FireStones(FieldState& f, const std::string& hero) {
    // fire_num is a count of stones. Each stone gets its own delay 1, drawn between fire_timeout
    // entries 1 and 2; delay 2 is fire_pause.
    f.power_count = HeroValue(hero, "fire_num", f.hero_rank);
    f.effect_pool_5.AddSimple("g_hero_poseidon_fire_thundercloud", "");
    for (int k = 0; k < f.power_count; ++k) {
        const CellXY p = PickRandomCell([](const _G_FIELD_CELL& c, const _G_FIELD_ELEMENT& e) {
            return c.exists && c.occupied && e.kind == EL_STONE && !e.hero_struck;
        });
        // Struck stones are excluded, so once no stone is left every later iteration skips too,
        // and fewer strikes are armed than power_count.
        if (p.IsNone()) continue;
        f.power_delay_min = f.power_delay_max =
            RandomInt(HeroValue(hero, "fire_timeout", 1), HeroValue(hero, "fire_timeout", 2));
        SetStrike(f.board.Element(p.x, p.y), f.power_delay_min, HeroValue(hero, "fire_pause"));
    }
}

void FireCyclop(FieldState& f, const std::string& hero) {
    // Monoliths are preferred: a lock is picked only when no unstruck monolith that is not a
    // megamonolith is left. A pick that finds neither is skipped.
    f.power_count = HeroValue(hero, "fire_num", f.hero_rank);
    for (int k = 0; k < f.power_count; ++k) {
        CellXY p = PickRandomCell([](const _G_FIELD_CELL& c, const _G_FIELD_ELEMENT& e) {
            return c.exists && HasMonolith(c) && !c.megamonolith && !e.hero_struck;
        });
        if (p.IsNone())
            p = PickRandomCell([](const _G_FIELD_CELL& c, const _G_FIELD_ELEMENT& e) {
                return c.exists && c.lock > 0 && !e.hero_struck;
            });
        if (p.IsNone()) continue;
        f.power_delay_min = f.power_delay_max =
            RandomInt(HeroValue(hero, "fire_timeout", 1), HeroValue(hero, "fire_timeout", 2));
        SetStrike(f.board.Element(p.x, p.y), f.power_delay_min, HeroValue(hero, "fire_pause"));
    }
}

void FireAphrodite(FieldState& f, const std::string& hero) {
    // No cell is armed here. power_count only decides whether UpdateAphrodite throws: any non-zero
    // value, negative too, throws fire_num coins, and zero throws none. Example: 7 chips with
    // fire_num 3 gives 7 - 3 = 4 < 5, so the count becomes 2.
    f.power_count = HeroValue(hero, "fire_num", f.hero_rank);
    const int chips = CountCells([](const _G_FIELD_CELL& c, const _G_FIELD_ELEMENT& e) {
        return c.exists && c.occupied && IsChipKind(e.kind) && !e.is_black && c.lock == 0;
    });
    // Five chips stay untouched; the count may end at zero or below.
    if (chips - f.power_count < 5) f.power_count = chips - 5;
    f.power_delay_min = HeroValue(hero, "fire_timeout", 1);
    f.power_delay_max = HeroValue(hero, "fire_timeout", 2);
    f.coin_delay = RandomInt(f.power_delay_min, f.power_delay_max);
    // The coins start from the hero panel's busy slot, which FireHero read before this call.
    f.coin_x = static_cast<int>(f.hero_slot_x);
    f.coin_y = static_cast<int>(f.hero_slot_y);
}

// ---- Athena --------------------------------------------------------------

bool AnyChipTaskOpen() {
    // Task type 8 is the per-skin chip task (StruckCellHit adds progress 8 with the chip's skin),
    // so every skin from 0 through kMaxSkin is asked.
    for (int s = 0; s <= kMaxSkin; ++s)
        if (_G_INT_TASK::HasOpenTask(8, s)) return true;
    return false;
}

// The open-task test of a phase; the last phases need no task.
bool AthenaPhaseOpen(int p) {
    // Maps a phase to the task type that keeps it worth striking. Phase 7's -1 is never read,
    // because phase 7 is answered first; phases above 9 always count as open.
    static const int kTaskOfPhase[] = {0, 2, 1, 5, 6, 9, 3, -1, 7, 2};
    if (p == 7) return AnyChipTaskOpen();
    if (p >= 0 && p <= 9) return _G_INT_TASK::HasOpenTask(kTaskOfPhase[p], 0);
    return true;
}

bool PlainUncoated(const _G_FIELD_ELEMENT& e) { return IsPlainKind(e.kind) && !e.is_black; }

// A struck element is never a candidate, so a cell that an earlier attempt used is not taken
// again.
bool AthenaCandidate(int p, int x, int y) {
    const FieldBoard& b = State().board;
    const _G_FIELD_CELL& c = b.Cell(x, y);
    const _G_FIELD_ELEMENT& e = b.Element(x, y);
    if (e.hero_struck) return false;
    switch (p) {
        case 0: return e.kind == EL_MEDALLION;
        case 1: {
            // A gem counts only with a plain, uncoated element directly below it; the y + 1 test
            // keeps the bottom row from being read past its end.
            if (e.kind != EL_GEM || y + 1 >= kRows) return false;
            const _G_FIELD_CELL& below = b.Cell(x, y + 1);
            return below.exists && below.occupied && PlainUncoated(b.Element(x, y + 1));
        }
        case 2:
        case 12: return c.tile_layers > 0 && PlainUncoated(e);
        case 3:
        case 11: return e.kind == EL_CHEST;
        case 4: return e.has_feather && PlainUncoated(e) && c.lock == 0;
        case 5: return e.kind == EL_STONE;
        // Monolith cells hold no element, so no occupied cell is a monolith
        // target: the phase passes over to the chip tasks.
        case 6: return false;
        case 7:
            // Only chips whose skin still has an open type-8 task, and that are neither black nor
            // locked.
            return e.skin >= 0 && e.skin <= kMaxSkin && _G_INT_TASK::HasOpenTask(8, e.skin) && !e.is_black &&
                   c.lock == 0;
        case 8: return e.kind == EL_COIN || e.kind == EL_COIN_BUNDLE;
        case 9: return e.kind == EL_GEM;
        case 10: return e.kind == EL_KEY;
        case 13: return IsChipKind(e.kind) && !e.is_black && c.lock == 0;
        default: return false;
    }
}

// In these phases the candidate itself is struck. In the others the candidate is only an anchor,
// and one of its neighbours is struck instead.
bool AthenaDirectPhase(int p) { return p == 2 || p == 4 || p == 7 || p == 8 || p == 12 || p == 13; }

// One attempt; true when it struck a cell. `p` only grows.
bool AthenaAttempt(FieldState& f, int& p, const std::string& hero) {
    int count = 0;
    // Closed phases are skipped at the first occupied cell. Whether a phase is open does not
    // depend on the cell, so p settles there, and the candidates of that one phase are gathered in
    // chip_cells.
    ForEachCell([&](int x, int y, _G_FIELD_CELL& c, _G_FIELD_ELEMENT&) {
        if (!c.exists || !c.occupied) return;
        while (p <= kAthenaLastPhase && !AthenaPhaseOpen(p)) ++p;
        if (p <= kAthenaLastPhase && AthenaCandidate(p, x, y)) f.chip_cells[count++] = CellXY{x, y};
    });
    // No candidate: the next call moves to the next phase. FireAthena's loop keeps going without
    // counting a strike.
    if (count == 0) {
        ++p;
        return false;
    }
    // One candidate is picked at random.
    const CellXY pick = f.chip_cells[RandomInt(0, count)];
    if (AthenaDirectPhase(p)) {
        SetStrike(f.board.Element(pick.x, pick.y), RandomInt(f.power_delay_min, f.power_delay_max),
                  HeroValue(hero, "fire_pause"));
        return true;
    }
    // StrikeNeighbour clears this flag when it arms a neighbour; a flag still set after a call
    // means that direction gave nothing.
    f.neighbour_strike_missed = 1;
    // The anchor is marked struck, without delays, so it is not a candidate again. An attempt that
    // finds no neighbour returns false without advancing p, and the next attempt then picks
    // another anchor or runs out.
    f.board.Element(pick.x, pick.y).hero_struck = 1;
    GetNeighbours(pick.x, pick.y, 0, NB_ALL);
    // Below first, then down-right, down-left, up-right, up-left and above. The first neighbour
    // that can be armed ends the attempt.
    static const int kOrder[] = {DIR_D, DIR_D_R, DIR_D_L, DIR_U_R, DIR_U_L, DIR_U};
    for (int dir : kOrder) {
        if (p == 6 && dir == DIR_D) continue;
        StrikeNeighbour(dir);
        if (!f.neighbour_strike_missed) return true;
    }
    return false;
}

void FireAthena(FieldState& f, const std::string& hero) {
    // fire_num counts successful strikes. The delays of the neighbour strikes come from
    // power_delay_min, power_delay_max and athena_pause, which StrikeNeighbour reads.
    f.power_count = HeroValue(hero, "fire_num", f.hero_rank);
    f.power_delay_min = HeroValue(hero, "fire_timeout", 1);
    f.power_delay_max = HeroValue(hero, "fire_timeout", 2);
    f.athena_pause = HeroValue(hero, "fire_pause");
    int p = 0;
    // Past the last phase nothing is left to strike: the strikes end there.
    for (int k = 0; k < f.power_count && p <= kAthenaLastPhase;)
        if (AthenaAttempt(f, p, hero)) ++k;
    // Anchors of the neighbour phases (medallions, stones, gems, chests, keys) lose their struck
    // mark, so UpdateAthena never flies at them. Direct-phase targets are plain kinds and stay
    // armed.
    ForEachCell([](int, int, _G_FIELD_CELL& c, _G_FIELD_ELEMENT& e) {
        const bool target = e.kind == EL_MEDALLION || e.kind == EL_STONE || e.kind == EL_GEM ||
                            e.kind == EL_CHEST || e.kind == EL_KEY;
        if (c.exists && c.occupied && target) e.hero_struck = 0;
    });
}

// ---- Strikes -------------------------------------------------------------

bool Landed(const _NODE_POOL_1000& pool, int id) { return pool.IsGone(id); }

// The elements above a struck cell shake, up to the first that cannot.
void ShakeWalk(int x, int y) {
    FieldBoard& b = State().board;
    // Walks up the column and stops at the first missing, empty, trigger, door, monolith, locked
    // or megamonolith cell. Elements above such a blocker do not shake.
    for (int yy = y - 1; yy >= 0; --yy) {
        const _G_FIELD_CELL& c = b.Cell(x, yy);
        const _G_FIELD_ELEMENT& e = b.Element(x, yy);
        if (!c.exists || !c.occupied || e.kind == EL_TRIGGER || e.kind == EL_DOOR || c.monolith >= 0 ||
            c.lock != 0 || c.megamonolith)
            return;
        StartFxWithFeather(e, "droj_ot_vzriva");
    }
}

// Cyclop's lock strike shakes every element above that may shake.
void OpenShakeWalk(int x, int y) {
    FieldBoard& b = State().board;
    for (int yy = y - 1; yy >= 0; --yy) {
        const _G_FIELD_CELL& c = b.Cell(x, yy);
        // Unlike ShakeWalk, blockers are skipped rather than ending the walk.
        if (c.exists && c.occupied && c.monolith < 0 && c.lock == 0 && !c.megamonolith)
            StartFxWithFeather(b.Element(x, yy), "droj_ot_vzriva");
    }
}

void TakeElement(_G_FIELD_CELL& c, _G_FIELD_ELEMENT& e) {
    e.present = 0;
    c.occupied = 0;
    // `emptied` is set with the cell left unoccupied; the bomb branch of StruckCellHit does not
    // set it.
    c.emptied = 1;
}

// One lock level off; the element stays.
void BreakLockLevel(int x, int y) {
    _G_FIELD_CELL& c = State().board.Cell(x, y);
    // The break effect plays first, then the level drops. A lock node is rebuilt only while levels
    // remain; at zero the element is free and stays in place.
    BreakLock(x, y);
    --c.lock;
    if (c.lock > 0) CreateLockNode(x, y);
}

void PayFeather(_G_FIELD_CELL& c, _G_FIELD_ELEMENT& e) {
    // Pays gold (8) and feather task progress (6) once, then drops the feather, so a second hit on
    // the same cell pays nothing.
    if (!e.has_feather) return;
    _G_INT_TIMER::AddGold(8, 1, static_cast<float>(c.px), static_cast<float>(c.py), 0);
    _G_INT_TASK::AddProgress(6, 1, 0);
    e.has_feather = 0;
}

// Prometheus' and athena's hit on a struck cell.
void StruckCellHit(int x, int y) {
    // The order is: shake the column above, hit one tile layer, pay the feather, then either take
    // a lock level (the element survives) or handle the element by kind.
    FieldState& f = State();
    _G_FIELD_CELL& c = f.board.Cell(x, y);
    _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    const bool athena = f.hero_power == POWER_ATHENA;
    ShakeWalk(x, y);
    if (c.tile_layers > 0) {
        // Each hit gets a fresh mark group, and tile_hit_ok[0] is raised only for the HitTile
        // call.
        AllocMarkGroup();
        c.tile_hit_ok[0] = 1;
        HitTile(x, y, 0, f.mark_group);
        c.tile_hit_ok[0] = 0;
    }
    PayFeather(c, e);
    if (c.lock > 0) {
        BreakLockLevel(x, y);
        if (athena) RestElement(c, e);
        return;
    }
    const float px = static_cast<float>(c.px), py = static_cast<float>(c.py);
    if (IsBombOrPattern(e.kind)) {
        // A removal pass runs as after a released chain.
        f.turn_phase = 0;
        c.in_chain = 1;
        e.present = 0;
        c.occupied = 0;
        _G_INT_TASK::AddProgress(11, 1, 0);
    } else if (IsChipKind(e.kind)) {
        TakeElement(c, e);
        // The panel's answer decides only whether blown_away is cleared; the chip is taken and
        // counted for its skin either way.
        if (HeroPanel().collectChip(e.skin, px, py)) c.blown_away = 0;
        _G_INT_TASK::AddProgress(8, 1, e.skin);
    } else if (e.kind == EL_COIN || e.kind == EL_COIN_BUNDLE) {
        TakeElement(c, e);
        // Only Athena's hit counts coins for task 7.
        if (athena) _G_INT_TASK::AddProgress(7, 1, 0);
    } else if (e.kind == EL_TIME) {
        // Time elements add time at the cell before they leave.
        _G_INT_TIMER::AddTime(2, 100, px, py, 0);
        TakeElement(c, e);
    } else if (!athena) {
        // A survivor without a lock (points) is struck once only.
        e.hero_aimed = 0;
    }
}

// The Prometheus and Heracles updates keep a cell busy while this holds. A locked cell stays
// occupied and aimed after its hit, so its strike begins again at state 0 and comes back until the
// lock is gone.
bool StillAimed(const _G_FIELD_CELL& c, const _G_FIELD_ELEMENT& e) { return c.occupied && e.hero_aimed; }

// Like StruckCellHit without tile hits or per-kind handling: any unlocked target is taken and
// counted as a chip of its skin.
void HeraclesHit(int x, int y) {
    _G_FIELD_CELL& c = State().board.Cell(x, y);
    _G_FIELD_ELEMENT& e = State().board.Element(x, y);
    ShakeWalk(x, y);
    PayFeather(c, e);
    if (c.lock > 0) {
        BreakLockLevel(x, y);
        return;
    }
    TakeElement(c, e);
    _G_INT_TASK::AddProgress(8, 1, e.skin);
}

// The flight starts at (cell x + fire_dpos[1], fire_dpos[2]) of the running power and ends at the
// cell centre. Its id is stored by cell index for Landed to poll.
int StrikeFlight(int x, int y, const char* nodeId) {
    FieldState& f = State();
    const _G_FIELD_CELL& c = f.board.Cell(x, y);
    const int id = InterfacePool().AddFromTo(nodeId, nodeId, static_cast<float>(c.px + HeroValue(HeroName(f.hero_power), "fire_dpos", 1)),
                                             static_cast<float>(HeroValue(HeroName(f.hero_power), "fire_dpos", 2)),
                                             static_cast<float>(c.px), static_cast<float>(c.py));
    f.strike_flights[CellIndex(x, y)] = id;
    return id;
}

void ExplosionAt(const _G_FIELD_CELL& c, const char* nodeId, const char* fxId) {
    InterfacePool().AddAt(nodeId, fxId, static_cast<float>(c.px), static_cast<float>(c.py));
}

// First state of a flying strike: wait, then throw. True while busy.
void WaitThenThrow(int frameMs, int x, int y, _G_FIELD_ELEMENT& e, const char* flight, const char* sound) {
    // When the clock reaches delay 1 it resets, state 1 begins, and the flight and its sound
    // start. State 1 is then left to the caller, which watches the flight.
    e.strike_clock += frameMs;
    if (e.strike_clock >= e.strike_delay_1) {
        e.strike_clock = 0;
        e.strike_state = 1;
        StrikeFlight(x, y, flight);
        Sound(sound);
    }
}

void EndWait(FieldState& f, int frameMs) {
    // The same clock that counted nothing during the strikes now counts toward power_end_wait.
    // When it is reached, SpawnElements refills the field, the power ends and the blinks come
    // back.
    f.power_clock += frameMs;
    if (f.power_clock < f.power_end_wait) return;
    SpawnElements();
    f.hero_power_active = 0;
    f.blinks_off = 0;
}

void AimCleanUp() {
    // Stops the effects still running on aimed elements and feathers. The second pass clears the
    // aim of every cell, so no ring or aim flag outlives the power.
    ForEachCell([](int, int, _G_FIELD_CELL&, _G_FIELD_ELEMENT& e) {
        if (!e.hero_aimed) return;
        if (e.node && e.node->GetFx()) e.node->GetFx()->Stop();
        if (e.has_feather && e.feather_node && e.feather_node->GetFx()) e.feather_node->GetFx()->Stop();
    });
    ForEachCell([](int, int, _G_FIELD_CELL& c, _G_FIELD_ELEMENT& e) {
        c.aim_ring = -1;
        e.hero_aimed = 0;
    });
}

void UpdateZeus(FieldState& f, int frameMs) {
    if (f.power_phase == 0) {
        int busy = 0;
        FieldBoard& b = f.board;
        // State 0 waits delay 1 and state 1 waits delay 2. The chip that first finishes state 1
        // swaps kind and skin with its partner and sets both to state 2, so the partner does not
        // swap them back.
        ForEachCell([&](int x, int y, _G_FIELD_CELL& c, _G_FIELD_ELEMENT& a) {
            if (a.zeus_marked && c.exists && c.occupied && a.hero_struck && IsChipKind(a.kind) && c.lock == 0 &&
                !a.is_black) {
                if (a.strike_state == 0) {
                    ++busy;
                    a.strike_clock += frameMs;
                    if (a.strike_clock >= a.strike_delay_1) {
                        a.strike_clock = 0;
                        a.strike_state = 1;
                    }
                }
                if (a.strike_state == 1) {
                    ++busy;
                    a.strike_clock += frameMs;
                    if (a.strike_clock >= a.strike_delay_2) {
                        for (int i = 0; i < kCellCount; ++i) {
                            _G_FIELD_ELEMENT& pb = b.elements[i];
                            _G_FIELD_CELL& cb = b.cells[i];
                            if (&pb == &a || !cb.exists || !cb.occupied || !pb.hero_struck || !IsChipKind(pb.kind) ||
                                pb.is_black || pb.zeus_pair != a.zeus_pair)
                                continue;
                            a.strike_state = 2;
                            a.strike_clock = 0;
                            std::swap(a.kind, pb.kind);
                            std::swap(a.skin, pb.skin);
                            pb.strike_clock = 0;
                            pb.strike_state = 2;
                            // Scales the flight with distance, then clamps it between the minimum
                            // and the maximum. With distance 300, maximum 6 and minimum 2, a
                            // 100-pixel swap gives 100 * 6 / 300 = 2.
                            const int dist = IntDistance(c.px, c.py, cb.px, cb.py);
                            float rate = f.zeus_rate_distance != 0 ? dist * f.zeus_rate_max / f.zeus_rate_distance
                                                                   : f.zeus_rate_max;
                            if (rate < f.zeus_rate_min) rate = f.zeus_rate_min;
                            if (rate > f.zeus_rate_max) rate = f.zeus_rate_max;
                            auto fly = [&](int skin, const _G_FIELD_CELL& from, const _G_FIELD_CELL& to) {
                                const int id = f.effect_pool_2.AddFromTo(
                                    Numbered("element_0_%1%", skin), "zeus_padenie", static_cast<float>(from.px),
                                    static_cast<float>(from.py), static_cast<float>(to.px), static_cast<float>(to.py));
                                const int slot = f.effect_pool_2.Find(id);
                                if (slot >= 0 && f.effect_pool_2.node[slot] && f.effect_pool_2.node[slot]->GetFx())
                                    f.effect_pool_2.node[slot]->GetFx()->SetPause(100000, rate);
                                return id;
                            };
                            // Each flight shows the chip's new skin coming from the other cell.
                            // Both cells stay empty until their own flight has gone.
                            a.zeus_flight_id = fly(a.skin, cb, c);
                            pb.zeus_flight_id = fly(pb.skin, c, cb);
                            a.present = 0;
                            c.occupied = 0;
                            pb.present = 0;
                            cb.occupied = 0;
                            break;
                        }
                    }
                }
            }
            // Outside the test above, which needs an occupied cell, so the emptied cells still
            // finish. When its own flight has gone, the element is rebuilt at its cell and its
            // marks are cleared.
            if (a.strike_state == 2) {
                ++busy;
                if (f.effect_pool_2.IsGone(a.zeus_flight_id)) {
                    CreateElementNode(x, y);
                    PlaceNode(a.node, c.px, c.py);
                    a.present = 1;
                    c.occupied = 1;
                    a.strike_state = 0;
                    a.hero_struck = 0;
                    a.zeus_marked = 0;
                    --busy;
                }
            }
        });
        if (busy > 0) return;
        // Clears any zeus_marked left on occupied cells before the pause at the end begins.
        ForEachCell([](int, int, _G_FIELD_CELL& c, _G_FIELD_ELEMENT& e) {
            if (c.exists && c.occupied) e.zeus_marked = 0;
        });
        f.power_phase = 1;
    }
    EndWait(f, frameMs);
}

void UpdatePrometheus(FieldState& f, int frameMs) {
    // Phase 0 is the aiming, which HeroTargetInput handles; the strikes start only when a release
    // sets phase 1.
    if (f.power_phase == 0) return;
    if (f.power_phase == 1) {
        int busy = 0;
        ForEachCell([&](int x, int y, _G_FIELD_CELL& c, _G_FIELD_ELEMENT& e) {
            if (!c.exists || !c.occupied || !e.hero_aimed || !IsPrometheusTarget(e.kind)) return;
            if (e.strike_state == 0) {
                ++busy;
                // Every aimed cell waits for the fireball to be gone. The first cell to see it
                // makes the explosion and its sound; fireball_burst then lets the other cells
                // through without another explosion.
                if (InterfacePool().IsGone(f.fireball_id) || f.fireball_burst) {
                    e.strike_clock = 0;
                    e.strike_state = 1;
                    if (!f.fireball_burst) {
                        f.effect_pool_2.AddAt(Numbered("g_hero_prometheus_fire_fireball_%1%_expl", f.hero_rank),
                                              "g_hero_prometheus_fire_fireball_expl", f.fireball_x, f.fireball_y);
                        f.fireball_burst = 1;
                        if (f.hero_rank >= 1 && f.hero_rank <= 3)
                            Sound(Numbered("g_hero_prometheus_fire_expl_%1%", f.hero_rank));
                    }
                }
            }
            if (e.strike_state == 1) {
                ++busy;
                e.strike_clock += frameMs;
                if (e.strike_clock >= e.strike_delay_2) {
                    e.strike_clock = 0;
                    e.strike_state = 0;
                    e.hero_struck = 0;
                    StruckCellHit(x, y);
                    // A locked survivor stays aimed and busy: it is struck again.
                    if (!StillAimed(c, e)) --busy;
                }
            }
        });
        if (busy > 0) return;
        f.power_phase = 2;
        // turn_phase 0 means a struck bomb started a removal pass.
        if (f.turn_phase == 0) {
            // A struck bomb started a removal pass, which refills.
            AimCleanUp();
            f.power_phase = 0;
            f.hero_power_active = 0;
            f.blinks_off = 0;
            // This path skips EndWait and SpawnElements and ends the power at once.
            return;
        }
        AimCleanUp();
    }
    EndWait(f, frameMs);
}

void RestPass() {
    // Falling, black and door elements are left as they are.
    ForEachCell([](int, int, _G_FIELD_CELL& c, _G_FIELD_ELEMENT& e) {
        if (c.exists && c.occupied && e.present && !e.falling && !e.is_black && e.door_type == 0) RestElement(c, e);
    });
}

void UpdateAthena(FieldState& f, int frameMs) {
    // State 0 waits delay 1 and then starts the shake effect; state 1 waits delay 2 and then
    // launches a flight; state 2 waits for the landing and hits the cell.
    if (f.power_phase == 0) {
        int busy = 0;
        ForEachCell([&](int x, int y, _G_FIELD_CELL& c, _G_FIELD_ELEMENT& e) {
            if (!c.exists || !c.occupied || !e.hero_struck) return;
            if (e.strike_state == 0) {
                ++busy;
                e.strike_clock += frameMs;
                if (e.strike_clock >= e.strike_delay_1) {
                    e.strike_clock = 0;
                    e.strike_state = 1;
                    StartFxWithFeather(e, "Droj_ot_Geroya");
                }
            }
            if (e.strike_state == 1) {
                ++busy;
                e.strike_clock += frameMs;
                if (e.strike_clock >= e.strike_delay_2) {
                    e.strike_state = 2;
                    const int d = HeroValue("athena", "fire_dpos", 2);
                    const int startX = c.px - static_cast<int>(std::tan(0.349066) * (c.py - d));
                    f.strike_flights[CellIndex(x, y)] = InterfacePool().AddFromTo(
                        "g_hero_athena_fire", "g_hero_athena_fire", static_cast<float>(startX), static_cast<float>(d),
                        static_cast<float>(c.px), static_cast<float>(c.py));
                    Sound("g_hero_athena_fire_fly");
                }
            }
            if (e.strike_state == 2) {
                ++busy;
                if (Landed(InterfacePool(), f.strike_flights[CellIndex(x, y)])) {
                    ExplosionAt(c, "g_hero_athena_fire_expl", "");
                    e.strike_clock = 0;
                    e.strike_state = 0;
                    e.hero_struck = 0;
                    Sound("g_hero_athena_fire_expl");
                    StruckCellHit(x, y);
                    --busy;
                }
            }
        });
        if (busy > 0) return;
        f.power_phase = 1;
    }
    // Fires on exactly the frame EndWait finishes, so the elements rest once before the power
    // ends.
    if (f.power_clock + frameMs >= f.power_end_wait) RestPass();
    EndWait(f, frameMs);
}

void UpdatePoseidon(FieldState& f, int frameMs) {
    // Only stones that are still present and struck take part; each is thrown at after delay 1 and
    // broken when its flight lands.
    if (f.power_phase == 0) {
        int busy = 0;
        ForEachCell([&](int x, int y, _G_FIELD_CELL& c, _G_FIELD_ELEMENT& e) {
            if (!c.exists || !c.occupied || !e.hero_struck || e.kind != EL_STONE) return;
            if (e.strike_state == 0) {
                ++busy;
                WaitThenThrow(frameMs, x, y, e, "g_hero_poseidon_fire_blob", "g_hero_poseidon_fire_fly");
            }
            if (e.strike_state == 1) {
                ++busy;
                if (Landed(InterfacePool(), f.strike_flights[CellIndex(x, y)])) {
                    ExplosionAt(c, "g_hero_poseidon_fire_expl", "");
                    e.strike_clock = 0;
                    e.strike_state = 0;
                    e.hero_struck = 0;
                    Sound("g_hero_poseidon_fire_expl");
                    // The stone is broken, the column above shakes, the cell empties and task 9
                    // advances.
                    BreakStone(x, y);
                    ShakeWalk(x, y);
                    e.present = 0;
                    c.occupied = 0;
                    _G_INT_TASK::AddProgress(9, 1, 0);
                    --busy;
                }
            }
        });
        if (busy > 0) return;
        f.power_phase = 1;
    }
    EndWait(f, frameMs);
}

void UpdateCyclop(FieldState& f, int frameMs) {
    if (f.power_phase == 0) {
        int busy = 0;
        ForEachCell([&](int x, int y, _G_FIELD_CELL& c, _G_FIELD_ELEMENT& e) {
            // Pass 0 handles a monolith strike and pass 1 a lock strike. occupied is not required,
            // because a monolith cell holds no element. A monolith hit clears hero_struck, so the
            // lock pass of the same cell does not fire on that visit.
            for (int pass = 0; pass < 2; ++pass) {
                const bool monolithStrike = pass == 0;
                const bool qualifies = c.exists && e.hero_struck &&
                                       (monolithStrike ? (c.monolith >= 0 && !c.megamonolith) : c.lock > 0);
                if (!qualifies) continue;
                if (e.strike_state == 0) {
                    ++busy;
                    WaitThenThrow(frameMs, x, y, e, "g_hero_cyclop_fire_fly", "g_hero_cyclop_fire");
                }
                if (e.strike_state != 1) continue;
                ++busy;
                if (!Landed(InterfacePool(), f.strike_flights[CellIndex(x, y)])) continue;
                ExplosionAt(c, "g_hero_cyclop_fire_expl", "g_hero_cyclop_fire_expl");
                e.strike_clock = 0;
                e.strike_state = 0;
                e.hero_struck = 0;
                if (monolithStrike) {
                    BreakMonolith(x, y);
                    // One monolith level goes and the node is rebuilt for the new level. At 0 this
                    // gives -1: the monolith is gone, and RollPrize may place a prize in the cell.
                    --c.monolith;
                    f.monolith_recount = 1;
                    CreateMonolithNode(x, y);
                    e.present = 0;
                    c.occupied = 0;
                    if (c.monolith <= -1) {
                        c.monolith = -1;
                        RollPrize(x, y);
                    }
                } else {
                    // A lock strike shakes the whole column above, past blockers, then takes one
                    // lock level.
                    OpenShakeWalk(x, y);
                    BreakLockLevel(x, y);
                }
                --busy;
            }
        });
        if (busy > 0) return;
        f.power_phase = 1;
    }
    EndWait(f, frameMs);
}

void UpdateHeracles(FieldState& f, int frameMs) {
    // Phase 0 is the aiming, as for Prometheus. Each aimed chip is thrown at after delay 1 and hit
    // on landing.
    if (f.power_phase == 0) return;
    if (f.power_phase == 1) {
        int busy = 0;
        ForEachCell([&](int x, int y, _G_FIELD_CELL& c, _G_FIELD_ELEMENT& e) {
            if (!c.exists || !c.occupied || !e.hero_aimed || !IsChipKind(e.kind)) return;
            if (e.strike_state == 0) {
                ++busy;
                WaitThenThrow(frameMs, x, y, e, "g_hero_heracles_fire_fly", "g_hero_heracles_fire");
            }
            if (e.strike_state == 1) {
                ++busy;
                if (Landed(InterfacePool(), f.strike_flights[CellIndex(x, y)])) {
                    ExplosionAt(c, "g_hero_heracles_fire_expl", "g_hero_heracles_fire_expl");
                    Sound("g_hero_heracles_expl");
                    e.strike_clock = 0;
                    e.strike_state = 0;
                    e.hero_struck = 0;
                    HeraclesHit(x, y);
                    if (!StillAimed(c, e)) --busy;
                }
            }
        });
        if (busy > 0) return;
        f.power_phase = 2;
        AimCleanUp();
    }
    EndWait(f, frameMs);
}

void UpdateAphrodite(FieldState& f, int frameMs) {
    if (f.power_phase == 0) {
        // Waits coin_delay once, then throws fire_num coins for the rank. Zeroing the count moves
        // the power to its end wait.
        if (f.power_count != 0) {
            f.power_clock += frameMs;
            if (f.power_clock >= f.coin_delay) {
                f.power_clock = 0;
                LaunchCoins(static_cast<float>(f.coin_x), static_cast<float>(f.coin_y),
                            HeroValue("aphrodite", "fire_num", f.hero_rank));
                f.power_count = 0;
            }
        }
        if (f.power_count != 0) return;
        f.power_phase = 1;
    }
    EndWait(f, frameMs);
}

}  // namespace

// The hooks to the hero panel are kept in one static record. The reference can be written, so the
// hooks can be replaced; ResetHeroPanel puts the _G_INT_HERO functions back.
HeroPanelCalls& HeroPanel() {
    static HeroPanelCalls calls{_G_INT_HERO::CollectChip, _G_INT_HERO::FireActiveHero, _G_INT_HERO::GetBusySlotPos,
                                _G_INT_HERO::NotifyBusySlot};
    return calls;
}

void ResetHeroPanel() {
    HeroPanel() = HeroPanelCalls{_G_INT_HERO::CollectChip, _G_INT_HERO::FireActiveHero,
                                 _G_INT_HERO::GetBusySlotPos, _G_INT_HERO::NotifyBusySlot};
}

_NODE_POOL_1000& InterfacePool() {
    // Layer 100: above the field and its panels.
    static _NODE_POOL_1000& pool = [] () -> _NODE_POOL_1000& {
        // Built once, on the first call, with its layer set by Reset.
        static _NODE_POOL_1000 made;
        made.Reset(100);
        return made;
    }();
    return pool;
}

void FireHero(const std::string& hero, int, int rank) {
    FieldState& f = State();
    // The rank and the panel's busy-slot position are read before the power is set up, because
    // FireAphrodite throws its coins from that slot.
    f.hero_rank = rank;
    const std::pair<float, float> slot = HeroPanel().getBusySlotPos();
    f.hero_slot_x = slot.first;
    f.hero_slot_y = slot.second;
    StopChipBlinks();
    if (f.hint_shown) EndHint();
    f.is_idle = 0;
    int power = POWER_NONE;
    // Finds the power by comparing the name with each power's g_heroes key.
    for (int p : {POWER_ZEUS, POWER_PROMETHEUS, POWER_ATHENA, POWER_POSEIDON, POWER_CYCLOP, POWER_HERACLES,
                  POWER_APHRODITE})
        if (hero == HeroName(p)) power = p;
    if (power == POWER_NONE) {
        // No power starts: the blinks must not stay off until the next one.
        f.blinks_off = 0;
        P_LOG(p_engine::LOG_ERROR, kSource, boost::format("No hero power is called \"%1%\"") % hero);
        return;
    }
    StartPower(f, power, hero);
    // Clears every stored flight id, so no cell polls a flight of an earlier power.
    for (int& id : f.strike_flights) id = -1;
    switch (power) {
        case POWER_ZEUS: FireZeus(f, hero); break;
        case POWER_PROMETHEUS:
            // The count matches AimPrometheus: 4 is the centre plus three neighbours, 7 the centre
            // plus all six. A rank outside 1 to 3 gives 0, and then only the centre is aimed.
            f.power_count = rank == 1 ? 1 : rank == 2 ? 4 : rank == 3 ? 7 : 0;
            f.power_delay_min = HeroValue(hero, "fire_time");
            // The delays drawn on release come from fire_time and the value above it, so the aimed
            // cells strike at nearly the same time.
            f.power_delay_max = f.power_delay_min + 1;
            f.power_pause = HeroValue(hero, "fire_pause");
            break;
        case POWER_HERACLES:
            f.aim_shown = 1;
            // For Heracles, power_count is how many chips AimHeracles may mark, the clicked chip
            // included.
            f.power_count = HeroValue(hero, "fire_num", rank);
            f.power_delay_min = HeroValue(hero, "fire_timeout", 1);
            f.power_delay_max = HeroValue(hero, "fire_timeout", 2);
            f.power_pause = HeroValue(hero, "fire_pause");
            break;
        case POWER_ATHENA: FireAthena(f, hero); break;
        case POWER_POSEIDON: FireStones(f, hero); break;
        case POWER_CYCLOP: FireCyclop(f, hero); break;
        case POWER_APHRODITE: FireAphrodite(f, hero); break;
        default: break;
    }
}

void StrikeNeighbour(int i) {
    // Reads neighbour_lists[NB_ALL] from the last GetNeighbours call; AthenaAttempt makes that
    // call just before. Only an existing, occupied, plain, uncoated and unstruck neighbour is
    // armed.
    FieldState& f = State();
    if (i < 0 || i >= kDirections) return;
    const CellXY n = f.neighbour_lists[NB_ALL][i];
    if (n.IsNone()) return;
    _G_FIELD_CELL& c = f.board.Cell(n.x, n.y);
    _G_FIELD_ELEMENT& e = f.board.Element(n.x, n.y);
    if (e.hero_struck || !c.exists || !c.occupied || !PlainUncoated(e)) return;
    SetStrike(e, RandomInt(f.power_delay_min, f.power_delay_max), f.athena_pause);
    f.neighbour_strike_missed = 0;
}

bool HasStone() {
    // The hero panel uses this to refuse Poseidon when no occupied cell holds a stone.
    const FieldBoard& b = State().board;
    for (int i = 0; i < kCellCount; ++i)
        if (b.cells[i].exists && b.cells[i].occupied && b.elements[i].kind == EL_STONE) return true;
    return false;
}

bool HasMonolithOrLock() {
    // Matches FireCyclop's picks: any monolith or lock outside a megamonolith.
    const FieldBoard& b = State().board;
    for (int i = 0; i < kCellCount; ++i) {
        const _G_FIELD_CELL& c = b.cells[i];
        if (c.exists && (c.monolith >= 0 || c.lock > 0) && !c.megamonolith) return true;
    }
    return false;
}

void AimHeracles(int x, int y) {
    FieldState& f = State();
    FieldBoard& b = f.board;
    // Rings spread outward: aim_ring holds each cell's distance from the clicked cell. Round d
    // labels the unlabelled neighbours of ring d as d + 1, and marks those that hold the clicked
    // kind, are unlocked, carry no monolith and are not black.
    ClearEarlierAim();
    b.Cell(x, y).aim_ring = 0;
    MarkCell(x, y);
    int count = 1;
    const int kind = b.Element(x, y).kind;
    for (int d = 0;; ++d) {
        for (int yy = 0; yy < kRows; ++yy)
            for (int xx = 0; xx < kColumns; ++xx) {
                if (b.Cell(xx, yy).aim_ring != d) continue;
                GetNeighbours(xx, yy, 0, NB_ALL);
                const CellXY ring[kDirections] = {f.neighbour_lists[NB_ALL][0], f.neighbour_lists[NB_ALL][1],
                                                  f.neighbour_lists[NB_ALL][2], f.neighbour_lists[NB_ALL][3],
                                                  f.neighbour_lists[NB_ALL][4], f.neighbour_lists[NB_ALL][5]};
                for (const CellXY& n : ring) {
                    if (n.IsNone()) continue;
                    _G_FIELD_CELL& c = b.Cell(n.x, n.y);
                    if (c.aim_ring != -1) continue;
                    // Every neighbour gets a ring, whether it matches or not, so the spread goes
                    // on through other cells and the marked chips need not touch each other.
                    c.aim_ring = d + 1;
                    const _G_FIELD_ELEMENT& e = b.Element(n.x, n.y);
                    if (!c.occupied || !e.present || !c.exists || e.kind != kind || c.lock != 0 || HasMonolith(c) ||
                        e.is_black)
                        continue;
                    MarkCell(n.x, n.y);
                    // Marking stops as soon as power_count chips are aimed. With power_count 3,
                    // the clicked chip and the two nearest matching chips are marked.
                    if (++count >= f.power_count) return;
                }
            }
        bool left = false;
        // The rounds end once every existing cell has a ring.
        for (const _G_FIELD_CELL& c : b.cells) left = left || (c.exists && c.aim_ring == -1);
        if (!left) return;
    }
}

void AimPrometheus(int x, int y) {
    FieldState& f = State();
    FieldBoard& b = f.board;
    ClearEarlierAim();
    b.Cell(x, y).aim_ring = 0;
    MarkCell(x, y);
    static const int kLower[] = {DIR_U, DIR_D_R, DIR_D_L};
    static const int kUpper[] = {DIR_D, DIR_U_R, DIR_U_L};
    static const int kAll[] = {DIR_U, DIR_U_R, DIR_D_R, DIR_D, DIR_D_L, DIR_U_L};
    const int* dirs = nullptr;
    int n = 0;
    // When the pointer is in the lower half of the cell, the directions up, down-right and
    // down-left are marked; in the upper half, down, up-right and up-left.
    if (f.power_count == 4) {
        dirs = f.aim_lower_half ? kLower : kUpper;
        n = 3;
    } else if (f.power_count == 7) {
        dirs = kAll;
        n = 6;
    }
    GetNeighbours(x, y, 0, NB_ALL);
    for (int i = 0; i < n; ++i) {
        const CellXY p = f.neighbour_lists[NB_ALL][dirs[i]];
        if (p.IsNone()) continue;
        const _G_FIELD_CELL& c = b.Cell(p.x, p.y);
        const _G_FIELD_ELEMENT& e = b.Element(p.x, p.y);
        // Each neighbour is marked only if it is occupied, present, an existing cell, not black, a
        // Prometheus target and free of monoliths.
        if (c.occupied && e.present && !e.is_black && c.exists && IsPrometheusTarget(e.kind) && !HasMonolith(c))
            MarkCell(p.x, p.y);
    }
}

void CancelHeroTargeting() {
    FieldState& f = State();
    ClearAimFully();
    // Clears the whole aim and ends the power, which is still in phase 0 waiting for an aim.
    f.aim_shown = 0;
    f.hero_power_active = 0;
    // Firing turned the blinks off; a cancelled aim never reaches the end
    // that turns them back on.
    f.blinks_off = 0;
}

bool HeroTargetingWaits() {
    // True while Heracles or Prometheus waits for its aim: the power has been fired but no release
    // has armed any cell yet.
    const FieldState& f = State();
    return f.hero_power_active && f.power_phase == 0 &&
           (f.hero_power == POWER_HERACLES || f.hero_power == POWER_PROMETHEUS);
}

void HeroTargetInput(const PointerInput& in) {
    FieldState& f = State();
    FieldBoard& b = f.board;
    bool noTarget = true;
    if (in.down) {
        // A press only resets chain_changed. Moves aim at the cell under the pointer, and only
        // while the field is neither appearing nor disappearing and turn_phase is above 0.
        f.chain_changed = 0;
    } else if (!f.is_appearing && !f.is_disappearing && f.turn_phase > 0) {
        const CellXY under = PickableCellAt(in.x, in.y);
        if (!under.IsNone()) {
            noTarget = false;
            const _G_FIELD_CELL& c = b.Cell(under.x, under.y);
            const _G_FIELD_ELEMENT& e = b.Element(under.x, under.y);
            if (f.hero_power == POWER_HERACLES) {
                // aim_ring 0 marks the current centre, so hovering the same chip does not re-aim.
                if (c.aim_ring != 0 && IsChipKind(e.kind) && c.lock == 0 && !HasMonolith(c)) {
                    AimHeracles(under.x, under.y);
                    f.aim_shown = 1;
                }
                // A cell that Heracles cannot aim at takes the aim back.
                if (!(IsChipKind(e.kind) && !HasMonolith(c) && c.lock == 0 && !c.megamonolith)) ClearAimHeraclesWay();
            } else {
                // Crossing the centre line of the cell clears the aim. That resets aim_ring, so
                // the test below passes and the other half is aimed.
                const bool below = in.y > c.py;
                if ((f.aim_lower_half && !below) || (!f.aim_lower_half && below) || !IsPrometheusTarget(e.kind) ||
                    HasMonolith(c) || c.megamonolith)
                    ClearAimFully();
                if (c.aim_ring != 0 && IsPrometheusTarget(e.kind) && !HasMonolith(c)) {
                    f.aim_lower_half = below ? 1 : 0;
                    AimPrometheus(under.x, under.y);
                    f.aim_shown = 1;
                }
            }
        }
    }
    // A press, or a pointer over no pickable cell, clears every aim.
    if (in.down || noTarget) ClearAimFully();
    if (!in.released) return;
    bool any = false;
    // On release, each aimed cell is armed with its own delay 1 and with delay 2 taken from
    // power_pause, and the power moves to phase 1.
    ForEachCell([&](int, int, _G_FIELD_CELL& c, _G_FIELD_ELEMENT& e) {
        if (!c.exists || !c.occupied || !e.hero_aimed) return;
        e.strike_clock = 0;
        e.strike_delay_1 = RandomInt(f.power_delay_min, f.power_delay_max);
        e.strike_delay_2 = f.power_pause;
        e.strike_state = 0;
        f.power_phase = 1;
        f.aim_shown = 0;
        any = true;
    });
    // A release over no aimed cell leaves the power waiting in phase 0, without firing the panel.
    if (!any) return;
    HeroPanel().fireActiveHero();
    if (f.hero_power != POWER_PROMETHEUS) return;
    // The fireball targets the centre of the cell whose hex holds the release point. If no hex
    // holds it, the last position is kept.
    ForEachCell([&](int, int, _G_FIELD_CELL& c, _G_FIELD_ELEMENT&) {
        if (HexHolds(c.px, c.py, in.x, in.y)) {
            f.fireball_x = static_cast<float>(c.px);
            f.fireball_y = static_cast<float>(c.py);
        }
    });
    HeroPanel().notifyBusySlot(f.fireball_x, f.fireball_y);
    const float startX = f.fireball_x + static_cast<float>(HeroValue("prometheus", "fire_dpos", 1));
    const float startY = static_cast<float>(HeroValue("prometheus", "fire_dpos", 2));
    // The fireball flies from above, offset by fire_dpos. UpdatePrometheus waits until it is gone
    // from InterfacePool.
    f.fireball_id = InterfacePool().AddFromTo(Numbered("g_hero_prometheus_fire_fireball_%1%", f.hero_rank),
                                              "g_hero_prometheus_fire_fireball", startX, startY, f.fireball_x,
                                              f.fireball_y);
    if (f.hero_rank >= 1 && f.hero_rank <= 3) Sound(Numbered("g_hero_prometheus_fire_fly_%1%", f.hero_rank));
    // Cleared, so that the first aimed cell to see the fireball gone makes the explosion.
    f.fireball_burst = 0;
}

void DebugHeroChords() {
    FieldState& f = State();
    // Without the hero panel's slot the right button cancels a chord's aim.
    static bool chordAims = false;
    // The chord's aim is forgotten once no aim waits any more, whether it was fired or cancelled
    // elsewhere.
    if (chordAims && !HeroTargetingWaits()) chordAims = false;
    if (chordAims && _KEY_MOUSE_RIGHT.IsReleased()) {
        CancelHeroTargeting();
        chordAims = false;
    }
    // Chords fire only when the field is at rest (turn_phase 3), shown, and running no power.
    if (f.hero_power_active || f.turn_phase != 3 || !f.is_shown) return;
    for (int h = 0; h < kDebugHeroes; ++h)
        for (int r = 0; r < kDebugHeroRanks; ++r) {
            if (!_KEY_DEBUG_HERO[h][r].Fired()) continue;
            const std::string hero = kDebugHeroNames[h];
            // The same refusals as the hero panel's. A refused chord ends this frame's scan.
            if ((hero == "poseidon" && !HasStone()) || (hero == "cyclop" && !HasMonolithOrLock())) return;
            FireHero(hero, 0, r + 1);
            // Remembers whether the power now waits for an aim, so a later right-button release
            // can cancel it.
            chordAims = HeroTargetingWaits();
            return;
        }
}

void UpdateHeroFire(int frameMs) {
    FieldState& f = State();
    // A running power keeps the field from counting as idle on every frame.
    f.is_idle = 0;
    switch (f.hero_power) {
        case POWER_ZEUS: UpdateZeus(f, frameMs); break;
        case POWER_PROMETHEUS: UpdatePrometheus(f, frameMs); break;
        case POWER_ATHENA: UpdateAthena(f, frameMs); break;
        case POWER_POSEIDON: UpdatePoseidon(f, frameMs); break;
        case POWER_CYCLOP: UpdateCyclop(f, frameMs); break;
        case POWER_HERACLES: UpdateHeracles(f, frameMs); break;
        case POWER_APHRODITE: UpdateAphrodite(f, frameMs); break;
        default:
            // Nothing runs a power that is not known: let the field go on.
            f.hero_power_active = 0;
            f.blinks_off = 0;
            break;
    }
}

}  // namespace _G_GAMEFIELD
}  // namespace game
