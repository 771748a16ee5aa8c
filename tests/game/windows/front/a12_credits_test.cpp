#include "game/windows/front/a12_credits.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/p_gui_button.h"
#include "engine/p_lua.h"
#include "engine/p_text_node.h"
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

// Every shipped line, wrapped to as many rows as it takes, stays above the
// OK button for as long as any of it shows (a line of three rows once faded
// in over the button's top).
TEST_F(A12Credits, LinesStayAboveTheOkButton) {
    C::Open();
    ASSERT_LT(0, C::LineCount());
    const p_engine::NodePtr& window = C::Frame().window;
    ASSERT_NE(nullptr, window);
    std::vector<std::shared_ptr<p_engine::TextNode>> lines;
    float buttonTop = 0;
    for (const p_engine::NodePtr& child : window->GetChildren()) {
        if (auto line = std::dynamic_pointer_cast<p_engine::TextNode>(child)) lines.push_back(line);
        if (auto ok = std::dynamic_pointer_cast<p_engine::Gui::Button>(child))
            buttonTop = ok->GetPosition().y - ok->GetHeight() * 0.5f;
    }
    ASSERT_EQ(static_cast<size_t>(C::LineCount()), lines.size());
    ASSERT_GT(buttonTop, 0) << "the button below the window's middle";
    bool wrapped = false;
    for (int i = 0; i < C::LineCount(); ++i) {
        const auto& line = lines[static_cast<size_t>(i)];
        const float h = line->GetHeight();
        wrapped = wrapped || h > 2.5f * static_cast<float>(line->GetFont()->GetLineHeight());
        const float below = line->GetVAlign() == 2 ? 0 : line->GetVAlign() == 1 ? h * 0.5f : h;
        p_engine::Fx fx = C::LineEffect(i);
        for (int step = 0; step < 2000 && !fx.IsFinished(); ++step) {
            fx.Update(0.02f);
            if (fx.GetAlpha() == 0) continue;
            EXPECT_LT(fx.GetY() + below, buttonTop) << "line " << i << " at " << fx.GetTime() << " s";
            if (fx.GetY() + below >= buttonTop) break;
        }
    }
    EXPECT_TRUE(wrapped) << "some line takes three rows";
    C::Close();
}
