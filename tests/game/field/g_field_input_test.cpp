// Dragging, releasing and dropping chains on text boards, through the
// field's input step with scripted pointer frames.
#include "game/field/g_field_input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "engine/p_fx.h"
#include "engine/p_node.h"
#include "game/field/g_chain_search.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_field_autoplay.h"
#include "game/field/g_field_drag.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_int_timer.h"
#include "game/level/g_level_stat.h"
#include "game/shell/game_config.h"
#include "game/shell/level_session.h"

using namespace game;
using fieldtest::LevelText;
namespace F = _G_GAMEFIELD;

namespace {

// The field at rest on a text board, waiting for input.
class FieldInput : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(0, GameConfigState().DoString("g_interface = { score_monolith = 10, score_blackchip = 7 }",
                                                "scores"));
        // No engine runs: its tables are there but empty, so every node is plain.
        ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString("NODES = {} FX = {} SOUNDS = {}", "tables"));
        fieldtest::ResetReportedScore();
    }

    void Use(const std::string& board, const std::string& extra = "") {
        LevelText t{board};
        t.extra = extra;
        fieldtest::ScriptedRandom random;
        level = fieldtest::LoadText(t, random.Source());
        ASSERT_TRUE(level->loaded);
        fieldtest::PutInField(*level);
    }

    static void Frame(bool down, int x, int y, bool released = false) {
        fieldtest::PointerFrame(down, x, y, released);
    }
    // Holds the button over each cell in turn, then lets go over the last.
    static void DragOver(const std::vector<CellXY>& cells, bool release = true) {
        for (const CellXY& c : cells) Frame(true, Px(c), Py(c));
        if (release && !cells.empty()) Frame(false, Px(cells.back()), Py(cells.back()), true);
    }
    static int Px(const CellXY& c) { return F::State().board.Cell(c.x, c.y).px; }
    static int Py(const CellXY& c) { return F::State().board.Cell(c.x, c.y).py; }

    std::unique_ptr<fieldtest::LoadedLevel> level;
};

}  // namespace

TEST(HexHit, TheHexagonHoldsItsBandAndSlantedEnds) {
    struct Case {
        int dx, dy;
        bool in;
    };
    const std::vector<Case> cases = {
        {0, 0, true},     {15, 31, true},   {16, 29, true},  {20, 29, true}, {20, 30, false},
        {-20, -29, true}, {-20, -30, false}, {0, 31, true},  {0, -31, false}, {34, 1, true},
        {34, 2, false},   {35, 0, false},    {-34, 0, true}, {16, 31, true},  {16, 32, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.in, HexHolds(300, 200, 300 + c.dx, 200 + c.dy)) << c.dx << ", " << c.dy;
}

TEST_F(FieldInput, AReleasedChainNeedsThreeLinksAndAChip) {
    struct Case {
        const char* board;
        std::vector<CellXY> path;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"R b b", {{0, 0}, {1, 0}, {2, 0}}, true},
        {"b b b", {{0, 0}, {1, 0}, {2, 0}}, false},
        {"R R G", {{0, 0}, {1, 0}}, false},
        {"R R R", {{0, 0}, {1, 0}, {2, 0}}, true},
        {"T0 R R", {{0, 0}, {1, 0}, {2, 0}}, true},
    };
    for (const Case& c : cases) {
        Use(c.board);
        const int turns = _G_LEVEL_STAT::turns;
        DragOver(c.path);
        const F::FieldState& f = F::State();
        EXPECT_EQ(c.accepted ? 0 : 2, f.turn_phase) << c.board;
        EXPECT_EQ(c.accepted ? turns + 1 : turns, _G_LEVEL_STAT::turns) << c.board;
        if (c.accepted) {
            EXPECT_EQ(static_cast<int>(c.path.size()), f.chain_length) << c.board;
            for (const CellXY& p : c.path) {
                EXPECT_EQ(0, f.board.Element(p.x, p.y).hit_times[0]) << c.board << ": hit at once";
                EXPECT_TRUE(f.board.Cell(p.x, p.y).in_chain) << c.board;
            }
        } else {
            EXPECT_EQ(0, f.chain_length) << c.board;
            for (const CellXY& p : c.path) EXPECT_FALSE(f.board.Cell(p.x, p.y).in_chain) << c.board;
        }
    }
}

