// The field started on the shipped levels with the engine running headless
// and the game set up as at start.
#include "game/field/g_gamefield.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/p_lua.h"
#include "game/field/g_chain_search.h"
#include "game/field/g_element_kind.h"
#include "game/level/g_int_task.h"
#include "game/level/g_int_med.h"
#include "game/level/level_tables.h"
#include "game/shell/entry.h"
#include "game/shell/game_config.h"
#include "game/shell/init_game.h"
#include "game/shell/level_launcher.h"
#include "game/shell/level_session.h"
#include "game/shell/profile.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_state.h"
#include "support/engine/headless_engine.h"
#include "support/temp_dir.h"

using namespace game;
namespace F = _G_GAMEFIELD;

namespace {

class GameField : public ::testing::Test {
protected:
    void SetUp() override {
        GameConfigState().Reset();
        env.Prepare(testsupport::Frames(3));
        ASSERT_TRUE(env.Start(OnFrame, OnRender));
        // As the game starts: the shared hit shapes and hover pop-ups first.
        LoadSharedConfigs();
        ASSERT_TRUE(InitGame());
        ClearWindowTable();
        ModalByte() = false;
        env.MarkErrors();
    }
    void TearDown() override {
        ClearWindowTable();
        env.Shutdown();
        GameConfig() = _GAME_CONFIG();
        _G_INT_MED::pieceNodeId.clear();
        _G_INT_MED::medalUnderWay = false;
    }

    // Runs the level's file and starts the field on it, as the launcher does.
    bool StartField(const std::string& id) {
        namespace S = _LEVEL_SESSION;
        S::levelId = id;
        S::levelMode = LuaToMode(id);
        S::background = GameConfigState().GetGlobal("levels_back").GetField(id).GetField("name").ToString();
        S::LevelFileState().Reset();
        EXPECT_EQ(0, S::LevelFileState().DoFile(LevelFilePath(id))) << id;
        return F::Start(S::levelMode);
    }
    static std::string LuaToMode(const std::string& id) {
        return GameConfigState().GetGlobal("levels_mode").GetField(id).GetField("name").ToString();
    }

    testsupport::HeadlessEngine env;
};

// What a field shows of its level file, without the random chips.
struct Presets {
    std::vector<int> tiles, kinds, locks, monoliths;
    bool operator==(const Presets& o) const {
        return tiles == o.tiles && kinds == o.kinds && locks == o.locks && monoliths == o.monoliths;
    }
};

Presets ReadPresets(const FieldBoard& b) {
    Presets p;
    for (int i = 0; i < kCellCount; ++i) {
        const _G_FIELD_CELL& c = b.cells[i];
        const _G_FIELD_ELEMENT& e = b.elements[i];
        p.tiles.push_back(c.exists ? c.tile_layers : -1);
        // A random chip is a plain chip; everything else came from the file.
        p.kinds.push_back(c.occupied && (e.skin < 0 || e.is_black) ? e.kind * 10 + e.is_black : -1);
        p.locks.push_back(c.lock);
        p.monoliths.push_back(c.monolith);
    }
    return p;
}

std::vector<int> ChipSkins(const FieldBoard& b) {
    std::vector<int> skins;
    for (const _G_FIELD_ELEMENT& e : b.elements) skins.push_back(e.skin);
    return skins;
}

}  // namespace

TEST_F(GameField, TheSameLevelTwiceKeepsItsPresetsAndDrawsNewChips) {
    ASSERT_TRUE(StartField("level_0_reserve_01"));
    const Presets first = ReadPresets(F::State().board);
    const std::vector<int> firstChips = ChipSkins(F::State().board);
    ASSERT_TRUE(StartField("level_0_reserve_01"));
    EXPECT_TRUE(first == ReadPresets(F::State().board));
    EXPECT_NE(firstChips, ChipSkins(F::State().board));
    EXPECT_TRUE(env.NewErrors().empty()) << env.NewErrors().front();

    // Every element stands with its node; every cell of the map has its tile.
    const FieldBoard& b = F::State().board;
    int black = 0;
    for (int i = 0; i < kCellCount; ++i) {
        if (b.cells[i].tile_layers >= 0) {
            EXPECT_TRUE(b.cells[i].tile_node) << i;
        }
        if (b.elements[i].present) {
            EXPECT_TRUE(b.elements[i].node) << i;
        }
        black += b.elements[i].is_black;
    }
    EXPECT_EQ(6, black);
}

