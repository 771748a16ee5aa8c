#include "game/windows/front/a14_abort.h"

#include "game/level/level_counters.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/level_session.h"
#include "game/shell/transition.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/windows/front/a4_pause.h"

namespace game {
namespace _A14_ABORT {
namespace {
constexpr int kWindowId = window_id::kAbort;
constexpr int kToMainMenu = 17;
WindowFrame g_frame(kWindowId);

// The end of either closing: the pause menu takes input again.
void End() {
    g_frame.Finish();
    _A4_PAUSE::Frame().popup = false;
}
}  // namespace

WindowFrame& Frame() { return g_frame; }

bool Open() {
    FrameParams params = SmallFrame(kWindowId, "a14_win", "a14_abort");
    params.alwaysShadow = true;
    g_frame.Build(params);
    BindClick(g_frame.gui, "a14_yes", OnYes);
    BindClick(g_frame.gui, "a14_no", OnNo);
    g_frame.AttachGui();
    g_frame.Show();
    _A4_PAUSE::Frame().popup = true;
    return true;
}

void OnYes() {
    // A transition already running refuses this one; the level then goes
    // on and must keep its counters.
    if (_TRANSITION::IsRunning()) return;
    _TRANSITION::Start(kToMainMenu);
    GameLog("\n##### ABORT GAME #####\n");
    RestoreLevelStartCounters();
}

void OnNo() { Disappear(); }

void Disappear() { g_frame.StartClosing(); }

void Close() {
    End();
    // Closed at once only when the level is left: nothing halts it any more.
    _LEVEL_SESSION::levelPopup = false;
}

bool Control() {
    g_frame.Control(Disappear);
    return true;
}

bool Update() {
    if (g_frame.UpdateEnded()) End();
    return true;
}

bool Render() {
    g_frame.Render();
    return true;
}

}  // namespace _A14_ABORT

namespace {
const WindowRegistration kRegistration(14, {_A14_ABORT::Control, _A14_ABORT::Update, _A14_ABORT::Render,
                                            _A14_ABORT::Open, _A14_ABORT::Close});
}  // namespace

}  // namespace game
