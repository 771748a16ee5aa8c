/*
 * Tests the A8 tip rules and queue. A8::Judge is fed hand-built TipWorld values whose callbacks
 * answer for the shown-tip record, the field search and element counts, and its verdicts are
 * checked case by case. The queue is then driven through RequestTip and Tick over the game's
 * config state and profile. The tip window is opened inside the headless flow fixture to check
 * arrows, closing and task-slot pointing. The shipped Lua tables are checked for each tip's
 * window, text and button captions. Fixtures clear the queue, config state and profile after each
 * test so that queued tips and switched-off flags do not carry into the next.
 */
#include "game/level/g_level_stat.h"
#include "game/windows/level/a8_tips.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "game/shell/game_config.h"
#include "game/shell/level_session.h"
#include "game/shell/profile.h"
#include "game/shell/window_state.h"
#include "engine/p_lua.h"
#include "support/engine/engine_fixture.h"
#include "flow_window_fixture.h"
#include "game/shell/lua_text.h"
#include "game/windows/level/level_facts.h"

using namespace game;
namespace A8 = game::_A8_TIPS;
using A8::Verdict;

namespace {

// A board in play on a plain normal level, every tip still to be shown,
// nothing on the field.
A8::TipWorld World() {
    // Each test starts from this world and changes only the fields its case needs, so an accept or
    // a refuse can be laid to that change.
    A8::TipWorld w;
    w.level.mode = "normal";
    w.playStarted = true;
    // No tip counts as already seen, so a tip that waits for an earlier one refuses until a test
    // replaces this callback.
    w.shown = [](int) { return false; };
    // No element of any kind is found, so tips that point at the field refuse here; the field test
    // swaps in a callback that writes a position.
    w.find = [](int, float*, float*) { return false; };
    w.count = [](int) { return 0; };
    return w;
}

// Drops the arrow position that A8::Judge writes through its out-parameters, for cases that check
// only the verdict.
Verdict Judge(int tip, const A8::TipWorld& w) {
    bool hasPos = false;
    float x = 0, y = 0;
    return A8::Judge(tip, w, &hasPos, &x, &y);
}

using SetFacts = std::function<void(LevelTipFacts&)>;

// A level tip is queued on a level whose facts hold its subject, once what
// it waits for has been shown, while play runs; never elsewhere.
TEST(A8TipRules, LevelTipsNeedTheirSubjectAndWhatTheyWaitFor) {
    // Shared setters reused by tips that need the same subject: 13 and 14 a bonus level, 20 and 21
    // a puzzle, 18 and 35 triggers.
    const SetFacts bonus = [](LevelTipFacts& f) { f.mode = "bonus"; };
    const SetFacts puzzle = [](LevelTipFacts& f) { f.mode = "puzzle"; };
    const SetFacts triggers = [](LevelTipFacts& f) { f.triggers = true; };
    // Each row gives the tip, how to give the level its subject, and the tip it waits to have
    // shown; for example, 14 waits for 13 and 34 for 33.
    const struct {
        int tip;
        SetFacts set;
        int shownTip;  // -1: none needed
    } cases[] = {
        {8, [](LevelTipFacts& f) { f.mode = "med"; }, -1},
        {9, [](LevelTipFacts& f) { f.tasks = {{1, 0, false}}, f.tiles = true; }, -1},
        {12, [](LevelTipFacts& f) { f.monoliths = true; }, -1},
        {13, bonus, -1},
        {14, bonus, 13},
        {16, [](LevelTipFacts& f) { f.tasks = {{1, 0, false}, {13, 0, false}}; }, -1},
        {17, [](LevelTipFacts& f) { f.locks = true; }, -1},
        {18, triggers, -1},
        {20, puzzle, -1},
        {21, puzzle, 20},
        {23, [](LevelTipFacts& f) { f.monolithGem = true; }, -1},
        {25, [](LevelTipFacts& f) { f.stones = true; }, -1},
        {31, [](LevelTipFacts& f) { f.megamonolith = true; }, -1},
        {32, [](LevelTipFacts& f) { f.blackChips = true; }, -1},
        {33, [](LevelTipFacts& f) { f.doors = true; }, -1},
        {34, [](LevelTipFacts& f) { f.keys = true; }, 33},
        {35, triggers, -1},
        {38, [](LevelTipFacts& f) { f.feathers = true; }, -1},
        {40, [](LevelTipFacts& f) { f.tasks = {{3, 0, false}}; }, -1},
        {44, [](LevelTipFacts& f) { f.tasks = {{9, 0, false}}; }, -1},
        {50, [](LevelTipFacts& f) { f.heroes[1] = "prometheus"; }, -1},
        {58, [](LevelTipFacts& f) { f.heroes[2] = "cyclop", f.locks = true; }, -1},
        {63, [](LevelTipFacts& f) { f.heroes[2] = "aphrodite"; }, -1},
    };
    // Each row runs five checks: accepted with its subject and prerequisite, refused on a plain
    // level, refused before the prerequisite is shown, refused once winOrFail is set, and refused
    // before play starts.
    for (const auto& c : cases) {
        A8::TipWorld w = World();
        c.set(w.level);
        const int need = c.shownTip;
        // Only the awaited tip reports as shown; for rows with -1, no tip id matches, so nothing
        // counts as seen.
        w.shown = [need](int t) { return t == need; };
        EXPECT_EQ(Verdict::kAccept, Judge(c.tip, w)) << c.tip;
        A8::TipWorld elsewhere = World();
        // The plain world keeps the same shown callback, so its refusal comes only from the
        // missing subject.
        elsewhere.shown = w.shown;
        EXPECT_EQ(Verdict::kRefuse, Judge(c.tip, elsewhere)) << c.tip << " on a level without its subject";
        // Rows without a prerequisite skip this check, because with nothing shown their world is
        // already the same as w.
        if (need >= 0) {
            A8::TipWorld before = w;
            before.shown = [](int) { return false; };
            EXPECT_EQ(Verdict::kRefuse, Judge(c.tip, before)) << c.tip << " before " << need;
        }
        A8::TipWorld late = w;
        late.winOrFail = true;
        EXPECT_EQ(Verdict::kRefuse, Judge(c.tip, late)) << c.tip << " at the level's end";
        A8::TipWorld early = w;
        early.playStarted = false;
        EXPECT_EQ(Verdict::kRefuse, Judge(c.tip, early)) << c.tip << " before play";
    }
}

TEST(A8TipRules, CountsTimesHeroesAndTheField) {
    A8::TipWorld w = World();
    w.level.tasks = {{8, 0, false}};
    // For tip 1 with a type-8 task, 2 chains refuse and 3 accept.
    w.chains = 2;
    EXPECT_EQ(Verdict::kRefuse, Judge(1, w));
    w.chains = 3;
    EXPECT_EQ(Verdict::kAccept, Judge(1, w));
    // Tip 0 is asked before play has started too.
    w.playStarted = false;
    EXPECT_EQ(Verdict::kAccept, Judge(0, w));

    A8::TipWorld tiles = World();
    tiles.level.tasks = {{1, 0, false}};
    tiles.level.tiles = true;
    // Rows are (firstTaskRemaining, timePercent, accepted) for tip 4 on a tiles task. (1,59) and
    // (5,10) accept. (0,50) refuses with none left, (6,10) refuses with too many left, and (3,60)
    // refuses at 60 percent time.
    for (auto c : {std::make_tuple(0, 50, false), std::make_tuple(1, 59, true), std::make_tuple(5, 10, true),
                   std::make_tuple(6, 10, false), std::make_tuple(3, 60, false)}) {
        tiles.firstTaskRemaining = std::get<0>(c);
        tiles.timePercent = std::get<1>(c);
        EXPECT_EQ(std::get<2>(c) ? Verdict::kAccept : Verdict::kRefuse, Judge(4, tiles)) << std::get<0>(c);
    }

    // Tip 7 accepts at levelCommon 1 with 39 percent time, refuses once the mode is puzzle, and
    // refuses at levelCommon 0.
    A8::TipWorld timer = World();
    timer.levelCommon = 1;
    timer.timePercent = 39;
    EXPECT_EQ(Verdict::kAccept, Judge(7, timer));
    timer.level.mode = "puzzle";
    EXPECT_EQ(Verdict::kRefuse, Judge(7, timer));
    timer.level.mode = "normal";
    timer.levelCommon = 0;
    EXPECT_EQ(Verdict::kRefuse, Judge(7, timer));

    A8::TipWorld reminder = World();
    // At 29 percent time, tip 22 refuses at levelCommon 1, accepts at 2, and refuses again on a
    // bonus level.
    reminder.timePercent = 29;
    reminder.levelCommon = 1;
    EXPECT_EQ(Verdict::kRefuse, Judge(22, reminder));
    reminder.levelCommon = 2;
    EXPECT_EQ(Verdict::kAccept, Judge(22, reminder));
    reminder.level.mode = "bonus";
    EXPECT_EQ(Verdict::kRefuse, Judge(22, reminder));

    A8::TipWorld zeus = World();
    // Tip 3 accepts once hero slot 0 is used at rank 1 and refuses on a med level.
    zeus.heroUsed[0] = true;
    zeus.heroRank[0] = 1;
    EXPECT_EQ(Verdict::kAccept, Judge(3, zeus));
    zeus.level.mode = "med";
    EXPECT_EQ(Verdict::kRefuse, Judge(3, zeus));

    A8::TipWorld heroes = World();
    // With prometheus at rank 1 in slot 1 and cyclop at rank 2 in slot 2, tips 51 and 57 accept
    // but 53 does not. Dropping slot 2's rank to 0 turns 57 into a refusal.
    heroes.heroName[1] = "prometheus";
    heroes.heroRank[1] = 1;
    heroes.heroName[2] = "cyclop";
    heroes.heroRank[2] = 2;
    EXPECT_EQ(Verdict::kAccept, Judge(51, heroes));
    EXPECT_EQ(Verdict::kAccept, Judge(57, heroes));
    EXPECT_EQ(Verdict::kRefuse, Judge(53, heroes));
    heroes.heroRank[2] = 0;
    EXPECT_EQ(Verdict::kRefuse, Judge(57, heroes));

    A8::TipWorld used = World();
    // On a level with background scenario 1, tip 24 compares time strictly: 25000 ms refuses and
    // 25001 accepts.
    used.level.backgroundScenario = 1;
    used.timeUsedMs = 25000;
    EXPECT_EQ(Verdict::kRefuse, Judge(24, used));
    used.timeUsedMs = 25001;
    EXPECT_EQ(Verdict::kAccept, Judge(24, used));

    // The field: each tip about an element points at one on the field (the
    // first found of its kinds), and waits while there is none.
    A8::TipWorld field = World();
    // Reports only the five listed kinds as present and writes the kind into x, so the test can
    // read from x which kind produced the position.
    field.find = [](int kind, float* x, float* y) {
        if (kind != 35 && kind != 28 && kind != 30 && kind != 15 && kind != 32) return false;
        *x = static_cast<float>(kind);
        *y = 7;
        return true;
    };
    const struct {
        int tip;
        int kind;
    } pointed[] = {{6, 35}, {10, 28}, {27, 15}, {29, 32}};
    for (const auto& p : pointed) {
        bool hasPos = false;
        float x = 0, y = 0;
        EXPECT_EQ(Verdict::kAccept, A8::Judge(p.tip, field, &hasPos, &x, &y)) << p.tip;
        EXPECT_TRUE(hasPos) << p.tip;
        EXPECT_EQ(p.kind, x) << p.tip;
        // A fresh World() finds nothing on the field, so each pointing tip refuses.
        EXPECT_EQ(Verdict::kRefuse, Judge(p.tip, World())) << p.tip << " with none on the field";
    }
    A8::TipWorld triggers = World();
    triggers.level.triggers = true;
    // With one element of kind 46 counted, tip 36 accepts and 37 refuses; with zero of every kind,
    // 37 accepts.
    triggers.count = [](int kind) { return kind == 46 ? 1 : 0; };
    EXPECT_EQ(Verdict::kAccept, Judge(36, triggers));
    EXPECT_EQ(Verdict::kRefuse, Judge(37, triggers));
    triggers.count = [](int) { return 0; };
    EXPECT_EQ(Verdict::kAccept, Judge(37, triggers));
}

TEST(A8TipRules, PlaceholderLevelsAndTipsWithoutARuleNeverQueue) {
    // These tips refuse even with every tip marked shown, in chapters 0 to 1 and at levelCommon 0
    // to 3, so no prerequisite or level position lets them queue.
    for (int tip : {5, 11, 15, 26, 28, 30, 41, 46, 47, 48, 49, 65, 66, 68, 71, 73, 76, 77, 79, 80, 81, 82, 84, 85,
                    88, 89, 93, 102, 103}) {
        A8::TipWorld w = World();
        w.shown = [](int) { return true; };
        for (int chapter = 0; chapter < 2; ++chapter)
            for (int common = 0; common < 4; ++common) {
                w.chapter = chapter;
                w.levelCommon = common;
                EXPECT_EQ(Verdict::kRefuse, Judge(tip, w)) << tip;
            }
    }
}

TEST(A8TipRules, CityAndWallTipsByChapterAndWhatWasShown) {
    // Rows give the tip, chapter, levelCommon, whether earlier tips count as shown, the shop, map
    // message and window flags, and the verdict. kQueueNow differs from kAccept; for example, 67
    // queues now at chapter 0 level 1 but refuses at level 2.
    const struct {
        int tip, chapter, common;
        bool shownBefore, shop, message, newMan, messageWindow;
        Verdict verdict;
    } cases[] = {
        {67, 0, 1, false, false, false, false, false, Verdict::kQueueNow},
        {67, 0, 2, false, false, false, false, false, Verdict::kRefuse},
        {69, 0, 1, false, false, false, false, false, Verdict::kRefuse},
        {69, 0, 1, true, false, false, false, false, Verdict::kQueueNow},
        {72, 0, 1, false, false, false, false, false, Verdict::kRefuse},
        {72, 0, 1, false, true, false, false, false, Verdict::kQueueNow},
        {74, 0, 1, true, false, false, false, false, Verdict::kRefuse},
        {74, 0, 1, true, false, true, false, false, Verdict::kAccept},
        {74, 0, 1, true, true, true, false, false, Verdict::kRefuse},
        {75, 0, 1, false, false, false, false, false, Verdict::kRefuse},
        {75, 0, 1, true, false, false, false, true, Verdict::kRefuse},
        {75, 0, 1, true, false, false, false, false, Verdict::kAccept},
        {78, 0, 3, false, false, false, false, false, Verdict::kAccept},
        {78, 0, 3, false, false, false, true, false, Verdict::kRefuse},
        {83, 0, 5, false, false, false, false, false, Verdict::kQueueNow},
        {83, 1, 0, false, false, false, false, false, Verdict::kRefuse},
        {86, 1, 2, false, false, false, false, false, Verdict::kQueueNow},
        {86, 1, 2, false, false, false, true, false, Verdict::kRefuse},
        {87, 1, 2, true, false, false, false, false, Verdict::kQueueNow},
        {90, 4, 0, false, false, false, false, false, Verdict::kQueueNow},
        {100, 7, 9, false, false, false, false, false, Verdict::kQueueNow},
        {106, 2, 0, false, false, false, false, false, Verdict::kRefuse},
        {106, 2, 0, true, false, false, false, false, Verdict::kQueueNow},
        {112, 2, 0, true, false, false, false, false, Verdict::kQueueNow},
    };
    for (const auto& c : cases) {
        A8::TipWorld w = World();
        w.chapter = c.chapter;
        w.levelCommon = c.common;
        const bool before = c.shownBefore;
        // One flag answers for every tip id, so shownBefore means either every earlier tip was
        // seen or none was.
        w.shown = [before](int) { return before; };
        w.shopPanel = c.shop;
        w.mapMessageActive = c.message;
        w.newManWindowOpen = c.newMan;
        w.mapMessageWindowOpen = c.messageWindow;
        EXPECT_EQ(c.verdict, Judge(c.tip, w)) << c.tip << " chapter " << c.chapter << " level " << c.common;
    }
    // Tip 91 accepts once the chapter's buildings are built and refuses once levelType is 1.
    A8::TipWorld built = World();
    built.chapterBuildingsBuilt = true;
    EXPECT_EQ(Verdict::kAccept, Judge(91, built));
    built.levelType = 1;
    EXPECT_EQ(Verdict::kRefuse, Judge(91, built));
}

// Screen is 1024 by 768. The pair (500,333) and (500,334) pins the up/down boundary in the centre
// column between those two rows.
TEST(A8TipWindow, ArrowDirectionByThirdsAndTheCentreBoxes) {
    const struct {
        int x, y;
        const char* arrow;
    } cases[] = {
        {400, 360, "a8_arrow_lu"}, {600, 400, "a8_arrow_rd"}, {100, 700, "a8_arrow_ld"}, {500, 100, "a8_arrow_u"},
        {500, 450, "a8_arrow_d"},  {100, 100, "a8_arrow_lu"}, {100, 300, "a8_arrow_l"},  {900, 100, "a8_arrow_ru"},
        {900, 400, "a8_arrow_r"},  {900, 700, "a8_arrow_rd"}, {500, 333, "a8_arrow_u"},  {500, 334, "a8_arrow_d"},
        {600, 360, "a8_arrow_ru"}, {400, 400, "a8_arrow_ld"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.arrow, A8::ArrowNodeId(A8::ArrowDirection(c.x, c.y, 1024, 768)))
        << c.x << "," << c.y;
    // ArrowNodeId gives an empty id for 0 and 9, outside the directions 1 to 8 that the
    // shipped-table test checks.
    EXPECT_EQ("", A8::ArrowNodeId(0));
    EXPECT_EQ("", A8::ArrowNodeId(9));
}

// The queue over the real manager: the game state holds the tips' settings.
class A8TipQueue : public ::testing::Test {
protected:
    // Builds an a8_tips table with one entry per tip name, each with show_pause 100, and
    // LoadConfig reads it. The profile then starts with every tip flag set and tips shown, on a
    // fixed level id with play not started.
    void SetUp() override {
        GameConfigState().Reset();
        std::string lua = "a8_tips = {";
        for (int t = 0; t < A8::kTipCount; ++t)
            lua += A8::GetTipName(t) + " = { show_pause = 100, is_not_off = " + (t == 100 ? "true" : "false") + " },";
        lua += "}";
        ASSERT_EQ(0, GameConfigState().DoString(lua, "tips"));
        A8::LoadConfig();
        ClearWindowTable();
        Profile() = _PROFILE();
        Profile().is_show_tips = true;
        for (bool& t : Profile().is_tip) t = true;
        _LEVEL_SESSION::levelId = "level_5_basic_05";
        _LEVEL_SESSION::playStarted = false;
    }
    void TearDown() override {
        // The queue lives on between tests, so it is cleared here to keep entries from reaching
        // the next one.
        A8::ClearQueue();
        GameConfigState().Reset();
        Profile() = _PROFILE();
    }
};

TEST_F(A8TipQueue, RefusalsInOrderAndTheEleventhDropped) {
    // Tips that the hero wall queues at once.
    const int wall[] = {90, 92, 94, 95, 96, 97, 98, 99, 100, 101, 104};
    for (int t : wall) A8::RequestTip(t, A8::kHeroWall);
    EXPECT_EQ(A8::kQueueSize, A8::QueuedCount());
    for (int i = 0; i < A8::kQueueSize; ++i) EXPECT_EQ(wall[i], A8::QueuedTip(i));
    EXPECT_TRUE(A8::HasQueuedFor(A8::kHeroWall));
    EXPECT_FALSE(A8::HasQueuedFor(A8::kBoard));

    // Already queued: no second entry.
    A8::ClearQueue();
    A8::RequestTip(90, A8::kHeroWall);
    A8::RequestTip(90, A8::kHeroWall);
    EXPECT_EQ(1, A8::QueuedCount());

    // Shown already, or tips switched off: refused, unless the tip is one
    // that cannot be switched off.
    A8::ClearQueue();
    // Clearing is_tip[92] makes the profile treat tip 92 as done, so the request adds nothing.
    Profile().is_tip[92] = false;
    A8::RequestTip(92, A8::kHeroWall);
    EXPECT_EQ(0, A8::QueuedCount());
    Profile().is_show_tips = false;
    A8::RequestTip(94, A8::kHeroWall);
    EXPECT_EQ(0, A8::QueuedCount());
    // Tip 100 is the one given is_not_off in SetUp, so it queues even though is_show_tips is
    // false.
    A8::RequestTip(100, A8::kHeroWall);
    EXPECT_EQ(1, A8::QueuedCount());
    // Out of range: nothing.
    A8::RequestTip(-1, A8::kHeroWall);
    A8::RequestTip(A8::kTipCount, A8::kHeroWall);
    EXPECT_EQ(1, A8::QueuedCount());
}

TEST_F(A8TipQueue, ATipOfAnotherScreenDoesNotHoldUpTheBoard) {
    testsupport::EngineFixture env;
    ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoFile("p_engine.lua"));
    A8::RequestTip(90, A8::kCityMap);
    // The level id changes between the two requests, so the board tip is asked for on
    // level_0_basic_01.
    _LEVEL_SESSION::levelId = "level_0_basic_01";
    A8::RequestTip(0, A8::kBoard);
    ASSERT_EQ(2, A8::QueuedCount());
    // The board's tip waits its own delay (100 ms), then shows, while the
    // city's tip keeps its place for the city.
    // The board's tips wait for a field that waits for the player.
    game::_G_LEVEL_STAT::SetFieldIdle();
    // Five ticks of 20 ms add up to 100 ms, which equals show_pause, and the window stays closed.
    // The sixth tick, at 120 ms, opens tip 0.
    for (int i = 0; i < 5; ++i) A8::Tick(A8::kBoard, 20);
    EXPECT_FALSE(A8::IsOpen());
    A8::Tick(A8::kBoard, 20);
    EXPECT_TRUE(A8::IsShowing(0));
    // Opening tip 0 took it off the queue, leaving 90 at index 0.
    EXPECT_EQ(1, A8::QueuedCount());
    EXPECT_EQ(90, A8::QueuedTip(0));
    // Nothing else is shown while the window is up.
    for (int i = 0; i < 20; ++i) A8::Tick(A8::kCityMap, 20);
    EXPECT_TRUE(A8::IsShowing(0));
    CloseWindow(8);
}

}  // namespace