TEST_F(GameField, StartLeavesTheFieldWaitingForItsFirstSettle) {
    ASSERT_TRUE(StartField("level_0_basic_03"));
    const F::FieldState& f = F::State();
    EXPECT_EQ(3, f.turn_phase);
    EXPECT_EQ(1, f.settle_pending);
    EXPECT_EQ(1, f.blow_old_chips);
    EXPECT_EQ(1, f.chain_score_pending);
    EXPECT_EQ(-1, f.chain_skin);
    EXPECT_EQ(-1, f.last_chain_kind);
    EXPECT_EQ(0, f.chain_length);
    EXPECT_GE(f.blink_pause, 4000);
    EXPECT_LT(f.blink_pause, 9000);
    EXPECT_EQ(12000, f.tile_hint_pause);
    struct Pool {
        const _NODE_POOL_1000& pool;
        int layer;
    };
    for (const Pool& p : {Pool{f.effect_pool_1, 10}, Pool{f.effect_pool_2, 17}, Pool{f.effect_pool_3, 5},
                          Pool{f.effect_pool_4, 7}, Pool{f.effect_pool_5, 18}, Pool{f.effect_pool_6, 6},
                          Pool{f.effect_pool_7, 8}, Pool{f.effect_pool_8, 9}})
        EXPECT_EQ(p.layer, p.pool.layer);
    // The task panel's targets: six monoliths, two of them with gems, one bomb.
    EXPECT_EQ(6, F::level_totals[TOTAL_MONOLITHS]);
    EXPECT_EQ(2, F::level_totals[TOTAL_GEMS]);
    EXPECT_EQ(1, F::level_totals[TOTAL_BOMBS]);
    EXPECT_EQ(6, f.board.monolith_count);

    const F::CellInfo monolith = F::GetCellInfo(CellIndex(2, 3));
    EXPECT_TRUE(monolith.exists);
    EXPECT_EQ(-1, monolith.kind) << "monolith cells are empty under the monolith";
    EXPECT_EQ(107 + 2 * 54, monolith.px);
    EXPECT_EQ(EL_BOMB, F::GetCellInfo(CellIndex(7, 8)).kind);
    EXPECT_FALSE(F::GetCellInfo(CellIndex(0, 10)).exists);
    EXPECT_FALSE(F::GetCellInfo(kCellCount).exists) << "an index off the grid";
}

TEST_F(GameField, OnlyBonusLevelsArePlayedByClicking) {
    struct Step {
        const char* level;
        bool collapseSwitch;
        int collapseMode;
    };
    const std::vector<Step> steps = {
        {"level_0_basic_04", true, 1},   // bonus with the switch on
        {"level_0_basic_01", true, 0},   // a normal level after it drags
        {"level_0_reserve_03", false, 0},  // bonus with the switch off
        {"level_0_reserve_03", true, 1},
        {"level_0_basic_06", true, 0},   // puzzle
    };
    for (const Step& s : steps) {
        GameConfig().is_bonus_level_collapse = s.collapseSwitch;
        ASSERT_TRUE(StartField(s.level)) << s.level;
        EXPECT_EQ(s.collapseMode, F::State().collapse_mode) << s.level;
    }
}

TEST_F(GameField, AMedalLevelPutsItsPieceOnTheField) {
    _G_INT_MED::pieceNodeId = "noimage";
    // Its level file places the piece (the medal level drops it instead).
    ASSERT_TRUE(StartField("level_0_prizes_01"));
    const _G_FIELD_ELEMENT& piece = F::State().board.Element(7, 9);
    EXPECT_EQ(EL_MEDALLION, piece.kind);
    EXPECT_TRUE(piece.present);
    EXPECT_TRUE(piece.node);
    EXPECT_TRUE(_G_INT_MED::medalUnderWay);
    EXPECT_TRUE(env.NewErrors().empty()) << env.NewErrors().front();
}

TEST_F(GameField, MarkGroupsAndPools) {
    ASSERT_TRUE(StartField("level_0_basic_01"));
    F::FieldState& f = F::State();
    F::ClearMarkGroups();
    for (int g = 0; g < 3; ++g) f.marks[5][g].marked = 1;
    F::AllocMarkGroup();
    EXPECT_EQ(3, f.mark_group) << "the first group without a mark";
    for (int g = 0; g < F::kMarkGroups; ++g) f.marks[20 + g][g].marked = 1;
    f.mark_group = 7;
    F::AllocMarkGroup();
    EXPECT_EQ(0, f.mark_group) << "every group in use";
    f.tile_hits_pending = 1;
    F::ClearMarkGroups();
    EXPECT_EQ(0, f.tile_hits_pending);
    F::AllocMarkGroup();
    EXPECT_EQ(0, f.mark_group);
    for (const auto& cell : f.marks)
        for (const F::_G_MARK& m : cell) ASSERT_EQ(0, m.marked);

    const int id = f.effect_pool_1.AddAt("noimage", "", 10, 10);
    ASSERT_FALSE(f.effect_pool_1.IsGone(id));
    F::ClearNodePools();
    EXPECT_TRUE(f.effect_pool_1.IsGone(id));
    F::ClearNodePools();  // again, on empty pools
    EXPECT_TRUE(env.NewErrors().empty());
}

