/*
 * Checks the shell entry points that run each frame. ControlPass, UpdatePass and RenderPass visit
 * the open windows in a fixed order per pass, OnFrame and OnRender run them within a frame, and
 * OnFocusLost, OnFocusGained and OnExit react to the system window. The fixture starts the engine
 * headless and, through WindowOpsOf, swaps each window's control, update and render for recorders.
 * These append the pass letter and window id to calls, so Ids reads back who ran and in which
 * order. TearDown gives the windows their own ops back and empties the table.
 */
#include "game/shell/entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_input.h"
#include "engine/p_lua.h"
#include "game/level/g_int_timer.h"
#include "game/level/level_counters.h"
#include "game/shell/key_bindings.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/headless_engine.h"
#include "support/temp_dir.h"

using namespace game;

namespace {

// The orders as the passes must visit them.
const std::vector<int> kControlOrder = {1,  2,  3,  4,  5,  6,  7,  9,  10, 13, 14, 15, 16, 17, 18,
                                        12, 19, 20, 21, 23, 25, 24, 26, 27, 32, 33, 34, 35, 36, 37,
                                        38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 11, 29, 30, 31, 8};
const std::vector<int> kUpdateOrder = {1,  2,  3,  4,  5,  6,  7,  8,  9,  13, 10, 14, 15, 16, 17,
                                       18, 12, 19, 20, 21, 23, 25, 24, 26, 27, 31, 32, 33, 34, 35,
                                       36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 11, 29, 30};
// Render differs from the other two passes: 29 and 30 come first, beneath everything, and 22 is
// drawn last. The control and update orders leave 22 out because it runs alone there.
const std::vector<int> kRenderOrder = {29, 30, 1,  2,  3,  4,  5,  6,  7,  9,  13, 10, 14, 15, 16, 17,
                                       18, 12, 19, 21, 23, 25, 24, 26, 27, 31, 32, 33, 34, 35, 36, 37,
                                       38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 11, 20, 8,  22};

// The engine started headless on the built content, every window replaced
// by one that records its calls.
class EntryTest : public testsupport::HeadlessEngineTest {
protected:
    // The key bindings and shared configs are loaded before any window is replaced. Record then
    // covers every id in the table, open or not.
    void SetUp() override {
        HeadlessEngineTest::SetUp();
        gfx = platform::CurrentHeadless();
        p_engine::ResetInput();
        InitKeyBindings();
        LoadSharedConfigs();
        _TRANSITION::Reset();
        InactiveFlag() = false;
        for (int id = 0; id < kWindowTableSize; ++id) Record(id);
    }

    // ResetWindowOps puts back each window's own passes and registered input layer, which later
    // tests read as they stand.
    void TearDown() override {
        ResetWindowOps();
        ClearWindowTable();
        _TRANSITION::Reset();
        InactiveFlag() = false;
        HeadlessEngineTest::TearDown();
    }

    void Record(int id) {
        // The passes are watched; Open and Close stay the window's own.
        // Every window takes input here: who takes it has tests of its own.
        WindowOps& ops = WindowOpsOf(id);
        // Each recorder captures its id, so Call can log it and decide whether to fail.
        ops.control = [this, id] { return Call('C', id); };
        ops.update = [this, id] { return Call('U', id); };
        ops.render = [this, id] { return Call('R', id); };
        // kGround lets every window take input; the test of who takes input reads the registered
        // layer back before calling this.
        ops.input = InputLayer::kGround;
    }

    bool Call(char pass, int id) {
        calls.push_back(std::string(1, pass) + std::to_string(id));
        // False only for the one chosen pass and window. With failPass 0, no pass letter matches,
        // so every call succeeds.
        return !(pass == failPass && id == failId);
    }

    // The calls of one pass, as window ids.
    std::vector<int> Ids(char pass) const {
        std::vector<int> ids;
        for (const std::string& c : calls)
            if (c[0] == pass) ids.push_back(std::stoi(c.substr(1)));
        return ids;
    }

