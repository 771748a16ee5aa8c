/*
 * Tests the pure rules of the hidden-object game. ReadTable checks a hero's Lua table and stores
 * it 0-based. PartVisible and PlaceAccessible work out from the found parts and used places what
 * can be taken next. HintTarget picks what a hint marks, and FilterFor turns a tutorial tip into
 * the one target it allows. UseEffectOf, PlayTime, StepWin and the hint-bar helpers cover effects,
 * the clock, the win sequence and the loading bar.
 */
#include "game/wall/w_game_ispy_rules.h"

#include <gtest/gtest.h>

using namespace game;
using namespace game::_W_ISPY_RULES;

namespace {

// A hero's table from its Lua text, read through the real reader.
struct Fixture {
    // The text is assigned to the global `t` so that a non-table such as `7` also reaches
    // ReadTable, which must refuse it.
    explicit Fixture(const std::string& lua) {
        EXPECT_EQ(0, state.DoString("t = " + lua, "ispy fixture"));
        ok = ReadTable(state.GetGlobal("t"), table, &error);
    }
    p_engine::Lua::State state;
    Table table;
    std::string error;
    // `ok` stays false unless ReadTable succeeds, and `error` holds the reader's message when it
    // fails.
    bool ok = false;
};

// Object 1 (two parts) opens place 1; object 2's second part waits for
// place 1, and its object goes to place 2, which waits for place 1 too.
const char* const kHero = R"({
    num_parts = { 2, 2, 1, 0 },
    part_depend = { { 0, 0 }, { 0, 1 }, { 0 }, {} },
    object_to_hidden = { 1, 2, 3, 4 },
    hidden_depend = { 0, 1, 0, 0 },
})";

}  // namespace

// Each case holds one fault. The messages use the 1-based Lua positions and show the allowed
// ranges: 0..15 parts per object and 0..4 for a dependency.
TEST(WIspyRules, TablesThatCannotBePlayedAreRefused) {
    struct Case {
        const char* name;
        const char* lua;
        const char* error;
    } cases[] = {
        {"twenty parts",
         "{ num_parts = { 20, 1, 1, 1 }, part_depend = {}, object_to_hidden = { 1, 2, 3, 4 }, hidden_depend = {} }",
         "num_parts[1] = 20 lies outside 0..15"},
        {"negative parts", "{ num_parts = { 1, -1, 1, 1 }, part_depend = { { 0 } }, object_to_hidden = { 1, 2, 3, 4 } }",
         "num_parts[2] = -1 lies outside 0..15"},
        {"part depend 5",
         "{ num_parts = { 1, 0, 0, 0 }, part_depend = { { 5 } }, object_to_hidden = { 1, 2, 3, 4 } }",
         "part_depend[1] = 5 lies outside 0..4"},
        {"hidden depend -1",
         "{ num_parts = { 0, 0, 0, 0 }, object_to_hidden = { 1, 2, 3, 4 }, hidden_depend = { 0, 0, -1, 0 } }",
         "hidden_depend[3] = -1 lies outside 0..4"},
        {"no place", "{ num_parts = { 0, 0, 0, 0 }, object_to_hidden = { 1, 2, 3 } }",
         "object 4 has no place (object_to_hidden)"},
        {"parts without list", "{ num_parts = { 1, 0, 0, 0 }, object_to_hidden = { 1, 2, 3, 4 } }",
         "part_depend[1] is not a list"},
        {"not a table", "7", "no table"},
    };
    for (const Case& c : cases) {
        Fixture f(c.lua);
        EXPECT_FALSE(f.ok) << c.name;
        EXPECT_EQ(c.error, f.error) << c.name;
    }
    Fixture good(kHero);
    ASSERT_TRUE(good.ok) << good.error;
    // A dependency on place 1 in Lua is stored as 0, and the Lua value 0, meaning no dependency,
    // is stored as -1 on the next line.
    EXPECT_EQ(0, good.table.partDepend[1][1]) << "stored 0-based";
    EXPECT_EQ(-1, good.table.partDepend[1][0]);
    // The Lua place 4 of object 4 becomes index 3.
    EXPECT_EQ(3, good.table.objectToHidden[3]);
}

TEST(WIspyRules, PartsAndPlacesOpenAsPlacesAreUsed) {
    Fixture f(kHero);
    State s;
    s.table = f.table;
    // Object 2's first part has a dependency of 0, so it shows from the start.
    EXPECT_TRUE(PartVisible(s, 1, 0));
    EXPECT_FALSE(PartVisible(s, 1, 1)) << "waits for place 1";
    EXPECT_FALSE(PartVisible(s, 3, 0)) << "object 4 has no parts";
    EXPECT_TRUE(PlaceAccessible(s, 0));
    EXPECT_FALSE(PlaceAccessible(s, 1)) << "waits for place 1";
    // A part that has been found is no longer visible.
    s.found[1][0] = true;
    EXPECT_FALSE(PartVisible(s, 1, 0)) << "taken";
    // Using place 0 (Lua place 1) opens object 2's second part and place 1, both of which depend
    // on it.
    s.used[0] = true;
    EXPECT_TRUE(PartVisible(s, 1, 1));
    EXPECT_TRUE(PlaceAccessible(s, 1));
    // A place that has been used is no longer accessible.
    EXPECT_FALSE(PlaceAccessible(s, 0)) << "used";
}

