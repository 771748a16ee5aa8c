/*
 * Runs one screen transition at a time as a small state machine over file-level state. Start picks
 * a covering effect node and sound from the code. Update watches that node's effect; when the
 * covering phase ends it runs MidPoint, which swaps in the uncovering cloud node and runs the
 * code's window action, and it later ends the uncovering phase. Render advances and draws
 * whichever node is current. Update and Render do nothing until Start has set a phase; the flags,
 * code and node stay readable through the accessors after the end.
 */
#include "game/shell/transition.h"

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_node.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "engine/p_texture.h"
#include "game/city/m_map.h"
#include "game/level/g_level.h"
#include "game/shell/game_config.h"
#include "game/shell/key_bindings.h"
#include "game/shell/profile.h"
#include "game/shell/level_session.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_state.h"
#include "game/wall/w_wall.h"
#include "game/windows/city/a26_castle.h"
#include "game/windows/city/a33_mapresult.h"
#include "game/windows/city/a39_newman.h"
#include "game/windows/city/a3_map.h"
#include "game/windows/city/a45_status.h"
#include "game/windows/front/a13_logo.h"
#include "game/windows/front/a14_abort.h"
#include "game/windows/front/a15_continue.h"
#include "game/windows/front/a23_comics.h"
#include "game/windows/front/a24_statistics.h"
#include "game/windows/front/a25_treasures.h"
#include "game/windows/front/a2_mainmenu.h"
#include "game/windows/front/a31_view.h"
#include "game/windows/front/a4_pause.h"
#include "game/windows/front/a6_highscores.h"
#include "game/windows/level/a36_levelfailed.h"
#include "game/windows/level/a7_levelsummary.h"

