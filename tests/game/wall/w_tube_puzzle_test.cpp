// The puzzle tube beside a running jigsaw: its slides, Escape and the abort
// button only while it is fully in, and the hint bar (off, filling, frozen
// under window 42, ready, finishing the jigsaw).
#include "game/wall/w_tube_puzzle.h"

#include <gtest/gtest.h>

#include "puzzle_fixture.h"

using namespace puzzletest;
using namespace game;
namespace P = _W_GAME_PUZZLE;
namespace T = _W_TUBE_PUZZLE;

namespace {

const T::Tube& Tube() { return T::GetTube(); }


}  // namespace

class PuzzleTube : public PuzzleTest {
protected:
    // Builds poseidon's board and plays, with `step` after the play click.
    void PlayFrom(const std::function<void(long)>& step) {
        ASSERT_TRUE(P::Build(kPoseidon));
        const hgeVector play = P::GetConfig().play_button_pos;
        Mouse(play.x, play.y);
        Play([&](long f) {
            if (f == 3) Key(kLeftButton, true);
            if (f == 4) Key(kLeftButton, false);
            if (f > 4) step(f);
        });
    }
    hgeVector HintButton() const {
        return hgeVector(P::GetConfig().tube_show_pos.x, P::GetConfig().tube_show_pos.y + 180);
    }
};

// The bar fills from the left, at least 2 pixels and at most its width; it
// stands still while window 42 is open and goes on after its no.
TEST_F(PuzzleTube, HintBarFillsAndStandsStillUnderTheMessageWindow) {
    Begin(300, "a21_wall.puzzle_help_loading_time = 4000");
    int frozenFrom = -1, frozenElapsed = -1;
    bool frozenHeld = true;
    int lastWidth = 0;
    bool grew = true;
    int readyAt = -1;
    PlayFrom([&](long f) {
        EXPECT_GE(Tube().fill_width, f > 5 ? 2 : 0);
        EXPECT_LE(Tube().fill_width, Tube().full_width);
        grew = grew && Tube().fill_width >= lastWidth;
        lastWidth = Tube().fill_width;
        if (f == 60) {
            popup = true;
            frozenFrom = static_cast<int>(f);
        }
        if (f == 61) frozenElapsed = Tube().hint_elapsed_ms;
        if (f > 61 && f < 100) frozenHeld = frozenHeld && Tube().hint_elapsed_ms == frozenElapsed;
        if (f == 100) popup = false;
        if (Tube().hint_ready && readyAt < 0) {
            readyAt = static_cast<int>(f);
            EXPECT_TRUE(Tube().hint_button->IsVisible());
            EXPECT_FALSE(Tube().bar_image->IsVisible());
            EXPECT_FALSE(Tube().fill_image->IsVisible());
            p_engine::RequestQuit();
        }
    });
    EXPECT_GT(frozenFrom, 0);
    EXPECT_GT(frozenElapsed, 0);
    EXPECT_TRUE(frozenHeld);
    EXPECT_TRUE(grew);
    EXPECT_EQ(Tube().full_width, Tube().fill_width);
    // 4000 ms of 20-ms frames from the Show, plus the 40 frames frozen.
    EXPECT_GE(readyAt, 4 + 200 + 39);
    EXPECT_LE(readyAt, 4 + 200 + 41);
    EXPECT_TRUE(env.NewErrors().empty());
}

TEST_F(PuzzleTube, NoHintWhenSwitchedOff) {
    Begin(200, "a21_wall.puzzle_is_help = false; a21_wall.puzzle_help_loading_time = 100");
    PlayFrom([&](long) {});
    EXPECT_FALSE(Tube().hint_enabled);
    EXPECT_FALSE(Tube().hint_ready);
    EXPECT_EQ(0, Tube().hint_elapsed_ms);
    EXPECT_FALSE(Tube().hint_button->IsVisible());
    EXPECT_FALSE(Tube().bar_image->IsVisible());
    EXPECT_FALSE(Tube().fill_image->IsVisible());
}

// A loading time of 0 would divide by zero: the hint is ready at once.
TEST_F(PuzzleTube, ZeroLoadingTimeIsReadyAtOnce) {
    Begin(8, "a21_wall.puzzle_help_loading_time = 0");
    PlayFrom([&](long f) {
        // The play click's release is seen in frame 5, which shows the tube.
        if (f == 6) {
            EXPECT_TRUE(Tube().hint_ready);
            EXPECT_EQ(Tube().full_width, Tube().fill_width);
            EXPECT_FLOAT_EQ(100, Tube().hint_percent);
        }
    });
}

