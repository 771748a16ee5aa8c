/*
 * Tests the wall's message window, window 42. It covers how paths are shortened for display and
 * the question the window asks over the wall in each mode. The WMsg fixture opens the wall from
 * the main menu and replaces the engine's wallpaper command with a lambda. That lambda records
 * each argv and reports success or failure according to desktopFails. CountingGames swaps the
 * jigsaw and hidden-object mini-games for ones that only count aborts, so a test can see which
 * game a Yes ended. Each window test opens a mode, lets the opening effect settle, answers, and
 * then runs FinishClosing so that the work deferred to the close happens.
 */
#include "game/wall/w_msg.h"

#include <gtest/gtest.h>

#include "engine/p_image_node.h"
#include "engine/p_lua.h"
#include "engine/p_wallpaper.h"
#include "game/shell/typed_lookups.h"
#include "game/wall/w_minigame.h"
#include "game/wall/w_tube_hero.h"
#include "game/wall/w_wall.h"
#include "tests/game/windows/front/front_fixture.h"

using namespace game;

namespace {

// A long path is cut in the middle at folder bounds, within the limit; one
// that fits, or whose last part alone is too long, is kept.
TEST(WMsgPath, LongPathsAreShortenedInTheMiddle) {
    // Each case pairs an input path with its expected display form; in the shortened ones, the
    // escaped byte sequence stands where the middle folders were removed.
    const struct {
        const char* path;
        const char* shown;
    } cases[] = {
        {"/home/ann/tlm2.bmp", "/home/ann/tlm2.bmp"},
        {"/tmp/tollamir-scenarios/wall_wallpaper/PellimorGames/Tollamir 2/tlm2.bmp",
         "/tmp/\xE2\x80\xA6/Tollamir 2/tlm2.bmp"},
        {"/home/someone/.local/share/PellimorGames/Tollamir 2/tlm2.bmp", "/home/\xE2\x80\xA6/Tollamir 2/tlm2.bmp"},
        {"C:/Users/someone/AppData/Roaming/PellimorGames/Tollamir 2/tlm2.bmp",
         "C:/\xE2\x80\xA6/PellimorGames/Tollamir 2/tlm2.bmp"},
        {"/a/an-extremely-long-file-name-that-alone-overflows-the-line.bmp",
         "/a/an-extremely-long-file-name-that-alone-overflows-the-line.bmp"},
    };
    for (const auto& c : cases) {
        // The limit is 40, compared with size(), so it counts bytes. The check below lets a result
        // exceed 40 only when it is the path unchanged, as in the last case, where the file name
        // alone is too long.
        const std::string shown = _W_MSG::ShortPath(c.path, 40);
        EXPECT_EQ(c.shown, shown) << c.path;
        EXPECT_TRUE(shown == c.path || shown.size() <= 40u) << shown;
    }
}

// The wall from the main menu, its first hero opened, with a fake desktop
// whose wallpaper command succeeds or fails as the test says.
class WMsg : public FrontWindows {
protected:
    void SetUp() override {
        FrontWindows::SetUp();
        // Set before _W_WALL::Open so the wall opens with its first hero in this state.
        Profile().heroinfo_state[0] = 3;
        _W_WALL::entryMode = _W_WALL::kFromMainMenu;
        _W_WALL::Open(-1);
        // The lambda captures this, so it appends to calls and reads desktopFails at the moment it
        // runs. started is always true, so only exitStatus separates success from failure, and the
        // int argument is ignored.
        p_engine::SetWallpaperRunner(
            [this](const platform::Argv& argv, int) {
                calls.push_back(argv);
                platform::CommandResult r;
                r.started = true;
                r.exitStatus = desktopFails ? 1 : 0;
                return r;
            },
            "KDE");
    }
    void TearDown() override {
        // Cleared first because the runner captures this; left registered, it would point into a
        // destroyed fixture during later tests.
        p_engine::ClearWallpaperRunner();
        _W_MSG::Close();
        _W_WALL::Close();
        FrontWindows::TearDown();
    }
    // The closing effect over and the frame's update run.
    void FinishClosing() {
        Settle(_W_MSG::Frame());
        _W_MSG::Update();
    }
    // Does the same as FinishClosing but is called right after Open, so the opening effect is over
    // before the test answers.
    void Settled() {
        Settle(_W_MSG::Frame());
        _W_MSG::Update();
    }

