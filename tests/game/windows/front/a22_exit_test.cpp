#include "game/windows/front/a22_exit.h"

#include <gtest/gtest.h>

#include "engine/p_core.h"
#include "game/shell/window_state.h"
#include "support/engine/engine_fixture.h"

using namespace game;

namespace {

class A22Exit : public ::testing::Test {
protected:
    void SetUp() override {
        ClearWindowTable();
        ModalByte() = false;
        p_engine::Settings().quit = false;
    }
    void TearDown() override { p_engine::Settings().quit = false; }
    testsupport::EngineFixture env;
};

TEST_F(A22Exit, AsksUnlessAScreenWithoutConfirmationIsOpen) {
    struct Case {
        int open;  // 0: none
        bool quits;
    } cases[] = {{0, false}, {1, false}, {2, false}, {13, true}, {23, true}, {10, true}};
    for (const Case& c : cases) {
        ClearWindowTable();
        p_engine::Settings().quit = false;
        if (c.open) OpenWindow(c.open);
        _A22_EXIT::Open();
        EXPECT_EQ(c.quits, p_engine::Settings().quit) << c.open;
        EXPECT_EQ(!c.quits, IsWindowOpen(22)) << c.open;
    }
}

TEST_F(A22Exit, ClosingGivesBackTheModalByte) {
    OpenWindow(1);
    _A22_EXIT::Open();
    EXPECT_TRUE(ModalByte());
    _A22_EXIT::Close();
    EXPECT_FALSE(ModalByte());
    EXPECT_TRUE(IsWindowClosed(22));
}

}  // namespace
