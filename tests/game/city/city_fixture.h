// The city loaded headless on the built content, for the city's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_input.h"
#include "engine/p_lua.h"
#include "game/city/m_build.h"
#include "game/city/m_map.h"
#include "game/shell/cover_text.h"
#include "game/shell/game_config.h"
#include "game/shell/intersects.h"
#include "game/shell/key_bindings.h"
#include "game/shell/profile.h"
#include "game/shell/window_state.h"
#include "support/engine/headless_engine.h"

namespace game {

// The engine headless on the built content, the game's configuration read,
// and a profile the city is loaded from. `tweak` runs in the configuration
// state before the city loads (a broken table, other values).
class CityTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartEngine();
        Profile() = _PROFILE();
        Profile().men = 30;
    }
    void StartEngine() {
        env.Prepare(testsupport::Frames(1));
        testsupport::UseGameScreen();
        ASSERT_TRUE(env.Start());
        ASSERT_TRUE(InitGameConfig());
        LoadIntersectsFile();
        LoadCovertextFile();
        InitKeyBindings();
        ClearWindowTable();
    }
    void TearDown() override {
        _M_MAP::Shutdown();
        env.Shutdown();
    }
    void Tweak(const std::string& lua) { ASSERT_EQ(0, GameConfigState().DoString(lua, "city test")); }
    void Stand(const std::string& id, bool working = true) {
        const int i = _M_MAP::GetBuildIndex(id);
        Profile().is_map_build[i] = true;
        Profile().is_map_build_work[i] = working;
    }
    std::vector<std::string> Errors() { return env.NewErrors(); }
    int ErrorsNaming(const std::string& part) {
        int n = 0;
        for (const std::string& e : env.NewErrors())
            if (e.find(part) != std::string::npos) ++n;
        return n;
    }
    // One control step with the mouse at (x, y); release: the left button
    // goes up in this step.
    void ControlAt(float x, float y, bool release = false) {
        platform::HeadlessGraphics* gfx = platform::CurrentHeadless();
        gfx->MoveMouse(x, y);
        if (release) {
            gfx->SetKey(platform::kKeyLButton, true);
            p_engine::UpdateInput();
            gfx->SetKey(platform::kKeyLButton, false);
        }
        p_engine::UpdateInput();
        _M_MAP::Control();
    }

    testsupport::HeadlessEngine env;
};


}  // namespace game
