#include "game/level/g_level.h"

#include "engine/p_cursor.h"
#include "engine/p_scene_manager.h"
#include "engine/p_sound.h"
#include "engine/p_texture.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_back.h"
#include "game/level/g_int_hero.h"
#include "game/level/g_int_med.h"
#include "game/level/g_int_menu.h"
#include "game/level/g_int_task.h"
#include "game/level/g_int_timer.h"
#include "game/level/g_int_up.h"
#include "game/level/g_int_view.h"
#include "game/level/g_level_stat.h"
#include "game/shell/key_bindings.h"
#include "game/shell/level_launcher.h"
#include "game/shell/level_session.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "game/windows/level/a8_tips.h"

namespace game {
namespace _G_LEVEL {
namespace {
constexpr int kWindowId = 1;
constexpr int kInterfaceLayer = 100;
constexpr int kRestartTransition = 56;
constexpr int kStartSequenceMs = 2000;
constexpr int kGoSoundDelayMs = 1250;
constexpr int kMusicBackMs = 1500;

namespace S = _LEVEL_SESSION;

bool FieldRuns() { return S::modeIndex >= 0 && S::modeIndex <= 2; }

// The interface covers hover and draw only during play proper.
bool CoversLive() {
    const Record& L = Level();
    return !L.starting && !L.winRequested && !L.failRequested && !_G_INT_VIEW::viewMode;
}

const char* CoverGroup(const std::string& mode) {
    if (mode == "normal" || mode == "med") return "g_interface_normal";
    if (mode == "bonus") return "g_interface_bonus";
    if (mode == "puzzle") return "g_interface_puzzle";
    return nullptr;
}
}  // namespace

Record& Level() {
    static Record record;
    return record;
}

bool Init() {
    Record& L = Level();
    L.starting = L.won = L.failed = L.failRequested = L.winRequested = false;
    // The binding is filled once: a key added at every level would pile up.
    if (L.click.Keys().empty()) L.click.AddKey(1);
    L.interfacePool.Reset(kInterfaceLayer);
    _G_INT_MENU::Init();
    _G_INT_VIEW::Init();
    _G_INT_UP::Init();
    _G_INT_TIMER::Init();
    _G_LEVEL_STAT::Init();
    _G_INT_MED::Init();
    _G_INT_HERO::Init();
    if (const char* group = CoverGroup(S::levelMode)) L.covers.LoadGroup(group);
    return true;
}

bool Control() {
    if (_TRANSITION::IsRunning()) return true;
    if (S::levelPopup || _A8_TIPS::IsOpen() || S::fieldInPlay != 1) return true;
    if (_KEY_DEBUG_R_RIGHT.Fired()) {
        _TRANSITION::Start(kRestartTransition);
        return true;
    }
    _G_INT_MED::Control();
    if (!S::playStarted) return true;
    ControlPanels();
    if (FieldRuns()) _G_GAMEFIELD::Control();
    return true;
}

bool Update() {
    if (_TRANSITION::IsRunning() || S::levelPopup) return true;
    S::DelayedCalls().Update(-1);
    UpdatePanels();
    if (S::fieldInPlay == 1 && FieldRuns()) _G_GAMEFIELD::Update();
    UpdateLevelEnd();
    return true;
}

bool Render() {
    if (FieldRuns()) _G_GAMEFIELD::Render();
    RenderPanels();
    return true;
}

bool Open() {
    OpenWindow(kWindowId);
    S::levelPopup = false;
    p_engine::ClearScene();
    p_engine::ClearCursors();
    p_engine::SelectCursor("cursor_menu");
    StartLevel();
    return true;
}

void Close() {
    CloseWindow(kWindowId);
    _G_BACK::Close();
    ClosePanels();
    if (FieldRuns()) _G_GAMEFIELD::ClearNodePools();
    p_engine::FreeTextureGroup(100);
    if (S::levelMode == "med") p_engine::FreeTextureGroup(101);
    p_engine::FreeTextureGroup(102);
    p_engine::ClearScene();
    p_engine::ClearCursors();
    p_engine::SelectCursor("cursor_menu");
}

void ClosePanels() {
    Record& L = Level();
    _G_INT_MED::Close();
    _G_INT_HERO::Close();
    L.effectPool.Clear();
    L.interfacePool.RemoveAll();
}

void ControlPanels() {
    _G_INT_MENU::Control();
    _G_INT_VIEW::Control();
    _G_INT_TIMER::Control();
    _G_INT_TASK::Control();
    _G_INT_HERO::Control();
    if (CoversLive()) Level().covers.Update();
}

void UpdatePanels() {
    _G_INT_TASK::Update();
    _G_INT_TIMER::Update();
    _G_LEVEL_STAT::Update();
    _G_INT_HERO::Update();
}

void RenderPanels() {
    Record& L = Level();
    _G_INT_MENU::Render();
    _G_INT_VIEW::Render();
    _G_INT_UP::Render();
    _G_INT_TIMER::Render();
    _G_INT_TASK::Render();
    _G_INT_HERO::Render();
    L.interfacePool.Update();
    L.effectPool.Render();
    _G_INT_MED::Render();
    if (CoversLive()) L.covers.Render();
}

void ShowPanels() {
    _G_INT_MENU::Show();
    _G_INT_VIEW::Show();
    _G_INT_UP::Show();
    _G_INT_TIMER::Show();
    _G_INT_TASK::Show();
    _G_INT_HERO::Show();
}

void HidePanels() {
    _G_INT_MENU::Hide();
    _G_INT_VIEW::Hide();
    _G_INT_UP::Hide();
    _G_INT_TIMER::Hide();
    _G_INT_TASK::Hide();
    _G_INT_HERO::Hide();
}

bool MayEnd() {
    return _G_LEVEL_STAT::fieldIdle && _G_INT_TIMER::IsIdle() &&
           // Points and gold still counting belong to the level's result.
           _G_INT_TIMER::scorePending <= 0 && _G_INT_TIMER::goldPending <= 0 && !_G_INT_TASK::IsCompleting() &&
           !_G_INT_HERO::IsCollecting() && !_G_INT_HERO::IsPowerActive() && !_A8_TIPS::IsOpen();
}

bool IsIdle() { return _G_LEVEL_STAT::fieldIdle && !_G_INT_HERO::IsPowerActive(); }

void PlayStartSequence() {
    Record& L = Level();
    S::playStarted = false;
    L.starting = true;
    L.endStep = 0;
    L.stepTimer.Start(kStartSequenceMs);
    _G_INT_MENU::Show();
    _G_INT_VIEW::Show();
    _G_INT_UP::Show();
    _G_INT_TIMER::ShowWithEffect();
    _G_INT_TASK::Show();
    _G_INT_HERO::Show();
    _G_GAMEFIELD::BeginAppearance();
    L.interfacePool.AddSimple("nt_g_int_level_start_go", "");
    p_engine::PlaySound("g_start_start", -1);
    S::DelayedCalls().Add([] { p_engine::PlaySound("g_start_go", -1); }, kGoSoundDelayMs);
}

void UpdateLevelEnd() {
    Record& L = Level();
    _G_INT_MED::Update();
    if (L.starting) {
        if (L.endStep == 0 && L.stepTimer.Update()) {
            L.starting = false;
            S::playStarted = true;
            if (S::levelMusicVolume > 0) p_engine::SetSoundVolume(S::music, S::levelMusicVolume, kMusicBackMs);
        }
    }
}

}  // namespace _G_LEVEL

void BeginLevelPlay() { _G_LEVEL::PlayStartSequence(); }

}  // namespace game
