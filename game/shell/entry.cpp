#include "game/shell/entry.h"

#include <algorithm>
#include <exception>
#include <set>
#include <string>

#include "engine/p_core.h"
#include "engine/p_cursor.h"
#include "engine/p_fstreams.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_scene_manager.h"
#include "game/city/m_map.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_int_hero.h"
#include "game/level/g_int_timer.h"
#include "game/level/level_counters.h"
#include "game/shell/game_time.h"
#include "game/shell/init_game.h"
#include "game/shell/key_bindings.h"
#include "game/shell/linked_node.h"
#include "game/shell/options.h"
#include "game/shell/player_list.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/cover_node.h"
#include "game/shell/cover_text.h"
#include "game/shell/intersects.h"
#include "game/shell/level_session.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_state.h"

namespace game {
namespace {

constexpr int kNoWindow = 19;

bool g_inactive = false;

// A fault of one window, transition action or level start is logged and
// the game goes on; nothing thrown may leave a callback into the engine.
template <typename Fn>
bool Guarded(const std::string& what, Fn&& fn) {
    try {
        return fn();
    } catch (const p_engine::Lua::Error& e) {
        P_LOG(p_engine::LOG_ERROR, "entry", boost::format("%1%: lua error: %2%") % what % e.what());
    } catch (const std::exception& e) {
        P_LOG(p_engine::LOG_ERROR, "entry", boost::format("%1%: %2%") % what % e.what());
    } catch (...) {
        P_LOG(p_engine::LOG_ERROR, "entry", boost::format("%1%: unknown exception") % what);
    }
    return true;
}

template <typename Fn>
void GuardedStep(const std::string& what, Fn&& fn) {
    Guarded(what, [&] {
        fn();
        return true;
    });
}

enum class Pass { kControl, kUpdate, kRender };

const char* PassName(Pass p) {
    switch (p) {
        case Pass::kControl: return "control";
        case Pass::kUpdate: return "update";
        case Pass::kRender: return "render";
    }
    return "";
}

bool RunWindow(int id, Pass pass) {
    const WindowOps& ops = WindowOpsOf(id);
    const std::function<bool()>& fn =
        pass == Pass::kControl ? ops.control : pass == Pass::kUpdate ? ops.update : ops.render;
    if (!fn) return true;
    return Guarded("window " + std::to_string(id) + " " + PassName(pass), fn);
}

bool HasFlag(int id, Pass pass) {
    switch (pass) {
        case Pass::kControl: return WindowHasControl(id);
        case Pass::kUpdate: return WindowHasUpdate(id);
        case Pass::kRender: return WindowHasRender(id);
    }
    return false;
}

// Visits the windows of an order whose flag of this pass is set and that
// are among the chosen (none given: all); window 22 alone when it is
// exclusive and has the flag. The first false result stops the pass.
bool RunPass(const std::vector<int>& order, Pass pass, bool exclusive22, const std::vector<int>* chosen = nullptr) {
    if (exclusive22 && HasFlag(window_id::kExitOnClose, pass)) return RunWindow(window_id::kExitOnClose, pass);
    for (int id : order) {
        if (chosen && std::find(chosen->begin(), chosen->end(), id) == chosen->end()) continue;
        if (HasFlag(id, pass) && !RunWindow(id, pass)) return false;
    }
    return true;
}

bool QuitOnFalse(bool ok) {
    if (!ok) p_engine::RequestQuit();
    return ok;
}

// The level timer halts while the program window has no focus, unless a
// pop-up or the tip window has halted the level already (they resume it
// themselves). The level session's pop-up flag joins this test when the
// level launcher brings it.
bool LevelTimerFollowsFocus() {
    return IsWindowOpen(window_id::kLevel) && !_LEVEL_SESSION::levelPopup && !IsWindowOpen(window_id::kTips);
}

}  // namespace

bool& InactiveFlag() { return g_inactive; }

const std::vector<int>& ControlOrder() {
    static const std::vector<int> order = {1,  2,  3,  4,  5,  6,  7,  9,  10, 13, 14, 15, 16, 17, 18,
                                           12, 19, 20, 21, 23, 25, 24, 26, 27, 32, 33, 34, 35, 36, 37,
                                           38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 11, 29, 30, 31, 8};
    return order;
}

const std::vector<int>& UpdateOrder() {
    static const std::vector<int> order = {1,  2,  3,  4,  5,  6,  7,  8,  9,  13, 10, 14, 15, 16, 17,
                                           18, 12, 19, 20, 21, 23, 25, 24, 26, 27, 31, 32, 33, 34, 35,
                                           36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 11, 29, 30};
    return order;
}

const std::vector<int>& RenderOrder() {
    static const std::vector<int> order = {29, 30, 1,  2,  3,  4,  5,  6,  7,  9,  13, 10, 14, 15, 16, 17,
                                           18, 12, 19, 21, 23, 25, 24, 26, 27, 31, 32, 33, 34, 35, 36, 37,
                                           38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 11, 20, 8,  22};
    return order;
}

std::vector<int> InputTakers() {
    const std::vector<int>& order = RenderOrder();
    auto top = std::find_if(order.rbegin(), order.rend(), [](int id) { return WindowHasControl(id); });
    if (top == order.rend()) return {};
    std::set<int> takers = {*top};
    if (WindowOpsOf(*top).input != InputLayer::kTakesAll) {
        for (int id : order)
            if (WindowHasControl(id) && WindowOpsOf(id).input == InputLayer::kGround) takers.insert(id);
    }
    if (*top == window_id::kTips)
        for (int id : order)
            if (WindowHasControl(id) && WindowOpsOf(id).pointedAtUnderTips) takers.insert(id);
    return std::vector<int>(takers.begin(), takers.end());
}

const std::vector<int>& WindowIds() {
    static const std::vector<int> ids = [] {
        std::set<int> all(RenderOrder().begin(), RenderOrder().end());
        all.insert(ControlOrder().begin(), ControlOrder().end());
        all.insert(UpdateOrder().begin(), UpdateOrder().end());
        all.erase(kNoWindow);
        return std::vector<int>(all.begin(), all.end());
    }();
    return ids;
}

bool ControlPass() {
    if (g_inactive) return true;
    // Screenshot and window mode work even under a covering transition.
    if (_KEY_SCREENSHOT.IsReleased()) p_engine::TakeScreenshot("");
    if (_KEY_WINDOW_MODE.IsReleased()) p_engine::SetFullscreen(!p_engine::Settings().fullscreen);
    if (_TRANSITION::IsStarting()) return true;
    const std::vector<int> takers = InputTakers();
    return QuitOnFalse(RunPass(ControlOrder(), Pass::kControl, true, &takers));
}

bool UpdatePass() { return QuitOnFalse(RunPass(UpdateOrder(), Pass::kUpdate, true)); }

bool RenderPass() { return QuitOnFalse(RunPass(RenderOrder(), Pass::kRender, false)); }

bool OnFrame() {
    if (p_engine::QuitSignalled()) {
        // Asked to end by the system (logout, kill): the exit path without
        // its confirmation, so the saves after the loop keep everything.
        GuardedStep("level counters", [] { RestoreLevelStartCounters(); });
        p_engine::RequestQuit();
        return true;
    }
    ControlPass();
    GuardedStep("play time", [] { AddPlayTime(); });
    UpdateFrameTick();
    GuardedStep("transition", [] { _TRANSITION::Update(); });
    if (!UpdatePass()) return false;
    GuardedStep("scene update", [] { p_engine::UpdateScene(); });
    return true;
}

bool OnRender() {
    if (!RenderPass()) return false;
    GuardedStep("transition render", [] { _TRANSITION::Render(); });
    GuardedStep("cursor layer", [] { p_engine::RenderScene(p_engine::kCursorLayer); });
    return true;
}

bool OnFocusLost() {
    g_inactive = true;
    if (LevelTimerFollowsFocus()) _G_INT_TIMER::paused = true;
    return true;
}

bool OnFocusGained() {
    g_inactive = false;
    // A hero's strike holds the clock until it ends, focus or not.
    if (LevelTimerFollowsFocus()) _G_INT_TIMER::paused = _G_INT_HERO::IsFiring();
    return true;
}

bool OnExit() {
    if (IsWindowClosed(window_id::kExitOnClose)) {
        GuardedStep("exit confirmation", [] { WindowOpsOf(window_id::kExitOnClose).open(); });
        return false;
    }
    GuardedStep("level counters", [] { RestoreLevelStartCounters(); });
    return true;
}

bool LoadSharedConfigs() {
    ClearWindowTable();
    ResetFrameTick();
    LoadIntersectsFile();
    LoadCovertextFile();
    LoadCovernodesFile();
    return true;
}

int GameMain() {
    using namespace p_engine;
    SetFrameCallback(OnFrame);
    SetRenderCallback(OnRender);
    SetFocusLostCallback(OnFocusLost);
    SetFocusGainCallback(OnFocusGained);
    SetExitCallback(OnExit);
    SetLocalStorage(false);
    SetAppName("Tollamir 2");
    SetIconResource(101);
    SetDefaultSettings();
    EngineSettings& s = Settings();
    s.screenWidth = 1024;
    s.screenHeight = 768;
    s.fullscreen = true;
    s.soundVolume = 50;
    s.musicVolume = 50;

    const bool engineStarted = EngineInit(nullptr);
    // A window whose registration is missing would never show; say which.
    for (const std::string& fault : WindowTableFaults(WindowIds()))
        P_LOG(LOG_ERROR, "entry", boost::format("window table: %1%") % fault);
    // Nothing thrown before the loop may end the program on its own: the
    // step is logged, the player told, and the engine shut down in order.
    const bool shellStarted = engineStarted && GuardStart("game set-up", [] {
                                  RegisterLinkedNodeType();
                                  return LoadSharedConfigs();
                              });
    if (shellStarted) {
        if (!GuardStart("game start", InitGame)) RequestQuit();
        // The callbacks catch everything; this is the last line of defence.
        GuardedStep("main loop", [] { RunMainLoop(); });
        if (PlayerFilesLoaded()) {
            GuardedStep("saving the player files", [] {
                Options().Save();
                ProfileList().Save();
                Profile().Save();
            });
        }
    }
    // The field and the city outlive the engine in the process; a game
    // started again must not find this run's chains, inhabitants and nodes.
    GuardedStep("closing the field", [] { _G_GAMEFIELD::Shutdown(); });
    GuardedStep("closing the city", [] { _M_MAP::Shutdown(); });
    EngineShutdown();
    // A start that failed (damaged content, no usable storage folder,
    // another run) is not a normal end, nor one whose last save of a file
    // failed (the player has been told).
    return engineStarted && !StartFailed() && UnsavedFiles().empty() ? 0 : 1;
}

}  // namespace game