// A level whose tables or file cannot be read does not start: the launcher
// goes back to the main menu over the city, and the program goes on.
TEST_F(GameField, ALevelThatCannotBeReadGoesBackToTheMenu) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir.File("level_0_basic_01.lua"), "tiles = { yy_0 = {} }\n");
    testsupport::WriteFile(dir.File("level_0_basic_02.lua"), "tiles = {\n");
    struct Case {
        const char* name;
        std::string configChange;
        std::string levelDir;  // replaces dir_leveldata when set
        int levelBasic;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"levels_chips row missing", "levels_chips.level_0_basic_01 = nil", "", 0,
         "level [level_0_basic_01] not started: [levels_chips] cannot be read"},
        {"rows missing in the level file", "", dir.path() + "/", 0, "[tiles] cannot be read (row yy_1 is missing)"},
        {"a level file that does not run", "", dir.path() + "/", 1, "can't do lua file"},
    };
    p_engine::Lua::State& engineState = *p_engine::Lua::GetEngineLuaState();
    const std::string shippedDir = engineState.GetGlobal("dir_leveldata").ToString();
    for (const Case& c : cases) {
        GameConfigState().Reset();
        ASSERT_TRUE(RunGameConfigFile());
        ASSERT_EQ(0, GameConfigState().DoString(c.configChange, "test change"));
        const std::string levelDir = c.levelDir.empty() ? shippedDir : c.levelDir;
        ASSERT_EQ(0, engineState.DoString("dir_leveldata = [[" + levelDir + "]]", "test dir"));
        ClearWindowTable();
        OpenWindow(window_id::kLevel);
        _PROFILE& p = Profile();
        p.chapter = 0;
        p.level_type = 0;
        p.level_basic = c.levelBasic;
        p.chapter_med[0] = 0;

        env.MarkErrors();
        StartLevel();
        const std::vector<std::string> errors = env.NewErrors();
        ASSERT_EQ(1u, errors.size()) << c.name << ": " << ::testing::PrintToString(errors);
        EXPECT_NE(std::string::npos, errors[0].find(c.error)) << c.name << ": " << errors[0];
        EXPECT_FALSE(IsWindowOpen(window_id::kLevel)) << c.name;
        EXPECT_FALSE(IsWindowOpen(window_id::kLevelStart)) << c.name;
        EXPECT_TRUE(IsWindowOpen(window_id::kMainMenu)) << c.name;
        EXPECT_FALSE(_LEVEL_SESSION::snapshotHeld) << c.name;
    }
    ASSERT_EQ(0, engineState.DoString("dir_leveldata = [[" + shippedDir + "]]", "test dir"));
}

TEST_F(GameField, NothingOfThePreviousLevelStaysOnItsCells) {
    ASSERT_TRUE(StartField("level_0_basic_03"));  // monoliths and locks
    ASSERT_GT(F::State().board.monolith_count, 0);
    ASSERT_TRUE(StartField("level_0_basic_01"));  // neither
    const F::FieldState& f = F::State();
    for (int i = 0; i < kCellCount; ++i) {
        EXPECT_EQ(-1, f.board.cells[i].monolith) << i;
        EXPECT_EQ(0, f.board.cells[i].megamonolith) << i;
        EXPECT_EQ(0, f.board.cells[i].lock) << i;
        EXPECT_FALSE(f.board.cells[i].monolith_node) << i;
    }
    EXPECT_EQ(0, f.board.monolith_count);
    EXPECT_EQ(0, F::level_totals[TOTAL_MONOLITHS]);
}

// A won level leaves its field shown and idle; the next level's field takes
// no input and runs no idle work until its own chips have appeared.
TEST_F(GameField, TheNextLevelsFieldWaitsForItsAppearance) {
    ASSERT_TRUE(StartField("level_0_basic_01"));
    F::State().is_shown = F::State().is_idle = 1;
    ASSERT_TRUE(StartField("level_0_basic_02"));
    EXPECT_FALSE(F::State().is_shown);
    EXPECT_FALSE(F::State().is_idle);
}