TEST(WIspyRules, HintPointsAtAPartThenAnObjectThenNothing) {
    Fixture f(kHero);
    State s;
    s.table = f.table;
    bool complete[kObjects] = {}, slotUsed[kObjects] = {};
    // With nothing found, the hint goes to object 0, part 0.
    Hint h = HintTarget(s, complete, slotUsed);
    EXPECT_EQ(Hint::kPart, h.kind);
    EXPECT_EQ(0, h.object);
    EXPECT_EQ(0, h.part);
    // Every open part found; object 2 is complete but its place waits.
    s.found[0][0] = s.found[0][1] = s.found[1][0] = s.found[2][0] = true;
    complete[1] = true;
    EXPECT_EQ(Hint::kNone, HintTarget(s, complete, slotUsed).kind) << "spent with nothing to mark";
    // Once object 0 is complete, its place 0 is open, so the hint marks that object and its place.
    complete[0] = true;
    h = HintTarget(s, complete, slotUsed);
    EXPECT_EQ(Hint::kObject, h.kind);
    EXPECT_EQ(0, h.object);
    EXPECT_EQ(0, h.place);
}

// A closed tip gives no filter. Tips 106, 107 and 110 allow a single part, 109 allows a single
// place, and 108 blocks everything; -1 marks a field the tip does not name.
TEST(WIspyRules, TipGates) {
    struct Case {
        bool open;
        int tip;
        int object, part, place;
        bool blocked;
    } cases[] = {
        {false, 106, -1, -1, -1, false}, {true, 106, 0, 0, -1, false}, {true, 107, 0, 1, -1, false},
        {true, 109, -1, -1, 0, false},   {true, 110, 1, 1, -1, false}, {true, 108, -1, -1, -1, true},
    };
    for (const Case& c : cases) {
        const Filter f = FilterFor(c.open, c.tip);
        EXPECT_EQ(c.object, f.object) << c.tip;
        EXPECT_EQ(c.part, f.part) << c.tip;
        EXPECT_EQ(c.place, f.place) << c.tip;
        EXPECT_EQ(c.blocked, f.blocked) << c.tip;
    }
}

TEST(WIspyRules, UseEffectsAndPlayTime) {
    const UseEffect p = UseEffectOf("prometheus", 1);
    EXPECT_EQ("w_ispy_hidden_prometheus_waterfall", p.sound);
    EXPECT_EQ((std::vector<std::string>{"w_ispy_prometheus_effect_2", "w_ispy_prometheus_effect_1"}), p.nodes);
    EXPECT_TRUE(UseEffectOf("cyclop", 1).nodes.empty());
    EXPECT_TRUE(UseEffectOf("poseidon", 0).sound.empty()) << "a hero without use effects";
    // The clock shows minutes and seconds from milliseconds, dropping the remainder: 5400 gives
    // 00:05, 75000 gives 01:15, and 6000000 gives 100 minutes with no cap at two digits.
    EXPECT_EQ("00:00", PlayTime(0));
    EXPECT_EQ("00:05", PlayTime(5400));
    EXPECT_EQ("01:15", PlayTime(75000));
    EXPECT_EQ("100:00", PlayTime(6000000));
}

// The first timer passes only past 1200 ms, so 1200 ms plus 1 ms gives kFly. With the flag false
// the flight counts as still going. A 101 ms frame then ends the pause and starts a 1400 ms timer
// with those 101 ms already counted, so 1299 ms plus 1 ms gives kReward. After that the sequence
// is done and gives nothing more.
TEST(WIspyRules, WinSteps) {
    WinSequence w;
    w.Start();
    EXPECT_TRUE(StepWin(w, true, 1200).empty()) << "1200 ms is not yet over";
    EXPECT_EQ(std::vector<WinAction>{WinAction::kFly}, StepWin(w, true, 1));
    EXPECT_TRUE(StepWin(w, false, 20).empty()) << "the flight goes on";
    // A frame longer than 100 ms ends the flight's pause in the same frame.
    EXPECT_EQ(std::vector<WinAction>{WinAction::kText}, StepWin(w, true, 101));
    EXPECT_EQ(3, w.step);
    // The 1400 ms timer took that frame's 101 ms at once.
    EXPECT_TRUE(StepWin(w, true, 1299).empty());
    EXPECT_EQ(std::vector<WinAction>{WinAction::kReward}, StepWin(w, true, 1));
    EXPECT_TRUE(w.done);
    EXPECT_TRUE(StepWin(w, true, 5000).empty());
}

// HintLoadingMs(times, n) reads index n and clamps to the last entry: 1 gives 2, and 9 or 40 gives
// 10. An empty list gives 0. FillWidth is proportional but never below 2 px, and a total of 0
// counts as full.
TEST(WIspyRules, HintBar) {
    const std::vector<int> times = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_EQ(2, HintLoadingMs(times, 1)) << "the first bar takes entry 2";
    EXPECT_EQ(10, HintLoadingMs(times, 9));
    EXPECT_EQ(10, HintLoadingMs(times, 40));
    EXPECT_EQ(0, HintLoadingMs({}, 3));
    EXPECT_EQ(2, FillWidth(0, 1000, 100)) << "never under 2 px";
    EXPECT_EQ(50, FillWidth(500, 1000, 100));
    EXPECT_EQ(100, FillWidth(1000, 1000, 100)) << "full when ready";
    EXPECT_EQ(100, FillWidth(0, 0, 100)) << "a loading time of 0 is ready at once";
    EXPECT_TRUE(HintReady(0, 0));
    EXPECT_TRUE(HintReady(5, -3));
}
