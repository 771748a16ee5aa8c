/*
 * Tests the reading of the inhabitant script and the pure rules that drive the city's people. The
 * fixture runs Lua text in a fresh state, reads it with ReadManScript for a given house count, and
 * collects every Error line through a log observer into g_errors. It checks which kinds, modes,
 * steps and terms survive and which Error lines name the dropped parts. The remaining tests call
 * the rule functions directly with hand-built facts: terms and presence groups, weighted mode
 * choice, step endings and facing, mood with scripted random draws, houses reached, phase flips
 * and the new-men window.
 */
#include "game/city/m_man_rules.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "game/city/m_map.h"

using namespace game;

namespace {

// Shared by every test in the file; SetUp clears it, and looping tests clear it again before each
// script because one test reads several.
std::vector<std::string> g_errors;
// Installed as the engine's log observer; lines of any other level are dropped, so only Error
// lines are counted.
void Observe(int level, const std::string& line) {
    if (level == p_engine::LOG_ERROR) g_errors.push_back(line);
}

// A script read from text with the Error lines it says.
class ManScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_errors.clear();
        // The observer must be in place before any Read so load errors reach g_errors; TearDown
        // removes it so tests outside the fixture leave g_errors alone.
        p_engine::SetLogObserver(Observe);
    }
    void TearDown() override { p_engine::SetLogObserver(nullptr); }
    // Each call builds its own Lua state, and the script must run without error. `houses` is the
    // house count ReadManScript checks house terms against; one test passes 5 instead of 20.
    ManScript Read(const std::string& lua, int houses = 20) {
        p_engine::Lua::State state;
        EXPECT_EQ(0, state.DoString(lua, "m_man test"));
        return ReadManScript(state, houses);
    }
};

// A kind table with `modes` modes of `steps` pause steps, and extra keys.
std::string Kind(const std::string& id, int modes, int steps = 1, const std::string& extra = "") {
    // Builds the text of one kind: ver_modes gets one weight per mode, and each mode gets `steps`
    // pause steps. Kind("a", 1) gives "a = { ver_modes = {1,}, start_pos_rect = {10, 20, 30, 40},
    // ... mode_1 = {step_1 = {...},},}". Lua allows the trailing commas.
    std::string s = id + " = { ver_modes = {";
    for (int m = 1; m <= modes; ++m) s += "1,";
    // `extra` is spliced in before mode_1, so it must end with its own comma.
    s += "}, start_pos_rect = {10, 20, 30, 40}, face_node = 'f', man_type = 'farmer', " + extra;
    for (int m = 1; m <= modes; ++m) {
        s += "mode_" + std::to_string(m) + " = {";
        for (int k = 1; k <= steps; ++k)
            s += "step_" + std::to_string(k) + " = {type = 'step_pause', pause = {100, 200}},";
        s += "},";
    }
    return s + "}\n";
}

}  // namespace

TEST_F(ManScriptTest, ListsAreCountedAndCutToTheirLimits) {
    std::string terms = "term = {";
    // Twelve mantotal terms with values 0 to 11. Only the first ten are kept, which leaves
    // terms[9] with value 9.
    for (int j = 0; j < 12; ++j) terms += "{'mantotal', " + std::to_string(j) + "},";
    terms += "},";
    // Each of the four kinds runs into one limit: gaps lacks mode_3, many has 25 modes, long has
    // 60 steps in one mode, and terms has 12 terms.
    const std::string lua = "different_man = {'gaps', 'many', 'long', 'terms'}\nicon_time = {3000, 3001}\n" +
                            std::string("gaps = { ver_modes = {1, 1, 1}, start_pos_rect = {0, 0, 1, 1},"
                                        " mode_1 = {step_1 = {type = 'step_pause', pause = {1, 2}}},"
                                        " mode_2 = {step_1 = {type = 'step_pause', pause = {1, 2}}},"
                                        " mode_4 = {step_1 = {type = 'step_pause', pause = {1, 2}}} }\n") +
                            Kind("many", 25) + Kind("long", 1, 60) +
                            "terms = { ver_modes = {1}, start_pos_rect = {0, 0, 1, 1}, mode_1 = {" + terms +
                            "step_1 = {type = 'step_pause', pause = {1, 2}}} }\n";
    const ManScript s = Read(lua);
    ASSERT_EQ(4u, s.men.size());
    EXPECT_EQ(2u, s.men[0].modes.size()) << "mode_4 after a gap is never played";
    // 25 modes are cut to 20, and the weights are cut with them so each weight still lines up with
    // its mode. These cuts write no Error line.
    EXPECT_EQ(20u, s.men[1].modes.size());
    EXPECT_EQ(20u, s.men[1].weights.size());
    // 60 steps in one mode are cut to 50.
    EXPECT_EQ(50u, s.men[2].modes[0].steps.size());
    ASSERT_EQ(10u, s.men[3].modes[0].terms.size());
    EXPECT_EQ(9, s.men[3].modes[0].terms[9].value);
    EXPECT_EQ(3000, s.iconTime[0]);
    EXPECT_TRUE(g_errors.empty());
}

