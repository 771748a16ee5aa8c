#include "game/shell/entry.h"

#include <exception>
#include <string>

#include "engine/p_core.h"
#include "engine/p_cursor.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_scene_manager.h"
#include "game/city/m_man_info.h"
#include "game/city/m_map.h"
#include "game/level/g_int_hero.h"
#include "game/level/g_int_timer.h"
#include "game/level/g_level.h"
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
#include "game/shell/window_state.h"
#include "game/wall/w_msg.h"
#include "game/wall/w_wall.h"
#include "game/windows/city/a26_castle.h"
#include "game/windows/city/a27_upgrades.h"
#include "game/windows/city/a32_buildinfo.h"
#include "game/windows/city/a33_mapresult.h"
#include "game/windows/city/a34_happypeople.h"
#include "game/windows/city/a37_newtrophy.h"
#include "game/windows/city/a38_festival.h"
#include "game/windows/city/a39_newman.h"
#include "game/windows/city/a3_map.h"
#include "game/windows/city/a40_message.h"
#include "game/windows/city/a41_mappopup.h"
#include "game/windows/city/a43_maphelp.h"
#include "game/windows/city/a44_gamehelp.h"
#include "game/windows/city/a45_status.h"
#include "game/windows/city/a46_levelpopup.h"
#include "game/windows/city/a47_end.h"
#include "game/windows/front/a10_exit.h"
#include "game/windows/front/a11_message.h"
#include "game/windows/front/a12_credits.h"
#include "game/windows/front/a13_logo.h"
#include "game/windows/front/a14_abort.h"
#include "game/windows/front/a15_continue.h"
#include "game/windows/front/a16_playeradd.h"
#include "game/windows/front/a17_playerdelete.h"
#include "game/windows/front/a18_showhelp.h"
#include "game/windows/front/a20_difficulty.h"
#include "game/windows/front/a22_exit.h"
#include "game/windows/front/a23_comics.h"
#include "game/windows/front/a24_statistics.h"
#include "game/windows/front/a25_treasures.h"
#include "game/windows/front/a2_mainmenu.h"
#include "game/windows/front/a31_view.h"
#include "game/windows/front/a4_pause.h"
#include "game/windows/front/a5_options.h"
#include "game/windows/front/a6_highscores.h"
#include "game/windows/front/a9_playerselect.h"
#include "game/windows/level/a35_levelstart.h"
#include "game/windows/level/a36_levelfailed.h"
#include "game/windows/level/a7_levelsummary.h"
#include "game/windows/level/a8_tips.h"

