/*
 * Tests the options window against the shared options, the profile and the engine settings.
 * Opening shows the values already in force without writing any of them, and the music slider
 * writes straight through to the options and the engine. The quality list stores a colour depth
 * for the next start and opens the restart notice (window 11), and F9 pressed while the window is
 * open is followed by its screen-mode list. The fixture puts the depth back to 32 and the screen
 * back to windowed after each test.
 */
#include "game/windows/front/a5_options.h"

#include <gtest/gtest.h>

#include "engine/p_core.h"
#include "engine/p_gui_widgets.h"
#include "engine/p_fnt.h"
#include "engine/p_text_node.h"
#include "game/shell/entry.h"
#include "game/shell/options.h"
#include "game/shell/typed_lookups.h"
#include "game/windows/front/a2_mainmenu.h"
#include "game/windows/front/a4_pause.h"
#include "tests/game/windows/front/front_fixture.h"

using namespace game;

namespace {

// The fixture's teardown puts the depth and screen mode back because the quality cases and the F9
// test change both, and a later test must not start in full screen or at another depth.
class A5Options : public FrontWindows {
protected:
    void TearDown() override {
        p_engine::Settings().screenDepth = 32;
        p_engine::SetFullscreen(false);
        FrontWindows::TearDown();
    }
};

TEST_F(A5Options, ShowsTheValuesInForceAndChangesNothingByOpening) {
    Options().music_volume = 30;
    Options().sound_volume = 70;
    Options().is_cursor_system = false;
    Profile().is_show_tips = true;
    _A5_OPTIONS::Open();
    auto music = GetMenuChild<p_engine::Gui::Slider>(_A5_OPTIONS::Frame().gui, "a5_music");
    auto cursor = GetMenuChild<p_engine::Gui::List>(_A5_OPTIONS::Frame().gui, "a5_cursor");
    auto tips = GetMenuChild<p_engine::Gui::List>(_A5_OPTIONS::Frame().gui, "a5_tip");
    ASSERT_TRUE(music && cursor && tips);
    EXPECT_EQ(30, music->GetValue());
    // With is_cursor_system false the cursor list is on its second entry, and with tips shown the
    // tip list is on its first.
    EXPECT_EQ(1, cursor->GetCurrent());
    EXPECT_EQ(0, tips->GetCurrent());
    EXPECT_EQ(30, Options().music_volume);
    EXPECT_EQ(70, Options().sound_volume);
    // Opening raises the popup flags of both the main menu and the pause frame, although neither
    // window was opened here.
    EXPECT_TRUE(_A2_MAINMENU::PopupFlag());
    EXPECT_TRUE(_A4_PAUSE::Frame().popup);
    // The depth of 32 comes from the fixture's default, and sound is reported before music.
    EXPECT_EQ("++++++++++ OPTIONS: sound vol = 70, music vol = 30, fullscreen = 0, quality = 32, cursor sys = 0, "
              "tips = 1 ++++++++++",
              _A5_OPTIONS::SummaryLine());
}

TEST_F(A5Options, MusicSliderWritesTheOptionsAndTheEngine) {
    _A5_OPTIONS::Open();
    auto music = GetMenuChild<p_engine::Gui::Slider>(_A5_OPTIONS::Frame().gui, "a5_music");
    ASSERT_TRUE(music);
    music->SetValue(80);
    EXPECT_EQ(80, Options().music_volume);
    EXPECT_EQ(80, p_engine::Settings().musicVolume);
}

// The colour depth changes only for the next start, and says so.
TEST_F(A5Options, QualityStoresTheDepthAndOpensTheRestartNotice) {
    const struct {
        int depth, index, after;
        // Index 0 picks 16 bits and index 1 picks 32, and only a switch between those two changes
        // anything. For example, 16 with index 1 becomes 32 and opens the notice, while 32 with
        // index 1 and 24 with index 1 leave the depth as it is and open nothing.
        bool notice;
    } cases[] = {{32, 0, 16, true}, {16, 1, 32, true}, {32, 1, 32, false}, {16, 0, 16, false}, {24, 1, 24, false}};
    for (const auto& c : cases) {
        Reset();
        // The notice sets the popup flag, so it is cleared before each case to check that only
        // that case set it.
        _A5_OPTIONS::Frame().popup = false;
        p_engine::Settings().screenDepth = c.depth;
        _A5_OPTIONS::OnQualityChange(c.index);
        EXPECT_EQ(c.after, p_engine::Settings().screenDepth) << c.depth << " " << c.index;
        EXPECT_EQ(c.notice, IsWindowOpen(11)) << c.depth << " " << c.index;
        EXPECT_EQ(c.notice, _A5_OPTIONS::Frame().popup) << c.depth << " " << c.index;
    }
}

TEST_F(A5Options, OkOverThePauseMenuClearsOnlyTheFlags) {
    OpenWindow(4);
    _A5_OPTIONS::Open();
    // Settling the opening effect lets the window take input in the next Control.
    Settle(_A5_OPTIONS::Frame());
    _A5_OPTIONS::Update();
    Tap(platform::kKeyEscape);
    _A5_OPTIONS::Control();
    // The closing effect run to its end lets Update close the window.
    Settle(_A5_OPTIONS::Frame());
    _A5_OPTIONS::Update();
    EXPECT_TRUE(IsWindowClosed(5));
    EXPECT_FALSE(_A4_PAUSE::Frame().popup);
    EXPECT_FALSE(_A2_MAINMENU::PopupFlag());
}

// F9 switches the screen mode while the window is open; the window shows
// the mode in force, and its list is not left to switch it back.
TEST_F(A5Options, ScreenModeFollowsF9) {
    p_engine::SetFullscreen(false);
    _A5_OPTIONS::Open();
    Settle(_A5_OPTIONS::Frame());
    _A5_OPTIONS::Update();
    auto mode = GetMenuChild<p_engine::Gui::List>(_A5_OPTIONS::Frame().gui, "a5_fullscreen");
    ASSERT_TRUE(mode && mode->GetTextNode());
    ASSERT_GE(mode->GetCaptions().size(), 2u);
    // In windowed mode the list shows its second entry.
    EXPECT_EQ(1, mode->GetCurrent());
    for (bool full : {true, false, true}) {
        Tap(platform::kKeyF9);
        // The control pass takes the tapped F9 and switches the engine's screen mode.
        ASSERT_TRUE(ControlPass());
        _A5_OPTIONS::Update();
        EXPECT_EQ(full, p_engine::Settings().fullscreen);
        EXPECT_EQ(!full, gfx->IsWindowed());
        const int shown = full ? 0 : 1;
        EXPECT_EQ(shown, mode->GetCurrent()) << "full screen " << full;
        // The text node holds UTF-16, so the current caption is converted from UTF-8 before it is
        // compared.
        EXPECT_EQ(p_engine::Utf8ToUtf16(mode->GetCaptions()[shown]), mode->GetTextNode()->GetText())
            << "full screen " << full;
    }
}

}  // namespace
