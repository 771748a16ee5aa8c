// The turn as a whole: the field plays itself on every shipped level, and
// the phases of one removal are timed in frames.
#include "game/field/g_field_update.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/field/g_field_autoplay.h"
#include "game/field/g_chain_search.h"
#include "game/field/g_gamefield.h"
#include "game/shell/level_session.h"
#include "game/field/g_board_text.h"
#include "board_fixture.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_field_refill.h"
#include "game/level/g_int_timer.h"
#include "engine/p_core.h"
#include "support/engine/engine_fixture.h"
#include "support/engine/headless_engine.h"

using namespace game;
namespace F = _G_GAMEFIELD;

namespace {

// Turns played on each level: enough in the suite for every kind of item to
// go off; TOLLAMIR_AUTOPLAY_TURNS plays longer (e.g. 500 before a release).
// Chapter 0's levels play long; the campaign's many levels play a shorter
// stretch each, so the suite stays within its time on two cores.
int TurnsPerLevel(const std::string& id) {
    const char* turns = std::getenv("TOLLAMIR_AUTOPLAY_TURNS");
    if (turns && std::atoi(turns) > 0) return std::atoi(turns);
    const bool chapterZero = id.rfind("level_0_", 0) == 0 || id.rfind("level_extra_bonus_chapter0_", 0) == 0;
    return chapterZero ? 100 : 25;
}
// Frames a turn may take to come back to input: falls, the removal and the
// no-moves sequence with its two pauses, and a combo element's wave over a
// large group (15 ms per pixel from the combo element: some 6 s across the
// field).
constexpr int kMaxFramesPerTurn = 600;

std::vector<std::string> ShippedLevelIds() {
    std::vector<std::string> ids;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TOLLAMIR_TEST_CONTENT) + "/data/levels"))
        ids.push_back(entry.path().stem().string());
    std::sort(ids.begin(), ids.end());
    return ids;
}

int OccupiedCells() {
    int n = 0;
    for (const _G_FIELD_CELL& c : F::State().board.cells) n += c.exists && c.occupied;
    return n;
}

// What must hold whenever the field waits for input; empty when all does.
std::string BrokenInvariant() {
    const F::FieldState& f = F::State();
    int monoliths = 0;
    for (int i = 0; i < kCellCount; ++i) {
        const _G_FIELD_CELL& c = f.board.cells[i];
        const _G_FIELD_ELEMENT& e = f.board.elements[i];
        if (c.tile_layers < 0 && (c.occupied || e.present)) return "an element in a missing cell " + std::to_string(i);
        if (!c.exists) continue;
        if (c.occupied != e.present) return "occupied and present differ in cell " + std::to_string(i);
        if (c.in_chain) return "a chain mark left in cell " + std::to_string(i);
        if (c.occupied && c.monolith >= 0) return "an element under a monolith in cell " + std::to_string(i);
        for (int k = 0; k < kHitSlots; ++k)
            if (e.hit_times[k] != -1) return "a hit left on cell " + std::to_string(i);
        monoliths += c.monolith > -1 || c.megamonolith;
    }
    if (monoliths != f.board.monolith_count) return "the monolith count is off";
    if (F::level_totals[TOTAL_MONOLITHS] < monoliths) return "more monoliths than the total";
    if (f.chain_length != 0 || f.chain_active) return "the drag chain was not cleared";
    return "";
}

// Every prize item the field made has reached its end, once nothing is
// under way; empty when so.
std::string LostPrize() {
    const F::FieldState& f = F::State();
    const F::PrizeCounts& n = f.prize_counts;
    if (!f.coins_landing && n.coins_asked != n.coins_landed + f.coin_queue)
        return "coins asked " + std::to_string(n.coins_asked) + ", landed " + std::to_string(n.coins_landed) +
               ", waiting " + std::to_string(f.coin_queue);
    if (!f.chests_pending && n.chests_out != n.chests_paid)
        return "chests out " + std::to_string(n.chests_out) + ", paid " + std::to_string(n.chests_paid);
    if (!f.doors_pending && n.keys_out != n.keys_arrived)
        return "keys out " + std::to_string(n.keys_out) + ", arrived " + std::to_string(n.keys_arrived);
    if (!f.prizes_falling && n.pieces_dropped != n.pieces_landed)
        return "pieces dropped " + std::to_string(n.pieces_dropped) + ", landed " + std::to_string(n.pieces_landed);
    return "";
}

}  // namespace