namespace {

// A level screen in the headless game. TearDown clears the screen-facts hook and the tip queue
// before the base fixture shuts the engine down.
class A8Window : public flowtest::FlowWindowTest {
protected:
    // A level's screen open with every tip still to show.
    void BeginLevel(const std::string& config = "") {
        // Begin replaces the profile with a new game, so the tip flags and is_show_tips have to be
        // set after it.
        Begin(120, config);
        for (bool& t : Profile().is_tip) t = true;
        Profile().is_show_tips = true;
        _LEVEL_SESSION::levelId = "level_0_basic_01";
        OpenWindow(1);
    }
    void TearDown() override {
        SetLevelScreenFacts(nullptr);
        A8::ClearQueue();
        FlowWindowTest::TearDown();
    }
};

TEST_F(A8Window, AtMostTenArrowsAreShown) {
    // Gives TIP_W_PLAYER arrow_mode 2 and twelve arrow positions at x 40 to 480, y 300. Opening
    // tip 100 keeps only kMaxArrows and logs exactly one error naming the tip.
    std::string config = "local t = a8_tips.TIP_W_PLAYER; t.arrow_mode = 2; t.pos_arrows = {}; t.arrow_node = {}\n"
                         "for i = 1, 12 do t.pos_arrows[i] = { 40 * i, 300 }; t.arrow_node[i] = 'a8_arrow_u' end";
    Begin(5, config);
    A8::Open(100, false, 0, 0);
    EXPECT_EQ(A8::kMaxArrows, A8::ArrowCount());
    // NewErrors returns only errors logged since MarkErrors at the end of Begin, so start-up
    // errors are not counted.
    const std::vector<std::string> errors = env.NewErrors();
    ASSERT_EQ(1u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("TIP_W_PLAYER")) << errors[0];
}

TEST_F(A8Window, TheTipOnShowIsNotQueuedAgainButOthersAre) {
    Begin(5);
    for (bool& t : Profile().is_tip) t = true;
    Profile().is_show_tips = true;
    // With tip 90 open, asking for it again adds nothing, while 92 for the hero wall still queues.
    A8::Open(90, false, 0, 0);
    A8::RequestTip(90, A8::kCityMap);
    EXPECT_EQ(0, A8::QueuedCount());
    A8::RequestTip(92, A8::kHeroWall);
    EXPECT_EQ(1, A8::QueuedCount());
}

// Frames are 20 ms, so the click at frame 30 is at 600 ms and the one at frame 70 is near 1400 ms.
// The first click leaves tip 65 open at frame 40; the second closes it and clears is_tip[65].
TEST_F(A8Window, AClickClosesTheTipOnlyAfterItsTime) {
    Begin(120);
    for (bool& t : Profile().is_tip) t = true;
    A8::Open(65, false, 0, 0);
    bool openAfterEarlyClick = false;
    Play([&](long f) {
        // The mouse is moved first so the later clicks land at a known point.
        if (f == 1) Mouse(100, 100);
        if (f == 30) Key(flowtest::kLeftButton, true);  // 600 ms: too early
        if (f == 31) Key(flowtest::kLeftButton, false);
        if (f == 40) openAfterEarlyClick = A8::IsShowing(65);
        if (f == 70) Key(flowtest::kLeftButton, true);
        if (f == 71) Key(flowtest::kLeftButton, false);
    });
    EXPECT_TRUE(openAfterEarlyClick);
    EXPECT_FALSE(A8::IsOpen());
    EXPECT_FALSE(Profile().is_tip[65]);
}

TEST_F(A8Window, ATipClosedByTheGameIgnoresThePlayer) {
    // With close_mode 1, neither Escape nor a click closes tip 65 by frame 80; only A8::Close
    // shuts it.
    Begin(120, "a8_tips.TIP_M_INTRO.close_mode = 1");
    A8::Open(65, false, 0, 0);
    bool openAfterInput = false;
    Play([&](long f) {
        if (f == 1) Mouse(100, 100);
        if (f == 60) Key(flowtest::kEscape, true);
        if (f == 61) Key(flowtest::kEscape, false);
        if (f == 70) Key(flowtest::kLeftButton, true);
        if (f == 71) Key(flowtest::kLeftButton, false);
        if (f == 80) {
            openAfterInput = A8::IsShowing(65);
            A8::Close();
        }
    });
    EXPECT_TRUE(openAfterInput);
    EXPECT_FALSE(A8::IsOpen());
}

// A tip about a task points into that task's slot, among slots stacked
// 68 pixels apart (the slot stands at its top-left corner).
TEST_F(A8Window, ATaskTipPointsIntoItsTasksSlot) {
    // Slots start at x 874 and at y 480, 548 and 616, so the second slot spans x 874 to 1024 and y
    // 548 to 616.
    constexpr float kSlotW = 150, kSlotH = 68;
    // show_pause 0 lets the tip open on the first idle tick.
    BeginLevel("a8_tips.TIP_G_TASK_COIN.show_pause = 0");
    SetLevelScreenFacts([] {
        LevelScreenFacts f;
        f.timeTotal = 100000;
        f.timeLeft = 90000;
        const int types[] = {8, 7, 3};  // chips, coins, monoliths
        for (int i = 0; i < 3; ++i) {
            f.tasks[i].used = true;
            f.tasks[i].type = types[i];
            f.tasks[i].remaining = 5;
            f.tasks[i].showX = 874;
            f.tasks[i].showY = 480 + 68 * i;
        }
        return f;
    });
    LevelTipFacts facts;
    facts.mode = "normal";
    facts.tasks = {{8, 0, false}, {7, 0, false}, {3, 0, false}};
    SetLevelTipFacts(facts);
    _LEVEL_SESSION::playStarted = true;
    // Tip 42 is requested with the coins task in the second slot, and its first arrow must land
    // inside that slot.
    A8::RequestTip(42, A8::kBoard);
    ASSERT_EQ(1, A8::QueuedCount());
    Play([&](long) {
        // SetFieldIdle is repeated every frame, because the board's tips wait for a field that
        // waits for the player.
        game::_G_LEVEL_STAT::SetFieldIdle();
        A8::Tick(A8::kBoard);
    });
    ASSERT_TRUE(A8::IsShowing(42));
    float x = 0, y = 0;
    ASSERT_TRUE(A8::ArrowPoint(0, &x, &y));
    EXPECT_GE(x, 874);
    EXPECT_LT(x, 874 + kSlotW);
    EXPECT_GE(y, 480 + 68) << "below the chips task's slot";
    EXPECT_LT(y, 480 + 68 + kSlotH) << "above the monoliths task's slot";
    // Resets the tip facts so later tests do not read this level's.
    SetLevelTipFacts(LevelTipFacts());
}

// With one tile left at 50 percent time, requesting tip 4 shows tip 5 instead, and is_tip[4] ends
// false.
TEST_F(A8Window, TheLastTilesTipBecomesTheSecondWhenOneIsLeft) {
    BeginLevel();
    SetLevelScreenFacts([] {
        LevelScreenFacts f;
        f.timeTotal = 100000;
        f.timeLeft = 50000;
        f.tasks[0].used = true;
        f.tasks[0].remaining = 1;
        return f;
    });
    LevelTipFacts tiles;
    tiles.mode = "normal";
    tiles.tasks = {{1, 0, false}};
    tiles.tiles = true;
    SetLevelTipFacts(tiles);
    A8::RequestTip(4, A8::kBoard);
    ASSERT_EQ(1, A8::QueuedCount());
    bool shownAsFive = false;
    Play([&](long) {
        game::_G_LEVEL_STAT::SetFieldIdle();
        A8::Tick(A8::kBoard);
        shownAsFive = shownAsFive || A8::IsShowing(5);
    });
    EXPECT_TRUE(shownAsFive);
    EXPECT_FALSE(Profile().is_tip[4]);
    SetLevelTipFacts(LevelTipFacts());
}

}  // namespace