namespace game {
namespace _TRANSITION {
namespace {

// Codes 42, 44 and 59 start this sound as they open the treasures window, and codes 35, 36 and 38
// stop it by name as they close that window.
const char* const kWaterLoop = "treasures_ambient_water_loop";

// Decides only how Start begins the covering phase; nothing else reads it.
enum class Cover {
    kFade,           // codes 0 and 1: uncovering at once
    kQuitFade,       // code 7
    kClouds,
    kCloudsLoading,
    kNone,           // keeps the previous node
};

// Codes 8, 25, 30, 53 and 58 fall to kNone. Code 25 is not in HasNoAction, so it covers with
// nothing yet still gets the mid-point's clouds and its action.
Cover CoverOf(int code) {
    switch (code) {
        case 0:
        case 1:
            return Cover::kFade;
        case 7:
            return Cover::kQuitFade;
        case 2: case 3: case 5: case 11: case 12: case 17: case 18: case 20: case 21: case 22: case 24:
        case 26: case 27: case 28: case 29: case 31: case 32: case 33: case 34: case 35: case 41: case 45:
        case 46: case 47: case 48: case 50: case 51: case 54: case 55:
            return Cover::kClouds;
        case 4: case 6: case 9: case 10: case 13: case 14: case 15: case 16: case 19: case 23: case 36:
        case 37: case 38: case 39: case 40: case 42: case 43: case 44: case 49: case 52: case 56: case 57:
        case 59: case 60:
            return Cover::kCloudsLoading;
        default:  // 8, 25, 30, 53, 58
            return Cover::kNone;
    }
}

// Codes whose mid-point does nothing: no uncovering node, no sound.
bool HasNoAction(int code) { return code == 8 || code == 30 || code == 53 || code == 58; }

// Both false when idle, at most one true at a time: Start sets one, and Update swaps or clears
// them.
bool startPhase = false;
bool endPhase = false;
// Start is its only writer; it keeps its value after the end for GetCode.
int code = 0;
// Start sets the covering node, except kNone, which leaves the previous one. MidPoint replaces it
// with the uncovering clouds, except for code 7 and the HasNoAction codes.
p_engine::NodePtr node;
// Updates since the start: a release seen in the frame that started the
// transition is the one that asked for it, not a wish to hurry it.
int updates = 0;
// Start resets it; Update sets it once, from the logo window's rate, so a second skip within one
// transition changes nothing.
float hurry = 1.0f;  // the rate of a hurried transition's effects, 1 when not hurried

// The start-up's own transitions: the opening fade, the clouds to the
// loading screen and from it to the main menu. A returning player's click
// or key hurries them; every other screen's transitions keep their pace.
bool HurriedBySkip(int c) { return c == 0 || c == 1 || c == 2 || c == 4; }

// Passes the hurried rate to the FX of this node and of each descendant, depth first. It returns
// at once while not hurried, so MidPoint can call it on every new node.
void Hurry(const p_engine::NodePtr& n) {
    if (!n || hurry == 1.0f) return;
    if (const p_engine::FxPtr& fx = n->GetFx()) fx->SetPause(1e9f, hurry);
    for (const p_engine::NodePtr& child : n->GetChildren()) Hurry(child);
}

// A phase whose node has no FX (missing descriptor, no effect, or no node
// at all) counts as over, so a content fault never leaves input locked.
bool EffectFinished() {
    if (!node) return true;
    const p_engine::FxPtr& fx = node->GetFx();
    return !fx || fx->IsFinished();
}

void CloseMapIfView() {
    if (IsWindowOpen(window_id::kView)) _A31_VIEW::Close();
}

// Moves the logo window from its logo stage to its loading stage by its two flags; codes 2 and 21
// use it.
void LogoToLoading() {
    _A13_LOGO::logoPhase = false;
    _A13_LOGO::loadingPhase = true;
}

// Opens the city map, then either the map interface with the new-man window or, when the
// configuration's is_mapresult is set, the map result window. Codes 45, 51 and 55 reach it.
void AfterLevelToMap() {
    _M_MAP::Open();
    if (!GameConfig().is_mapresult) {
        _A3_MAP::Open();
        _A39_NEWMAN::Open();
    } else {
        _A33_MAPRESULT::Open();
    }
}

void CloseLevelEndWindows() {
    if (IsWindowOpen(window_id::kLevelSummary)) _A7_LEVELSUMMARY::Close();
    if (IsWindowOpen(window_id::kLevelFailed)) _A36_LEVELFAILED::Close();
}

// Closes the castle and reopens the map interface by id alone; codes 47 and 48 share it.
void BackToMapInterface() {
    _A26_CASTLE::Close();
    OpenWindow(window_id::kMapInterface);
}

// Posts the level messages that code 18 deferred while the status window showed, and clears the
// mark so they post only once.
void PostPendingLevelMessages() {
    if (!_A3_MAP::levelMessagesPending) return;
    _A3_MAP::PostLevelMessages();
    _A3_MAP::levelMessagesPending = false;
}

// Closes the old screen's windows and opens the new ones while the screen is covered. Codes with
// no case here (0, 1, 7, 8, 30, 53, 58) change no window.
void RunAction(int c) {
    const _PROFILE& p = Profile();
    switch (c) {
        case 2:
            LogoToLoading();
            break;
        case 3:
            CloseWindow(window_id::kLogo);
            _A23_COMICS::Open("intro");
            break;
        // The start-up's last step: the logo closes and the city map and main menu open. Update
        // logs the menu taking input once this code's uncovering ends.
        case 4:
            _A13_LOGO::Close();
            _M_MAP::Open();
            _A2_MAINMENU::Open(window_id::kLogo);
            break;
        case 5:
            _A13_LOGO::Close();
            _A23_COMICS::Open("intro");
            break;
        case 6:
            _A13_LOGO::Close();
            _G_LEVEL::Open();
            break;
        case 9:
            CloseMapIfView();
            CloseWindow(window_id::kMainMenu);
            _M_MAP::Close();
            _A25_TREASURES::Open();
            _A25_TREASURES::hallContext = _A25_TREASURES::kFromMainMenu;
            break;
        case 10:
            CloseMapIfView();
            CloseWindow(window_id::kMainMenu);
            _M_MAP::Close();
            _A26_CASTLE::Open(true);
            _A26_CASTLE::entry = _A26_CASTLE::kFromMainMenu;
            break;
        case 11:
            _A2_MAINMENU::Close();
            _A3_MAP::Open();
            break;
        case 12:
            _M_MAP::Close();
            _A2_MAINMENU::Close();
            _A23_COMICS::Open("intro");
            break;
        case 13:
            _M_MAP::Close();
            _A2_MAINMENU::Close();
            _G_LEVEL::Open();
            break;
        case 14:
            _M_MAP::Close();
            _A3_MAP::Close();
            _G_LEVEL::Open();
            break;
        case 15:
            CloseMapIfView();
            CloseWindow(window_id::kMapInterface);
            _M_MAP::Close();
            _A26_CASTLE::Open(true);
            _A26_CASTLE::entry = _A26_CASTLE::kFromCityMap;
            break;
        case 16:
            CloseMapIfView();
            CloseWindow(window_id::kMapInterface);
            _M_MAP::Close();
            _A25_TREASURES::Open();
            _A25_TREASURES::hallContext = _A25_TREASURES::kFromCityMap;
            break;
        case 17:
            // Leaves a paused level through the abort window and returns to the main menu over the
            // city map.
            _A14_ABORT::Close();
            _A4_PAUSE::Close();
            _G_LEVEL::Close();
            _M_MAP::Open();
            _A2_MAINMENU::Open(-1);
            break;
        case 18:
            _A15_CONTINUE::Close();
            _A2_MAINMENU::Close();
            _A3_MAP::Open();
            // When the town status is due, the status window shows first and levelMessagesPending
            // is set for PostPendingLevelMessages in codes 47 and 48 to consume. Otherwise the
            // messages post now.
            if (TownStatusDue(p.town_status, _M_MAP::menTotal, GameConfig().Chapter(p.town_status).town_status_man[1])) {
                _A45_STATUS::Open();
                _A3_MAP::levelMessagesPending = true;
            } else {
                _A3_MAP::PostLevelMessages();
            }
            break;
        case 19:
            _A15_CONTINUE::Close();
            _A2_MAINMENU::Close();
            _M_MAP::Close();
            _G_LEVEL::Open();
            break;
        case 20:
            _A23_COMICS::Close();
            _M_MAP::Open();
            _A2_MAINMENU::Open(-1);
            break;
        case 21:
            _A23_COMICS::Close();
            LogoToLoading();
            OpenWindow(window_id::kLogo);
            break;
        // Code 25 shares this action even though it has no covering effect.
        case 22:
        case 25:
            _A23_COMICS::Close();
            _M_MAP::Open();
            _A3_MAP::Open();
            break;
        case 23:
            _A23_COMICS::Close();
            _G_LEVEL::Open();
            break;
        case 24:
            _A23_COMICS::Close();
            _M_MAP::Open();
            _A2_MAINMENU::Open(-1);
            _A6_HIGHSCORES::Open();
            _A6_HIGHSCORES::RecordGameResult();
            break;
        case 26:
            _A23_COMICS::Close();
            _M_MAP::Open();
            _A2_MAINMENU::Open(-1);
            break;
        case 27:
            if (IsWindowOpen(window_id::kLevelSummary)) _A7_LEVELSUMMARY::Close();
            _G_LEVEL::Close();
            _A23_COMICS::Open("final");
            break;
        case 28:
            _W_WALL::Close();
            _A23_COMICS::Open("final");
            break;
        case 29:
            _M_MAP::Close();
            _A2_MAINMENU::Close();
            _A23_COMICS::Open("final");
            break;
        case 31:
            _A25_TREASURES::Close();
            OpenWindow(window_id::kMainMenu);
            _M_MAP::Open();
            break;
        case 32:
            _A25_TREASURES::Close();
            OpenWindow(window_id::kMapInterface);
            _M_MAP::Open();
            break;
        case 33:
            _A25_TREASURES::Close();
            OpenWindow(window_id::kLevel);
            break;
        case 34:
            _A25_TREASURES::Close();
            OpenWindow(window_id::kLevel);
            OpenWindow(window_id::kPause);
            break;
        case 35:
            p_engine::StopSound(kWaterLoop);
            // The treasures window is closed here with CloseWindow rather than its Close, so its
            // water loop is stopped by name first.
            CloseWindow(window_id::kTreasures);
            _A24_STATISTICS::Open();
            break;
        case 36:
            p_engine::StopSound(kWaterLoop);
            CloseWindow(window_id::kTreasures);
            // PopupFlag is set true on leaving for the wall and false again in code 42 on the way
            // back.
            _A25_TREASURES::PopupFlag() = true;
            _W_WALL::Open(-1);
            _W_WALL::entryMode = _W_WALL::kFromTreasures;
            break;
        case 37:
            _A25_TREASURES::Close();
            OpenWindow(window_id::kHeroWall);
            break;
        case 38:
            p_engine::StopSound(kWaterLoop);
            CloseWindow(window_id::kTreasures);
            OpenWindow(window_id::kHeroWall);
            // minigameReturn is false on leaving for the hero wall by this code and true on
            // returning by code 44.
            _A25_TREASURES::minigameReturn = false;
            break;
        case 39:
            _A25_TREASURES::Close();
            _A26_CASTLE::Open(true);
            break;
        case 40:
            CloseWindow(window_id::kMainMenu);
            _M_MAP::Close();
            _W_WALL::Open(-1);
            _W_WALL::entryMode = _W_WALL::kFromMainMenu;
            break;
        case 41:
            _W_WALL::Close();
            OpenWindow(window_id::kMainMenu);
            _M_MAP::Open();
            break;
        case 42:
            _W_WALL::Close();
            _A25_TREASURES::PopupFlag() = false;
            OpenWindow(window_id::kTreasures);
            p_engine::PlaySound(kWaterLoop);
            break;
        case 43:
            CloseWindow(window_id::kHeroWall);
            _A25_TREASURES::Open();
            _A25_TREASURES::hallContext = _A25_TREASURES::kFromHeroWall;
            break;
        case 44:
            CloseWindow(window_id::kHeroWall);
            OpenWindow(window_id::kTreasures);
            p_engine::PlaySound(kWaterLoop);
            _A25_TREASURES::minigameReturn = true;
            _A25_TREASURES::PopupFlag() = false;
            _A25_TREASURES::AnnounceTrophy();
            break;
        case 45:
            _W_WALL::Close();
            AfterLevelToMap();
            break;
        case 46:
            _A26_CASTLE::Close();
            OpenWindow(window_id::kMainMenu);
            _M_MAP::Open();
            break;
        case 47:
            BackToMapInterface();
            _A3_MAP::ShowPanels();
            _M_MAP::Open();
            _M_MAP::EnableInput();
            PostPendingLevelMessages();
            _A3_MAP::UpdateCoverTexts();
            break;
        // As code 47, without showing the map panels, but it also refreshes the upgrade marks and
        // opens view mode from the city map.
        case 48:
            BackToMapInterface();
            _M_MAP::Open();
            _M_MAP::EnableInput();
            PostPendingLevelMessages();
            _A3_MAP::UpdateUpgradeMarks();
            _A3_MAP::UpdateCoverTexts();
            _A31_VIEW::Open(_A31_VIEW::kFromCityMap);
            break;
        case 49:
            _A26_CASTLE::Close();
            _A25_TREASURES::Open();
            _A25_TREASURES::hallContext = _A25_TREASURES::kFromCastle;
            break;
        case 50:
            _A3_MAP::Close();
            _A2_MAINMENU::Open(-1);
            break;
        case 51:
            CloseLevelEndWindows();
            _G_LEVEL::Close();
            if (p.chapter == 0 && p.level_common == 2) {
                // This win has paid the city's income (only the first
                // level's does not): its window comes before the new men.
                AfterLevelToMap();
            } else {
                // Other wins go straight to the map interface and post their level messages at
                // once.
                _M_MAP::Open();
                _A3_MAP::Open();
                _A3_MAP::PostLevelMessages();
            }
            break;
        case 52:
            // The level stays as it is: without its flags it neither updates
            // nor draws, and transition 33 brings it back.
            CloseWindow(window_id::kLevel);
            _A25_TREASURES::Open();
            _A25_TREASURES::hallContext = _A25_TREASURES::kFromLevel;
            break;
        case 54:
            _A36_LEVELFAILED::Close();
            _G_LEVEL::Close();
            _M_MAP::Open();
            _A2_MAINMENU::Open(-1);
            break;
        case 55:
            CloseLevelEndWindows();
            _G_LEVEL::Close();
            AfterLevelToMap();
            break;
        case 56:
            // Restarts the level: whichever end or pause window is up goes first, then the level
            // is closed and opened again.
            if (IsWindowOpen(window_id::kLevelFailed)) _A36_LEVELFAILED::Close();
            if (IsWindowOpen(window_id::kPause)) _A4_PAUSE::Close();
            _G_LEVEL::Close();
            _G_LEVEL::Open();
            break;
        case 57:
            _A7_LEVELSUMMARY::Close();
            _G_LEVEL::Close();
            // The wall opens at the hero index the level session kept.
            _W_WALL::Open(_LEVEL_SESSION::heroIndex);
            _W_WALL::entryMode = _W_WALL::kAfterLevel;
            break;
        case 59:
            _A24_STATISTICS::Close();
            OpenWindow(window_id::kTreasures);
            p_engine::PlaySound(kWaterLoop);
            break;
        case 60:
            // As 52, with the pause window kept for transition 34.
            CloseWindow(window_id::kLevel);
            CloseWindow(window_id::kPause);
            _A25_TREASURES::Open();
            _A25_TREASURES::hallContext = _A25_TREASURES::kFromLevelPause;
            break;
        default:
            break;
    }
}

// Runs once, when the covering phase ends. Codes 0 and 1 never get here because they start in the
// end phase. The new node is hurried before the action runs, so a skip made during covering
// carries into uncovering.
void MidPoint() {
    if (code == 7) {
        p_engine::RequestQuit();
        return;
    }
    if (HasNoAction(code)) return;
    node = p_engine::GetNode("trans_cloud_end_3");
    Hurry(node);
    RunAction(code);
    if (code != 3) p_engine::PlaySound("trans_cloud_end");
}

}  // namespace

// A request while a transition runs, or one with an out-of-range code, returns without touching
// the running state.
void Start(int newCode) {
    if (startPhase || endPhase) return;
    if (newCode < kFirstCode || newCode > kLastCode) {
        P_LOG(p_engine::LOG_ERROR, "transition", boost::format("transition code [%1%] out of range") % newCode);
        return;
    }
    startPhase = true;
    endPhase = false;
    code = newCode;
    // Both are reset for each transition, so an earlier skip never carries over.
    updates = 0;
    hurry = 1.0f;
    // For kNone the covering phase ends as soon as the previous node's effect is finished or
    // absent.
    switch (CoverOf(code)) {
        case Cover::kFade:
            startPhase = false;
            endPhase = true;
            node = p_engine::GetNode("trans_fadeout");
            break;
        case Cover::kQuitFade:
            p_engine::StopMusic(1000);
            node = p_engine::GetNode("trans_fadein");
            break;
        case Cover::kClouds:
            node = p_engine::GetNode("trans_cloud_start_3");
            p_engine::PlaySound("trans_cloud_start");
            break;
        case Cover::kCloudsLoading:
            node = p_engine::GetNode("trans_cloud_start_3_loading");
            p_engine::PlaySound("trans_cloud_start");
            break;
        case Cover::kNone:
            break;
    }
}

// The two phase checks run in the same call, so a phase whose node is already finished ends in the
// same frame as the phase before it. Code 7 ends this way: its mid-point quits and leaves the
// finished fade-in node current.
void Update() {
    if (!startPhase && !endPhase) return;
    // Example: a release seen at updates 0 is ignored. One seen at updates 3 during code 2 sets
    // the logo window's rate and applies it to the covering node, and MidPoint carries the rate on
    // to the clouds.
    if (hurry == 1.0f && updates > 0 && HurriedBySkip(code) && _KEY_SKIP.IsReleased()) {
        hurry = _A13_LOGO::HurryRate();
        Hurry(node);
    }
    ++updates;
    if (startPhase && EffectFinished()) {
        startPhase = false;
        endPhase = true;
        // What the old screen did not show while it was covered goes now,
        // the rest of it once the new screen is up.
        p_engine::ReleaseUndrawnTextures();
        MidPoint();
    }
    if (endPhase && EffectFinished()) {
        startPhase = false;
        endPhase = false;
        // The scripts' garbage from building the new screen goes first, so
        // the heap trim after the textures' release returns its pages too.
        const size_t freed = p_engine::Lua::CollectAllGarbage();
        P_LOG(p_engine::LOG_NOTICE, "transition",
              boost::format("script garbage freed: %.2f MB") % (freed / (1024.0 * 1024.0)));
        p_engine::ReleaseUndrawnTextures();
        if (code == 1 || code == 2 || code == 21) p_engine::PlayMusic("music_menu");
        if (code == 4) P_LOG_TEXT(p_engine::LOG_NOTICE, "transition", "start-up: the main menu takes input");
    }
}

// The local copy holds its own reference, so the node lives through the call even if node is
// reassigned during it.
void Render() {
    if (!startPhase && !endPhase) return;
    const p_engine::NodePtr handle = node;
    p_engine::UpdateAndRenderNode(handle);
}

// Returns true always. The code, node, updates and hurry keep their values until the next Start.
bool Reset() {
    startPhase = false;
    endPhase = false;
    return true;
}

bool IsRunning() { return startPhase || endPhase; }
bool IsStarting() { return startPhase; }
int GetCode() { return code; }
const p_engine::NodePtr& GetNode() { return node; }

}  // namespace _TRANSITION
}  // namespace game