TEST_F(ManScriptTest, TermsCustomZAndPresenceAreReadAsWritten) {
    // The closing `a.mode_1.term = ...` statement runs after the table exists, so it sets mode_1's
    // term list. add_term gives three groups, the last of them empty.
    const ManScript s = Read("different_man = {'a', 'b'}\nicon_time = {1, 2}\n" +
                             Kind("a", 1, 1,
                                  "custom_z = 0, add_term = {{{'build', 'mill_1'}, {'build', 'mill_2'}},"
                                  " {{'house', 3}}, {}},") +
                             Kind("b", 1, 1, "custom_z = 7,") +
                             "a.mode_1.term = {{'buildwork', 'port_1'}, {'house', 3}, {'Build', 'mill_1'}}\n");
    ASSERT_EQ(2u, s.men.size());
    const ManKind& a = s.men[0];
    EXPECT_TRUE(a.hasCustomZ) << "custom_z 0 counts";
    EXPECT_EQ(0, a.customZ);
    EXPECT_TRUE(s.men[1].hasCustomZ);
    EXPECT_EQ(7, s.men[1].customZ);
    ASSERT_EQ(3u, a.presence.size());
    EXPECT_EQ(2u, a.presence[0].size());
    // mill_2 is build index 1 in the map's building order.
    EXPECT_EQ(1, a.presence[0][1].build);
    EXPECT_EQ(2, a.presence[1][0].value) << "house 3 is index 2";
    EXPECT_TRUE(a.presence[2].empty());
    ASSERT_EQ(3u, a.modes[0].terms.size());
    // port_1 is build index 4. 'Build' with a capital is kept as a term of its own, so three terms
    // come back.
    EXPECT_EQ(4, a.modes[0].terms[0].build);
    // start_pos_rect {10, 20, 30, 40} from Kind is stored as floats.
    EXPECT_EQ(10.f, a.startRect[0]);
    EXPECT_EQ(40.f, a.startRect[3]);
}

TEST_F(ManScriptTest, BrokenKindsAreLeftOutWithOneLineEach) {
    // Each case pairs the text of a broken kind with the word its one Error line must contain. "no
    // table" leaves `bad` undefined altogether.
    const struct {
        const char* what;
        std::string kind;
        const char* named;
    } cases[] = {
        {"no table", "", "its table"},
        {"no ver_modes", "bad = { start_pos_rect = {0,0,1,1}, mode_1 = {step_1 = {type='step_pause', pause={1,2}}} }",
         "ver_modes"},
        {"no start rect", "bad = { ver_modes = {1}, mode_1 = {step_1 = {type='step_pause', pause={1,2}}} }",
         "start_pos_rect"},
        {"no mode", "bad = { ver_modes = {1}, start_pos_rect = {0,0,1,1} }", "mode_1"},
        {"a mode without steps", "bad = { ver_modes = {1}, start_pos_rect = {0,0,1,1}, mode_1 = {} }",
         "mode_1.step_1"},
        {"unknown step type",
         "bad = { ver_modes = {1}, start_pos_rect = {0,0,1,1}, mode_1 = {step_1 = {type='step_pause', pause={1,2}},"
         " step_2 = {type='step_fly'}} }",
         "step_fly"},
        {"a pause without its range", "bad = { ver_modes = {1}, start_pos_rect = {0,0,1,1}, mode_1 = {step_1 = "
                                      "{type='step_nodraw'}} }",
         "mode_1.step_1.pause"},
        {"a walk without nodes", "bad = { ver_modes = {1}, start_pos_rect = {0,0,1,1}, mode_1 = {step_1 = "
                                 "{type='step_move', fx='x'}} }",
         "node"},
        {"a goto without its rectangle", "bad = { ver_modes = {1}, start_pos_rect = {0,0,1,1}, mode_1 = {step_1 = "
                                         "{type='step_goto', node={'l','r'}}} }",
         "dest_rect"},
        {"an entry mode with a bad step", "bad = { ver_modes = {1}, start_pos_rect = {0,0,1,1}, mode_0 = {step_1 = "
                                          "{type='walk'}}, mode_1 = {step_1 = {type='step_pause', pause={1,2}}} }",
         "mode_0.step_1"},
    };
    // The list names good twice and bad once, so two men remain whenever bad alone is dropped.
    for (const auto& c : cases) {
        g_errors.clear();
        const ManScript s = Read("different_man = {'good', 'bad', 'good'}\nicon_time = {1, 2}\n" + Kind("good", 1) +
                                 c.kind);
        EXPECT_EQ(2u, s.men.size()) << c.what << ": the others stay";
        // Exactly one Error per broken kind. It carries "[bad]" as the kind's tag.
        ASSERT_EQ(1u, g_errors.size()) << c.what;
        EXPECT_NE(std::string::npos, g_errors[0].find("[bad]")) << g_errors[0];
        EXPECT_NE(std::string::npos, g_errors[0].find(c.named)) << g_errors[0];
    }
}