namespace {

// Every tip has its window: a layout, a mentor, its text and, for a tip
// that points, its arrows, all in the engine's tables.
TEST(A8ShippedTips, EveryTipHasItsWindowAndText) {
    // Loads the engine's p_engine.lua for the NODES table and the content's p_game.lua for
    // a8_tips, then walks every tip id by name.
    testsupport::EngineFixture env;
    p_engine::Lua::State& engine = *p_engine::Lua::GetEngineLuaState();
    ASSERT_EQ(0, engine.DoFile("p_engine.lua"));
    GameConfigState().Reset();
    ASSERT_EQ(0, GameConfigState().DoFile(std::string(TOLLAMIR_TEST_CONTENT) + "/p_game.lua"));
    const p_engine::Lua::StackValue tips = GameConfigState().GetGlobal("a8_tips");
    const p_engine::Lua::StackValue nodes = engine.GetGlobal("NODES");
    const p_engine::Lua::StackValue wins = tips.GetField("common").GetField("win");
    for (int t = 0; t < A8::kTipCount; ++t) {
        const std::string id = A8::GetTipName(t);
        const p_engine::Lua::StackValue tip = tips.GetField(id);
        ASSERT_TRUE(tip.IsTable()) << id;
        const p_engine::Lua::StackValue layout = wins.GetField(LuaToText(tip.GetField("win_name")));
        ASSERT_TRUE(layout.IsTable()) << id;
        EXPECT_TRUE(nodes.GetField(LuaToText(layout.GetField("win_node"))).IsTable()) << id;
        // Each layout has exactly 8 arrow_dpos entries, the same count as the directions 1 to 8
        // checked at the end.
        EXPECT_EQ(8, layout.GetField("arrow_dpos").Length()) << id;
        EXPECT_TRUE(nodes.GetField(LuaToText(tip.GetField("mentor_node"))).IsTable()) << id;
        EXPECT_TRUE(nodes.GetField(LuaToText(tip.GetField("data_node"))).IsTable()) << id;
        EXPECT_TRUE(nodes.GetField(LuaToText(tip.GetField("add_node").GetIndex(1))).IsTable()) << id;
        const int mode = LuaToInt(tip.GetField("arrow_mode"));
        // Shipped tips use arrow mode 0 or 1 only, and mode 1 needs at least one arrow position.
        EXPECT_TRUE(mode == 0 || mode == 1) << id;
        if (mode == 1) {
            EXPECT_GE(tip.GetField("pos_arrows").Length(), 1) << id;
        }
    }
    for (int d = 1; d <= 8; ++d) EXPECT_TRUE(nodes.GetField(A8::ArrowNodeId(d)).IsTable()) << d;
    GameConfigState().Reset();
}

// A tip that sends the player to a button names it as its caption reads.
TEST(A8ShippedTips, TipsNameTheButtonsTheySendThePlayerTo) {
    testsupport::EngineFixture env;
    p_engine::Lua::State& engine = *p_engine::Lua::GetEngineLuaState();
    ASSERT_EQ(0, engine.DoFile("p_engine.lua"));
    const p_engine::Lua::StackValue texts = engine.GetGlobal("texts").GetField("a8_tips");
    const p_engine::Lua::StackValue gui = engine.GetGlobal("GUI");
    const struct {
        const char *tip, *button;
    } rows[] = {
        {"TIP_M_GO_BUILD_1", "a3_build"},
        {"TIP_M_GO_BUILD_2", "a3_build"},
        {"TIP_M_CONTINUE", "a3_play"},
        {"TIP_M_CLICK_MUSEUM", "a2_treasures"},
    };
    for (const auto& r : rows) {
        const std::string text = LuaToText(texts.GetField(r.tip));
        const std::string caption = LuaToText(gui.GetField(r.button).GetField("text"));
        // An empty caption would be found in any text, so it is ruled out before the search.
        ASSERT_FALSE(caption.empty()) << r.button;
        EXPECT_NE(std::string::npos, text.find(caption)) << r.tip << ": \"" << text << "\" names no " << caption;
    }
}

}  // namespace
