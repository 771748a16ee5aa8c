// Windows the game shows over one another, opened and closed the player's
// way: what the window on top set while it was open (the level's halt, the
// modal byte, the pop-up flag of the window below) is given back exactly as
// it found it.
#include <gtest/gtest.h>

#include <functional>

#include "game/windows/city/a44_gamehelp.h"
#include "game/windows/front/a12_credits.h"
#include "game/windows/front/a14_abort.h"
#include "game/windows/front/a4_pause.h"
#include "game/windows/front/a5_options.h"
#include "tests/game/windows/front/front_fixture.h"

using namespace game;

namespace {

class WindowPairs : public FrontWindows {
protected:
    struct Flags {
        bool levelHalted, modal, pauseCovered, optionsCovered;
    };
    static Flags Now() {
        return {_LEVEL_SESSION::levelPopup, ModalByte(), _A4_PAUSE::Frame().popup, _A5_OPTIONS::Frame().popup};
    }

    // A framed dialog closed by Escape once it has appeared (some appear in
    // more than one effect), its disappear effect run to the end.
    void CloseByEscape(WindowFrame& frame, bool (*control)(), bool (*update)()) {
        for (int stage = 0; stage < 4 && frame.appearing; ++stage) {
            Settle(frame);
            update();
        }
        ASSERT_FALSE(frame.appearing) << "the dialog never finished appearing";
        Tap(platform::kKeyEscape);
        control();
        Settle(frame);
        update();
    }

    void PausedLevel() {
        OpenWindow(1);
        _A4_PAUSE::Open();
        Settle(_A4_PAUSE::Frame());
        _A4_PAUSE::Update();
    }
};

TEST_F(WindowPairs, TheWindowOnTopGivesBackWhatItSet) {
    struct Case {
        const char* shows;
        std::function<void()> below;
        int top;
        std::function<void()> open, close;
    };
    const Case cases[] = {
        {"pause menu over the level", [] { OpenWindow(1); }, 4, [] { _A4_PAUSE::Open(); },
         [this] { CloseByEscape(_A4_PAUSE::Frame(), _A4_PAUSE::Control, _A4_PAUSE::Update); }},
        {"options over the pause menu", [this] { PausedLevel(); }, 5, [] { _A5_OPTIONS::Open(); },
         [this] { CloseByEscape(_A5_OPTIONS::Frame(), _A5_OPTIONS::Control, _A5_OPTIONS::Update); }},
        {"abort over the pause menu", [this] { PausedLevel(); }, 14, [] { _A14_ABORT::Open(); },
         [this] { CloseByEscape(_A14_ABORT::Frame(), _A14_ABORT::Control, _A14_ABORT::Update); }},
        {"game help over the pause menu", [this] { PausedLevel(); }, 44, [] { _A44_GAMEHELP::Open(); },
         [] { _A44_GAMEHELP::Close(); }},
        {"game help over the level", [] { OpenWindow(1); }, 44, [] { _A44_GAMEHELP::Open(); },
         [] { _A44_GAMEHELP::Close(); }},
        {"credits over options",
         [this] {
             PausedLevel();
             _A5_OPTIONS::Open();
             Settle(_A5_OPTIONS::Frame());
             _A5_OPTIONS::Update();
         },
         12, [] { _A12_CREDITS::Open(); },
         [this] { CloseByEscape(_A12_CREDITS::Frame(), _A12_CREDITS::Control, _A12_CREDITS::Update); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        Reset();
        c.below();
        const Flags before = Now();
        c.open();
        EXPECT_TRUE(IsWindowOpen(c.top));
        c.close();
        EXPECT_TRUE(IsWindowClosed(c.top));
        const Flags after = Now();
        EXPECT_EQ(before.levelHalted, after.levelHalted) << "the level's halt";
        EXPECT_EQ(before.modal, after.modal) << "the modal byte";
        EXPECT_EQ(before.pauseCovered, after.pauseCovered) << "the pause menu's pop-up flag";
        EXPECT_EQ(before.optionsCovered, after.optionsCovered) << "the options window's pop-up flag";
    }
}

// Opened twice while open (the second Open must not take the flag the
// first one set for what it found).
TEST_F(WindowPairs, AWindowOpenedTwiceStillGivesBackWhatItFoundFirst) {
    OpenWindow(1);
    _A44_GAMEHELP::Open();
    _A44_GAMEHELP::Open();
    _A44_GAMEHELP::Close();
    EXPECT_FALSE(_LEVEL_SESSION::levelPopup);
}

}  // namespace