// A level left while its quiet time ran: the next level's hint waits its
// own full quiet time, not what the last level's clock left over.
TEST_F(GameField, TheNextLevelsHintClockStartsFromNothing) {
    ASSERT_TRUE(StartField("level_0_basic_01"));
    F::State().hint_clock = F::State().board.hints_time - 1;
    ASSERT_TRUE(StartField("level_0_basic_02"));
    EXPECT_EQ(0, F::State().hint_clock);
}

// A level left with its hint chain in a late slot: the next level's search
// finds only its own chains, and its hint is one of them.
TEST_F(GameField, TheNextLevelsChainsAreItsOwn) {
    ASSERT_TRUE(StartField("level_0_basic_01"));
    F::FieldState& f = F::State();
    F::_G_CHAIN_LINK* kept = f.chains[F::kMaxChains - 1];
    for (int k = 0; k < 3; ++k) {
        kept[k].used = 1;
        kept[k].x = 0;
        kept[k].y = k;
    }
    f.hint_chain = F::kMaxChains - 1;
    f.hint_shown = 1;
    ASSERT_TRUE(StartField("level_0_basic_02"));
    F::FindChains(0);
    ASSERT_GT(f.chains_found, 0);
    for (int i = f.chains_found; i < F::kMaxChains; ++i) EXPECT_FALSE(f.chains[i][0].used) << "chain " << i;
}

