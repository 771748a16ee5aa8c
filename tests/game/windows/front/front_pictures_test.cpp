// Every front-end window drawn headless in the game's own frames, over what
// lies beneath it in play, and compared with a stored picture (see
// support/engine/golden.h to store a new one).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/p_core.h"
#include "game/shell/entry.h"
#include "game/shell/game_config.h"
#include "game/shell/init_game.h"
#include "game/shell/level_session.h"
#include "game/shell/player_list.h"
#include "game/shell/preload.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "game/windows/front/a10_exit.h"
#include "game/windows/front/a11_message.h"
#include "game/windows/front/a13_logo.h"
#include "game/windows/front/a14_abort.h"
#include "game/windows/front/a15_continue.h"
#include "game/windows/front/a17_playerdelete.h"
#include "game/windows/front/a22_exit.h"
#include "game/windows/front/a23_comics.h"
#include "game/windows/front/a2_mainmenu.h"
#include "game/windows/front/a4_pause.h"
#include "game/windows/front/a5_options.h"
#include "game/windows/front/a9_playerselect.h"
#include "support/engine/golden.h"
#include "support/engine/headless_engine.h"

using namespace game;

namespace {

// Two players, the first active, with a game started unless asked not to.
void TwoPlayers(bool playing = true) {
    // The list is reset first so that players from an earlier case are gone. The Cyrillic second
    // name puts non-Latin glyphs into the pictures that show player names.
    _PROFILE_LIST& list = ProfileList();
    list.Reset();
    list.is_live[0] = list.is_live[1] = true;
    list.name[0] = "Ann";
    list.name[1] = "Борис";
    list.slot[1] = 1;
    list.active_num = 0;
    // Whether a game is started decides where Play leads: the difficulty case opens with false,
    // and the continue and new-lap cases open with true.
    Profile().is_play = playing;
}

void MainMenu() { _A2_MAINMENU::Open(-1); }

void PausedLevel() {
    OpenWindow(1);
    _A4_PAUSE::Open();
}

// The name serves as both the test's name and the stored picture's name, after the front_ prefix.
struct PictureCase {
    const char* name;
    std::function<void()> open;
    // The default of 40 frames is 0.8 s of play.
    int frames = 40;  // drawn at this frame (0.02 s each)
};

// Each case reaches its window through the same handlers a player's clicks go through, starting
// from the windows beneath it.
const PictureCase kCases[] = {
    {"main_menu", [] { TwoPlayers(false); MainMenu(); }, 60},
    {"exit_question", [] { TwoPlayers(); MainMenu(); _A2_MAINMENU::OnExit(); }},
    {"player_select", [] { TwoPlayers(); MainMenu(); _A2_MAINMENU::OnPlayer(); }},
    {"player_add", [] { TwoPlayers(); MainMenu(); _A2_MAINMENU::OnPlayer(); _A9_PLAYERSELECT::OnAdd(); }},
    {"player_rename", [] { TwoPlayers(); MainMenu(); _A2_MAINMENU::OnPlayer(); _A9_PLAYERSELECT::OnRename(); }},
    {"player_delete", [] { TwoPlayers(); MainMenu(); _A2_MAINMENU::OnPlayer(); _A9_PLAYERSELECT::OnDelete(); }},
    {"difficulty", [] { TwoPlayers(false); MainMenu(); _A2_MAINMENU::OnPlay(); }},
    {"continue", [] { TwoPlayers(); MainMenu(); _A2_MAINMENU::OnPlay(); }},
    {"new_lap", [] { TwoPlayers(); Profile().is_game_win = true; MainMenu(); _A2_MAINMENU::OnPlay(); }},
    {"new_game_question", [] { TwoPlayers(); MainMenu(); _A2_MAINMENU::OnPlay(); _A15_CONTINUE::OnNew(); }},
    {"options", [] { TwoPlayers(); MainMenu(); _A2_MAINMENU::OnOptions(); }},
    {"restart_notice", [] {
         TwoPlayers();
         MainMenu();
         _A2_MAINMENU::OnOptions();
         // Picks the index of the other depth, 1 at 16 bits and 0 otherwise, so that the change
         // takes effect and the restart notice opens.
         _A5_OPTIONS::OnQualityChange(p_engine::Settings().screenDepth == 16 ? 1 : 0);
     }},
    {"castle_notice", [] { _A11_MESSAGE::Open(_A11_MESSAGE::kCastleMax, 0); }},
    {"pause", [] { PausedLevel(); }},
    {"pause_puzzle", [] { _LEVEL_SESSION::levelMode = "puzzle"; PausedLevel(); }},
    {"abort", [] { PausedLevel(); _A14_ABORT::Open(); }},
    {"program_exit", [] { PausedLevel(); _A22_EXIT::Open(); }},
    {"logo", [] { _A13_LOGO::Open(); _TRANSITION::Reset(); }, 30},
    {"loading", [] {
         // The logo's transition is reset so that it does not run during the shot.
         _A13_LOGO::Open();
         _TRANSITION::Reset();
         // Switching the phases draws the loading screen instead of the logo.
         _A13_LOGO::logoPhase = false;
         _A13_LOGO::loadingPhase = true;
     }, 11},
    {"intro_comic", [] { _A23_COMICS::Open("intro"); }, 120},
};

class FrontPictures : public ::testing::TestWithParam<PictureCase> {
protected:
    // Read by InitGame; a later test of the program may assume none.
    void TearDown() override { GameConfig() = _GAME_CONFIG(); }
};

TEST_P(FrontPictures, MatchesTheStoredPicture) {
    const PictureCase& c = GetParam();
    testsupport::HeadlessEngine env;
    const testsupport::GoldenPicture picture("game", std::string("front_") + c.name);
    // One frame more than the shot is prepared, so the loop is still running when the screenshot
    // is taken.
    env.Prepare(testsupport::Frames(c.frames + 1, 0.02f));
    testsupport::UseGameScreen();
    long frame = 0;
    auto onFrame = [&] {
        // The case is opened inside the first frame, after InitGame, so the game's own startup
        // state is in place before the windows open.
        if (frame == 0) {
            ClearWindowTable();
            _TRANSITION::Reset();
            ModalByte() = false;
            // Each case starts in normal level mode; pause_puzzle changes the mode itself before
            // it opens.
            _LEVEL_SESSION::levelMode = "normal";
            c.open();
        }
        const bool going = OnFrame();
        // The shot is taken after c.frames game frames, because frame is incremented first.
        if (++frame == c.frames) p_engine::TakeScreenshot(picture.Shot());
        return going;
    };
    ASSERT_TRUE(env.Start(onFrame, OnRender));
    ASSERT_TRUE(InitGame());
    p_engine::RunMainLoop();
    // Any error line the case printed fails it, even when the picture matches.
    EXPECT_EQ(std::vector<std::string>(), env.NewErrors());
    picture.ExpectMatches(testsupport::kPictureTolerance);
    // Clearing the window table and transition leaves the next case and later tests with no window
    // open.
    ClearWindowTable();
    _TRANSITION::Reset();
}

std::string CaseName(const ::testing::TestParamInfo<PictureCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Windows, FrontPictures, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
