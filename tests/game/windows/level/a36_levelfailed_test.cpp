/*
 * Tests the level-failed window. The button set is chosen from the level mode, chapter and
 * progress. `Lose` opens window 1 and then the failed window for a given mode, progress and skip
 * count. The tests check how a skip is spent and booked, the greyed skip button (measured by pixel
 * brightness), when Escape starts to act, and the modal byte on close.
 */
#include "game/windows/level/a36_levelfailed.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "flow_window_fixture.h"

using namespace game;
namespace A36 = game::_A36_LEVELFAILED;

namespace {

// On chapter 0, normal levels at progress 0 and 2 get no skip, while 1 and 3 get the normal set.
// Chapter 1 always gets the normal set. Med never has a skip, and puzzles always get their own
// set. Bonus levels and an empty mode fall back to the normal set.
TEST(A36LevelFailed, ButtonSetByModeAndPlace) {
    const struct {
        const char* mode;
        int chapter, levelCommon, set;
    } cases[] = {
        {"normal", 0, 0, A36::kSetNoSkip}, {"normal", 0, 1, A36::kSetNormal}, {"normal", 0, 2, A36::kSetNoSkip},
        {"normal", 0, 3, A36::kSetNormal}, {"normal", 1, 0, A36::kSetNormal}, {"normal", 1, 2, A36::kSetNormal},
        {"med", 0, 1, A36::kSetNoSkip},    {"med", 3, 4, A36::kSetNoSkip},    {"puzzle", 0, 0, A36::kSetPuzzle},
        {"puzzle", 2, 5, A36::kSetPuzzle}, {"bonus", 0, 0, A36::kSetNormal},  {"", 0, 0, A36::kSetNormal},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.set, A36::ChooseButtonSet(c.mode, c.chapter, c.levelCommon))
            << c.mode << " " << c.chapter << " " << c.levelCommon;
}

}  // namespace

namespace {

class A36Window : public flowtest::FlowWindowTest {
protected:
    // `level_common` and `level_basic` are set to the same value. The level is always
    // `level_0_basic_02`, and window 1 is opened before the failed window.
    void Lose(const char* mode, int levelCommon, int skips) {
        Begin(40);
        Profile().level_common = levelCommon;
        Profile().level_basic = levelCommon;
        Profile().skips = skips;
        _LEVEL_SESSION::levelId = "level_0_basic_02";
        _LEVEL_SESSION::levelMode = mode;
        OpenWindow(1);
        A36::Open();
    }
};

TEST_F(A36Window, SkipSpendsOneOfTheSkipsAndCountsTheLevelAsWon) {
    Lose("normal", 1, 2);
    EXPECT_TRUE(_LEVEL_SESSION::levelPopup);
    A36::OnSkip();
    EXPECT_EQ(1, Profile().skips);
    EXPECT_EQ(2, Profile().level_common);  // booked as won
    // A paid skip starts transition code 55, the same code a puzzle's free skip uses.
    EXPECT_EQ(55, _TRANSITION::GetCode());
    EXPECT_TRUE(_TRANSITION::IsRunning());
}

TEST_F(A36Window, WithoutSkipsTheSkipDoesNothing) {
    Lose("normal", 1, 0);
    A36::OnSkip();
    EXPECT_EQ(0, Profile().skips);
    EXPECT_EQ(1, Profile().level_common);
    EXPECT_FALSE(_TRANSITION::IsRunning());
}

// Mean brightness (0..255) of a box of the last finished frame.
double Brightness(int cx, int cy, int half) {
    double sum = 0;
    int n = 0;
    for (int y = cy - half; y <= cy + half; ++y)
        for (int x = cx - half; x <= cx + half; ++x, ++n) {
            const uint32_t p = platform::CurrentHeadless()->PixelAt(x, y);
            sum += ((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) / 3.0;
        }
    return sum / n;
}

TEST_F(A36Window, WithoutSkipsTheSkipButtonIsGreyed) {
    struct Look {
        double restart, skip;
    };
    // Each run samples both buttons on frame 39. It then closes the window and runs TearDown and
    // SetUp, so the second run starts from a fresh fixture.
    auto look = [this](int skips) {
        Lose("normal", 1, skips);
        Look l{};
        Play([&](long f) {
            if (f == 39) l = {Brightness(512, 484, 12), Brightness(677, 484, 12)};
        });
        A36::Close();
        TearDown();
        SetUp();
        return l;
    };
    const Look withSkips = look(2), without = look(0);
    ASSERT_GT(withSkips.skip, 20.0) << "the skip button is drawn";
    EXPECT_NEAR(withSkips.restart, without.restart, 1.0) << "the other buttons look the same";
    // Greyed means at least 20% darker than the skip button drawn with skips left.
    EXPECT_LT(without.skip, withSkips.skip * 0.8);
}

TEST_F(A36Window, APuzzleSkipsForFreeAndALevelWithoutSkipCannot) {
    Lose("puzzle", 5, 0);
    A36::OnSkip();
    EXPECT_EQ(0, Profile().skips);
    EXPECT_EQ(55, _TRANSITION::GetCode());
    _TRANSITION::Reset();
    A36::Close();

    // A normal chapter-0 level at progress 2 gets the set without a skip, so even three skips
    // leave the skip doing nothing.
    Lose("normal", 2, 3);
    A36::OnSkip();
    EXPECT_EQ(3, Profile().skips);
    EXPECT_FALSE(_TRANSITION::IsRunning());
}

// An Escape on frames 1–2 falls while the window is appearing and starts nothing. The one on
// frames 30–31 leaves with code 54 and spends no skip.
TEST_F(A36Window, EscapeLeavesForTheMenuOnceTheWindowHasAppeared) {
    Lose("normal", 1, 2);
    bool runningAfterEarlyEscape = true;
    Play([&](long f) {
        if (f == 1) Key(flowtest::kEscape, true);
        if (f == 2) Key(flowtest::kEscape, false);
        if (f == 5) runningAfterEarlyEscape = _TRANSITION::IsRunning();
        if (f == 30) Key(flowtest::kEscape, true);
        if (f == 31) Key(flowtest::kEscape, false);
    });
    EXPECT_FALSE(runningAfterEarlyEscape);
    EXPECT_EQ(54, _TRANSITION::GetCode());
    EXPECT_EQ(2, Profile().skips);
}

TEST_F(A36Window, CloseLetsTheLevelGoAndGivesTheModalByteBack) {
    Lose("normal", 1, 2);
    A36::Close();
    EXPECT_FALSE(_LEVEL_SESSION::levelPopup);
    EXPECT_FALSE(ModalByte());
    EXPECT_TRUE(IsWindowClosed(36));
    // Opened over another window: the byte stays set after closing.
    ModalByte() = true;
    A36::Open();
    A36::Close();
    EXPECT_TRUE(ModalByte());
}

}  // namespace