// Every cell a shipped level can show, with its outline, lies between the
// hero slots' plate and the side bar: the field draws under both.
TEST_F(GameField, EveryShippedCellIsInSightBetweenTheHeroSlotsAndTheSideBar) {
    p_engine::Lua::State& engine = *p_engine::Lua::GetEngineLuaState();
    ASSERT_EQ(0, engine.DoString(R"(
        local function image(node) return IMAGES[NODES[node].image] end
        reach_left, reach_right = 0, 0
        for _, side in ipairs({ "u", "u_r", "d_r", "d", "d_l", "u_l" }) do
            local im = image("border_" .. side)
            reach_left = math.max(reach_left, im.hot_spot[1])
            reach_right = math.max(reach_right, im.w - im.hot_spot[1])
        end
        slot_half = image("g_hero_back").w / 2
        bar_left = NODES.g_int_timer_back.node_data.x
    )", "reach"));
    // The hero slots' right edge: the farthest shown slot's centre plus half its picture.
    int slotsRight = 0;
    for (int i = 1; i <= 3; ++i)
        slotsRight = std::max(slotsRight, static_cast<int>(InterfacePoint("pos_show_hero_slot_" + std::to_string(i)).x) +
                                              engine.GetGlobal("slot_half").ToInt());
    const int left = slotsRight + engine.GetGlobal("reach_left").ToInt();
    const int right = engine.GetGlobal("bar_left").ToInt() - engine.GetGlobal("reach_right").ToInt();
    ASSERT_GT(right, left);
    std::vector<std::string> ids;
    ASSERT_EQ(0, GameConfigState().DoString(
                     "shipped_ids = {} for id in pairs(levels_startxy) do shipped_ids[#shipped_ids + 1] = id end "
                     "table.sort(shipped_ids)",
                     "ids"));
    const p_engine::Lua::StackValue list = GameConfigState().GetGlobal("shipped_ids");
    for (int i = 1; i <= list.Length(); ++i) ids.push_back(list.GetIndex(i).ToString());
    ASSERT_GE(ids.size(), 12u);
    for (const std::string& id : ids) {
        ASSERT_TRUE(StartField(id)) << id;
        const FieldBoard& b = F::State().board;
        for (int x = 0; x < kColumns; ++x)
            for (int y = 0; y < kRows; ++y) {
                // Cells hidden until a trigger brings them back count too.
                if (b.Cell(x, y).tile_layers < 0) continue;
                EXPECT_GE(b.Cell(x, y).px, left) << id << " cell " << x << ", " << y;
                EXPECT_LE(b.Cell(x, y).px, right) << id << " cell " << x << ", " << y;
            }
    }
}

namespace {

constexpr int kUnbounded = 1 << 30;

// Chips of a skin the level file places itself: a puzzle never refills,
// so only these are sure to be on its board.
int PlacedChips(p_engine::Lua::State& file, int skin) {
    const p_engine::Lua::StackValue list = file.GetGlobal("predefined_element");
    int n = 0;
    for (int i = 1; list.IsTable() && i <= list.Length(); ++i)
        n += list.GetIndex(i).GetField("element").ToInt() == skin;
    return n;
}

// Whether a refill may bring in an element of this kind.
bool RefillsBring(const FieldBoard& b, int kind) {
    const ElementKindInfo* info = FindElementKind(kind);
    if (!info || info->scheduleSlot < 0) return false;
    const int slot = info->scheduleSlot;
    if (b.schedule.schedule_max_on_field[slot] <= 0) return false;
    for (int p = 0; p < b.schedule.schedule_count[slot]; ++p)
        if (b.schedule.schedule_weight[slot][p] > 0) return true;
    return false;
}

// How much of what a task counts the started level can give: what stands on
// its board, or no bound when its refills bring more.
int Available(const _G_INT_TASK::Slot& task, bool puzzle, p_engine::Lua::State& file) {
    const FieldBoard& b = F::State().board;
    auto onBoard = [&](std::initializer_list<int> kinds) {
        int n = 0;
        for (int i = 0; i < kCellCount; ++i)
            for (int k : kinds) n += b.elements[i].present && b.elements[i].kind == k && !b.elements[i].is_black;
        for (int k : kinds)
            if (!puzzle && RefillsBring(b, k)) return kUnbounded;
        return n;
    };
    switch (task.type) {
        case 1: {
            int layers = 0;
            for (const _G_FIELD_CELL& c : b.cells) layers += c.exists && c.tile_layers > 0 ? c.tile_layers : 0;
            return layers;
        }
        case 2: return F::level_totals[TOTAL_GEMS];
        case 3: return F::level_totals[TOTAL_MONOLITHS];
        case 5: return std::max(F::level_totals[TOTAL_CHESTS], onBoard({EL_CHEST}));
        case 6: {
            int feathers = 0;
            for (const _G_FIELD_ELEMENT& e : b.elements) feathers += e.present && e.has_feather;
            const bool refills = !puzzle && b.schedule.schedule_max_on_field[kSlotFeather] > 0;
            return refills ? kUnbounded : feathers;
        }
        case 7: return onBoard({EL_COIN, EL_COIN_BUNDLE});
        case 8: {
            bool colour = false;
            for (int i = 0; i < b.chip_num; ++i) colour |= b.chip_skins[i] == task.param;
            if (!colour) return 0;
            return puzzle ? PlacedChips(file, task.param) : kUnbounded;
        }
        case 9: return onBoard({EL_STONE});
        case 11:
            return onBoard({EL_BON_U_R_D_L, EL_BON_U_D, EL_BON_D_R_U_L, EL_BON_KREST, EL_BON_VSE, EL_BOMB,
                            EL_MEGABOMB});
        case 12: return onBoard({EL_COMBO});
        default: return kUnbounded;  // the medal, heroes, score and gold
    }
}

}  // namespace

// Every shipped level with tasks: no task is done before the first move, and
// each asks for what the board holds or its refills bring; a puzzle, which
// never refills, has the chips its tasks count placed on its board.
TEST_F(GameField, EveryShippedTaskFitsItsBoard) {
    const p_engine::Lua::StackValue all = GameConfigState().GetGlobal("levels_task");
    ASSERT_TRUE(all.IsTable());
    int levels = 0;
    for (const std::string& id : all.GetKeys()) {
        if (all.GetField(id).Length() == 0) continue;
        ++levels;
        ASSERT_TRUE(StartField(id)) << id;
        ASSERT_TRUE(_G_INT_TASK::LoadTasks());
        const bool puzzle = _LEVEL_SESSION::levelMode == "puzzle";
        int chipsNeeded[_G_INT_TASK::kChipColours] = {};
        for (int i = 0; i < _G_INT_TASK::kSlots; ++i) {
            if (!_G_INT_TASK::panel.used[i]) continue;
            const _G_INT_TASK::Slot& task = _G_INT_TASK::panel.slots[i];
            SCOPED_TRACE(id + " task " + std::to_string(i + 1) + " of type " + std::to_string(task.type));
            EXPECT_GT(task.target, 0) << "done before the first move";
            if (task.type == 8) {
                chipsNeeded[task.param] += task.target;
                EXPECT_LE(chipsNeeded[task.param], Available(task, puzzle, _LEVEL_SESSION::LevelFileState()));
            } else {
                EXPECT_LE(task.target, Available(task, puzzle, _LEVEL_SESSION::LevelFileState()));
            }
        }
    }
    EXPECT_GE(levels, 9);
    EXPECT_TRUE(env.NewErrors().empty()) << env.NewErrors().front();
}