// Once ready, the hint button finishes a running jigsaw: the win sequence
// with its WIN line, then "*** puzzle skipped ***". Before play it does nothing.
TEST_F(PuzzleTube, HintFinishesTheJigsaw) {
    Begin(400, "a21_wall.puzzle_help_loading_time = 200");
    GameConfig().is_gamelog = true;
    int clickAt = -1;
    bool wonEarly = false;
    PlayFrom([&](long f) {
        // In the start sequence a click on the ready button does nothing.
        if (Tube().hint_ready && !P::GetBoard().started && f < 60) {
            T::OnHint();
            wonEarly = wonEarly || P::GetBoard().finishing;
        }
        if (P::GetBoard().started && input && clickAt < 0 && T::IsIn()) {
            clickAt = static_cast<int>(f);
            Mouse(HintButton().x, HintButton().y);
        }
        if (clickAt >= 0 && f == clickAt + 3) Key(kLeftButton, true);
        if (clickAt >= 0 && f == clickAt + 4) Key(kLeftButton, false);
        if (P::IsWon()) p_engine::RequestQuit();
    });
    EXPECT_FALSE(wonEarly);
    EXPECT_TRUE(P::IsWon());
    EXPECT_EQ(3, Profile().heroinfo_state[kPoseidon]);
    const std::string log = ReadGameplayLog();
    const size_t win = log.find("========== hero puzzle WIN - poseidon (time = 00:0");
    const size_t skipped = log.find("*** puzzle skipped ***");
    ASSERT_NE(std::string::npos, win) << log;
    ASSERT_NE(std::string::npos, skipped) << log;
    EXPECT_LT(win, skipped);
    EXPECT_TRUE(env.NewErrors().empty());
}

// Escape asks before an abort, but only once the tube is fully in.
TEST_F(PuzzleTube, EscapeOnlyWhenFullyIn) {
    Begin(300);
    int inAt = -1;
    std::vector<std::string> duringSlide;
    PlayFrom([&](long f) {
        // The wall's input is off in the start sequence; here the tube is
        // driven regardless, to see that the slide itself refuses Escape.
        if (f == 6) Key(kEscape, true);
        if (f == 7) {
            Key(kEscape, false);
            input = true;
        }
        if (f == 9) duringSlide = calls;
        if (T::IsIn() && inAt < 0) inAt = static_cast<int>(f);
        if (inAt >= 0 && f == inAt + 1) Key(kEscape, true);
        if (inAt >= 0 && f == inAt + 2) Key(kEscape, false);
        if (inAt >= 0 && f == inAt + 4) p_engine::RequestQuit();
    });
    EXPECT_EQ(std::vector<std::string>{"hide hero tube"}, duringSlide);
    ASSERT_GT(inAt, 8);
    const std::vector<std::string> expected = {"hide hero tube", "ask abort"};
    EXPECT_EQ(expected, calls);
}

// After an abort (the tube slid out by window 42) a new start begins with
// an empty bar and the small picture of the hero.
TEST_F(PuzzleTube, NewStartBeginsWithAnEmptyBar) {
    Begin(300, "a21_wall.puzzle_help_loading_time = 100000");
    int phase = 0;
    int elapsedBefore = 0;
    PlayFrom([&](long f) {
        if (phase == 0 && P::GetBoard().started && Tube().hint_elapsed_ms > 1000) {
            phase = 1;
            elapsedBefore = Tube().hint_elapsed_ms;
            T::Hide();
            P::Abort();
        }
        if (phase == 1 && Tube().hidden && input) {
            phase = 2;
            EXPECT_FALSE(Tube().small_picture);
            P::Start();
            EXPECT_EQ(0, Tube().hint_elapsed_ms);
            EXPECT_EQ(0, Tube().fill_width);
            ASSERT_TRUE(Tube().small_picture);
            EXPECT_EQ("poseidon", Tube().hero_name);
            p_engine::RequestQuit();
        }
        (void)f;
    });
    EXPECT_GT(elapsedBefore, 1000);
    EXPECT_EQ(2, phase);
    EXPECT_TRUE(env.NewErrors().empty());
}

// The tube shows the hero whose picture the jigsaw is: one figure, swapped
// when another hero's jigsaw starts.
TEST_F(PuzzleTube, ShowsTheHeroWhosePictureItIs) {
    Begin(10);
    const struct {
        int slot;
        const char* figure;
    } cases[] = {{kPoseidon, "w_game_puzzle_atlant_poseidon"},
                 {4, "w_game_puzzle_atlant_heracles"},
                 {7, "w_game_puzzle_atlant_player"},
                 {kPoseidon, "w_game_puzzle_atlant_poseidon"}};
    for (const auto& c : cases) {
        T::Show(c.slot);
        ASSERT_TRUE(Tube().atlant) << c.slot;
        EXPECT_EQ(c.figure, Tube().atlant->GetName());
        int figures = 0;
        for (const p_engine::NodePtr& child : Tube().root->GetChildren())
            if (child->GetName().rfind("w_game_puzzle_atlant", 0) == 0) ++figures;
        EXPECT_EQ(1, figures) << c.slot;
    }
    EXPECT_TRUE(env.NewErrors().empty());
}