// A release while the chain is being removed (or the field refills) leaves
// the turn alone; it neither cuts the removal short nor releases the
// removed chain again.
TEST_F(FieldInput, AReleaseOutsideTheInputPhaseChangesNothing) {
    for (int phase : {0, 1, 2}) {
        Use("R R R");
        DragOver({{0, 0}, {1, 0}, {2, 0}});
        F::FieldState& f = F::State();
        ASSERT_EQ(0, f.turn_phase);
        const int combo = f.combo;
        const int turns = _G_LEVEL_STAT::turns;
        f.turn_phase = phase;
        f.board.Element(1, 0).hit_times[3] = 250;
        Frame(false, Px({5, 5}), Py({5, 5}), true);
        EXPECT_EQ(phase, f.turn_phase) << phase;
        EXPECT_EQ(combo, f.combo) << phase;
        EXPECT_EQ(turns, _G_LEVEL_STAT::turns) << phase;
        EXPECT_EQ(3, f.chain_length) << phase;
        EXPECT_EQ(250, f.board.Element(1, 0).hit_times[3]) << phase << ": pending hits stay";
    }
}

TEST_F(FieldInput, CombosCountChainsWhoseFirstChipsMatch) {
    Use("R R R G G G\nR R R G G G");
    F::FieldState& f = F::State();
    struct Step {
        std::vector<CellXY> path;
        int combo;
    };
    const std::vector<Step> steps = {
        {{{0, 0}, {1, 0}, {2, 0}}, 1},
        {{{0, 1}, {1, 1}, {2, 1}}, 2},
        {{{3, 0}, {4, 0}, {5, 0}}, 1},
    };
    for (const Step& s : steps) {
        f.turn_phase = 3;
        f.chain_active = 0;
        f.chain_length = 0;
        DragOver(s.path);
        EXPECT_EQ(s.combo, f.combo);
    }
    EXPECT_EQ(1, f.last_chain_kind);
}

TEST_F(FieldInput, ADragBetweenHexagonsReachesANeighbourWithin53Pixels) {
    // Only (2, 2) and (2, 3) exist; the pointer then rests right of (2, 3),
    // outside every hexagon.
    Use("#\n#\n# # R\n# # R");
    struct Case {
        int dx;
        int length;
    };
    for (const Case& c : std::vector<Case>{{50, 2}, {53, 1}}) {
        Use("#\n#\n# # R\n# # R");
        Frame(true, Px({2, 2}), Py({2, 2}));
        Frame(true, Px({2, 3}) + c.dx, Py({2, 3}));
        EXPECT_EQ(c.length, F::State().chain_length) << c.dx;
    }
}

TEST_F(FieldInput, ChainsTakeTheirColourAndKindFromTheirLinks) {
    F::FieldState& f = F::State();
    // A bomb, then a blue chip: the chain becomes blue.
    Use("b B B");
    DragOver({{0, 0}, {1, 0}}, false);
    EXPECT_EQ(2, f.chain_kind);
    EXPECT_EQ(2, f.chain_skin);
    EXPECT_TRUE(f.board.Element(0, 0).arrow_shown);

    // Red, a coin bundle, then blue: the bundle lets another colour follow.
    Use("R e36 B");
    DragOver({{0, 0}, {1, 0}, {2, 0}}, false);
    EXPECT_EQ(3, f.chain_length);
    EXPECT_EQ(2, f.chain_kind);
    EXPECT_EQ(0, f.chain_skin);

    // Red then blue without a bundle: blue does not join.
    Use("R B");
    DragOver({{0, 0}, {1, 0}}, false);
    EXPECT_EQ(1, f.chain_length);

    // Black chips, chests and stones are refused outright.
    for (const char* board : {"R*", "c", "s"}) {
        Use(board);
        DragOver({{0, 0}}, false);
        EXPECT_EQ(0, f.chain_length) << board;
        EXPECT_FALSE(f.chain_active) << board;
    }
}

