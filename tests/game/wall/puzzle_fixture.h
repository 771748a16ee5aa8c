// The jigsaw and its tube on the built content, headless, driven the way the
// wall drives them (Control only while the wall takes input and no message
// window is over it), with a wall link that records what they ask of the wall.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "game/shell/entry.h"
#include "game/shell/game_config.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/init_game.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "game/wall/w_game_puzzle.h"
#include "game/wall/w_tube_puzzle.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/headless_engine.h"

namespace puzzletest {

constexpr int kEscape = 27;
constexpr int kLeftButton = 1;
constexpr int kPoseidon = 2;

// The gameplay log as written so far.
inline std::string ReadGameplayLog() {
    std::ifstream in(game::GameLogPath());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class PuzzleTest : public ::testing::Test {
protected:
    void SetUp() override { game::GameConfigState().Reset(); }
    void TearDown() override {
        pool.RemoveAll();
        game::ClearWindowTable();
        game::_TRANSITION::Reset();
        env.Shutdown();
        p_engine::Settings() = p_engine::EngineSettings();
        game::GameConfig() = game::_GAME_CONFIG();
        game::_W_GAME_PUZZLE::SetWallLink(game::PuzzleWallLink());
    }

    // Starts the engine and the game for at most `frames` frames of 20 ms;
    // `config` runs in the game configuration after the shipped tables. The
    // jigsaw and its tube are opened as the wall opens them.
    void Begin(long frames, const std::string& config = "") {
        env.Prepare(testsupport::Frames(frames, 0.02f));
        testsupport::UseGameScreen();
        ASSERT_TRUE(env.Start(
            [this] {
                if (script) script(frame);
                ++frame;
                if (input && !popup) {
                    game::_W_TUBE_PUZZLE::Control();
                    game::_W_GAME_PUZZLE::Control();
                }
                game::_W_TUBE_PUZZLE::Update();
                game::_W_GAME_PUZZLE::Update();
                return true;
            },
            [] {
                game::_W_GAME_PUZZLE::Render();
                game::_W_TUBE_PUZZLE::Render();
                pool.Update();
                return true;
            }));
        game::LoadSharedConfigs();
        ASSERT_TRUE(game::InitGame());
        game::ClearWindowTable();
        game::_TRANSITION::Reset();
        if (!config.empty()) {
            ASSERT_EQ(0, game::GameConfigState().DoString(config, "test"));
        }
        game::Profile() = game::_PROFILE();
        game::Profile().heroinfo_state[kPoseidon] = 1;
        pool.Reset(91);
        game::PuzzleWallLink link;
        link.set_input = [this](bool on) { input = on; };
        link.play_light = [this] { ++lights; };
        link.effect_pool = &pool;
        link.show_hero_tube = [this] { calls.push_back("show hero tube"); };
        link.hide_hero_tube = [this] { calls.push_back("hide hero tube"); };
        link.hero_opened = [this](int slot) {
            calls.push_back("hero opened " + std::to_string(slot));
            game::_W_GAME_PUZZLE::Hide();
        };
        link.popup_open = [this] { return popup; };
        link.ask_abort = [this] { calls.push_back("ask abort"); };
        game::_W_GAME_PUZZLE::SetWallLink(link);
        game::_W_GAME_PUZZLE::Open();
        game::_W_TUBE_PUZZLE::Open();
        env.MarkErrors();
    }

    // Runs the frames, `step` called with the frame's number before each.
    void Play(std::function<void(long)> step) {
        script = std::move(step);
        frame = 0;
        p_engine::RunMainLoop();
    }

    static void Key(int vk, bool down) { platform::CurrentHeadless()->SetKey(vk, down); }
    static void Mouse(float x, float y) { platform::CurrentHeadless()->MoveMouse(x, y); }
    // The middle of a cell.
    static hgeVector CellCentre(int column, int row) {
        const game::puzzle::Layout& l = game::_W_GAME_PUZZLE::GetBoard().layout;
        return hgeVector(static_cast<float>(game::puzzle::CellX(l, column) + l.piece_width / 2),
                         static_cast<float>(game::puzzle::CellY(l, row) + l.piece_height / 2));
    }

    testsupport::HeadlessEngine env;
    std::function<void(long)> script;
    long frame = 0;
    bool input = true;
    bool popup = false;
    int lights = 0;
    std::vector<std::string> calls;
    static game::_NODE_POOL_1000 pool;
};

inline game::_NODE_POOL_1000 PuzzleTest::pool;

// Clicks at points in turn: the pointer moves there and the button goes
// down, then up on the next frame; the pointer stays until the release has
// been seen, and the next click waits until the jigsaw is ready for it.
class Clicker {
public:
    void Add(const hgeVector& at) { points_.push_back(at); }
    bool Done() const { return next_ >= points_.size() && !down_ && settle_ == 0; }
    // One frame of the script; `ready` says the board takes a click now.
    void Step(bool ready) {
        if (down_) {
            platform::CurrentHeadless()->SetKey(kLeftButton, false);
            down_ = false;
            settle_ = 1;
            return;
        }
        if (settle_ > 0) {
            --settle_;
            return;
        }
        if (!ready || next_ >= points_.size()) return;
        platform::CurrentHeadless()->MoveMouse(points_[next_].x, points_[next_].y);
        platform::CurrentHeadless()->SetKey(kLeftButton, true);
        down_ = true;
        ++next_;
    }

private:
    std::vector<hgeVector> points_;
    size_t next_ = 0;
    bool down_ = false;
    int settle_ = 0;
};

}  // namespace puzzletest
