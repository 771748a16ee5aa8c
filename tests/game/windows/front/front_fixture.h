// The game started headless on the built content with no window open, for
// the tests of the front-end windows: frames are stepped by hand, effects
// run to their end at once, keys are tapped through the headless layer.
#pragma once

#include <gtest/gtest.h>

#include "engine/p_fx.h"
#include "engine/p_input.h"
#include "engine/p_node.h"
#include "game/shell/game_config.h"
#include "game/shell/init_game.h"
#include "game/shell/level_session.h"
#include "game/shell/player_list.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "game/windows/front/window_frame.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/headless_engine.h"

class FrontWindows : public testsupport::HeadlessEngineTest {
protected:
    void SetUp() override {
        HeadlessEngineTest::SetUp();
        gfx = platform::CurrentHeadless();
        ASSERT_TRUE(game::InitGame());
        Reset();
    }
    void TearDown() override {
        Reset();
        // Read by InitGame; a later test of the program may assume none.
        game::GameConfig() = game::_GAME_CONFIG();
        HeadlessEngineTest::TearDown();
    }
    void Reset() {
        game::ClearWindowTable();
        game::ModalByte() = false;
        game::_TRANSITION::Reset();
        game::ProfileList().Reset();
        game::Profile() = game::_PROFILE();
        game::_LEVEL_SESSION::levelPopup = false;
        p_engine::ResetInput();
    }

    // The window's current effect over at once.
    static void Settle(const game::WindowFrame& frame) {
        if (frame.window && frame.window->GetFx()) frame.window->GetFx()->Update(60.0f);
    }

    // A key down in one frame and up in the next; the release is seen until
    // the next frame.
    void Tap(int key) {
        gfx->SetKey(key, true);
        p_engine::UpdateInput();
        gfx->SetKey(key, false);
        p_engine::UpdateInput();
    }
    // The next frame's input, with nothing pressed or released.
    void NextFrame() { p_engine::UpdateInput(); }

    // A live player at the first free position, active; the record in
    // memory is theirs.
    static void AddLivePlayer(const std::string& name) {
        game::_PROFILE_LIST& list = game::ProfileList();
        const int k = list.FreePosition();
        list.slot[k] = list.FreeFileNumber();
        list.is_live[k] = true;
        list.name[k] = name;
        list.active_num = k;
        game::Profile().file_number = list.slot[k];
    }

    platform::HeadlessGraphics* gfx = nullptr;
};
