/*
 * The options window: Open binds each slider and list to a change callback and shows the values in
 * force. Each callback writes an option or an engine setting at once, and a quality change opens
 * the restart message. OK and Escape go to Apply, which starts the closing and logs a summary
 * line. Update keeps the screen-mode list in step with F9, and OnClosed clears the popup flags of
 * the main menu and the pause menu.
 */
#include "game/windows/front/a5_options.h"

#include <boost/format.hpp>

#include "engine/p_core.h"
#include "engine/p_cursor.h"
#include "engine/p_gui_widgets.h"
#include "engine/p_sound.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/options.h"
#include "game/shell/profile.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/front/a11_message.h"
#include "game/windows/front/a12_credits.h"
#include "game/windows/front/a2_mainmenu.h"
#include "game/windows/front/a4_pause.h"

namespace game {
namespace _A5_OPTIONS {
namespace {
constexpr int kWindowId = window_id::kOptions;
// Sound-class indices passed to the engine's volume calls.
constexpr int kSoundClass = 0;
constexpr int kMusicClass = 1;
constexpr int kLowDepth = 16;
constexpr int kHighDepth = 32;
WindowFrame g_frame(kWindowId);

// A missing widget is skipped, so a layout without that slider still opens.
void BindSlider(const char* name, void (*callback)(int), int value) {
    auto slider = GetMenuChild<p_engine::Gui::Slider>(g_frame.gui, name);
    if (!slider) return;
    slider->SetOnChange([callback](p_engine::Gui::Slider*, int v) { callback(v); });
    slider->SetValue(value);
}

void BindList(const char* name, void (*callback)(int), int index) {
    auto list = GetMenuChild<p_engine::Gui::List>(g_frame.gui, name);
    if (!list) return;
    list->SetOnChange([callback](p_engine::Gui::List*, int i) { callback(i); });
    list->Select(index);
}

// F9 switches the screen mode while the window is open: the list follows.
void ShowScreenMode() {
    auto list = GetMenuChild<p_engine::Gui::List>(g_frame.gui, "a5_fullscreen");
    if (!list) return;
    const bool full = p_engine::Settings().fullscreen;
    // List index 0 means fullscreen: with the list on 1 and the engine in fullscreen, this selects
    // 0. OnFullscreenChange then finds the mode already in force and switches nothing.
    if ((list->GetCurrent() == 0) != full) list->Select(full ? 0 : 1);
}
}  // namespace

WindowFrame& Frame() { return g_frame; }

bool Open() {
    g_frame.Build(NormalFrame(kWindowId, "a5_win", "a5_options"));
    BindClick(g_frame.gui, "a5_ok", Apply);
    // Showing each value runs its callback once with the value in force.
    const _OPTIONS& o = Options();
    const p_engine::EngineSettings& s = p_engine::Settings();
    BindSlider("a5_music", OnMusicChange, o.music_volume);
    BindSlider("a5_sound", OnSoundChange, o.sound_volume);
    BindList("a5_cursor", OnCursorChange, o.is_cursor_system ? 0 : 1);
    BindList("a5_fullscreen", OnFullscreenChange, s.fullscreen ? 0 : 1);
    // Only 16 counts as low; any other depth, 24 for one, shows as the high entry.
    BindList("a5_quality", OnQualityChange, s.screenDepth == kLowDepth ? 0 : 1);
    BindList("a5_tip", OnTipChange, Profile().is_show_tips ? 0 : 1);
    BindClick(g_frame.gui, "a5_credits", OnCredits);
    g_frame.AttachGui();
    g_frame.Show();
    // Both flags are set whichever screen lies beneath; OnClosed clears both.
    _A2_MAINMENU::PopupFlag() = true;
    _A4_PAUSE::Frame().popup = true;
    return true;
}

void OnMusicChange(int value) {
    // The first SetValue repeats the stored volume, so the engine is not called for it.
    if (value == Options().music_volume) return;
    Options().music_volume = value;
    p_engine::SetSoundClassVolume(kMusicClass, value);
}

void OnSoundChange(int value) {
    if (value == Options().sound_volume) return;
    Options().sound_volume = value;
    p_engine::SetSoundClassVolume(kSoundClass, value);
}

void OnCursorChange(int index) {
    Options().is_cursor_system = index == 0;
    p_engine::SetSystemCursor(index == 0, true);
}

void OnFullscreenChange(int index) {
    const bool full = p_engine::Settings().fullscreen;
    // Switches only when the list and the engine disagree, so a select that follows the engine
    // never toggles the mode back.
    if (index == 0 && !full)
        p_engine::SetFullscreen(true);
    else if (index != 0 && full)
        p_engine::SetFullscreen(false);
}

// With depth 24, choosing index 1 changes nothing and opens no message; choosing index 0 sets 16
// and opens the restart message.
void OnQualityChange(int index) {
    int& depth = p_engine::Settings().screenDepth;
    if (index == 0 && depth != kLowDepth) {
        depth = kLowDepth;
    } else if (index != 0 && depth == kLowDepth) {
        depth = kHighDepth;
    } else {
        return;
    }
    // The depth is read at the next start only.
    _A11_MESSAGE::Open(_A11_MESSAGE::kRestart, 0);
}

void OnTipChange(int index) { Profile().is_show_tips = index == 0; }

void OnCredits() { _A12_CREDITS::Open(); }

std::string SummaryLine() {
    const _OPTIONS& o = Options();
    const p_engine::EngineSettings& s = p_engine::Settings();
    // Booleans are logged as 1 or 0 and the quality as the depth in bits.
    return (boost::format("++++++++++ OPTIONS: sound vol = %1%, music vol = %2%, fullscreen = %3%, quality = %4%, "
                          "cursor sys = %5%, tips = %6% ++++++++++") %
            o.sound_volume % o.music_volume % (s.fullscreen ? 1 : 0) % s.screenDepth % (o.is_cursor_system ? 1 : 0) %
            (Profile().is_show_tips ? 1 : 0))
        .str();
}

void Apply() {
    // Close only starts the animation, so the summary still reads the values chosen in the window.
    Close();
    GameLog(SummaryLine());
}

void Close() { g_frame.StartClosing(); }

void OnClosed() {
    g_frame.Finish();
    _A2_MAINMENU::PopupFlag() = false;
    _A4_PAUSE::Frame().popup = false;
    // The main-menu panels come back only when the main menu is open; over the pause menu nothing
    // more happens.
    if (IsWindowOpen(window_id::kMainMenu)) _A2_MAINMENU::ShowPanels();
}

bool Control() {
    g_frame.Control(Apply);
    return true;
}

bool Update() {
    // Runs each frame, even while closing, so F9 is followed as long as the window is on screen.
    ShowScreenMode();
    if (g_frame.UpdateEnded()) OnClosed();
    return true;
}

bool Render() {
    g_frame.Render();
    return true;
}

}  // namespace _A5_OPTIONS

namespace {
const WindowRegistration kRegistration(5, {_A5_OPTIONS::Control, _A5_OPTIONS::Update, _A5_OPTIONS::Render,
                                           _A5_OPTIONS::Open, _A5_OPTIONS::Close});
}  // namespace

}  // namespace game
