#include "game/windows/front/a12_credits.h"

#include <gtest/gtest.h>

#include "engine/p_lua.h"
#include "game/shell/game_config.h"
#include "tests/game/windows/front/front_fixture.h"

using namespace game;
namespace C = game::_A12_CREDITS;

class A12Credits : public FrontWindows {
protected:
    void SetCredits(const std::string& engineTexts, int pause) {
        ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString(engineTexts, "test"));
        ASSERT_EQ(0, GameConfigState().DoString("a12_credits.string_pause = " + std::to_string(pause), "test"));
    }
    // How far line i's effect has run after `seconds` more of its own time.
    static float RunFor(int line, float seconds) {
        p_engine::Fx fx = C::LineEffect(line);
        fx.Update(seconds);
        return fx.GetTime();
    }
};

// Each line starts `string_pause` after the one before it.
TEST_F(A12Credits, LinesStartOnePauseApart) {
    SetCredits("saved_strings = texts.a12_credits.strings;"
               "texts.a12_credits.strings = { 'a', 'b', 'c' }",
               500);
    C::Open();
    ASSERT_EQ(3, C::LineCount());
    const struct {
        float after;
        bool moving[3];
    } cases[] = {{0.2f, {true, false, false}}, {0.7f, {true, true, false}}, {1.2f, {true, true, true}}};
    for (const auto& c : cases)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(c.moving[i], RunFor(i, c.after) > 0) << "line " << i << " after " << c.after;
    C::Close();
    ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString("texts.a12_credits.strings = saved_strings", "t"));
}

// Without lines the window shows its logo and button and restarts nothing
// forever; past 100 lines the list is cut with one Error line.
TEST_F(A12Credits, NoLinesAndTooManyLines) {
    SetCredits("saved_strings = texts.a12_credits.strings; texts.a12_credits.strings = {}", 500);
    C::Open();
    EXPECT_EQ(0, C::LineCount());
    C::Update();
    C::Render();
    EXPECT_TRUE(env.NewErrors().empty());
    C::Frame().Finish();

    SetCredits("texts.a12_credits.strings = {} for i = 1, 101 do texts.a12_credits.strings[i] = 'x' end", 500);
    env.MarkErrors();
    C::Open();
    EXPECT_EQ(C::kMaxLines, C::LineCount());
    const auto errors = env.NewErrors();
    ASSERT_LE(1u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("101")) << errors[0];
    C::Frame().Finish();
    ASSERT_EQ(0, p_engine::Lua::GetEngineLuaState()->DoString("texts.a12_credits.strings = saved_strings", "t"));
}

// The lines take their colour from their effect: mid-way through its run a
// line is opaque dark ink, which reads on the light parchment (the effect
// once gave only an alpha, and the lines came out white on cream).
TEST_F(A12Credits, LinesAreDarkInkWhileTheyShow) {
    C::Open();
    ASSERT_LT(0, C::LineCount());
    p_engine::Fx fx = C::LineEffect(0);
    fx.Update(2.0f);
    const p_engine::Color c = fx.GetColor();
    EXPECT_FLOAT_EQ(1.0f, c.a);
    EXPECT_LT(c.r + c.g + c.b, 3 * 0.4f) << c.r << " " << c.g << " " << c.b;
    C::Close();
}
