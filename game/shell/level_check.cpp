/*
 * Checks levels' content from several sides. CheckLevelRows looks at a level's rows in the
 * per-level tables of the game configuration. CheckLevelBoard loads the level file into a
 * FieldBoard and weighs each task against what the board and its refills can supply.
 * CheckLevelLooks checks backgrounds, music and medal nodes against the folder and the engine's
 * tables. OrphanLevelFiles and CheckOutlineVariety look across all levels. Each check returns
 * ContentFault entries and turns a Lua error into one more fault instead of throwing; board loads
 * run under ErrorCapture, so the loader's error lines become faults too.
 */
#include "game/shell/level_check.h"

#include <algorithm>
#include <boost/format.hpp>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "engine/p_log.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_level_loader.h"
#include "game/level/g_back.h"
#include "game/level/g_int_task.h"
#include "game/shell/hero_ids.h"
#include "game/shell/lua_text.h"
#include "game/shell/medal_check.h"
#include "game/shell/profile.h"

namespace game {

using p_engine::Lua::StackValue;

namespace {

// Task types as the task panel numbers them.
constexpr int kTaskMedal = 0, kTaskTile = 1, kTaskGem = 2, kTaskMonolith = 3, kTaskChest = 5, kTaskFeather = 6,
              kTaskCoin = 7, kTaskChip = 8, kTaskStone = 9, kTaskHero = 10, kTaskBomb = 11, kTaskCombo = 12,
              kTaskScore = 13, kTaskGold = 14;
// Indexes into the spawn schedule's per-slot arrays.
constexpr int kSlotCoin = 13, kSlotCoinBundle = 14, kSlotChest = 18, kSlotCombo = 19;
constexpr int kMaxMedalPart = 20;  // the medal's placed parts
constexpr int kTriggerReplaces = 3;  // a trigger's effect that puts its element into its cells
constexpr int kHeroSlots = 3;
constexpr int kPlayableHeroes = 8;
// The per-level tables are all reached through the game configuration.
constexpr const char* kConfigFile = "p_game.lua";

// Error lines the loader writes while a capture lives.
std::vector<std::string>* g_captured = nullptr;

// On destruction it restores the observer it found. While it lives, lines below LOG_ERROR are
// dropped and none reach the previous observer.
class ErrorCapture {
public:
    explicit ErrorCapture(std::vector<std::string>* lines) : previous_(p_engine::GetLogObserver()) {
        g_captured = lines;
        p_engine::SetLogObserver([](int level, const std::string& line) {
            if (level >= p_engine::LOG_ERROR && g_captured) g_captured->push_back(line);
        });
    }
    ~ErrorCapture() {
        g_captured = nullptr;
        p_engine::SetLogObserver(previous_);
    }

private:
    p_engine::LogObserver previous_;
};

// Returns the global itself when it is not a table, so callers' IsTable or IsNil tests see no row.
StackValue Row(p_engine::Lua::State& config, const std::string& table, const std::string& id) {
    const StackValue t = config.GetGlobal(table);
    return t.IsTable() ? t.GetField(id) : t;
}

std::string Text(const boost::format& f) { return f.str(); }

// The chapter of "level_<c>_..."; the shared extra levels belong to the
// last one.
int ChapterOf(const std::string& id) {
    // "level_3_x" gives 3. Any other id gives kPlayableHeroes - 1, including "level_12_x", since
    // its id[7] is not '_'.
    if (id.size() > 7 && id.rfind("level_", 0) == 0 && id[6] >= '0' && id[6] <= '9' && id[7] == '_') return id[6] - '0';
    return kPlayableHeroes - 1;
}

// `levels_mode` gives a level's mode; an id without a row has none.
std::string ModeOf(p_engine::Lua::State& config, const std::string& id) {
    const StackValue row = Row(config, "levels_mode", id);
    return row.IsTable() ? LuaToText(row.GetField("name")) : std::string();
}

// Used only in fault text; any type not listed reads as "elements".
const char* TaskNoun(int type) {
    switch (type) {
    case kTaskTile: return "tile layers";
    case kTaskGem: return "gems";
    case kTaskMonolith: return "monoliths";
    case kTaskChest: return "chests";
    case kTaskFeather: return "feathers";
    case kTaskCoin: return "coins";
    case kTaskCombo: return "combo elements";
    case kTaskStone: return "stones";
    case kTaskBomb: return "bombs";
    default: return "elements";
    }
}

// Whether the refills can put a slot's element on the field at all.
bool Spawns(const _G_SPAWN_SCHEDULE& s, int slot) {
    // A slot with no room on the field never spawns. A count of 0 is raised to 1, so phase 0's
    // weight still decides, and a count past kPhases reads kPhases phases.
    if (s.schedule_max_on_field[slot] <= 0) return false;
    const int phases = std::clamp(s.schedule_count[slot], 1, _G_SPAWN_SCHEDULE::kPhases);
    for (int p = 0; p < phases; ++p)
        if (s.schedule_weight[slot][p] > 0) return true;
    return false;
}

// Cells that triggers fill with elements of kinds first..last.
int BroughtByTriggers(const FieldBoard& board, int first, int last) {
    // Each matching trigger adds its cell count, not 1. Unlike Placed, this checks neither the
    // present flag nor whether the cell exists.
    int n = 0;
    for (const _G_FIELD_ELEMENT& e : board.elements)
        if (e.kind == EL_TRIGGER && e.trigger_effect == kTriggerReplaces && e.trigger_element >= first &&
            e.trigger_element <= last)
            n += e.trigger_cell_count;
    return n;
}

// Only positive layer counts add; BoardOutline reads a negative count as no cell.
int TileLayers(const FieldBoard& board) {
    int n = 0;
    for (const _G_FIELD_CELL& c : board.cells)
        if (c.tile_layers > 0) n += c.tile_layers;
    return n;
}

// Chips of a skin the level file places (black ones too).
int PlacedChips(const FieldBoard& board, int skin) {
    int n = 0;
    for (int i = 0; i < kCellCount; ++i) {
        const _G_FIELD_ELEMENT& e = board.elements[i];
        if (board.cells[i].exists && e.present && IsChipKind(e.kind) && e.skin == skin) ++n;
    }
    return n;
}

// Elements of kinds first..last the level file places.
int Placed(const FieldBoard& board, int first, int last) {
    int n = 0;
    for (int i = 0; i < kCellCount; ++i) {
        const _G_FIELD_ELEMENT& e = board.elements[i];
        if (board.cells[i].exists && e.present && e.kind >= first && e.kind <= last) ++n;
    }
    return n;
}

// E.g. chip_num 3 with skins 4, 7, 9 gives "{4, 7, 9}"; at most kMaxChipColours are listed.
std::string Skins(const FieldBoard& board) {
    std::string s;
    for (int k = 0; k < board.chip_num && k < kMaxChipColours; ++k)
        s += (s.empty() ? "" : ", ") + std::to_string(board.chip_skins[k]);
    return "{" + s + "}";
}

void CheckMedal(p_engine::Lua::State& config, const FieldBoard& board, const std::string& id, const std::string& file,
                std::vector<ContentFault>& faults) {
    const StackValue row = Row(config, "levels_med", id);
    if (!row.IsTable()) return;  // said by the rows check
    bool placed = false;
    // Scans every element, whatever its present flag, for a medallion.
    for (const _G_FIELD_ELEMENT& e : board.elements) placed = placed || e.kind == EL_MEDALLION;
    const StackValue pos = row.GetField("pos");
    if (pos.IsTable()) {
        // `pos` is {x, y}. When it is a table it decides alone, and a medallion on the board is
        // not consulted.
        const int x = LuaToInt(pos.GetIndex(1)), y = LuaToInt(pos.GetIndex(2));
        if (!InGrid(x, y) || !board.Cell(x, y).exists)
            faults.push_back({file, "levels_med." + id + ".pos",
                              Text(boost::format("(%1%, %2%) is no cell of the board; the medal part never falls") % x %
                                   y)});
    } else if (!placed) {
        faults.push_back({file, "levels_med." + id,
                          "a medal level without pos and without a medal part on its board: no medal to win"});
    }
    // Both ends are allowed: 0 and kMaxMedalPart pass.
    const int part = LuaToInt(row.GetField("num"));
    if (part < 0 || part > kMaxMedalPart)
        faults.push_back({file, "levels_med." + id + ".num",
                          Text(boost::format("part %1% is outside 0..%2%") % part % kMaxMedalPart)});
    // The level shows the medal task alone; anything else in its row is never seen.
    const StackValue tasks = Row(config, "levels_task", id);
    // Every entry that is not a medal task becomes a fault, including entries that are not tables.
    for (int i = 1; tasks.IsTable() && i <= tasks.Length(); ++i) {
        const StackValue t = tasks.GetIndex(i);
        if (!t.IsTable() || LuaToInt(t.GetField("type")) != kTaskMedal)
            faults.push_back({file, Text(boost::format("levels_task.%1%[%2%]") % id % i),
                              "a medal level shows only its medal task; this task is never played"});
    }
}

// Gold comes from coins, feathers and chests; a level with none of them
// pays no gold during play.
bool BringsGold(const FieldBoard& board, bool refills) {
    // Any non-zero supply counts, including the -1 TaskSupply gives when refills spawn the
    // element.
    for (int type : {kTaskCoin, kTaskFeather, kTaskChest})
        if (TaskSupply(board, type, refills) != 0) return true;
    return false;
}

void CheckDoors(const FieldBoard& board, const std::string& id, const std::string& file,
                std::vector<ContentFault>& faults) {
    // Indexed by door_type 1..3, so slot 0 stays unused; other types are skipped.
    bool door[4] = {}, key[4] = {};
    for (int i = 0; i < kCellCount; ++i) {
        const _G_FIELD_ELEMENT& e = board.elements[i];
        if (!e.present || e.door_type < 1 || e.door_type > 3) continue;
        if (e.kind == EL_DOOR) door[e.door_type] = true;
        if (e.kind == EL_KEY) key[e.door_type] = true;
    }
    // Only a door without its key is a fault; a key without a door passes.
    for (int t = 1; t <= 3; ++t)
        if (door[t] && !key[t])
            faults.push_back({file, id, Text(boost::format("a door of type %1% and no key of that type") % t)});
}

// Puzzle levels are weighed without refills, so their supply is what the board holds.
void CheckTasks(p_engine::Lua::State& config, const FieldBoard& board, const std::string& id,
                const std::string& mode, const std::string& file, std::vector<ContentFault>& faults) {
    const StackValue tasks = Row(config, "levels_task", id);
    if (!tasks.IsTable()) return;
    const bool puzzle = mode == "puzzle";
    const StackValue heroes = Row(config, "levels_hero", id);
    for (int i = 1; i <= tasks.Length(); ++i) {
        const StackValue t = tasks.GetIndex(i);
        const std::string key = Text(boost::format("levels_task.%1%[%2%]") % id % i);
        if (!t.IsTable()) {
            faults.push_back({file, key, "not a table"});
            continue;
        }
        const int type = LuaToInt(t.GetField("type"));
        const int num = LuaToInt(t.GetField("num"));
        const int param = LuaToInt(t.GetField("param"));
        if (type == kTaskChip) {
            // A negative KindOfSkin means the colour is not among the level's chip colours. For a
            // puzzle, the count asked is compared with the chips placed in that colour.
            if (board.KindOfSkin(param) < 0) {
                faults.push_back({file, key,
                                  Text(boost::format("chip colour %1% is not among the level's colours %2%") % param %
                                       Skins(board))});
            } else if (puzzle && num > PlacedChips(board, param)) {
                faults.push_back({file, key,
                                  Text(boost::format("asks for %1% chips of colour %2%; the puzzle's board holds %3%") %
                                       num % param % PlacedChips(board, param))});
            }
            continue;
        }
        if (type == kTaskHero) {
            const std::string hero = HeroNameByIndex(param);
            bool inSlot = false;
            // Matches by the name HeroNameByIndex gives; an empty name never matches, and an index
            // of kPlayableHeroes or more is a fault even when it matches.
            for (int s = 1; s <= kHeroSlots && heroes.IsTable() && !hero.empty(); ++s)
                inSlot = inSlot || LuaToText(heroes.GetField("hero_" + std::to_string(s))) == hero;
            if (!inSlot || param >= kPlayableHeroes)
                faults.push_back({file, key,
                                  Text(boost::format("hero %1% [%2%] is not in the level's hero slots") % param %
                                       hero)});
            continue;
        }
        if (type == kTaskMedal) {
            faults.push_back({file, key, "a medal task outside a medal level: no medal falls"});
            continue;
        }
        // A negative count is a fault for both types. A score is not checked further; gold also
        // needs some gold source on the board.
        if (type == kTaskScore || type == kTaskGold) {
            if (num < 0)
                faults.push_back({file, key, Text(boost::format("asks for %1% %2%") % num %
                                                  (type == kTaskScore ? "points" : "gold"))});
            else if (type == kTaskGold && !BringsGold(board, !puzzle))
                faults.push_back({file, key,
                                  Text(boost::format("asks for %1% gold; the level brings no coins, feathers or "
                                                     "chests") % _G_INT_TASK::TaskTarget(type, num, board.level_totals))});
            continue;
        }
        // An empty description key means the panel has no such task type.
        if (_G_INT_TASK::DescriptionKey(type, num == 0, param, 1).empty() && type != kTaskHero) {
            faults.push_back({file, key, Text(boost::format("task type %1% does not exist") % type)});
            continue;
        }
        // A negative supply means refills can bring more, so there is no upper bound to check.
        const int supply = TaskSupply(board, type, !puzzle);
        if (supply < 0) continue;
        const int target = _G_INT_TASK::TaskTarget(type, num, board.level_totals);
        // E.g. a target of 10 gems with a supply of 8 gives "asks for 10 gems; the board holds 8
        // ...". A target of 0 or less is a fault too.
        if (target > supply || target <= 0)
            faults.push_back({file, key,
                              Text(boost::format("asks for %1% %2%; the board holds %3% and its refills bring none") %
                                   (num == 0 ? std::string("all") : std::to_string(num)) % TaskNoun(type) % supply)});
    }
}

}  // namespace

// `add` keeps first-seen order and drops ids already listed.
std::vector<std::string> ComposableLevelIds(int chapter, const LevelChoiceConfig& config) {
    std::vector<std::string> ids;
    auto add = [&](const std::string& id) {
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    };
    _PROFILE p;
    p.chapter = chapter;
    p.level_type = 0;
    for (int i = 0; i < config.chapter.basic_levels; ++i) {
        p.level_basic = i;
        add(ChooseLevelId(p, config, ""));
    }
    p.level_type = 1;
    for (int i = 0; i < config.chapter.reserve_levels; ++i) {
        p.level_reserve = i;
        add(ChooseLevelId(p, config, ""));
    }
    // One profile per medal part: part i is marked 1 and every other part 2, then the chosen id is
    // added.
    for (int i = 0; i < std::min(config.chapter.med_parts, kMedalParts); ++i) {
        std::fill(std::begin(p.chapter_med), std::end(p.chapter_med), 2);
        p.chapter_med[i] = 1;
        add(ChooseLevelId(p, config, ""));
    }
    // The medal marks are cleared so they do not steer the choice of extra levels.
    std::fill(std::begin(p.chapter_med), std::end(p.chapter_med), 0);
    p.level_type = 2;
    p.level_extra = 0;  // a step at which an extra level is a bonus level
    const int bonus = chapter == 0 ? config.maxExtraBonusLevelsChapter0 : config.maxExtraBonusLevels;
    LevelChoiceConfig draw = config;
    // Each draw's randomInt answers the fixed value r whatever range it is asked for, so r =
    // 0..bonus-1 gives one id each. At least one draw is made even when bonus is 0.
    for (int r = 0; r < std::max(bonus, 1); ++r) {
        draw.randomInt = [r](int, int) { return r; };
        add(ChooseLevelId(p, draw, ""));
    }
    return ids;
}

// Twelve tables for every mode, plus levels_med for "med" and levels_puzzleprizes for "puzzle".
std::vector<std::string> LevelTablesFor(const std::string& mode) {
    std::vector<std::string> tables = {"levels_mode",    "levels_back",  "levels_music", "levels_man",
                                       "levels_startxy", "levels_chips", "levels_ver",   "levels_hints_time",
                                       "levels_timer",   "levels_task",  "levels_hero",  "levels_hints"};
    if (mode == "med") tables.push_back("levels_med");
    if (mode == "puzzle") tables.push_back("levels_puzzleprizes");
    return tables;
}

std::vector<ContentFault> CheckLevelRows(p_engine::Lua::State& config, const std::string& levelId) {
    std::vector<ContentFault> faults;
    const std::string file = kConfigFile;
    try {
        const std::string mode = ModeOf(config, levelId);
        for (const std::string& table : LevelTablesFor(mode)) {
            // A missing table and a missing row are told apart; a row that is present but not a
            // table passes here.
            if (!config.GetGlobal(table).IsTable())
                faults.push_back({file, table, "the table is missing"});
            else if (Row(config, table, levelId).IsNil())
                faults.push_back({file, table + "." + levelId, "no row"});
        }
        // An empty mode means no `levels_mode` row, which the loop above already reports.
        if (!mode.empty() && mode != "normal" && mode != "med" && mode != "bonus" && mode != "puzzle")
            faults.push_back({file, "levels_mode." + levelId, "mode [" + mode + "] starts no field"});
        // Any id containing "_med_" must run in mode "med".
        if (levelId.find("_med_") != std::string::npos && !mode.empty() && mode != "med")
            faults.push_back({file, "levels_mode." + levelId, "a medal level in mode [" + mode + "]"});
        const StackValue heroes = Row(config, "levels_hero", levelId);
        if (heroes.IsTable())
            for (const std::string& slot : heroes.GetKeys()) {
                const std::string key = "levels_hero." + levelId + "." + slot;
                // Slots are checked in order: the slot's name, then the hero's name, then the
                // chapter. E.g. hero index 3 on a "level_2_" id is a fault, since by the message
                // hero 3 comes in chapter 3.
                const bool known = slot == "hero_1" || slot == "hero_2" || slot == "hero_3";
                const std::string hero = LuaToText(heroes.GetField(slot));
                const int index = HeroIndexByName(hero);
                if (!known) faults.push_back({file, key, "no hero slot of that name; the slots are hero_1 to hero_3"});
                else if (index < 0 || index >= kPlayableHeroes)
                    faults.push_back({file, key, "[" + hero + "] is no hero"});
                else if (index > ChapterOf(levelId))
                    faults.push_back({file, key,
                                      Text(boost::format("[%1%] comes in chapter %2%, freed by chapter %3%'s medal; "
                                                         "the level's chapter has not met the hero yet") %
                                           hero % index % (index - 1))});
            }
        // The medal's hero, by the chapter the level's id names.
        if (mode == "med") {
            const std::vector<ContentFault> medal = CheckMedalHero(config, levelId, ChapterOf(levelId));
            faults.insert(faults.end(), medal.begin(), medal.end());
        }
        if (mode == "puzzle") {
            const StackValue timer = Row(config, "levels_timer", levelId);
            // Only a present timer row with ttime <= 0 is a fault; a missing row is reported by
            // the table loop.
            if (timer.IsTable() && LuaToInt(timer.GetField("ttime")) <= 0)
                faults.push_back({file, "levels_timer." + levelId + ".ttime", "a puzzle without turns"});
        }
    } catch (const p_engine::Lua::Error& e) {
        faults.push_back({file, levelId, std::string("tables cannot be read: ") + e.what()});
    }
    return faults;
}

// Returns the count available, or -1 when refills can spawn the element (no bound) or the type is
// not weighed here. With refills false, spawns() is always false.
int TaskSupply(const FieldBoard& board, int type, bool refills) {
    const _G_SPAWN_SCHEDULE& s = board.schedule;
    auto spawns = [&](std::initializer_list<int> slots) {
        if (!refills) return false;
        for (int slot : slots)
            if (Spawns(s, slot)) return true;
        return false;
    };
    const int* totals = board.level_totals;
    switch (type) {
    case kTaskTile: return TileLayers(board);
    // Gems, tiles and monoliths never answer -1, since no spawn slot is consulted for them.
    case kTaskGem: return totals[TOTAL_GEMS] + BroughtByTriggers(board, EL_GEM, EL_GEM);
    case kTaskMonolith: return totals[TOTAL_MONOLITHS];
    case kTaskChest: return spawns({kSlotChest}) ? -1 : totals[TOTAL_CHESTS] + BroughtByTriggers(board, EL_CHEST, EL_CHEST);
    case kTaskFeather: return spawns({kSlotFeather}) ? -1 : totals[TOTAL_FEATHERS];
    case kTaskStone: return spawns({17}) ? -1 : totals[TOTAL_STONES] + BroughtByTriggers(board, EL_STONE, EL_STONE);
    case kTaskCoin:
        return spawns({kSlotCoin, kSlotCoinBundle}) ? -1
                                                    : Placed(board, EL_COIN, EL_COIN_BUNDLE) +
                                                          BroughtByTriggers(board, EL_COIN, EL_COIN_BUNDLE);
    case kTaskCombo:
        // The larger of the total and the placed count is used, so the same combos are not counted
        // twice.
        return spawns({kSlotCombo}) ? -1
                                    : std::max(totals[TOTAL_COMBOS], Placed(board, EL_COMBO, EL_COMBO)) +
                                          BroughtByTriggers(board, EL_COMBO, EL_COMBO);
    case kTaskBomb:
        return spawns({8, 9, 10, 11, 12, 15, 16}) ? -1
                                                   : totals[TOTAL_BOMBS] +
                                                         BroughtByTriggers(board, EL_BON_U_R_D_L, EL_MEGABOMB);
    default: return -1;
    }
}

std::vector<ContentFault> CheckLevelBoard(p_engine::Lua::State& config, p_engine::Lua::State& levelFile,
                                          const std::string& levelId, const std::string& levelFileName) {
    std::vector<ContentFault> faults;
    // The board lives on the heap for the length of the check.
    auto board = std::make_unique<FieldBoard>();
    std::vector<std::string> errors;
    bool loaded = false;
    {
        // The capture covers only the load, so later log lines are not turned into faults. Seed 1
        // makes every load of a level draw the same.
        ErrorCapture capture(&errors);
        loaded = LoadLevel(config, levelFile, levelId, *board, SeededRandomSource(1));
    }
    // Loader errors are reported even when the load succeeded; the other checks run only after a
    // successful load.
    for (const std::string& e : errors) faults.push_back({levelFileName, levelId, "the loader says: " + e});
    if (!loaded) return faults;
    try {
        const std::string mode = ModeOf(config, levelId);
        // Medal levels are checked for their medal instead of their tasks; the door check runs for
        // every mode.
        if (mode == "med") CheckMedal(config, *board, levelId, levelFileName, faults);
        else CheckTasks(config, *board, levelId, mode, levelFileName, faults);
        CheckDoors(*board, levelId, levelFileName, faults);
    } catch (const p_engine::Lua::Error& e) {
        faults.push_back({levelFileName, levelId, std::string("tasks cannot be read: ") + e.what()});
    }
    return faults;
}

std::vector<ContentFault> CheckLevelLooks(p_engine::Lua::State& config, p_engine::Lua::State& engine,
                                          const std::string& levelId, const std::string& backgroundDir) {
    std::vector<ContentFault> faults;
    const std::string file = kConfigFile;
    try {
        const StackValue back = Row(config, "levels_back", levelId);
        if (back.IsTable()) {
            const std::string name = LuaToText(back.GetField("name"));
            // The background needs both a known scenario family and a file <name>.lua in
            // backgroundDir.
            if (_G_BACK::ScenarioFamily(name) < 0 ||
                !std::filesystem::exists(std::filesystem::path(backgroundDir) / (name + ".lua")))
                faults.push_back({file, "levels_back." + levelId + ".name", "[" + name + "] is no background"});
        }
        const StackValue music = Row(config, "levels_music", levelId);
        if (music.IsTable()) {
            const std::string name = LuaToText(music.GetField("name"));
            const StackValue sounds = engine.GetGlobal("SOUNDS");
            if (!sounds.IsTable() || !sounds.GetField(name).IsTable())
                faults.push_back({file, "levels_music." + levelId + ".name", "[" + name + "] is no sound"});
        }
        const StackValue med = Row(config, "levels_med", levelId);
        if (ModeOf(config, levelId) == "med" && med.IsTable()) {
            const std::string hero = LuaToText(med.GetField("name"));
            const int part = LuaToInt(med.GetField("num"));
            const StackValue nodes = engine.GetGlobal("NODES");
            // E.g. hero "zeus" with part 2 needs g_med_zeus_full and g_med_zeus_2_gf, _add, _start
            // and _place in NODES.
            std::vector<std::string> ids = {Text(boost::format("g_med_%1%_full") % hero)};
            for (const char* end : {"gf", "add", "start", "place"})
                ids.push_back(Text(boost::format("g_med_%1%_%2%_%3%") % hero % part % end));
            for (const std::string& node : ids)
                if (!nodes.IsTable() || !nodes.GetField(node).IsTable())
                    faults.push_back({file, "levels_med." + levelId, "the medal's node [" + node + "] does not exist"});
        }
    } catch (const p_engine::Lua::Error& e) {
        faults.push_back({file, levelId, std::string("looks cannot be read: ") + e.what()});
    }
    return faults;
}

std::vector<ContentFault> OrphanLevelFiles(const std::string& levelDir, const std::vector<std::string>& ids) {
    std::vector<ContentFault> faults;
    std::error_code ec;
    std::vector<std::string> files;
    // With an error_code, an unreadable folder gives an end iterator and one fault instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(levelDir, ec))
        if (entry.path().extension() == ".lua") files.push_back(entry.path().filename().string());
    if (ec) faults.push_back({levelDir, "levels", "the level folder cannot be read: " + ec.message()});
    std::sort(files.begin(), files.end());
    for (const std::string& name : files) {
        // The id is the file name without its 4-character ".lua".
        const std::string id = name.substr(0, name.size() - 4);
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            faults.push_back({(std::filesystem::path(levelDir) / name).string(), id,
                              "a level file no chapter can start"});
    }
    return faults;
}

std::string BoardOutline(const FieldBoard& board) {
    std::string out;
    for (int y = 0; y < kRows; ++y) {
        // '#' for a cell whose tile_layers is 0 or more, '.' otherwise; one line of kColumns
        // characters per row.
        for (int x = 0; x < kColumns; ++x) out += board.Cell(x, y).tile_layers >= 0 ? '#' : '.';
        out += '\n';
    }
    return out;
}

std::string LevelBoardOutline(p_engine::Lua::State& config, p_engine::Lua::State& levelFile,
                              const std::string& levelId) {
    auto board = std::make_unique<FieldBoard>();
    std::vector<std::string> errors;  // the board check reports them
    // The capture lives until return, so the loader's errors are collected and then dropped. A
    // failed load gives "", which CheckOutlineVariety skips.
    ErrorCapture capture(&errors);
    return LoadLevel(config, levelFile, levelId, *board, SeededRandomSource(1)) ? BoardOutline(*board) : "";
}

std::vector<ContentFault> CheckOutlineVariety(const std::vector<LevelOutline>& levels, int chapters) {
    const std::string file = "data/levels";
    std::vector<ContentFault> faults;
    std::map<std::string, std::vector<std::string>> users;  // outline -> its levels, in order
    // Levels whose chapter lies outside 0..chapters-1 still count toward the distinct outlines and
    // per-outline use, but toward no chapter.
    std::vector<std::set<std::string>> byChapter(static_cast<size_t>(std::max(chapters, 0)));
    for (const LevelOutline& l : levels) {
        if (l.outline.empty()) continue;
        users[l.outline].push_back(l.id);
        if (l.chapter >= 0 && l.chapter < chapters) byChapter[static_cast<size_t>(l.chapter)].insert(l.outline);
    }
    if (users.size() < static_cast<size_t>(kMinOutlines))
        faults.push_back({file, "board outlines",
                          Text(boost::format("%1% distinct board outlines; at least %2% wanted") % users.size() %
                               kMinOutlines)});
    std::set<std::string> seen;
    for (int c = 0; c < chapters; ++c) {
        const std::set<std::string>& own = byChapter[static_cast<size_t>(c)];
        int added = 0;
        // Counts this chapter's outlines not seen in any earlier chapter; e.g. {A, B, C}, with A
        // met in chapter 0, gives 2. Chapter 0 is never held to the minimum.
        for (const std::string& o : own) added += seen.count(o) == 0;
        if (c > 0 && added < kMinNewOutlinesPerChapter)
            faults.push_back({file, "chapter " + std::to_string(c),
                              Text(boost::format("brings %1% board outlines no earlier chapter has; at least %2% "
                                                 "wanted") %
                                   added % kMinNewOutlinesPerChapter)});
        seen.insert(own.begin(), own.end());
    }
    for (const auto& [outline, ids] : users) {
        // An outline shared by more than kMaxLevelsPerOutline levels gives one fault, keyed by the
        // first level and listing them all.
        if (ids.size() <= static_cast<size_t>(kMaxLevelsPerOutline)) continue;
        std::string names;
        for (const std::string& id : ids) names += (names.empty() ? "" : ", ") + id;
        faults.push_back({file, ids.front(),
                          Text(boost::format("one board outline on %1% levels (%2%); at most %3%") % ids.size() %
                               names % kMaxLevelsPerOutline)});
    }
    return faults;
}

}  // namespace game
