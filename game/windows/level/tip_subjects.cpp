/*
 * Builds a level's tip facts from four per-level config tables and a scan of its board and refill
 * schedule, and keeps the facts of the level in play in one file-scoped copy. One switch per table
 * then decides whether a board tip or summary hint has its subject on the level. Named cases test
 * a mode, task, hero or board flag; the rest pass for any tip in range. DrawHint picks a summary
 * hint at random from the ones that pass.
 */
#include "game/windows/level/tip_subjects.h"

#include "engine/p_lua.h"
#include "game/field/g_element_kind.h"
#include "game/shell/lua_text.h"

namespace game {
namespace {

using p_engine::Lua::StackValue;

// The refills may bring something of the slot: some phase has weight.
bool SpawnsSlot(const _G_SPAWN_SCHEDULE& s, int slot) {
    // A slot capped at zero on the field never spawns, whatever its weights. Otherwise only the
    // first schedule_count phases, at most kPhases, are checked.
    if (s.schedule_max_on_field[slot] <= 0) return false;
    for (int phase = 0; phase < s.schedule_count[slot] && phase < _G_SPAWN_SCHEDULE::kPhases; ++phase)
        if (s.schedule_weight[slot][phase] > 0) return true;
    return false;
}

bool Spawns(const _G_SPAWN_SCHEDULE& s, int kind) {
    // A kind with no ElementKindInfo, or with a negative schedule slot, counts as never spawned.
    const ElementKindInfo* info = FindElementKind(kind);
    return info && info->scheduleSlot >= 0 && SpawnsSlot(s, info->scheduleSlot);
}

bool HasTask(const LevelTipFacts& f, int type) {
    for (const LevelTipFacts::Task& t : f.tasks)
        if (t.type == type) return true;
    return false;
}

bool HasHero(const LevelTipFacts& f, const char* hero) {
    for (const std::string& h : f.heroes)
        if (h == hero) return true;
    return false;
}

int RequiredTasks(const LevelTipFacts& f) {
    int n = 0;
    // Optional tasks are not counted; tip 16 holds only when exactly two tasks are required.
    for (const LevelTipFacts::Task& t : f.tasks) n += t.optional ? 0 : 1;
    return n;
}

StackValue Row(p_engine::Lua::State& config, const char* table, const std::string& levelId) {
    StackValue t = config.GetGlobal(table);
    // When the global is not a table, it is returned as it is, so the caller's IsTable check fails
    // and its default applies.
    return t.IsTable() ? t.GetField(levelId) : t;
}

LevelTipFacts g_inPlay;

}  // namespace

void SetLevelTipFacts(const LevelTipFacts& facts) { g_inPlay = facts; }
const LevelTipFacts& LevelTipFactsInPlay() { return g_inPlay; }

LevelTipFacts ReadLevelTipFacts(const FieldBoard& board, p_engine::Lua::State& config, const std::string& levelId) {
    LevelTipFacts f;
    const StackValue mode = Row(config, "levels_mode", levelId);
    f.mode = mode.IsTable() ? LuaToText(mode.GetField("name")) : "";
    const StackValue tasks = Row(config, "levels_task", levelId);
    // Tasks are read from index 1 to the list's length. An entry that is not a table is skipped
    // rather than stored as a zero task.
    for (int i = 1; tasks.IsTable() && i <= tasks.Length(); ++i) {
        const StackValue t = tasks.GetIndex(i);
        if (!t.IsTable()) continue;
        f.tasks.push_back({LuaToInt(t.GetField("type")), LuaToInt(t.GetField("param")), LuaToBool(t.GetField("optional"))});
    }
    const StackValue heroes = Row(config, "levels_hero", levelId);
    // Fields hero_1 to hero_3 fill slots 0 to 2; without a row all three stay empty.
    for (int i = 0; i < 3 && heroes.IsTable(); ++i) f.heroes[i] = LuaToText(heroes.GetField("hero_" + std::to_string(i + 1)));
    const StackValue back = Row(config, "levels_back", levelId);
    f.backgroundScenario = back.IsTable() ? LuaToInt(back.GetField("scenario")) : 0;

    for (int i = 0; i < kCellCount; ++i) {
        const _G_FIELD_CELL& c = board.cells[i];
        // Cell flags (tiles, locks, monoliths) are taken from every existing cell; the element
        // flags below come only from occupied ones.
        if (!c.exists) continue;
        const _G_FIELD_ELEMENT& e = board.elements[i];
        f.tiles |= c.tile_layers > 0;
        f.locks |= c.lock > 0;
        // A megamonolith cell sets megamonolith but not monoliths. monolithGem takes any monolith
        // cell that holds gems, mega or not.
        f.monoliths |= c.monolith >= 0 && !c.megamonolith;
        f.monolithGem |= c.monolith >= 0 && c.gems > 0;
        f.megamonolith |= c.megamonolith != 0;
        if (!c.occupied) continue;
        f.stones |= e.kind == EL_STONE;
        f.feathers |= e.has_feather != 0;
        f.triggers |= e.kind == EL_TRIGGER;
        f.doors |= e.kind == EL_DOOR;
        f.keys |= e.kind == EL_KEY;
        f.blackChips |= e.is_black != 0;
        f.timeBonus |= e.kind == EL_TIME;
        f.bombs |= e.kind == EL_BOMB || e.kind == EL_MEGABOMB;
        f.coins |= e.kind == EL_COIN || e.kind == EL_COIN_BUNDLE;
        f.chests |= e.kind == EL_CHEST;
    }
    // Refills add what the board lacks at the start, so a level whose stones only arrive by
    // spawning still gets the stone tips.
    const _G_SPAWN_SCHEDULE& s = board.schedule;
    f.stones |= Spawns(s, EL_STONE);
    f.timeBonus |= Spawns(s, EL_TIME);
    f.bombs |= Spawns(s, EL_BOMB) || Spawns(s, EL_MEGABOMB);
    f.coins |= Spawns(s, EL_COIN) || Spawns(s, EL_COIN_BUNDLE);
    f.chests |= Spawns(s, EL_CHEST);
    // Black chips and feathers are checked by their schedule slot directly rather than through an
    // element kind.
    f.blackChips |= SpawnsSlot(s, kSlotBlackChip);
    f.feathers |= SpawnsSlot(s, kSlotFeather);
    return f;
}

bool TipSubjectOnLevel(int tip, const LevelTipFacts& f) {
    const bool required2 = RequiredTasks(f) == 2;
    // Tasks keep their table order, so this is the level's first task, or null when it has none.
    const LevelTipFacts::Task* first = f.tasks.empty() ? nullptr : &f.tasks.front();
    switch (tip) {
        case 1: return first && first->type == 8 && first->param == 0;  // "red chips fill the first bar"
        case 2: return HasHero(f, "zeus");
        case 3: return f.mode != "med";
        case 4: return first && first->type == 1 && f.tiles;
        case 8: return f.mode == "med";
        case 9: return f.tiles && HasTask(f, 1);  // its text asks for the tiles a task wants
        case 12: return f.monoliths;
        case 13: case 14: return f.mode == "bonus";
        case 16: return required2;
        case 17: return f.locks;
        case 18: case 19: case 35: case 36: case 37: return f.triggers;
        case 20: case 21: return f.mode == "puzzle";
        case 23: return f.monolithGem;
        case 24: return f.backgroundScenario > 0;  // something to look at
        case 25: return f.stones;
        case 27: return f.timeBonus;
        case 29: return f.bombs;
        case 31: return f.megamonolith;
        case 32: return f.blackChips;
        case 33: return f.doors;
        case 34: return f.keys;
        case 38: return f.feathers;
        case 39: return HasTask(f, 6);
        case 40: return HasTask(f, 3);
        case 42: return HasTask(f, 7);
        // Calling case 1 here keeps tip 43 off levels where tip 1 already covers a first task of
        // type 8 with param 0.
        case 43: return HasTask(f, 8) && !TipSubjectOnLevel(1, f);  // tip 1 explains the first bar
        case 44: return HasTask(f, 9);
        case 45: return HasTask(f, 10);
        case 50: return HasHero(f, "prometheus");
        case 52: return HasHero(f, "athena");
        case 54: return HasHero(f, "poseidon");
        case 56: return HasHero(f, "cyclop");
        case 58: return HasHero(f, "cyclop") && f.locks;
        case 59: return HasHero(f, "heracles");
        case 61: return HasHero(f, "odysseus");
        case 63: return HasHero(f, "aphrodite");
        // Tips 0 to 64 without a case of their own hold on every level; anything outside that
        // range never does.
        default: return tip >= 0 && tip <= 64;
    }
}

bool HintSubjectOnLevel(int hint, const LevelTipFacts& f) {
    const bool clock = f.mode == "normal" || f.mode == "med";
    switch (hint) {
        case 2: case 12: return clock;  // kept time and rank
        case 3: return f.tiles;
        case 4: return !f.heroes[0].empty() || !f.heroes[1].empty() || !f.heroes[2].empty();
        case 5: return f.bombs;
        case 6: return f.coins;
        case 9: return f.stones;
        case 10: return f.mode == "puzzle";
        case 11: return f.chests;
        default: return hint >= 1 && hint <= 12;
    }
}

int DrawHint(int first, int end, const LevelTipFacts& f, const std::function<int(int lo, int hi)>& random) {
    std::vector<int> hints;
    for (int h = first; h < end; ++h)
        if (HintSubjectOnLevel(h, f)) hints.push_back(h);
    // For example, a range [3, 6) on a level without tiles, bombs or heroes finds nothing, so the
    // draw falls back to every hint 1 to 12 that holds.
    if (hints.empty())
        for (int h = 1; h <= 12; ++h)
            if (HintSubjectOnLevel(h, f)) hints.push_back(h);
    // random(0, size) yields an index from 0 to size - 1 into the gathered hints.
    return hints[random(0, static_cast<int>(hints.size()))];
}

}  // namespace game