TEST_F(ManScriptTest, OverlongListIsCutAndHouseTermsOutsideTheHousesNeverHold) {
    std::string list = "different_man = {";
    // 205 entries: 200 are kept and the cut writes one Error line.
    for (int i = 0; i < 205; ++i) list += "'a',";
    ManScript s = Read(list + "}\nicon_time = {1, 2}\n" + Kind("a", 1));
    EXPECT_EQ(200u, s.men.size());
    EXPECT_EQ(1u, g_errors.size());

    // House terms are 1-based, so house 3 becomes index 2. With five houses, 0 and 6 fall outside
    // 1 to 5: each writes an Error at load, yet the term is kept.
    for (int house : {0, 6}) {
        g_errors.clear();
        s = Read("different_man = {'a'}\nicon_time = {1, 2}\n" + Kind("a", 1) + "a.mode_1.term = {{'house', " +
                     std::to_string(house) + "}}\n",
                 5);
        ASSERT_EQ(1u, s.men.size());
        EXPECT_EQ(1u, g_errors.size()) << house;
        CityFacts facts;
        facts.houseCount = 5;
        // Every house is marked shown, so only the out-of-range number can make the term fail.
        for (bool& shown : facts.houseShown) shown = true;
        EXPECT_FALSE(TermHolds(s.men[0].modes[0].terms[0], facts)) << house;
    }
}

// An empty or damaged script leaves the city without people: one Error
// line says so, whatever else the script holds.
TEST_F(ManScriptTest, AScriptWithoutInhabitantsSaysSo) {
    // The four scripts are empty, without different_man, with an empty list, and with a string
    // where the list should be. Each gives one "no people" line.
    for (const char* lua : {"", "covertext_time = 500", "different_man = {}", "different_man = 'farmer'"}) {
        g_errors.clear();
        const ManScript s = Read(lua);
        EXPECT_TRUE(s.men.empty()) << lua;
        ASSERT_EQ(1u, g_errors.size()) << lua;
        EXPECT_NE(std::string::npos, g_errors[0].find("no people")) << g_errors[0];
    }
    // Other globals are still read when no people load.
    EXPECT_EQ(500, Read("covertext_time = 500").coverTextTime);
}

