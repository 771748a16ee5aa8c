/*
 * Window 11 takes its look and buttons from the kModes row for its mode. Open stores the mode and
 * parameter, builds a small or a normal frame from that row, binds the buttons and sets the pop-up
 * flag of the window below it (options, continue or castle). OK, no and Escape start the animated
 * closing. Update then calls OnClosed, which clears that flag and, after a yes to the new-game
 * question, starts the map. The buy mode builds no window at all.
 */
#include "game/windows/front/a11_message.h"

#include "game/city/m_map.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/city/a26_castle.h"
#include "game/windows/city/a3_map.h"
#include "game/windows/front/a15_continue.h"
#include "game/windows/front/a20_difficulty.h"
#include "game/windows/front/a5_options.h"

namespace game {
namespace _A11_MESSAGE {
namespace {
constexpr int kWindowId = window_id::kMessage;

struct ModeRow {
    int mode;
    const char* node;
    const char* gui;
    // Selects SmallFrame and, when true, a shadow in every case.
    bool small;  // small sounds, the angled disappear and a shadow always
};
const ModeRow kModes[] = {
    {kRestart, "a11_win_restart", "a11_restart", true},
    {kNewGame, "a11_win_continue_newgame", "a11_continue_newgame", true},
    {kCastleMax, "a11_win_castle_max", "a11_castle_max", false},
};

WindowFrame g_frame(kWindowId);
int g_mode = kRestart;
int g_param = 0;
bool g_answer = false;

// A linear search that returns null for kBuy and for any mode not listed.
const ModeRow* Row(int mode) {
    for (const ModeRow& row : kModes)
        if (row.mode == mode) return &row;
    return nullptr;
}

// The window below whose pop-up flag this mode sets.
bool* BelowFlag(int mode) {
    switch (mode) {
        case kRestart: return &_A5_OPTIONS::Frame().popup;
        case kNewGame: return &_A15_CONTINUE::Frame().popup;
        case kCastleMax: return &_A26_CASTLE::popupFlag;
        default: return nullptr;
    }
}
}  // namespace

WindowFrame& Frame() { return g_frame; }
bool Answer() { return g_answer; }

bool Open(int mode, int param) {
    g_mode = mode;
    g_param = param;
    // Reset on each opening so that an earlier yes cannot carry over.
    g_answer = false;
    // A purchase opens no window; the map interface carries it out.
    if (mode == kBuy) {
        _A3_MAP::HidePanels();
        _M_MAP::DisableInput();
        _A3_MAP::BuyBuilding(param);
        return true;
    }
    const ModeRow* row = Row(mode);
    // An unknown mode builds nothing and still reports success.
    if (!row) return true;
    FrameParams params = row->small ? SmallFrame(kWindowId, row->node, row->gui)
                                    : NormalFrame(kWindowId, row->node, row->gui);
    params.alwaysShadow = row->small;
    g_frame.Build(params);
    if (mode == kNewGame) {
        BindClick(g_frame.gui, "a11_newgame_yes", OnYes);
        BindClick(g_frame.gui, "a11_newgame_no", OnNo);
    } else {
        // The restart and castle notices each have a single OK button, both bound to OnOk.
        BindClick(g_frame.gui, mode == kRestart ? "a11_restart_ok" : "a11_castlemax_ok", OnOk);
    }
    g_frame.AttachGui();
    // Set through the mode before Show. OnClosed clears the same flag through g_mode, so the mode
    // must not change while the window is open.
    if (bool* below = BelowFlag(mode)) *below = true;
    g_frame.Show();
    return true;
}

void Close() { g_frame.StartClosing(); }

void OnClosed() {
    g_frame.Finish();
    if (bool* below = BelowFlag(g_mode)) *below = false;
    // Only a yes to the new-game question starts the map, and only after the window has finished.
    if (g_mode == kNewGame && g_answer) _M_MAP::Start();
}

void OnOk() { Close(); }

void OnYes() {
    // Yes does not close this window. It records the answer and opens the difficulty window.
    g_answer = true;
    _A20_DIFFICULTY::Open();
}

void OnNo() { Close(); }

bool Control() {
    // Escape closes the window, so for the new-game question it counts as no unless yes was
    // already chosen.
    g_frame.Control(Close);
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

}  // namespace _A11_MESSAGE

namespace {
// Registered with no opener, since Open needs a mode and a parameter.
const WindowRegistration kRegistration(11, {_A11_MESSAGE::Control, _A11_MESSAGE::Update, _A11_MESSAGE::Render,
                                            nullptr, _A11_MESSAGE::Close});
}  // namespace

}  // namespace game