TEST_F(FieldInput, DraggingBackCutsTheChain) {
    F::FieldState& f = F::State();
    Use("R R R R R");
    DragOver({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {1, 0}}, false);
    EXPECT_EQ(2, f.chain_length);
    EXPECT_EQ(1, f.chain_end_x);
    EXPECT_EQ(2, f.chain_cell_count);
    for (int x = 2; x < 5; ++x) EXPECT_FALSE(f.board.Cell(x, 0).in_chain) << x;
    EXPECT_TRUE(f.board.Element(0, 0).arrow_shown);
    EXPECT_FALSE(f.board.Element(1, 0).arrow_shown) << "its arrow pointed to the link cut off";
    EXPECT_EQ(0, f.chain_shaking);

    // [bomb, red, coin] cut back to the bomb: no colour, no shaking.
    Use("b R e35");
    DragOver({{0, 0}, {1, 0}, {2, 0}}, false);
    EXPECT_EQ(1, f.chain_shaking);
    DragOver({{0, 0}}, false);
    EXPECT_EQ(1, f.chain_length);
    EXPECT_EQ(-1, f.chain_skin);
    EXPECT_EQ(0, f.chain_shaking);
    EXPECT_EQ(EL_BOMB, f.chain_kind);
}

TEST_F(FieldInput, ShakingShowsAReleasableChain) {
    F::FieldState& f = F::State();
    Use("b b b R");
    DragOver({{0, 0}, {1, 0}, {2, 0}}, false);
    EXPECT_EQ(0, f.chain_shaking) << "three specials";
    DragOver({{3, 0}}, false);
    EXPECT_EQ(1, f.chain_shaking) << "a chip makes it releasable";
}

TEST_F(FieldInput, AChipTwoCellsAwayBridgesTheGap) {
    F::FieldState& f = F::State();
    // (0, 0) to (2, 0): (1, 0) is the gap of the same colour.
    Use("R R R");
    Frame(true, Px({0, 0}), Py({0, 0}));
    Frame(true, Px({2, 0}), Py({2, 0}));
    EXPECT_EQ(3, f.chain_length);
    EXPECT_EQ(2, f.chain_end_x);
    // A black chip or a trigger is never the gap.
    for (const char* board : {"R R* R", "R T0 R"}) {
        Use(board);
        Frame(true, Px({0, 0}), Py({0, 0}));
        Frame(true, Px({2, 0}), Py({2, 0}));
        EXPECT_EQ(1, f.chain_length) << board;
    }
}

TEST_F(FieldInput, CancelSelectionDropsTheChainUnlessAHeroPowerRuns) {
    F::FieldState& f = F::State();
    Use("R RL2");
    DragOver({{0, 0}, {1, 0}}, false);
    ASSERT_EQ(2, f.chain_length);
    f.hero_power_active = 1;
    F::CancelSelection();
    EXPECT_EQ(2, f.chain_length);
    EXPECT_EQ(3, f.turn_phase);
    f.hero_power_active = 0;
    F::CancelSelection();
    EXPECT_EQ(0, f.chain_length);
    EXPECT_EQ(2, f.turn_phase);
    EXPECT_EQ(-1, f.chain_skin);
    EXPECT_FALSE(f.board.Cell(0, 0).in_chain);
    EXPECT_FALSE(f.board.Cell(1, 0).in_chain);
    EXPECT_TRUE(f.board.Cell(1, 0).lock_node) << "a plain lock node again";
}

