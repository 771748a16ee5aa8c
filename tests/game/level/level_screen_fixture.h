// A level started on the level screen the way the game starts one: the
// engine headless on the built content, the shared shapes and the game
// configuration loaded, then the launcher's start for a level of chapter 0
// chosen through the profile. Shared by the level screen's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "engine/p_texture.h"
#include "game/level/g_level.h"
#include "game/shell/entry.h"
#include "game/shell/game_config.h"
#include "game/shell/init_game.h"
#include "game/shell/level_session.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "game/windows/level/a35_levelstart.h"
#include "platform/graphics.h"
#include "support/engine/headless_engine.h"

namespace levelscreen {

// The chapter-0 levels of each mode, by the profile that leads to them.
enum class Level { Normal, Med, Bonus, Puzzle };

class LevelScreenTest : public ::testing::Test {
protected:
    void SetUp() override { StartEngine(testsupport::Frames(1)); }

    // The engine and the game as at start, with `options` for the frames a
    // test runs itself.
    void StartEngine(const platform::HeadlessOptions& options) {
        game::GameConfigState().Reset();
        game::_LEVEL_SESSION::levelId.clear();
        env.Prepare(options);
        testsupport::UseGameScreen();
        ASSERT_TRUE(env.Start(game::OnFrame, game::OnRender));
        game::LoadSharedConfigs();
        ASSERT_TRUE(game::InitGame());
        // The start opened the logo and its fade; the level starts on a
        // clear table.
        game::_TRANSITION::Reset();
        game::ClearWindowTable();
        // As the logo's preloading does: fonts and the cursor.
        p_engine::LoadTextureGroup(0);
        game::ModalByte() = false;
    }

    void TearDown() override {
        game::ClearWindowTable();
        env.Shutdown();
        p_engine::Settings() = p_engine::EngineSettings();
        game::GameConfig() = game::_GAME_CONFIG();
    }

    // Lua run into the game configuration before a level starts (tables a
    // test replaces).
    void Configure(const std::string& lua) {
        ASSERT_EQ(0, game::GameConfigState().DoString(lua, "test configuration"));
    }

    // Opens window 1 on the level; the level-start window is up.
    void Open(Level level, int dif = 1) {
        game::_PROFILE& p = game::Profile();
        p.chapter = 0;
        p.level_type = 0;
        p.dif = dif;
        p.chapter_med[0] = level == Level::Med ? 1 : 0;
        p.level_basic = level == Level::Bonus ? 3 : level == Level::Puzzle ? 5 : level == Level::Med ? 3 : 0;
        env.MarkErrors();
        game::_LEVEL_SESSION::LevelFileState().Reset();
        game::_G_LEVEL::Open();
        const std::vector<std::string> errors = env.NewErrors();
        for (const std::string& e : errors) ADD_FAILURE() << e;
    }

    // The level-start window goes at once and play begins, as its closing
    // effect's end does.
    void BeginPlay() {
        game::CloseWindow(35);
        game::_LEVEL_SESSION::levelPopup = false;
        game::BeginLevelPlay();
    }

    testsupport::HeadlessEngine env;
};

}  // namespace levelscreen