TEST(ManRules, TermsAndPresenceGroups) {
    CityFacts f;
    // Build index 0 is mill_1 and 4 is port_1. `work` marks a building as working.
    f.built[0] = true;  // mill_1, idle
    f.built[4] = f.work[4] = true;  // port_1 working
    f.houseCount = 3;
    f.houseShown[2] = true;
    f.men = 10;
    f.working = 4;
    f.free = 6;
    // Builds a term; `build` defaults to index 0, mill_1.
    auto T = [](const char* type, int value, int build = 0) {
        ManTerm t;
        t.type = type;
        t.value = value;
        t.build = build;
        return t;
    };
    // build needs built[build] and buildwork also needs work[build]. house takes a 0-based index
    // into houseShown. mantotal holds for 10 with men 10 but not for 11, and manwork and manfree
    // behave the same way. An unknown type such as 'mantotals' does not hold.
    const struct {
        ManTerm term;
        bool holds;
    } terms[] = {
        {T("build", 0, 0), true},      {T("buildwork", 0, 0), false}, {T("buildwork", 0, 4), true},
        {T("build", 0, 1), false},     {T("house", 2), true},         {T("house", 1), false},
        {T("mantotal", 10), true},     {T("mantotal", 11), false},    {T("manwork", 4), true},
        {T("manwork", 5), false},      {T("manfree", 6), true},       {T("manfree", 7), false},
        {T("mantotals", 0), false},
    };
    for (const auto& c : terms) EXPECT_EQ(c.holds, TermHolds(c.term, f)) << c.term.type << " " << c.term.value;

    const ManTerm mill1 = T("build", 0, 0), mill2 = T("build", 0, 1), men11 = T("mantotal", 11);
    // The outer list must hold in full, while each inner group needs any one of its terms. No
    // groups at all holds; an empty inner group fails.
    const struct {
        const char* what;
        std::vector<std::vector<ManTerm>> groups;
        bool holds;
    } groups[] = {
        {"none", {}, true},
        {"either mill", {{mill2, mill1}}, true},
        {"mill and 11 men", {{mill1}, {men11}}, false},
        {"mill and 10 men", {{mill1}, {T("mantotal", 10)}}, true},
        {"an empty group", {{mill1}, {}}, false},
    };
    for (const auto& c : groups) EXPECT_EQ(c.holds, PresenceHolds(c.groups, f)) << c.what;

    // A mode without terms is allowed. onHouse tests index 2, which is shown; onHouse2 tests index
    // 1, which is not.
    ManMode free, onHouse, onHouse2;
    onHouse.terms = {T("house", 2)};
    onHouse2.terms = {T("house", 1)};
    EXPECT_TRUE(ModeAllowed(free, f));
    EXPECT_TRUE(ModeAllowed(onHouse, f));
    EXPECT_FALSE(ModeAllowed(onHouse2, f));
}

TEST(ManRules, WeightedChoiceTakesRAtOrBelowTheRunningSum) {
    // Every r from 0 to total-1 is drawn once. The first mode whose running sum is at least r
    // wins. With {10, 10}, r 0..10 pick mode 0 (11 values) and r 11..19 pick mode 1. With {0, 5},
    // r 0 still picks the weightless mode 0. A mode that is not allowed adds nothing to the total
    // and is skipped.
    const struct {
        std::vector<int> weights;
        std::vector<bool> allowed;
        int total;
        std::vector<int> firstModeCount;  // draws r of 0..total-1 choosing each mode
    } cases[] = {
        {{10, 10}, {true, true}, 20, {11, 9}},
        {{1, 1}, {true, true}, 2, {2, 0}},
        {{0, 5}, {true, true}, 5, {1, 4}},
        {{10, 10}, {false, true}, 10, {0, 10}},
    };
    for (const auto& c : cases) {
        // The total sums only the allowed weights: {10, 10} with the first one barred gives 10.
        ASSERT_EQ(c.total, WeightTotal(c.weights, c.allowed));
        std::vector<int> count(c.weights.size(), 0);
        for (int r = 0; r < c.total; ++r) {
            const int m = ChooseWeighted(c.weights, c.allowed, r);
            ASSERT_GE(m, 0) << r;
            ++count[m];
        }
        EXPECT_EQ(c.firstModeCount, count) << c.weights[0] << "," << c.weights[1];
    }
    EXPECT_EQ(-1, ChooseWeighted({3, 3}, {false, false}, 0)) << "nothing allowed: the caller keeps its mode";
}

