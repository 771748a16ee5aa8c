// The game started headless on the built content for the level-flow
// windows' tests: a profile set up by the test, then frames of 20 ms with a
// script called before each frame's passes.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "game/shell/entry.h"
#include "game/shell/game_config.h"
#include "game/shell/init_game.h"
#include "game/shell/level_launcher.h"
#include "game/shell/level_session.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/headless_engine.h"

namespace flowtest {

class FlowWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::GameConfigState().Reset();
        game::_LEVEL_SESSION::levelId.clear();
    }
    void TearDown() override {
        game::ClearWindowTable();
        game::_TRANSITION::Reset();
        env.Shutdown();
        p_engine::Settings() = p_engine::EngineSettings();
        game::GameConfig() = game::_GAME_CONFIG();
    }

    // Starts the engine and the game for at most `frames` frames; `config`
    // runs in the game configuration state after the shipped tables.
    void Begin(long frames, const std::string& config = "") {
        env.Prepare(testsupport::Frames(frames, 0.02f));
        if (gameScreen) testsupport::UseGameScreen();
        ASSERT_TRUE(env.Start(
            [this] {
                if (script) script(frame);
                ++frame;
                return game::OnFrame();
            },
            game::OnRender));
        // As the game starts: the shared hit shapes and hover pop-ups first.
        game::LoadSharedConfigs();
        ASSERT_TRUE(game::InitGame());
        game::ClearWindowTable();
        game::ModalByte() = false;
        // The start fades the logo in; the tests begin on a still screen.
        game::_TRANSITION::Reset();
        if (!config.empty()) {
            ASSERT_EQ(0, game::GameConfigState().DoString(config, "test"));
        }
        game::Profile() = game::_PROFILE();
        game::Profile().NewGame(true, game::GameConfigState());
        env.MarkErrors();
    }

    // The level the profile's progress gives, started as a transition's
    // action starts it.
    void StartLevel() {
        game::OpenWindow(1);
        game::StartLevel();
    }

    // Runs the frames, `step` called with the frame's number before each.
    void Play(std::function<void(long)> step) {
        script = std::move(step);
        frame = 0;
        p_engine::RunMainLoop();
    }

    static void Key(int vk, bool down) { platform::CurrentHeadless()->SetKey(vk, down); }
    static void Mouse(float x, float y) { platform::CurrentHeadless()->MoveMouse(x, y); }

    testsupport::HeadlessEngine env;
    // The window at the game's own size, so that points are the game's.
    bool gameScreen = false;
    std::function<void(long)> script;
    long frame = 0;
};

constexpr int kEscape = 27;
constexpr int kLeftButton = 1;

}  // namespace flowtest