// Every shipped level played turn after turn, a found chain each turn taken
// as a player takes it (bonus levels by clicking): the field always comes
// back to input, its records stay consistent, puzzles never refill, and a
// field without moves gets new chips.
class FieldAutoPlay : public ::testing::TestWithParam<std::string> {};

TEST_P(FieldAutoPlay, PlaysItsTurns) {
    fieldtest::AutoPlayEngine env;
    ASSERT_TRUE(fieldplay::LoadContentTables());
    const std::string id = GetParam();
    ASSERT_TRUE(fieldplay::StartShippedLevel(id, 1234));
    const bool puzzle = _LEVEL_SESSION::levelMode == "puzzle";
    EXPECT_EQ(_LEVEL_SESSION::levelMode == "bonus", F::State().collapse_mode != 0)
        << "bonus levels collapse, as the game's switch says";
    const int kTurns = TurnsPerLevel(id);
    _G_INT_TIMER::puzzleTurnsLeft = 20;
    int occupied = OccupiedCells();
    int turns = 0, replaced = 0;
    // Turns in which bolts or bombs went off, and in which combo elements
    // struck.
    int specialTurns = 0, comboTurns = 0;
    bool stuck = false;
    for (; turns < kTurns && !stuck; ++turns) {
        // Each no-moves sequence must end in new chips; several in a row
        // happen only while items wait at the bottom.
        int frames = 0, inARow = 0;
        bool specials = false, combos = false;
        F::State().chips_replaced = 0;
        while (!fieldplay::WaitsForInput()) {
            const bool noMoves = F::State().nomoves_state != 0;
            specials = specials || F::State().specials_running;
            fieldplay::QuietFrame();
            for (const _G_FIELD_CELL& c : F::State().board.cells) combos = combos || c.combo_marked;
            // The sequence ended in new chips (puzzles end it otherwise).
            if (noMoves && F::State().nomoves_state == 0 && !puzzle) {
                ++replaced;
                frames = 0;
                F::State().chips_replaced = 0;
                if (++inARow > 5) {
                    stuck = true;
                    break;
                }
            }
            EXPECT_FALSE(puzzle && F::State().chips_replaced) << "turn " << turns << ": a puzzle got new chips";
            ASSERT_LE(++frames, kMaxFramesPerTurn)
                << "turn " << turns << " does not come back to input: phase " << F::State().turn_phase
                << ", settle " << int(F::State().settle_pending) << ", no moves " << F::State().nomoves_state
                << ", falling " << F::SomethingFalls();
        }
        if (stuck) {
            EXPECT_TRUE(F::ElementWaitsAtBottom()) << "turn " << turns << ": no moves over and over\n"
                                                   << BoardToText(F::State().board);
            break;
        }
        specialTurns += specials;
        comboTurns += combos;
        const std::string broken = BrokenInvariant();
        ASSERT_EQ("", broken) << "turn " << turns;
        ASSERT_EQ("", LostPrize()) << "turn " << turns;
        if (puzzle) {
            EXPECT_LE(OccupiedCells(), occupied) << "turn " << turns << ": a puzzle refilled";
            occupied = OccupiedCells();
        }

        F::FindChains(0);
        const F::FieldState& f = F::State();
        // No chain left: a puzzle is done, or an item waits at the bottom
        // for a free slot.
        if (f.chains_found == 0 || !f.hint_shown) {
            EXPECT_TRUE(puzzle || F::ElementWaitsAtBottom()) << "turn " << turns << ": stuck without moves";
            break;
        }
        ASSERT_TRUE(fieldplay::TakeChain(f.hint_chain)) << "turn " << turns;
        // Phase 3 waits for input; a taken chain has started the turn.
        ASSERT_NE(3, F::State().turn_phase) << "turn " << turns << ": the chain was not taken";
    }
    if (!puzzle) {
        EXPECT_GE(turns, 20) << "the level ran out of play early";
    }
    // The last flights end.
    const F::FieldState& f = F::State();
    for (int frames = 0; frames < kMaxFramesPerTurn && (f.chests_pending || f.coins_landing || f.doors_pending ||
                                                         f.door_wait || f.prizes_falling || f.trigger_pending);
         ++frames)
        fieldplay::QuietFrame();
    EXPECT_EQ("", LostPrize());
    EXPECT_EQ(0, f.chests_pending + f.coins_landing + f.doors_pending + f.door_wait + f.trigger_pending)
        << "a flight never ended";
    RecordProperty(id + "_coins", f.prize_counts.coins_landed);
    RecordProperty(id + "_chests", f.prize_counts.chests_paid);
    RecordProperty(id + "_keys", f.prize_counts.keys_arrived);
    // The prize level's key and chest reach the bottom in play.
    if (id == "level_0_prizes_01") {
        EXPECT_GE(f.prize_counts.keys_arrived, 1) << "the key never left";
        EXPECT_GE(f.prize_counts.chests_paid, 1) << "the chest never paid";
    }
    RecordProperty(id + "_turns", turns);
    RecordProperty(id + "_replaced", replaced);
    RecordProperty(id + "_special_turns", specialTurns);
    RecordProperty(id + "_combo_turns", comboTurns);
    // The levels whose refill brings them in most: played, they go off.
    if (id == "level_0_basic_01") {
        EXPECT_GT(specialTurns, 0) << "no bolt or bomb went off";
    }
    if (id == "level_0_reserve_02") {
        EXPECT_GT(comboTurns, 0) << "no combo element struck";
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, FieldAutoPlay, ::testing::ValuesIn(ShippedLevelIds()));

// One removal in frames: the release, the pass that applies the hits, the
// pass that finds nothing left, the refill and the end of the turn.
TEST(FieldTurn, TheRemovalRefillAndEndEachTakeAFrame) {
    fieldtest::AutoPlayEngine env;
    ASSERT_TRUE(fieldplay::LoadContentTables());
    ASSERT_TRUE(fieldplay::StartShippedLevel("level_0_basic_01", 7));
    int frames = 0;
    while (!fieldplay::WaitsForInput() && frames < kMaxFramesPerTurn) {
        fieldplay::QuietFrame();
        ++frames;
    }
    F::FindChains(0);
    ASSERT_TRUE(F::State().hint_shown);
    const std::vector<CellXY> path = fieldplay::PathThroughChain(F::State().hint_chain);
    ASSERT_GE(path.size(), 3u);
    const int scoreBefore = fieldtest::ReportedScore();
    fieldplay::DragAndRelease(path);
    // The release frame's update ran the first removal pass: the chain is
    // gone and paid.
    const F::FieldState& f = F::State();
    EXPECT_EQ(0, f.turn_phase);
    EXPECT_GT(fieldtest::ReportedScore(), scoreBefore);
    for (const CellXY& c : path) EXPECT_FALSE(f.board.Cell(c.x, c.y).occupied);
    std::vector<int> phases;
    for (int i = 0; i < 3; ++i) {
        fieldplay::QuietFrame();
        phases.push_back(f.turn_phase);
    }
    EXPECT_EQ((std::vector<int>{1, 2, 3}), phases) << "removal ends, refill, end of turn: one frame each";
    for (const CellXY& c : path) EXPECT_TRUE(f.board.Cell(c.x, c.y).occupied) << "refilled";
}