namespace game {
namespace {

constexpr int kExitConfirmation = 22;
constexpr int kLevelScreen = 1;

bool g_inactive = false;
WindowOps g_ops[kWindowTableSize];
WindowOps g_noWindow;

bool Nothing() { return true; }

template <bool (*Control)(), bool (*Update)(), bool (*Render)()>
WindowOps Module() {
    return WindowOps{Control, Update, Render};
}

// The city's operations have results the passes do not use.
template <bool (*Fn)()>
bool Ignored() {
    Fn();
    return true;
}

#define GAME_WINDOW(id, NS) g_ops[id] = Module<NS::Control, NS::Update, NS::Render>()

void InstallModules() {
    for (WindowOps& ops : g_ops) ops = WindowOps{Nothing, Nothing, Nothing};
    GAME_WINDOW(1, _G_LEVEL);
    GAME_WINDOW(2, _A2_MAINMENU);
    GAME_WINDOW(3, _A3_MAP);
    GAME_WINDOW(4, _A4_PAUSE);
    GAME_WINDOW(5, _A5_OPTIONS);
    GAME_WINDOW(6, _A6_HIGHSCORES);
    GAME_WINDOW(7, _A7_LEVELSUMMARY);
    GAME_WINDOW(8, _A8_TIPS);
    GAME_WINDOW(9, _A9_PLAYERSELECT);
    GAME_WINDOW(10, _A10_EXIT);
    GAME_WINDOW(11, _A11_MESSAGE);
    GAME_WINDOW(12, _A12_CREDITS);
    GAME_WINDOW(13, _A13_LOGO);
    GAME_WINDOW(14, _A14_ABORT);
    GAME_WINDOW(15, _A15_CONTINUE);
    GAME_WINDOW(16, _A16_PLAYERADD);
    GAME_WINDOW(17, _A17_PLAYERDELETE);
    GAME_WINDOW(18, _A18_SHOWHELP);
    GAME_WINDOW(20, _A20_DIFFICULTY);
    GAME_WINDOW(21, _W_WALL);
    GAME_WINDOW(22, _A22_EXIT);
    GAME_WINDOW(23, _A23_COMICS);
    GAME_WINDOW(24, _A24_STATISTICS);
    GAME_WINDOW(25, _A25_TREASURES);
    GAME_WINDOW(26, _A26_CASTLE);
    GAME_WINDOW(27, _A27_UPGRADES);
    g_ops[29] = WindowOps{Ignored<_M_MAP::Control>, Ignored<_M_MAP::Update>, Ignored<_M_MAP::Render>};
    g_ops[30] = WindowOps{Ignored<_M_MAN_INFO::Control>, Ignored<_M_MAN_INFO::Update>, Ignored<_M_MAN_INFO::Render>};
    GAME_WINDOW(31, _A31_VIEW);
    GAME_WINDOW(32, _A32_BUILDINFO);
    GAME_WINDOW(33, _A33_MAPRESULT);
    GAME_WINDOW(34, _A34_HAPPYPEOPLE);
    GAME_WINDOW(35, _A35_LEVELSTART);
    GAME_WINDOW(36, _A36_LEVELFAILED);
    GAME_WINDOW(37, _A37_NEWTROPHY);
    GAME_WINDOW(38, _A38_FESTIVAL);
    GAME_WINDOW(39, _A39_NEWMAN);
    GAME_WINDOW(40, _A40_MESSAGE);
    GAME_WINDOW(41, _A41_MAPPOPUP);
    GAME_WINDOW(42, _W_MSG);
    GAME_WINDOW(43, _A43_MAPHELP);
    GAME_WINDOW(44, _A44_GAMEHELP);
    GAME_WINDOW(45, _A45_STATUS);
    GAME_WINDOW(46, _A46_LEVELPOPUP);
    GAME_WINDOW(47, _A47_END);
}

#undef GAME_WINDOW

struct ModulesInstaller {
    ModulesInstaller() { InstallModules(); }
} g_installer;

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

// Visits the windows of an order whose flag of this pass is set; window 22
// alone when it is exclusive and has the flag. The first false result stops
// the pass.
bool RunPass(const std::vector<int>& order, Pass pass, bool exclusive22) {
    if (exclusive22 && HasFlag(kExitConfirmation, pass)) return RunWindow(kExitConfirmation, pass);
    for (int id : order) {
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
    return IsWindowOpen(kLevelScreen) && !_LEVEL_SESSION::levelPopup && !_A8_TIPS::IsOpen();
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

WindowOps& WindowOpsOf(int id) {
    if (id < 0 || id >= kWindowTableSize) {
        g_noWindow = WindowOps{Nothing, Nothing, Nothing};
        return g_noWindow;
    }
    return g_ops[id];
}

void ResetWindowOps() { InstallModules(); }

bool ControlPass() {
    if (g_inactive) return true;
    // Screenshot and window mode work even under a covering transition.
    if (_KEY_SCREENSHOT.IsReleased()) p_engine::TakeScreenshot("");
    if (_KEY_WINDOW_MODE.IsReleased()) p_engine::SetFullscreen(!p_engine::Settings().fullscreen);
    if (_TRANSITION::IsStarting()) return true;
    return QuitOnFalse(RunPass(ControlOrder(), Pass::kControl, true));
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
    if (IsWindowClosed(kExitConfirmation)) {
        GuardedStep("exit confirmation", [] { _A22_EXIT::Open(); });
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
    EngineShutdown();
    return 0;
}

}  // namespace game