    std::vector<platform::Argv> calls;
    bool desktopFails = false;
};

// A game of each kind that counts its aborts; the registered games are
// given back afterwards.
class CountingGames {
public:
    CountingGames() {
        // Index kind - 1 must match the destructor, which restores saved_[0] as kWallJigsaw and
        // saved_[1] as kWallHiddenObject.
        for (int kind : {kWallJigsaw, kWallHiddenObject}) {
            const WallMiniGame* game = FindWallMiniGame(kind);
            // A kind with no registered game is saved as a default WallMiniGame, and that default
            // is what gets registered back.
            saved_[kind - 1] = game ? *game : WallMiniGame{};
            WallMiniGame counting;
            // The abort captures this, so the destructor must re-register the saved games before
            // any counting game could run after the object is gone.
            counting.abort = [this, kind] { ++aborts[kind - 1]; };
            RegisterWallMiniGame(kind, counting);
        }
    }
    ~CountingGames() {
        RegisterWallMiniGame(kWallJigsaw, saved_[0]);
        RegisterWallMiniGame(kWallHiddenObject, saved_[1]);
    }
    int aborts[2] = {0, 0};

private:
    WallMiniGame saved_[2];
};

TEST_F(WMsg, YesAbortsTheGameOfItsMode) {
    CountingGames games;
    for (int mode : {_W_MSG::kAbortJigsaw, _W_MSG::kAbortHiddenObject}) {
        _W_MSG::Open(mode);
        Settled();
        _W_MSG::OnYes();
        // mode indexes aborts directly, so the abort mode and its game share an index. The count
        // is already 1 right after OnYes, before the closing effect ends.
        EXPECT_EQ(1, games.aborts[mode]) << "at once, while the window goes";
        EXPECT_TRUE(_W_TUBE_HERO::moving) << "the hero tube slides in";
        FinishClosing();
        EXPECT_TRUE(IsWindowClosed(42));
    }
    // After both modes, the jigsaw count is still 1: each Yes aborted only the game of its own
    // mode.
    EXPECT_EQ(1, games.aborts[0]);
}

TEST_F(WMsg, EscapeAnswersNoInEveryMode) {
    CountingGames games;
    // Modes 0 to 3 are every mode. Escape goes through Control and must close with a false answer,
    // clearing the wall's popup flag and the modal byte.
    for (int mode = 0; mode <= 3; ++mode) {
        _W_MSG::Open(mode);
        EXPECT_TRUE(_W_WALL::popup) << mode;
        Settled();
        Tap(platform::kKeyEscape);
        _W_MSG::Control();
        EXPECT_FALSE(_W_MSG::Answer()) << mode;
        FinishClosing();
        EXPECT_TRUE(IsWindowClosed(42)) << mode;
        EXPECT_FALSE(_W_WALL::popup) << mode;
        EXPECT_FALSE(ModalByte()) << mode;
    }
    EXPECT_EQ(0, games.aborts[0] + games.aborts[1]);
    // This includes mode 2, the wallpaper mode, so Escape there runs no wallpaper command.
    EXPECT_TRUE(calls.empty()) << "no wallpaper set";
}

TEST_F(WMsg, YesInModeTwoSetsTheWallpaperAfterTheCloseThenSaysSo) {
    for (bool fails : {false, true}) {
        desktopFails = fails;
        calls.clear();
        _W_MSG::Open(_W_MSG::kSetWallpaper);
        Settled();
        _W_MSG::OnYes();
        // The command is deferred until the close finishes; FinishClosing is what triggers it.
        EXPECT_TRUE(calls.empty()) << "not while the window goes";
        FinishClosing();
        ASSERT_EQ(1u, calls.size());
        // Argument 1 of the recorded argv is the wall's wallpaper path.
        EXPECT_EQ(_W_WALL::wallpaperPath, calls[0][1]);
        EXPECT_EQ(!fails, _W_WALL::wallpaperSet) << "a failed setting is not reported as set";
        // Once the first window has closed, window 42 opens again in kWallpaperResult mode, and
        // that second window is then closed with No.
        EXPECT_TRUE(IsWindowOpen(42));
        EXPECT_EQ(_W_MSG::kWallpaperResult, _W_MSG::Mode());
        Settled();
        _W_MSG::OnNo();
        FinishClosing();
        EXPECT_TRUE(IsWindowClosed(42));
        EXPECT_FALSE(_W_WALL::popup);
    }
}

TEST_F(WMsg, ASecondOpenInOneFrameOpensItOnce) {
    _W_MSG::Open(_W_MSG::kAbortHiddenObject);
    // The second Open in the same frame must not open a second window, so one No closes it and
    // restores the modal byte.
    _W_MSG::Open(_W_MSG::kAbortHiddenObject);
    Settled();
    _W_MSG::OnNo();
    FinishClosing();
    EXPECT_TRUE(IsWindowClosed(42));
    EXPECT_FALSE(ModalByte()) << "the modal byte as it was before the first";
}

}  // namespace

// The question's two buttons stand clear of each other, and both inside the
// window's frame.
TEST_F(WMsg, YesAndNoStandApartInsideTheFrame) {
    auto width = [](const char* node) {
        float x = 0, y = 0, w = 0, h = 0;
        const auto image = GetImageNode(node);
        // A missing node leaves w at 0, which the ASSERT_GT checks on half and frameHalf then
        // catch.
        if (image) image->GetSprite().GetTextureRect(&x, &y, &w, &h);
        return w;
    };
    p_engine::Lua::State& engine = *p_engine::Lua::GetEngineLuaState();
    ASSERT_EQ(0, engine.DoString("face = GUI.a42_yes.normal_visual scale = NODES[face].node_data.hscale "
                                 "yes_x, no_x = GUI.a42_yes.node_data.x, GUI.a42_no.node_data.x",
                                 "buttons"));
    // The button's half width on screen is its face texture width times the node's hscale, divided
    // by 2; for example, 100 × 0.8 / 2 = 40.
    const float half = width(engine.GetGlobal("face").ToString().c_str()) * static_cast<float>(engine.GetGlobal("scale").ToNumber()) / 2;
    const float frameHalf = width("a42_win_puzzle_frame") / 2;
    ASSERT_GT(half, 0);
    ASSERT_GT(frameHalf, 0);
    const float yes = static_cast<float>(engine.GetGlobal("yes_x").ToNumber()), no = static_cast<float>(engine.GetGlobal("no_x").ToNumber());
    // The x values are treated as centres measured from the frame's centre. The inner edges, no -
    // half and yes + half, must be at least 16 apart.
    EXPECT_GE((no - half) - (yes + half), 16) << "between the buttons";
    EXPECT_GE(frameHalf - (no + half), 24) << "right of No";
    // yes - half is Yes's left edge, and the frame's left edge is at -frameHalf. For example,
    // frameHalf 200, yes -100 and half 40 leave a margin of 60.
    EXPECT_GE((yes - half) + frameHalf, 24) << "left of Yes";
}