TEST(ManRules, StepsEndPastTheirTimeAndFacing) {
    // StepOver adds the fourth argument to `elapsed` and compares the sum with the step's length,
    // which is why `elapsed` is reset between kinds. A pause ignores the effect flag: 500 + 500
    // equals 1000 and is not over, and one more millisecond ends it. A goto does not end by time.
    // A move ends when its effect has ended.
    int elapsed = 0;
    EXPECT_FALSE(StepOver(StepType::kPause, elapsed, 1000, 500, false));
    EXPECT_FALSE(StepOver(StepType::kPause, elapsed, 1000, 500, true)) << "1000 is not past 1000";
    EXPECT_TRUE(StepOver(StepType::kPause, elapsed, 1000, 1, false));
    elapsed = 0;
    EXPECT_FALSE(StepOver(StepType::kStayFx, elapsed, 100, 50, true)) << "its effect ending does not end it";
    EXPECT_TRUE(StepOver(StepType::kStayFx, elapsed, 100, 51, false)) << "its time does, the effect still running";
    elapsed = 0;
    EXPECT_FALSE(StepOver(StepType::kGoto, elapsed, 0, 5000, false));
    EXPECT_TRUE(StepOver(StepType::kMove, elapsed, 0, 0, true));

    const struct {
        double degrees;
        int facing;
    } angles[] = {{0, 1}, {180, 0}, {135, 0}, {-135, 0}, {90, 1}, {-90, 1}, {270, 1}, {91, 0}, {-91, 0}, {45, 1}};
    for (const auto& c : angles) EXPECT_EQ(c.facing, FacingFromAngle(c.degrees)) << c.degrees;
    // Faces right (1) when the target x is at or right of the current x.
    EXPECT_EQ(1, FacingToward(100, 100.f)) << "dirx == x faces right";
    EXPECT_EQ(0, FacingToward(99, 100.f));
    EXPECT_EQ(1, FacingToward(101, 100.f));
}

namespace {
// Draws handed out in order; a test that needs more than it gave fails.
struct Draws {
    // Planned random results, handed out in order. Each draw must lie below the range n that was
    // asked for. A draw nobody planned fails the test and returns 0.
    std::deque<int> values;
    std::function<int(int)> Fn() {
        // The lambda holds `this`, so the Draws object must outlive every call; each case's Draws
        // lives through its CountMoodRule.
        return [this](int n) {
            EXPECT_FALSE(values.empty()) << "a draw of " << n << " nobody planned";
            if (values.empty()) return 0;
            const int v = values.front();
            values.pop_front();
            EXPECT_LT(v, n);
            return v;
        };
    }
};
}  // namespace

