/*
 * Tests each message window mode: which window node it shows, whether it always shadows, and which
 * window below it it marks as covered. A purchase mode opens nothing and leaves the modal byte
 * alone. Escape closes every mode that opens, with a negative answer, and the window below is
 * released again.
 */
#include "game/windows/front/a11_message.h"

#include <gtest/gtest.h>

#include "game/windows/front/a15_continue.h"
#include "game/windows/front/a5_options.h"
#include "tests/game/windows/front/front_fixture.h"

using namespace game;

namespace {

class A11Message : public FrontWindows {};

TEST_F(A11Message, ModesByTheirWindowAndTheWindowBelow) {
    const struct {
        int mode;
        bool opens;
        const char* node;
        bool alwaysShadow;
        bool* below;
    } cases[] = {
        {_A11_MESSAGE::kRestart, true, "a11_win_restart", true, &_A5_OPTIONS::Frame().popup},
        {_A11_MESSAGE::kNewGame, true, "a11_win_continue_newgame", true, &_A15_CONTINUE::Frame().popup},
        {_A11_MESSAGE::kBuy, false, "", false, nullptr},
        {_A11_MESSAGE::kCastleMax, true, "a11_win_castle_max", false, nullptr},
    };
    for (const auto& c : cases) {
        Reset();
        // Cleared first, so the check after `Open` proves that `Open` set it.
        if (c.below) *c.below = false;
        _A11_MESSAGE::Open(c.mode, 3);
        EXPECT_EQ(c.opens, IsWindowOpen(11)) << c.mode;
        EXPECT_EQ(c.opens, ModalByte()) << c.mode << ": a purchase leaves the modal byte alone";
        if (!c.opens) continue;
        EXPECT_EQ(c.node, _A11_MESSAGE::Frame().Params().windowNode) << c.mode;
        EXPECT_EQ(c.alwaysShadow, _A11_MESSAGE::Frame().Params().alwaysShadow) << c.mode;
        if (c.below) {
            EXPECT_TRUE(*c.below) << c.mode;
        }
        // The appear steps must finish before Escape is read. The second `Settle` plays out the
        // closing so the window ends closed.
        Settle(_A11_MESSAGE::Frame());
        _A11_MESSAGE::Update();
        Tap(platform::kKeyEscape);
        _A11_MESSAGE::Control();
        Settle(_A11_MESSAGE::Frame());
        _A11_MESSAGE::Update();
        EXPECT_TRUE(IsWindowClosed(11)) << c.mode << ": Escape closes every mode";
        EXPECT_FALSE(_A11_MESSAGE::Answer());
        if (c.below) {
            EXPECT_FALSE(*c.below) << c.mode;
        }
    }
}

}  // namespace
