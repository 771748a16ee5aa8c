/*
 * The credits window counts its lines from texts.a12_credits.strings and draws them through nodes
 * nt_a12_string_N. Each line gets its own "a12_string" effect, started with a pause that grows by
 * string_pause from one line to the next, so the lines pass in sequence. Open builds the frame,
 * logo, lines and OK button, sets the options' pop-up flag and starts the effects. Update runs the
 * two-stage appearing scroll and the closing, and steps every effect, restarting all of them once
 * all have finished. Render copies each running effect's colour and position onto its node.
 */
#include "game/windows/front/a12_credits.h"

#include <boost/format.hpp>

#include "engine/p_core.h"
#include "engine/p_gui_button.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_node_factory.h"
#include "game/shell/game_config.h"
#include "game/shell/key_bindings.h"
#include "game/shell/lua_text.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/windows/front/a5_options.h"

namespace game {
namespace _A12_CREDITS {
namespace {
constexpr int kWindowId = window_id::kCredits;

WindowFrame g_frame(kWindowId);
// 0 while the first appearing scroll runs, 1 while the second one runs.
int g_appearStage = 0;
int g_count = 0;
p_engine::NodePtr g_line[kMaxLines];
p_engine::Fx g_fx[kMaxLines];
p_engine::NodePtr g_logo;
p_engine::Gui::ButtonPtr g_ok;

// The number of lines the text table lists, at most kMaxLines.
int ReadLineCount() {
    // Without a Lua state the window shows no lines.
    p_engine::Lua::State* lua = p_engine::Lua::GetEngineLuaState();
    if (!lua) return 0;
    p_engine::Lua::StackValue texts = lua->GetGlobal("texts");
    // A missing table at any level passes the non-table value on, so the count ends at 0.
    p_engine::Lua::StackValue credits = texts.IsTable() ? texts.GetField("a12_credits") : texts;
    p_engine::Lua::StackValue strings = credits.IsTable() ? credits.GetField("strings") : credits;
    const int n = strings.IsTable() ? strings.Length() : 0;
    if (n > kMaxLines) {
        P_LOG(p_engine::LOG_ERROR, "a12_credits",
              boost::format("texts.a12_credits.strings has %1% lines; the first %2% are shown") % n % kMaxLines);
        return kMaxLines;
    }
    return n;
}

int StringPause() {
    p_engine::Lua::StackValue credits = GameConfigState().GetGlobal("a12_credits");
    // Without configuration the pause is 0, and all lines start together.
    return credits.IsTable() ? LuaToInt(credits.GetField("string_pause")) : 0;
}

void RestartLines() {
    const int pause = StringPause();
    int hold = 0;
    // Each line waits one pause longer than the line before. For example, with string_pause 2 the
    // lines wait 0, 2, 4 and so on.
    for (int i = 0; i < g_count; ++i) {
        g_fx[i].Start("a12_string", p_engine::kFxNoCoord, p_engine::kFxNoCoord);
        g_fx[i].SetPause(static_cast<float>(hold), 0);
        hold += pause;
    }
}

void End() {
    g_frame.Finish();
    _A5_OPTIONS::Frame().popup = false;
}
}  // namespace

WindowFrame& Frame() { return g_frame; }
int LineCount() { return g_count; }
const p_engine::Fx& LineEffect(int line) { return g_fx[line]; }

bool Open() {
    FrameParams params = NormalFrame(kWindowId, "a12_win_normal", "");
    params.disappearFx = "win_dis_startlevel";
    g_frame.Build(params);
    g_count = ReadLineCount();
    // All slots are cleared so that nodes from an earlier, longer opening do not linger past
    // g_count.
    for (int i = 0; i < kMaxLines; ++i) g_line[i] = nullptr;
    // Node names count from 1: line i uses nt_a12_string_(i+1).
    for (int i = 0; i < g_count; ++i) g_line[i] = p_engine::GetNode((boost::format("nt_a12_string_%1%") % (i + 1)).str());
    g_logo = p_engine::GetNode("a12_win_logo");
    if (g_frame.window && g_logo) g_frame.window->AddChild(g_logo, false);
    // The logo's appearing effect; Close starts its disappearing one.
    if (g_logo) g_logo->StartFx("a35_logo_app");
    for (int i = 0; i < g_count; ++i)
        if (g_frame.window && g_line[i]) g_frame.window->AddChild(g_line[i], false);
    g_ok = GetButton("a12_ok");
    if (g_ok) {
        g_ok->SetOnClick([](p_engine::Gui::Button*) { Close(); });
        if (g_frame.window) g_frame.window->AddChild(g_ok, false);
    }
    if (g_frame.window) g_frame.window->StartFx("win_app_scrool");
    // Reset so that each opening runs both scroll stages again.
    g_appearStage = 0;
    g_frame.Show();
    _A5_OPTIONS::Frame().popup = true;
    RestartLines();
    return true;
}

void Close() {
    g_frame.StartClosing();
    if (g_logo) g_logo->StartFx("a35_logo_dis");
}

bool Control() {
    // While the frame refuses input, neither Escape nor OK does anything.
    if (!g_frame.AcceptsInput()) return true;
    if (_KEY_ESCAPE.IsReleased()) {
        Close();
        return true;
    }
    if (g_ok) g_ok->Control();
    return true;
}

bool Update() {
    // Closing is checked first. Once it ends, End runs and the line effects are not stepped for
    // that frame.
    if (g_frame.closing) {
        if (g_frame.UpdateEnded()) {
            End();
            return true;
        }
    } else if (g_frame.appearing && NodeSettled(g_frame.window)) {
        if (g_appearStage == 0) {
            g_appearStage = 1;
            if (g_frame.window) g_frame.window->StartFx("win_app_scrool2");
        } else {
            g_frame.appearing = false;
        }
    }
    // The lines move from Open on, through the appearing and the closing.
    bool allDone = true;
    // The frame delta arrives in milliseconds and is passed to the effects in seconds.
    const float dt = static_cast<float>(p_engine::GetFrameDeltaMs()) / 1000.0f;
    for (int i = 0; i < g_count; ++i) {
        g_fx[i].Update(dt);
        // With no lines allDone stays true, and RestartLines then has nothing to start.
        allDone = allDone && g_fx[i].IsFinished();
    }
    if (allDone) RestartLines();
    return true;
}

bool Render() {
    for (int i = 0; i < g_count; ++i) {
        // A finished effect no longer moves its node, so the node keeps the colour and position
        // last copied onto it.
        if (!g_line[i] || g_fx[i].IsFinished()) continue;
        const p_engine::Color c = g_fx[i].GetColor();
        g_line[i]->SetColor(c.r, c.g, c.b, c.a);
        const hgeVector pos = g_fx[i].GetPosition();
        g_line[i]->SetPosition(pos.x, pos.y, false);
    }
    g_frame.Render();
    return true;
}

}  // namespace _A12_CREDITS

namespace {
// Registered as window 12 with both an opener and a closer.
const WindowRegistration kRegistration(12, {_A12_CREDITS::Control, _A12_CREDITS::Update, _A12_CREDITS::Render, _A12_CREDITS::Open, _A12_CREDITS::Close});
}  // namespace

}  // namespace game