// Each case gives a man type, whether every resource is balanced, the three resource levels and
// the buildings standing. Its draws must all be consumed, so the number of draws each path takes
// is checked too.
TEST(ManRules, MoodFollowsTheBalance) {
    const struct {
        const char* what;
        const char* manType;
        bool balanced;
        int levels[3];
        std::vector<const char*> built;
        std::deque<int> draws;
        bool happy;
        int mood;
        const char* text;
        const char* icon;
    } cases[] = {
        {"balanced farmer", "farmer", true, {2, 2, 2}, {}, {99, 10, 2, 0}, true, 0, "farmer_good_3",
         "m_man_icon_happy_1"},
        {"balanced smith, any text", "smith", true, {2, 2, 2}, {}, {99, 70, 4, 4}, true, 0, "any_good_5",
         "m_man_icon_happy_5"},
        // Food and culture at 0: k picks culture; chance 0.
        {"fisher needs a building", "fisher", false, {0, 1, 0}, {"mill_1", "port_1"}, {1, 0, 80, 0}, false, 3,
         "build_need_stadium_1", "m_man_icon_build_stadium_1"},
        {"fisher needs food", "fisher", false, {0, 2, 2}, {"mill_1", "port_1"}, {0, 0, 40, 1}, false, 2,
         "fisher_need_food_2", "m_man_icon_field_food"},
        {"fisher names the garden", "fisher", false, {0, 2, 2}, {"mill_1", "port_1"}, {0, 0, 80, 0}, false, 3,
         "build_need_garden_1", "m_man_icon_build_garden_1"},
        // One resource at 1: content below 30.
        {"level 1, lucky", "guard", false, {1, 2, 2}, {}, {0, 29, 0, 0, 0}, true, 0, "guard_good_1",
         "m_man_icon_happy_1"},
        {"level 1, unlucky", "guard", false, {1, 2, 2}, {}, {0, 30, 10, 1, 3}, false, 1, "guard_bad_2",
         "m_man_icon_unhappy_4"},
        {"three at level 1: 5 %", "sage", false, {1, 1, 1}, {}, {2, 5, 25, 0, 0}, false, 1, "any_bad_1",
         "m_man_icon_unhappy_1"},
        {"two at level 1: 15 %", "sage", false, {1, 1, 2}, {}, {1, 14, 90, 0, 0}, true, 0, "any_good_1",
         "m_man_icon_happy_1"},
        // A negative balance that kept level 2: food, no chance.
        {"old level 2", "artist", false, {2, 2, 3}, {}, {0, 60, 2}, false, 2, "any_need_food_3",
         "m_man_icon_field_food"},
        {"every food building", "woman", false, {0, 2, 2},
         {"mill_1", "port_1", "garden_1", "barn_1", "oracle_1", "mill_2", "lighthouse_1", "port_2", "nika_1",
          "garden_2", "zeus_1", "barn_2"},
         {0, 0, 99, 2}, false, 2, "woman_need_food_3", "m_man_icon_field_food"},
        {"group B own need", "sportspear", false, {2, 0, 2}, {}, {0, 50, 40}, false, 2, "sportspear_need_defence_1",
         "m_man_icon_field_defence"},
        {"happy", "happy", false, {0, 0, 0}, {}, {0, 0, 2}, false, -1, "happy_other_3", "m_man_icon_no"},
        {"spectator", "specstadium", true, {2, 2, 2}, {}, {0, 4, 0}, true, 0, "specstadium_other_5",
         "m_man_icon_happy_1"},
        {"npc", "npc", true, {2, 2, 2}, {}, {0}, true, -1, "empty", "m_man_icon_no"},
        {"unknown group", "dragon", true, {2, 2, 2}, {}, {0, 3}, true, 0, "", "m_man_icon_happy_4"},
    };
    for (const auto& c : cases) {
        MoodInput in;
        in.manType = c.manType;
        in.allBalanced = c.balanced;
        for (int r = 0; r < 3; ++r) in.levels[r] = c.levels[r];
        // Ids are turned into building indexes for isMapBuild through the map's building order.
        for (const char* id : c.built) in.isMapBuild[_M_MAP::GetBuildIndex(id)] = true;
        Draws draws{c.draws};
        const MoodResult out = CountMoodRule(in, draws.Fn());
        EXPECT_EQ(c.happy, out.happy) << c.what;
        EXPECT_EQ(c.mood, out.mood) << c.what;
        EXPECT_EQ(c.text, out.textId) << c.what;
        EXPECT_EQ(c.icon, out.iconId) << c.what;
        EXPECT_TRUE(draws.values.empty()) << c.what << ": draws left over";
    }
}

TEST(ManRules, HousesAndTheirPhases) {
    // A house comes up when its need is at or below the men and it is not already standing, in
    // index order. 20 men reach the needs 10, 20 and 20, giving houses 0, 1 and 2.
    const int need[4] = {10, 20, 20, 30};
    const bool none[4] = {false, false, false, false};
    EXPECT_EQ((std::vector<int>{0, 1, 2}), HousesReached(need, none, 4, 20)) << "need == men comes up, in order";
    EXPECT_EQ((std::vector<int>{0}), HousesReached(need, none, 4, 19));
    const bool first[4] = {true, false, false, false};
    EXPECT_EQ((std::vector<int>{1, 2, 3}), HousesReached(need, first, 4, 30)) << "a standing house is not again";
    EXPECT_TRUE(HousesReached(need, none, 0, 100).empty());

    // `elapsed` adds up across calls. 100 equals the length and does not flip; one more
    // millisecond flips the phase and resets `elapsed` to 0.
    int elapsed = 0;
    EXPECT_FALSE(PhaseFlips(elapsed, 100, 100)) << "equal to its length: not yet";
    EXPECT_TRUE(PhaseFlips(elapsed, 100, 1));
    EXPECT_EQ(0, elapsed);
}

TEST(ManRules, NewMenWindowGating) {
    // Outside debug, the window shows only with men above zero, in chapter 0, at level 2 or below.
    // Debug lifts the chapter and level limits but still needs men.
    const struct {
        int men;
        bool debug;
        int chapter, level;
        bool shown;
    } cases[] = {
        {3, false, 0, 0, true},  {3, false, 0, 2, true},  {3, false, 0, 3, false}, {3, false, 1, 0, false},
        {3, true, 4, 9, true},   {0, true, 0, 0, false},  {-2, false, 0, 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.shown, NewMenWindowShown(c.men, c.debug, c.chapter, c.level))
            << c.men << " men, debug " << c.debug << ", chapter " << c.chapter << ", level " << c.level;
}