    static std::vector<int> Without(std::vector<int> order, int id) {
        order.erase(std::remove(order.begin(), order.end(), id), order.end());
        return order;
    }

    void Frame() { p_engine::UpdateInput(); }
    // The press and the release each get their own input update, as they would over two frames.
    void Tap(int key) {
        gfx->SetKey(key, true);
        Frame();
        gfx->SetKey(key, false);
        Frame();
    }

    platform::HeadlessGraphics* gfx = nullptr;
    std::vector<std::string> calls;
    char failPass = 0;
    int failId = 0;
};

TEST_F(EntryTest, EachPassVisitsTheOpenWindowsInItsOwnOrder) {
    // All 47 windows are open except 22. Each pass must return true, call exactly its listed order
    // and leave quit unset.
    for (int id = 1; id <= 47; ++id) OpenWindow(id);
    CloseWindow(22);  // it would run alone
    EXPECT_TRUE(ControlPass());
    EXPECT_TRUE(UpdatePass());
    EXPECT_TRUE(RenderPass());
    EXPECT_EQ(kControlOrder, Ids('C'));
    EXPECT_EQ(kUpdateOrder, Ids('U'));
    EXPECT_EQ(Without(kRenderOrder, 22), Ids('R'));
    EXPECT_FALSE(p_engine::Settings().quit);
}

TEST_F(EntryTest, ClosedWindowsAreSkipped) {
    OpenWindow(8);
    OpenWindow(29);
    OpenWindow(2);
    ControlPass();
    UpdatePass();
    RenderPass();
    // Only the three open windows are visited, each keeping its place from the full orders. For
    // example, 29 comes before 8 in control, after it in update and first in render.
    EXPECT_EQ((std::vector<int>{2, 29, 8}), Ids('C'));
    EXPECT_EQ((std::vector<int>{2, 8, 29}), Ids('U'));
    EXPECT_EQ((std::vector<int>{29, 2, 8}), Ids('R'));
}

TEST_F(EntryTest, ExitConfirmationRunsAloneInControlAndUpdateButIsDrawnLast) {
    OpenWindow(1);
    OpenWindow(22);
    OpenWindow(8);
    ControlPass();
    UpdatePass();
    RenderPass();
    // With 22 open, control and update reach it alone, while render still draws 1 and 8 beneath
    // it.
    EXPECT_EQ(std::vector<int>{22}, Ids('C'));
    EXPECT_EQ(std::vector<int>{22}, Ids('U'));
    EXPECT_EQ((std::vector<int>{1, 8, 22}), Ids('R'));
}

TEST_F(EntryTest, FalseResultStopsThePassAndAsksToQuit) {
    struct Case {
        char pass;
        std::vector<int> expected;  // calls of that pass with windows 1, 2, 3 open and 2 failing
    };
    // Window 2 fails in the chosen pass: 1 and 2 are called, 3 never is, the pass returns false
    // and quit is set. Before each case, quit and calls are cleared and the three windows opened
    // again.
    const Case cases[] = {{'C', {1, 2}}, {'U', {1, 2}}, {'R', {1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pass);
        calls.clear();
        p_engine::Settings().quit = false;
        for (int id : {1, 2, 3}) OpenWindow(id);
        failPass = c.pass;
        failId = 2;
        bool ok = c.pass == 'C' ? ControlPass() : c.pass == 'U' ? UpdatePass() : RenderPass();
        EXPECT_FALSE(ok);
        EXPECT_EQ(c.expected, Ids(c.pass));
        EXPECT_TRUE(p_engine::Settings().quit);
    }
}

TEST_F(EntryTest, FalseUpdateEndsTheFrameAtOnce) {
    OpenWindow(1);
    OpenWindow(2);
    failPass = 'U';
    failId = 1;
    // The false update makes OnFrame return false, and window 2's update is never reached.
    EXPECT_FALSE(OnFrame());
    EXPECT_EQ(std::vector<int>{1}, Ids('U'));
    EXPECT_TRUE(p_engine::Settings().quit);
}

TEST_F(EntryTest, ThrowingWindowIsLoggedAndTheGameGoesOn) {
    OpenWindow(1);
    OpenWindow(2);
    // Window 1 throws a Lua error in update and a std::runtime_error in render. Each is caught for
    // that window alone and logged as one line naming the window, the pass and the message, and
    // the frame and the drawing both still succeed.
    WindowOpsOf(1).update = [] () -> bool { throw p_engine::Lua::Error("field [x] of a nil value"); };
    WindowOpsOf(1).render = [] () -> bool { throw std::runtime_error("bad picture"); };
    EXPECT_TRUE(OnFrame());
    EXPECT_TRUE(OnRender());
    EXPECT_EQ(std::vector<int>{2}, Ids('U')) << "the next window still updates";
    EXPECT_EQ(std::vector<int>{2}, Ids('R'));
    EXPECT_FALSE(p_engine::Settings().quit);
    EXPECT_EQ(1, env.CountLines("window 1 update: lua error: field [x] of a nil value"));
    EXPECT_EQ(1, env.CountLines("window 1 render: bad picture"));
}

TEST_F(EntryTest, CoveringTransitionBlocksInputButNotScreenshotAndWindowMode) {
    // The working folder may be read-only: shots go to the storage folder.
    testsupport::TempDir work;
    // The working folder becomes an empty temporary one until the end of the test, so a shot
    // written there would show up as a file in it.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(work.path());
    OpenWindow(2);
    _TRANSITION::Start(2);
    ASSERT_TRUE(_TRANSITION::IsStarting());

    const bool fullscreen = p_engine::Settings().fullscreen;
    Tap(platform::kKeyF9);
    EXPECT_TRUE(ControlPass());
    EXPECT_NE(fullscreen, p_engine::Settings().fullscreen);
    // F9 flips the setting and the graphics layer together: a fullscreen game becomes windowed and
    // a windowed one fullscreen.
    EXPECT_EQ(fullscreen, gfx->IsWindowed()) << "the layer switched too";

    Tap(platform::kKeyF2);
    EXPECT_TRUE(ControlPass());
    // The shot is written only in RenderFunc, so the control pass alone leaves no file.
    p_engine::RenderFunc();  // the shot is taken when the frame is drawn
    const std::string shot = env.StorageDir() + "/shot000.png";
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(std::filesystem::is_empty(work.path()));
    EXPECT_EQ(1, env.CountLines("screenshot saved to " + shot));
    Tap(platform::kKeyF2);
    ControlPass();
    p_engine::RenderFunc();
    // Names count up from shot000; the second F2 takes shot001 because shot000 already exists.
    EXPECT_TRUE(std::filesystem::exists(env.StorageDir() + "/shot001.png")) << "the next free name";
    std::filesystem::current_path(before);

    // Both F9 and F2 acted, yet no window's control ran in any of the three passes.
    EXPECT_TRUE(Ids('C').empty()) << "no window gets input under the covering";

    _TRANSITION::Reset();
    Frame();
    ControlPass();
    EXPECT_EQ(std::vector<int>{2}, Ids('C'));
}

TEST_F(EntryTest, WithoutFocusNoInputAndNoKeysButUpdatesAndDrawingGoOn) {
    OpenWindow(2);
    // Losing focus blocks F9 and every control call, while update and drawing carry on.
    EXPECT_TRUE(OnFocusLost());
    const bool fullscreen = p_engine::Settings().fullscreen;
    Tap(platform::kKeyF9);
    EXPECT_TRUE(OnFrame());
    EXPECT_TRUE(OnRender());
    EXPECT_EQ(fullscreen, p_engine::Settings().fullscreen);
    EXPECT_TRUE(Ids('C').empty());
    EXPECT_EQ(std::vector<int>{2}, Ids('U'));
    EXPECT_EQ(std::vector<int>{2}, Ids('R'));

    EXPECT_TRUE(OnFocusGained());
    Frame();
    OnFrame();
    EXPECT_EQ(std::vector<int>{2}, Ids('C'));
}

TEST_F(EntryTest, FocusPausesTheLevelTimerOnlyInAPlainLevel) {
    struct Case {
        const char* name;
        std::vector<int> open;
        bool pauses;
    };
    // Only the level alone pauses the level timer; with the tips over it, or in the main menu,
    // losing focus leaves the timer as it was. Regaining focus unpauses only where losing focus
    // paused, so elsewhere a timer set to paused stays paused. InactiveFlag follows focus in every
    // case.
    const Case cases[] = {
        {"level", {1}, true},
        {"level under the tips", {1, 8}, false},
        {"main menu", {2, 29}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearWindowTable();
        for (int id : c.open) OpenWindow(id);
        _G_INT_TIMER::paused = false;
        OnFocusLost();
        EXPECT_EQ(c.pauses, _G_INT_TIMER::paused);
        EXPECT_TRUE(InactiveFlag());
        _G_INT_TIMER::paused = true;
        OnFocusGained();
        EXPECT_EQ(!c.pauses, _G_INT_TIMER::paused);
        EXPECT_FALSE(InactiveFlag());
    }
    // The timer's paused flag is static, so it is cleared for the tests that follow.
    _G_INT_TIMER::paused = false;
}

TEST_F(EntryTest, ClosingTheWindowTwiceEndsTheProgramAfterRestoringTheLevel) {
    OpenWindow(1);
    // The snapshot holds the score at the level's start, 100, while the profile has moved on to
    // 900.
    Profile().score = 900;
    LevelStartSnapshot().score = 100;
    LevelStartSnapshotHeld() = true;

    EXPECT_FALSE(OnExit()) << "the first close asks";
    EXPECT_TRUE(IsWindowOpen(22));
    EXPECT_FALSE(p_engine::Settings().quit);
    EXPECT_EQ(900, Profile().score);

    EXPECT_TRUE(OnExit()) << "the second close ends the program";
    EXPECT_EQ(100, Profile().score) << "the abandoned level's counters went back";
    EXPECT_FALSE(LevelStartSnapshotHeld());
}

TEST_F(EntryTest, ClosingDuringTheLogoQuitsAtOnce) {
    // With window 13, the logo, open, OnExit returns false yet sets quit at once and never opens
    // 22.
    OpenWindow(13);
    EXPECT_FALSE(OnExit());
    EXPECT_TRUE(IsWindowClosed(22));
    EXPECT_TRUE(p_engine::Settings().quit);
}

// The window on top takes every click and key, with the windows as they
// registered themselves: over every pair the game can show, the window
// below gets nothing, except the city beneath the screens that leave it
// its input.
TEST_F(EntryTest, TheWindowOnTopTakesEveryClickAndKey) {
    struct Case {
        const char* shows;
        std::vector<int> open;   // the window below, then the one on top
        std::vector<int> takes;  // control calls, in the control order
    };
    const Case cases[] = {
        {"main menu over the city", {29, 30, 2}, {2, 29, 30}},
        {"map interface over the city", {29, 30, 3}, {3, 29, 30}},
        {"view mode over the main menu and the city", {29, 2, 31}, {29, 31}},
        {"view mode over the map interface", {29, 3, 31}, {29, 31}},
        // The map interface's own input lets only the buttons a shown tip points at act.
        {"a tip over the map interface", {29, 3, 8}, {3, 29, 8}},
        {"a tip over view mode", {29, 31, 8}, {29, 8}},
        {"a tip over the level", {1, 8}, {8}},
        {"player select over the main menu", {29, 2, 9}, {9}},
        {"adding a player over player select", {2, 9, 16}, {16}},
        {"deleting a player over player select", {2, 9, 17}, {17}},
        {"exit question over the main menu", {2, 10}, {10}},
        {"continue over the main menu", {2, 15}, {15}},
        {"difficulty over continue", {2, 15, 20}, {20}},
        {"difficulty over a message", {2, 11, 20}, {20}},
        {"a message over the main menu", {2, 11}, {11}},
        {"options over the main menu", {29, 2, 5}, {5}},
        {"credits over options", {2, 5, 12}, {12}},
        {"high scores over the main menu", {2, 6}, {6}},
        {"statistics over the main menu", {2, 24}, {24}},
        {"a comic over the main menu", {2, 23}, {23}},
        {"the logo", {13}, {13}},
        {"pause menu over the level", {1, 4}, {4}},
        {"options over the pause menu", {1, 4, 5}, {5}},
        {"abort over the pause menu", {1, 4, 14}, {14}},
        {"game help over the pause menu", {1, 4, 44}, {44}},
        {"level start over the level", {1, 35}, {35}},
        {"level summary over the level", {1, 7}, {7}},
        {"a message over the level summary", {1, 7, 11}, {11}},
        {"level failed over the level", {1, 36}, {36}},
        {"a trophy over the treasures hall", {25, 37}, {37}},
        {"a message over the hero wall", {21, 42}, {42}},
        {"castle over the map interface", {29, 3, 26}, {26}},
        {"upgrades over the castle", {3, 26, 27}, {27}},
        {"building info over the map interface", {29, 3, 32}, {32}},
        {"map result over the map interface", {29, 3, 33}, {33}},
        {"happy people over the map interface", {29, 3, 34}, {34}},
        {"festival over the map interface", {29, 3, 38}, {38}},
        {"new man over the map interface", {29, 3, 39}, {39}},
        {"a city message over view mode", {29, 31, 40}, {40}},
        {"map pop-up over the map interface", {29, 3, 41}, {41}},
        {"map help over the map interface", {29, 3, 43}, {43}},
        {"game help over the map interface", {29, 3, 44}, {44}},
        {"status over the map interface", {29, 3, 45}, {45}},
        {"level pop-up over the map interface", {29, 3, 46}, {46}},
        {"the end over the map interface", {29, 3, 47}, {47}},
        {"exit confirmation over anything", {29, 2, 5, 22}, {22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        ClearWindowTable();
        ResetWindowOps();
        calls.clear();
        // Windows are opened in the listed order, so the last one is on top. The registered layer
        // is read before Record overwrites it with kGround and then put back: the passes are
        // recorded, but input follows the windows' own layers. ClearWindowTable and ResetWindowOps
        // keep earlier cases out.
        for (int id : c.open) {
            const InputLayer registered = WindowOpsOf(id).input;
            Record(id);
            WindowOpsOf(id).input = registered;
            OpenWindow(id);
        }
        EXPECT_TRUE(ControlPass());
        // Ids lists the callers in control order, not opening order. For example, "main menu over
        // the city" opens 29, 30, 2 yet expects 2, 29, 30.
        EXPECT_EQ(c.takes, Ids('C'));
    }
}

// A click that opens a window is not the new window's click too.
TEST_F(EntryTest, AWindowOpenedByAClickGetsNoPartOfIt) {
    // Both windows take all input, so whichever is on top gets control alone.
    WindowOpsOf(5).input = WindowOpsOf(12).input = InputLayer::kTakesAll;
    OpenWindow(5);
    WindowOpsOf(5).control = [this] {
        calls.push_back("C5");
        OpenWindow(12);
        return true;
    };
    // In this pass only 5 is called. Window 12, opened during the pass, waits for the next one,
    // where it is on top and takes the input away from 5.
    ControlPass();
    EXPECT_EQ(std::vector<int>{5}, Ids('C')) << "credits opened in the pass";
    calls.clear();
    ControlPass();
    EXPECT_EQ(std::vector<int>{12}, Ids('C')) << "from the next frame on it is on top";
}

}  // namespace
