#include "game/wall/w_msg.h"

#include <gtest/gtest.h>

#include "engine/p_wallpaper.h"
#include "game/wall/w_minigame.h"
#include "game/wall/w_tube_hero.h"
#include "game/wall/w_wall.h"
#include "tests/game/windows/front/front_fixture.h"

using namespace game;

namespace {

// The wall from the main menu, its first hero opened, with a fake desktop
// whose wallpaper command succeeds or fails as the test says.
class WMsg : public FrontWindows {
protected:
    void SetUp() override {
        FrontWindows::SetUp();
        Profile().heroinfo_state[0] = 3;
        _W_WALL::entryMode = _W_WALL::kFromMainMenu;
        _W_WALL::Open(-1);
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
        for (int kind : {kWallJigsaw, kWallHiddenObject}) {
            const WallMiniGame* game = FindWallMiniGame(kind);
            saved_[kind - 1] = game ? *game : WallMiniGame{};
            WallMiniGame counting;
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
        EXPECT_EQ(1, games.aborts[mode]) << "at once, while the window goes";
        EXPECT_TRUE(_W_TUBE_HERO::moving) << "the hero tube slides in";
        FinishClosing();
        EXPECT_TRUE(IsWindowClosed(42));
    }
    EXPECT_EQ(1, games.aborts[0]);
}

TEST_F(WMsg, EscapeAnswersNoInEveryMode) {
    CountingGames games;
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
    EXPECT_TRUE(calls.empty()) << "no wallpaper set";
}

TEST_F(WMsg, YesInModeTwoSetsTheWallpaperAfterTheCloseThenSaysSo) {
    for (bool fails : {false, true}) {
        desktopFails = fails;
        calls.clear();
        _W_MSG::Open(_W_MSG::kSetWallpaper);
        Settled();
        _W_MSG::OnYes();
        EXPECT_TRUE(calls.empty()) << "not while the window goes";
        FinishClosing();
        ASSERT_EQ(1u, calls.size());
        EXPECT_EQ(_W_WALL::wallpaperPath, calls[0][1]);
        EXPECT_EQ(!fails, _W_WALL::wallpaperSet) << "a failed setting is not reported as set";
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
    _W_MSG::Open(_W_MSG::kAbortHiddenObject);
    Settled();
    _W_MSG::OnNo();
    FinishClosing();
    EXPECT_TRUE(IsWindowClosed(42));
    EXPECT_FALSE(ModalByte()) << "the modal byte as it was before the first";
}

}  // namespace
