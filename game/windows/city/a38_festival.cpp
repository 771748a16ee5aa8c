/*
 * Shows the festival window over the city map and leads to the castle screen. Open builds and
 * shows the frame, covers the screens below, starts the city's celebration and plays its sound.
 * Disappear starts the frame's closing and transition 15 together. When the frame has closed, or
 * Close is called while it is open, OnClosed finishes it and uncovers what was below, but keeps
 * the city's input off.
 */
#include "game/windows/city/a38_festival.h"

#include "engine/p_gui_button.h"
#include "engine/p_sound.h"
#include "game/city/m_map.h"
#include "game/shell/transition.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/city/map_popup.h"
#include "game/windows/front/window_frame.h"

namespace game {
namespace _A38_FESTIVAL {

namespace {
constexpr int kWindowId = window_id::kFestival;
// The transition number passed to _TRANSITION::Start when the window closes.
constexpr int kToCastle = 15;

WindowFrame g_frame(kWindowId);
p_engine::Gui::ButtonPtr g_ok;
MapPopupBelow g_below;

// The panels stay out and the city's input off: the transition to the
// castle, started with the closing, closes the map.
void OnClosed() {
    g_frame.Finish();
    // A copy, so g_below can be reset below. Setting cityInput to false keeps the city's input off
    // while the transition runs.
    MapPopupBelow below = g_below;
    below.cityInput = false;
    UncoverScreensBelow(below, false);
    // Reset so that a later uncovering starts from the default state.
    g_below = MapPopupBelow();
}
}  // namespace

WindowFrame& Frame() { return g_frame; }

void Open() {
    FrameParams params = NormalFrame(kWindowId, "a38_win", "");
    params.textureGroup = kWindowId;
    g_frame.Build(params);
    g_ok = g_frame.AddButton("a38_ok", OnOk);
    g_frame.Show();
    g_below = CoverScreensBelow(true);
    _M_MAP::StartCelebration();
    p_engine::PlaySound("festival_app", -1000);
}

void Disappear() {
    g_frame.StartClosing();
    _TRANSITION::Start(kToCastle);
}

void OnOk() { Disappear(); }

void Close() {
    // Guarded by the registry's open state, so a transition that closes the window twice uncovers
    // only once.
    if (IsWindowOpen(kWindowId)) OnClosed();
}

bool Control() {
    g_frame.Control(Disappear, {g_ok});
    return true;
}

bool Update() {
    if (g_frame.UpdateEnded()) OnClosed();
    return true;
}

bool Render() {
    g_frame.Render();
    return true;
}

}  // namespace _A38_FESTIVAL

namespace {
const WindowRegistration kRegistration(38, {_A38_FESTIVAL::Control, _A38_FESTIVAL::Update, _A38_FESTIVAL::Render,
                                            _A38_FESTIVAL::Open, _A38_FESTIVAL::Close});
}  // namespace

}  // namespace game
