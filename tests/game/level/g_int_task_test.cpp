// The task panel on a level started through the launcher: targets and
// texts of the tasks, progress, completion with its steps and prizes, the
// win request and the queries of the field.
#include "game/level/g_int_task.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_image_node.h"
#include "engine/p_text_node.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_int_med.h"
#include "game/level/g_int_timer.h"
#include "game/level/g_level.h"
#include "game/level/g_level_stat.h"
#include "game/shell/game_config.h"
#include "game/shell/level_session.h"
#include "game/shell/profile.h"
#include "engine/p_input.h"
#include "level_screen_fixture.h"
#include "platform/headless/headless_graphics.h"

using namespace game;
using levelscreen::Level;
namespace K = _G_INT_TASK;

namespace {

class Tasks : public levelscreen::LevelScreenTest {
protected:
    K::Panel& P = K::panel;

    // Replaces the first level's tasks and opens it.
    void OpenWithTasks(const std::string& tasks) {
        Configure("levels_task.level_0_basic_01 = { " + tasks + " }");
        Open(Level::Normal);
    }
    // One frame of input: keys and buttons going down and up, the mouse
    // moved first.
    void Input(float x, float y, std::initializer_list<std::pair<int, bool>> keys) {
        // Everything goes through the headless backend: the mouse position and key states are set
        // there, and one UpdateInput call then makes them the current frame's input. Calling this
        // twice in a row gives two frames, which the debug chord uses to release one key before
        // Control runs.
        platform::HeadlessGraphics* g = platform::CurrentHeadless();
        g->MoveMouse(x, y);
        for (const auto& k : keys) g->SetKey(k.first, k.second);
        p_engine::UpdateInput();
    }
    // A slot shown and at rest at its place beside the board.
    void Rest(K::Slot& slot) {
        // Stopping any running effect matters because Control ignores clicks on a slot still
        // moving, as the last part of the click test shows.
        slot.main_node->StartFx("nofx");
        slot.main_node->SetPosition(slot.pos_show.x, slot.pos_show.y, true);
    }
    // Frames until nothing completes any more.
    void Settle(int frames = 400) {
        // Each frame marks the field idle, because a coin prize waits for an idle field before it
        // pays. Each frame also runs the timer, which moves pending gold and counts. The default
        // 400 frames of 20 ms give 8 s.
        for (int i = 0; i < frames; ++i) {
            _G_LEVEL_STAT::fieldIdle = true;
            K::Update(20);
            _G_INT_TIMER::Update(20);
        }
    }
};

TEST_F(Tasks, TargetsAndDescriptionKeys) {
    const int totals[8] = {30, 4, 2, 3, 5, 6, 7, 8};
    struct Case {
        int type, num, param;
        int target;
        const char* key;
    } cases[] = {
        {1, 0, 0, 30, "task_tile_all_desc"},        {1, 12, 0, 12, "task_tile_num_desc"},
        {2, 0, 0, 4, "task_gem_all_desc"},          {3, 0, 0, 2, "task_monolith_all_desc"},
        {5, 0, 0, 3, "task_chest_all_desc"},        {6, 0, 0, 5, "task_phoenix_all_desc"},
        {9, 0, 0, 6, "task_stone_all_desc"},        {11, 0, 0, 7, "task_bomb_all_desc"},
        {12, 0, 0, 8, "task_combo_all_desc"},       {13, 0, 0, 100, "task_score_num_desc"},
        {14, 0, 0, 100, "task_gold_num_desc"},      {7, 0, 0, 0, "task_coin_num_desc"},
        {7, 9, 0, 9, "task_coin_num_desc"},         {8, 20, 2, 20, "task_chip_3_num_desc"},
        {10, 1, 0, 1, "task_hero_1_num_desc_1"},    {10, 3, 4, 3, "task_hero_5_num_desc_2"},
        {10, 5, 7, 5, "task_hero_8_num_desc_3"},    {0, 1, 0, 1, "task_med_all_desc"},
    };
    // Score (13) and gold (14) tasks with num 0 fall back to 100, and a coin task with num 0 has
    // target 0. The chip and hero keys number their colour or hero as param plus one: param 2
    // gives chip_3 and param 7 gives hero_8.
    for (const Case& c : cases) {
        const int target = K::TaskTarget(c.type, c.num, totals);
        EXPECT_EQ(c.target, target) << c.type << "/" << c.num;
        EXPECT_EQ(c.key, K::DescriptionKey(c.type, c.num == 0, c.param, target)) << c.type << "/" << c.num;
    }
    // The coin text switches between suffix _1 and _2 between amounts 4 and 5. A prize kind the
    // code has no text for yields an empty key.
    EXPECT_EQ("task_prize_phoenix_num", K::PrizeTextKey(2, 3)) << "a phoenix prize shows its own text";
    EXPECT_EQ("task_prize_coin_num_2", K::PrizeTextKey(4, 5));
    EXPECT_EQ("task_prize_coin_num_1", K::PrizeTextKey(4, 4));
    EXPECT_EQ("task_prize_man_num_1", K::PrizeTextKey(5, 1));
    EXPECT_EQ("", K::PrizeTextKey(9, 1));
}

TEST_F(Tasks, LoadTakesFourTasksAndTheirTexts) {
    // Five tasks are given but only four slots exist, so the type 5 task in fifth place is never
    // loaded.
    OpenWithTasks(
        "{ type = 8, num = 30, param = 0, prize = { 1, 40 } }, { type = 13, num = 3000, prize = { 3, 15000 } }, "
        "{ type = 7, num = 5, optional = true, prize = { 5, 2 } }, { type = 2, num = 3, prize = { 0, 100 } }, "
        "{ type = 5, num = 1, prize = { 1, 1 } }");
    EXPECT_TRUE(P.active);
    EXPECT_TRUE(P.used[3]);
    EXPECT_EQ(2, P.slots[3].type) << "the fifth task is dropped";
    EXPECT_EQ("Remove 30 red chips", P.slots[0].description);
    EXPECT_TRUE(P.slots[2].optional);
    // Narrows each UTF-16 unit to a char, which is enough for the ASCII texts compared here.
    auto text = [](const p_engine::NodePtr& n) {
        std::string out;
        for (char16_t c : std::dynamic_pointer_cast<p_engine::TextNode>(n)->GetText()) out += static_cast<char>(c);
        return out;
    };
    // The time prize amount is 15000 ms and is shown as 15000 / 1000 = 15 seconds.
    EXPECT_EQ("15 s", text(P.slots[1].prize_text)) << "a time prize in whole seconds";
    EXPECT_EQ("2 settlers", text(P.slots[2].prize_text));

    // Setting level_type to 1 and calling LoadTasks directly skips Open, so the level id must be
    // set by hand for the configuration lookup.
    Profile().level_type = 1;
    Configure("levels_task.level_0_basic_01 = { { type = 7, num = 5, prize = { 5, 2 } } }");
    game::_LEVEL_SESSION::levelId = "level_0_basic_01";
    K::LoadTasks();
    EXPECT_EQ(0, P.slots[0].prize_kind) << "outside the basic levels a man prize pays score";
    EXPECT_EQ(1000, P.slots[0].prize_amount);

    // Reopening as a medal level replaces the whole task set: only slot 0 is used, and it holds
    // the medal task (type 0).
    Open(Level::Med);
    EXPECT_TRUE(P.used[0]);
    EXPECT_FALSE(P.used[1]);
    EXPECT_EQ(0, P.slots[0].type) << "a medal level has its medal task only";
}

TEST_F(Tasks, ProgressCompletesInStepsAndPays) {
    OpenWithTasks("{ type = 8, num = 3, param = 1, prize = { 1, 40 } }, { type = 13, num = 3000, prize = { 0, 1 } }");
    // Only progress whose param matches the task's param counts. The colour 0 chips (5) are
    // ignored by the task, but the level statistic still counts both calls, 2 + 5 = 7.
    K::AddProgress(8, 2, 1);
    K::AddProgress(8, 5, 0);
    K::Update(20);
    EXPECT_EQ(2, P.slots[0].progress);
    EXPECT_TRUE(K::HasOpenTask(8, 1));
    EXPECT_FALSE(K::HasOpenTask(8, 0));
    // The colour 1 task has target 3 and progress 2, so 1 remains.
    EXPECT_EQ(1, K::OpenTaskRemaining(8, 1));
    EXPECT_EQ(7, _G_LEVEL_STAT::chips);

    // Adding 4 pushes the sum to 6, which is clamped to the target 3 and completes the task.
    K::AddProgress(8, 4, 1);
    K::Update(20);
    EXPECT_TRUE(P.slots[0].completed);
    EXPECT_EQ(3, P.slots[0].progress) << "never above the target";
    EXPECT_TRUE(K::IsCompleting());
    EXPECT_FALSE(_G_LEVEL::Level().winRequested) << "the score task is still open";
    const int pending = _G_INT_TIMER::goldPending;
    // Completion runs in timed steps. After 1001 ms the slot is at step 1, and after a further
    // 2001 ms it is at step 3, where the gold prize of 40 has gone to the timer's pending gold.
    // Another 2001 ms marks it finished and ends the completing state.
    K::Update(1001);
    EXPECT_EQ(1, P.slots[0].step);
    K::Update(2001);
    EXPECT_EQ(3, P.slots[0].step);
    EXPECT_EQ(pending + 40, _G_INT_TIMER::goldPending) << "the gold prize";
    K::Update(2001);
    EXPECT_TRUE(P.slots[0].finished);
    EXPECT_FALSE(K::IsCompleting());
}

TEST_F(Tasks, TwoTasksCompleteInOneFrameAndWin) {
    OpenWithTasks("{ type = 1, num = 2, prize = { 0, 10 } }, { type = 2, num = 1, prize = { 0, 10 } }, "
                  "{ type = 7, num = 50, optional = true, prize = { 0, 10 } }");
    // Both required tasks reach their targets before a single Update, and that one Update
    // completes both and requests the win.
    K::AddProgress(1, 2, 0);
    K::AddProgress(2, 1, 0);
    K::Update(20);
    EXPECT_TRUE(P.slots[0].completed);
    EXPECT_TRUE(P.slots[1].completed);
    EXPECT_TRUE(_G_LEVEL::Level().winRequested) << "the optional task is not needed";
    EXPECT_FALSE(K::NoTaskOpen()) << "the optional coin task is still open";
}

TEST_F(Tasks, SlotOpensOnAClickAndClosesWhenTheMouseLeaves) {
    OpenWithTasks("{ type = 1, num = 5, prize = { 0, 10 } }, { type = 2, num = 5, prize = { 0, 10 } }");
    _G_LEVEL_STAT::fieldIdle = true;
    K::Slot& first = P.slots[0];
    Rest(first);
    Rest(P.slots[1]);
    // Clicks are aimed 20 pixels inside the slot's shown position, which counts as over the slot
    // only while it rests there.
    const hgeVector on = first.pos_show;
    Input(on.x + 20, on.y + 20, {});
    K::Control();
    EXPECT_TRUE(first.hovered);
    // The open happens on release, and only if the press also began on the same slot. That is why
    // press and release are fed as two separate frames.
    Input(on.x + 20, on.y + 20, {{1, true}});
    K::Control();
    Input(on.x + 20, on.y + 20, {{1, false}});
    K::Control();
    EXPECT_TRUE(first.opened) << "pressed and released on the slot";
    Rest(first);
    // Placing the slot at its open position first makes the next mouse move the one that leaves an
    // opened slot.
    first.main_node->SetPosition(first.pos_open.x, first.pos_open.y, true);
    Input(100, 100, {});
    K::Control();
    EXPECT_FALSE(first.opened) << "the mouse left the opened slot";

    // Pressed on the second slot, released on the first: nothing opens.
    Rest(first);
    const hgeVector second = P.slots[1].pos_show;
    Input(second.x + 20, second.y + 20, {});
    K::Control();
    Input(second.x + 20, second.y + 20, {{1, true}});
    K::Control();
    Input(on.x + 20, on.y + 20, {});
    K::Control();
    Input(on.x + 20, on.y + 20, {{1, false}});
    K::Control();
    EXPECT_FALSE(first.opened);
    EXPECT_FALSE(P.slots[1].opened);

    // A slot still moving takes no click.
    first.main_node->StartFx("g_int_task_show");
    Input(on.x + 20, on.y + 20, {{1, true}});
    K::Control();
    Input(on.x + 20, on.y + 20, {{1, false}});
    K::Control();
    EXPECT_FALSE(first.opened);
}

TEST_F(Tasks, DebugKeysCompleteOpenSlotsOnly) {
    OpenWithTasks("{ type = 1, num = 5, prize = { 1, 10 } }, { type = 2, num = 5, prize = { 1, 10 } }");
    // Each debug chord is Shift plus a digit or letter, with a third key tapped while they are
    // held. Control sees the chord in the frame where that key comes back up.
    constexpr int kShift = 16, kOne = 49, kA = 65, kRight = 39;
    auto chord = [&](int key) {
        Input(0, 0, {{kShift, true}, {key, true}, {kRight, true}});
        Input(0, 0, {{kRight, false}});
        K::Control();
        Input(0, 0, {{kShift, false}, {key, false}});
    };
    chord(kOne);
    EXPECT_FALSE(P.slots[0].completed) << "only with is_cheats on";
    GameConfig().is_cheats = true;
    // With cheats on, the first key fills slot 0 to its target of 5, and the two updates then take
    // it to its paid step 3.
    chord(kOne);
    EXPECT_TRUE(P.slots[0].completed);
    EXPECT_EQ(5, P.slots[0].progress);
    K::Update(1001);
    K::Update(2001);
    EXPECT_EQ(3, P.slots[0].step) << "paid";
    // The letter key reaches slot 1 as well, and that completes the last required task and
    // requests the win.
    chord(kA);
    EXPECT_EQ(3, P.slots[0].step) << "a completed slot does not pay again";
    EXPECT_TRUE(P.slots[1].completed);
    EXPECT_TRUE(_G_LEVEL::Level().winRequested);
}

TEST_F(Tasks, OnlyOptionalTasksNeverWin) {
    OpenWithTasks("{ type = 1, num = 1, optional = true, prize = { 0, 10 } }, "
                  "{ type = 2, num = 1, optional = true, prize = { 0, 10 } }");
    // Both tasks complete, but with every task optional there is nothing required left to finish,
    // so no win is asked for.
    K::AddProgress(1, 1, 0);
    K::AddProgress(2, 1, 0);
    K::Update(20);
    EXPECT_TRUE(P.slots[0].completed && P.slots[1].completed);
    EXPECT_FALSE(_G_LEVEL::Level().winRequested);
}

// With no number there is nothing to divide by: the bar is drawn full.
TEST_F(Tasks, CoinTaskWithoutNumberDrawsItsBar) {
    // A coin task with num 0 has target 0, and the slot completes at once on the first update.
    OpenWithTasks("{ type = 7, num = 0, prize = { 0, 10 } }");
    K::Slot& slot = P.slots[0];
    EXPECT_EQ(0, slot.target);
    auto bar = std::dynamic_pointer_cast<p_engine::ImageNode>(slot.progress_node);
    ASSERT_TRUE(bar);
    // The full bar width is the bar rectangle's right edge minus its left edge. The next check
    // makes sure that width is real, so that comparing against 0 could not pass by accident.
    const float full = slot.bar_rect[2] - slot.bar_rect[0];
    ASSERT_GT(full, 1.0f);
    auto width = [&] {
        float x, y, w, h;
        // The bar's shown length is read back from its sprite's texture rectangle width after
        // Render.
        bar->GetSprite().GetTextureRect(&x, &y, &w, &h);
        return w;
    };
    K::Render();
    EXPECT_EQ(full, width()) << "before the first update";
    K::Update(20);
    EXPECT_TRUE(slot.completed) << "completes at the first update";
    K::Render();
    EXPECT_EQ(full, width()) << "once completed";
}

TEST_F(Tasks, MonolithTaskCompletesWhenNoneIsLeft) {
    // The monolith task completes through CompleteMonolithTask whatever its num, here 900, once
    // the next Update runs.
    OpenWithTasks("{ type = 3, num = 900, prize = { 0, 10 } }");
    K::CompleteMonolithTask();
    K::Update(20);
    EXPECT_TRUE(P.slots[0].completed);
}

TEST_F(Tasks, PhoenixPrizeGoesToTheProfile) {
    OpenWithTasks("{ type = 1, num = 1, prize = { 2, 3 } }");
    const int phoenix = Profile().phoenix;
    K::AddProgress(1, 1, 0);
    // Settle runs the whole completion sequence. Prize kind 2 then adds its amount of 3 straight
    // to the profile's phoenix count.
    Settle();
    EXPECT_TRUE(P.slots[0].finished);
    EXPECT_EQ(phoenix + 3, Profile().phoenix);
}

TEST_F(Tasks, CoinPrizeWaitsForAnIdleField) {
    OpenWithTasks("{ type = 1, num = 1, prize = { 4, 5 } }");
    K::AddProgress(1, 1, 0);
    K::Update(20);
    // After 1001 and 2001 ms a coin prize (kind 4) stops at step 2. It moves to step 3 only in a
    // frame where the field is idle.
    K::Update(1001);
    K::Update(2001);
    EXPECT_EQ(2, P.slots[0].step);
    _G_LEVEL_STAT::fieldIdle = false;
    K::Update(20);
    EXPECT_EQ(2, P.slots[0].step);
    _G_LEVEL_STAT::fieldIdle = true;
    K::Update(20);
    EXPECT_EQ(3, P.slots[0].step);
}

TEST_F(Tasks, SkippingRecountsTheManPrizes) {
    // Both tasks carry man prizes (kind 5), worth 3 and 2. Only the first is completed and paid.
    OpenWithTasks("{ type = 1, num = 1, prize = { 5, 3 } }, { type = 2, num = 1, prize = { 5, 2 } }");
    const int men = _LEVEL_SESSION::menWon;
    K::AddProgress(1, 1, 0);
    Settle(200);
    EXPECT_EQ(men + 3, _LEVEL_SESSION::menWon) << "one prize paid";
    // The recount sets the session's men to every man prize's total once, 3 + 2 = 5. It does not
    // add the full sum on top of the 3 already paid.
    K::RecountPrizeMen();
    EXPECT_EQ(men + 5, _LEVEL_SESSION::menWon) << "5 in all, not 8";
}

TEST_F(Tasks, PuzzleTurnsEndOnlyWithATaskOpen) {
    Open(Level::Puzzle);
    for (int i = 0; i < K::kSlots; ++i)
        if (P.used[i]) P.slots[i].completed = P.slots[i].finished = true;
    const int turns = _G_INT_TIMER::puzzleTurnsLeft;
    _G_INT_TIMER::ExhaustPuzzleTurns();
    EXPECT_EQ(turns, _G_INT_TIMER::puzzleTurnsLeft);
    // Reopening only slot 0 is enough for the turns to drop to 0.
    P.slots[0].completed = P.slots[0].finished = false;
    _G_INT_TIMER::ExhaustPuzzleTurns();
    EXPECT_EQ(0, _G_INT_TIMER::puzzleTurnsLeft);
}

// Where a text's laid-out lines lie about its node's place, by its alignment.
struct Extent {
    float left, top, right, bottom;
};
// Works from the node's alignment: 1 centres the text on its position, 2 places the text before
// its position, and anything else starts at it. For example, a horizontal align of 1 at x 100 with
// width 40 spans 80 to 120.
Extent TextExtent(const p_engine::TextNode& t) {
    const hgeVector at = t.GetPosition();
    const float w = t.GetWidth(), h = t.GetHeight();
    const float left = t.GetHAlign() == 1 ? at.x - w / 2 : t.GetHAlign() == 2 ? at.x - w : at.x;
    const float top = t.GetVAlign() == 1 ? at.y - h / 2 : t.GetVAlign() == 2 ? at.y - h : at.y;
    return {left, top, left + w, top + h};
}

// A closed slot shows only its part left of the screen's edge: every task's
// description must be read there in full, above the progress bar; the hover
// box over it must say something and keep it inside its panel.
TEST_F(Tasks, DescriptionsFitTheClosedSlotAndTheHoverBoxHasText) {
    OpenWithTasks("{ type = 1, num = 5, prize = { 0, 10 } }");
    struct Case {
        int type, num, param;
    };
    // Covers every task type with and without a number, plus large numbers that give the longest
    // digit strings in the texts.
    std::vector<Case> cases = {{0, 1, 0},  {1, 0, 0},  {1, 120, 0}, {2, 0, 0},     {2, 40, 0},     {3, 0, 0},
                               {3, 40, 0}, {5, 0, 0},  {5, 40, 0},  {6, 0, 0},     {6, 40, 0},     {7, 40, 0},
                               {9, 0, 0},  {9, 40, 0}, {11, 0, 0},  {11, 40, 0},   {12, 0, 0},     {12, 40, 0},
                               {13, 0, 0}, {13, 30000, 0}, {14, 30000, 0}};
    // All 16 chip colours and all 8 heroes, each with 1, 3 and 40, so every hero text variant is
    // laid out.
    for (int colour = 0; colour < 16; ++colour) cases.push_back({8, 300, colour});
    for (int hero = 0; hero < 8; ++hero)
        for (int n : {1, 3, 40}) cases.push_back({10, n, hero});
    const int totals[8] = {30, 4, 2, 3, 5, 6, 7, 8};
    K::Slot& slot = P.slots[0];
    for (const Case& c : cases) {
        // Init is called on the same slot again and again. Each call rebuilds its description,
        // text nodes and hover box for the case, using the same target rule as the key test.
        slot.Init(0, false, c.type, K::TaskTarget(c.type, c.num, totals), c.num == 0, c.param, 0, 10);
        const std::string what = std::to_string(c.type) + "/" + std::to_string(c.num) + "/" +
                                 std::to_string(c.param) + " \"" + slot.description + "\"";
        auto desc = std::dynamic_pointer_cast<p_engine::TextNode>(slot.desc_text);
        ASSERT_TRUE(desc) << what;
        EXPECT_FALSE(slot.description.empty()) << what;
        const Extent e = TextExtent(*desc);
        // When closed, a slot shows only the width from its shown x to the screen's right edge, so
        // the description must end within that width.
        const float shown = static_cast<float>(p_engine::Settings().screenWidth) - slot.pos_show.x;
        EXPECT_GE(e.left, 0.0f) << what;
        EXPECT_LE(e.right, shown) << what << " runs past the screen's edge";
        EXPECT_GE(e.top, 0.0f) << what;
        EXPECT_LE(e.bottom, slot.progress_node->GetPosition().y) << what << " runs into the progress bar";

        // The hover box: its panel first, then what the task puts in it.
        ASSERT_TRUE(slot.cover.IsLoaded()) << what;
        // Child 0 of the hover window is taken as the panel image. Its sprite size is the box that
        // every text line must lie inside.
        auto panelImage = std::dynamic_pointer_cast<p_engine::ImageNode>(slot.cover.window->GetChild(0));
        ASSERT_TRUE(panelImage) << what;
        const float boxW = panelImage->GetSprite().GetWidth(), boxH = panelImage->GetSprite().GetHeight();
        int texts = 0;
        for (const p_engine::NodePtr& child : slot.cover.content->GetChildren()) {
            auto t = std::dynamic_pointer_cast<p_engine::TextNode>(child);
            if (!t) continue;
            ++texts;
            EXPECT_GT(t->GetLength(), 0) << what << ": an empty line in the hover box";
            const Extent b = TextExtent(*t);
            EXPECT_GE(b.left, 0.0f) << what;
            EXPECT_LE(b.right, boxW) << what << ": hover text wider than its box";
            EXPECT_GE(b.top, 0.0f) << what;
            EXPECT_LE(b.bottom, boxH) << what;
        }
        EXPECT_GT(texts, 0) << what << ": the hover box holds no text";
    }
}

TEST_F(Tasks, MedalTaskFollowsTheMedalPiece) {
    Open(Level::Med);
    // Clears whatever the level file set, so that the query's result depends only on this flag.
    _G_INT_MED::medalUnderWay = false;  // whatever the level file placed
    EXPECT_FALSE(K::HasOpenTask(0, 0));
    _G_INT_MED::medalUnderWay = true;
    // While the medal piece is under way, the medal task counts as open with 1 remaining.
    EXPECT_TRUE(K::HasOpenTask(0, 0));
    EXPECT_EQ(1, K::OpenTaskRemaining(0, 0));
    // Adding a part completes the medal task on the next Update, and since it is the level's only
    // task, the win is requested.
    _G_INT_MED::AddPart(400, 700);
    K::Update(20);
    EXPECT_TRUE(P.slots[0].completed);
    EXPECT_TRUE(_G_LEVEL::Level().winRequested);
}

}  // namespace
