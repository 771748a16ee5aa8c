/*
 * The pause window picks the puzzle or the normal layout from the session's level mode and binds
 * each row's button that exists in that layout. Open sets the session's levelPopup flag and Close
 * clears it. Control hands Escape to Disappear through the frame. Update calls Close once the
 * closing animation has ended.
 */
#include "game/windows/front/a4_pause.h"

#include "game/field/g_gamefield.h"
#include "game/level/g_int_hero.h"
#include "game/level/g_int_task.h"
#include "game/level/g_level.h"
#include "game/level/level_counters.h"
#include "game/shell/level_session.h"
#include "game/shell/transition.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/windows/city/a44_gamehelp.h"
#include "game/windows/front/a14_abort.h"
#include "game/windows/front/a5_options.h"

namespace game {
namespace _A4_PAUSE {
namespace {
constexpr int kWindowId = window_id::kPause;
WindowFrame g_frame(kWindowId);

// One button per row, named for each layout; a null name means the layout has no such button.
struct ButtonRow {
    const char* normal;
    const char* puzzle;  // the same button of the puzzle levels' menu
    void (*callback)();
};
// Restart has no normal name, so it is bound only in the puzzle layout.
const ButtonRow kButtons[] = {
    {"a4_resume", "a4_resume_p", OnResume},       {"a4_abort", "a4_abort_p", OnAbort},
    {"a4_options", "a4_options_p", OnOptions},    {"a4_treasures", "a4_treasures_p", OnTreasures},
    {"a4_help", "a4_help_p", OnHelp},             {nullptr, "a4_restart_p", OnRestart},
};
}  // namespace

WindowFrame& Frame() { return g_frame; }

bool Open() {
    const bool puzzle = _LEVEL_SESSION::levelMode == "puzzle";
    g_frame.Build(NormalFrame(kWindowId, puzzle ? "a4_win_p" : "a4_win", puzzle ? "a4_ingame_puzzle" : "a4_ingame"));
    for (const ButtonRow& row : kButtons) {
        const char* name = puzzle ? row.puzzle : row.normal;
        if (name) BindClick(g_frame.gui, name, row.callback);
    }
    g_frame.AttachGui();
    g_frame.Show();
    // A hover description left from before the pause would show over it.
    _G_LEVEL::Level().covers.Reset();
    _G_INT_HERO::Covers().Reset();
    _G_INT_TASK::CloseCovers();
    _G_GAMEFIELD::CancelSelection();
    // Stays set until Close, whether Close comes from the closing animation or straight from a
    // transition.
    _LEVEL_SESSION::levelPopup = true;
    return true;
}

void Disappear() { g_frame.StartClosing(); }

void Close() {
    g_frame.Finish();
    _LEVEL_SESSION::levelPopup = false;
}

void OnResume() { Disappear(); }
void OnAbort() { _A14_ABORT::Open(); }
void OnOptions() { _A5_OPTIONS::Open(); }
void OnTreasures() { _TRANSITION::Start(60); }
void OnHelp() { _A44_GAMEHELP::Open(); }

// As the abort window's Yes: a transition already running refuses this
// one, and the level then goes on with its counters.
void OnRestart() {
    if (_TRANSITION::IsRunning()) return;
    _TRANSITION::Start(56);
    // Runs only when this call started the transition.
    RestoreLevelStartCounters();
}

bool Control() {
    g_frame.Control(Disappear);
    return true;
}

bool Update() {
    // UpdateEnded turns true once the closing animation has run out; Close then finishes the
    // frame.
    if (g_frame.UpdateEnded()) Close();
    return true;
}

bool Render() {
    g_frame.Render();
    return true;
}

}  // namespace _A4_PAUSE

namespace {
// Registered with both Open and Close, so the registry can open the window and also shut it at
// once.
const WindowRegistration kRegistration(4, {_A4_PAUSE::Control, _A4_PAUSE::Update, _A4_PAUSE::Render,
                                           _A4_PAUSE::Open, _A4_PAUSE::Close});
}  // namespace

}  // namespace game