TEST_F(FieldInput, AReleaseHitsMonolithsAndBlackChipsNextToTheChain) {
    // The chain runs along row 1 under a monolith of level 2 at (1, 0),
    // one of level 0 at (4, 0) and a black chip at (2, 0).
    Use(". M2 R* . M0\nR R R R R");
    F::FieldState& f = F::State();
    DragOver({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
    ASSERT_EQ(0, f.turn_phase);
    EXPECT_EQ(1, f.board.Cell(1, 0).monolith) << "one hit, however many links touch it";
    EXPECT_EQ(-1, f.board.Cell(4, 0).monolith);
    EXPECT_EQ(1, f.monolith_recount);
    EXPECT_FALSE(f.board.Element(2, 0).is_black);
    EXPECT_EQ(0, f.board.Element(2, 0).kind) << "a plain chip of its colour";
    EXPECT_EQ(10 + 10 + 7, fieldtest::ReportedScore()) << "two monolith hits and a coat at combo 1";
}

TEST_F(FieldInput, AChipBlinksOnceWhenThePointerComesOntoIt) {
    Use("R G b");
    F::FieldState& f = F::State();
    f.effect_pool_8.Reset(9);
    Frame(false, Px({0, 0}), Py({0, 0}));
    const int first = f.board.Element(0, 0).hover_blink_id;
    EXPECT_TRUE(f.board.Element(0, 0).hover_blinked);
    EXPECT_FALSE(f.effect_pool_8.IsGone(first));
    Frame(false, Px({0, 0}) + 3, Py({0, 0}));
    EXPECT_EQ(first, f.board.Element(0, 0).hover_blink_id) << "no second blink while it stays";
    Frame(false, Px({2, 0}), Py({2, 0}));
    EXPECT_TRUE(f.board.Element(0, 0).hover_blinked) << "a bomb does not blink, the mark stays";
    Frame(false, -200, -200);
    EXPECT_FALSE(f.board.Element(0, 0).hover_blinked) << "off the grid";
    f.effect_pool_8.RemoveAll();
}

namespace {

// A bonus level played by clicking: the found chain under the pointer is
// shown, a press takes it.
class CollapseInput : public FieldInput {
protected:
    // Bonus levels keep every chain the search found.
    void UseCollapse(const std::string& board) {
        _LEVEL_SESSION::levelMode = "bonus";
        Use(board);
        F::FindChains(1);
        F::State().collapse_mode = 1;
    }
    void TearDown() override { _LEVEL_SESSION::levelMode = "normal"; }
    static void Pointer(const CellXY& c, bool pressed = false) {
        F::PointerInput in;
        in.x = Px(c);
        in.y = Py(c);
        in.down = pressed;
        in.pressed = pressed;
        in.frameMs = 20;
        F::ControlWith(in);
    }
    static int Marked() {
        int n = 0;
        for (const _G_FIELD_ELEMENT& e : F::State().board.elements) n += e.chain_marked;
        return n;
    }
};

}  // namespace

TEST_F(CollapseInput, HoverShowsTheChainAndAPressTakesItInGridOrder) {
    UseCollapse("R R R Y\nG B G B");
    Pointer({3, 0});
    EXPECT_EQ(0, Marked()) << "a lone chip is in no found chain";
    Pointer({3, 0}, true);
    EXPECT_EQ(3, F::State().turn_phase) << "nothing to take";
    Pointer({1, 0});
    const int marked = Marked();
    EXPECT_EQ(3, marked);
    // Onto another element of the same chain: the marks stay.
    Pointer({0, 0});
    EXPECT_EQ(marked, Marked());
    Pointer({0, 0}, true);
    const F::FieldState& f = F::State();
    EXPECT_EQ(0, f.turn_phase);
    EXPECT_EQ(1, f.collapse_taken);
    ASSERT_EQ(marked, f.chain_length);
    for (int i = 1; i < f.chain_length; ++i) {
        const F::_G_DRAG_LINK& a = f.drag_chain[i - 1];
        const F::_G_DRAG_LINK& b = f.drag_chain[i];
        EXPECT_TRUE(a.y < b.y || (a.y == b.y && a.x < b.x)) << "grid order, rows first";
    }
}

// A chain with a falling element is not shown, but its element counts as
// hovered: a press then takes nothing and starts no turn.
TEST_F(CollapseInput, APressOnAnUnmarkedHoveredChainDoesNothing) {
    UseCollapse("R R R\nG G G");
    F::State().board.Element(2, 0).falling = 1;
    const int turns = _G_LEVEL_STAT::turns;
    Pointer({0, 0});
    EXPECT_EQ(0, Marked());
    Pointer({0, 0}, true);
    EXPECT_EQ(3, F::State().turn_phase);
    EXPECT_EQ(0, F::State().chain_length);
    EXPECT_EQ(turns, _G_LEVEL_STAT::turns) << "no turn counted";
}

// The hint: one chain pulses at a time, however long the player waits, and
// the player's next move ends it (its elements rest in their cells).
TEST_F(FieldInput, OneHintAtATimeEndingAtTheNextMove) {
    ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString(
                     "FX.g_tip = { stopflags = 1, lifetime = 700, restarts = -1 }", "hint effect"));
    // Four chains of three on one row, the first one dragged later.
    Use("R R R G G G B B B Y Y Y");
    F::FieldState& f = F::State();
    f.board.hints_time = 200;
    // The elements' pictures, which carry the hint's effect.
    for (int i = 0; i < kCellCount; ++i)
        if (f.board.cells[i].exists && f.board.cells[i].occupied) f.board.elements[i].node = p_engine::CreatePlainNode();
    auto pulsing = [&f] {
        std::vector<int> cells;
        for (int i = 0; i < kCellCount; ++i) {
            const p_engine::NodePtr& node = f.board.elements[i].node;
            if (f.board.cells[i].exists && node && node->GetFx() && node->GetFx()->GetId() == "g_tip" &&
                !node->GetFx()->IsStopped())
                cells.push_back(i);
        }
        return cells;
    };
    std::vector<int> first;
    for (int frame = 0; frame < 200; ++frame) {
        Frame(false, 0, 0);
        if (first.empty()) first = pulsing();
        ASSERT_LE(pulsing().size(), 3u) << "frame " << frame << ": a second hint beside the first";
    }
    ASSERT_EQ(3u, first.size()) << "a hint shows";
    EXPECT_EQ(first, pulsing()) << "the same hint all along";
    EXPECT_EQ(1, f.hint_shown);

    // A move with another chain than the hinted one ends the hint.
    const std::vector<CellXY> chains[] = {{{0, 0}, {1, 0}, {2, 0}}, {{9, 0}, {10, 0}, {11, 0}}};
    const CellXY at = {first[0] / kRows, first[0] % kRows};
    const std::vector<CellXY>& move = at.x < 3 ? chains[1] : chains[0];
    DragOver(move);
    EXPECT_EQ(0, f.hint_shown);
    EXPECT_TRUE(pulsing().empty());
    for (int i : first) {
        if (f.board.cells[i].in_chain) continue;
        const hgeVector p = f.board.elements[i].node->GetPosition();
        EXPECT_EQ(f.board.cells[i].px, p.x) << "at rest in its cell";
        EXPECT_EQ(f.board.cells[i].py, p.y) << "at rest in its cell";
    }
}

// The hint search (its animation and the "g_hint" sound) runs once the
// level's quiet time is over, not in every quiet frame: over 60 quiet
// frames of each shipped level it runs once at most.
TEST(HintSearch, RunsAtMostOnceIn60QuietFrames) {
    fieldtest::AutoPlayEngine env;
    ASSERT_TRUE(env.started);
    ASSERT_TRUE(fieldplay::LoadContentTables());
    for (const auto& entry : std::filesystem::directory_iterator("data/levels")) {
        const std::string id = entry.path().stem().string();
        ASSERT_TRUE(fieldplay::StartShippedLevel(id, 3)) << id;
        for (int n = 0; n < 600 && !fieldplay::WaitsForInput(); ++n) fieldplay::QuietFrame();
        ASSERT_TRUE(fieldplay::WaitsForInput()) << id;
        const F::FieldState& f = F::State();
        int searches = 0;
        for (int n = 0; n < 60; ++n) {
            fieldplay::QuietFrame();
            // The search sets the clock back to 0; a quiet frame adds to it.
            searches += f.hint_clock == 0;
        }
        EXPECT_LE(searches, 1) << id;
    }
}
