// Window 3: the interface over the city map. The main mode shows the view,
// menu, up and info panels (play, build, the resources' stars), the buy mode
// the shop, gold and buy panels with one buy place per building open for
// purchase; resting on a place shows the building pop-up, its buy button
// buys the building. After a purchase or a level the panels count the new
// values up.
#pragma once

#include <string>
#include <vector>

#include "engine/p_node.h"
#include "game/shell/game_time.h"
#include "game/shell/node_pool.h"

namespace game {
namespace _A3_MAP {

constexpr int kMainMode = 0;
constexpr int kBuyMode = 1;

// The interface's intersect group, and by mode the shape its panels cover:
// under it the city takes no mouse.
constexpr const char* kIntersectGroup = "a3_map";
constexpr const char* kPanelShapes[] = {"all_interface_info", "all_interface_shop"};

bool Control();
bool Update();
bool Render();

// Opens the interface over the city map; "music_map" starts unless the map
// result (window 33) is open.
void Open();
void Close();

// The current mode's panels slide in / out (windows over the interface).
void ShowPanels();
void HidePanels();
// Called when the map opens after a level: the level's own message, then a
// build message.
void PostLevelMessages();
// One medal-part message when one is due; delayed: after a purchase.
void PostBuildMessages(bool delayed);
void UpdateUpgradeMarks();
void UpdateUpStatus();
void UpdateCoverTexts();
void UpdatePlayButton();
void UpdateBuildButtonLight();
void RefreshBuyPlaces();
void RefreshGoldText();
// Buys building 0 to 27 (the map-buy mode of the message window).
void BuyBuilding(int building);
void SetChangeTextAnim(int wait, int manDelay, int foodDelay, int defenceDelay, int cultureDelay);

// Button actions.
void OnView();
void OnMenu();
void OnHelp();
void OnPlay();
void OnBuild();
// The build button alone takes the frame (under window 41).
void ControlBuildButton();
void OnBack();

// A window is open over the interface: it takes no input.
extern bool popupFlag;
// 0 main, 1 buy.
extern int mode;
// A mode switch is under way.
extern bool switching;
// The level messages wait until the town-status window has closed.
extern bool levelMessagesPending;
// Started by the new-men window; its end leads to the festival, the town
// status or the level's messages.
extern _COUNTDOWN_TIMER newMenLock;

// The interface's short-lived effect nodes.
_NODE_POOL_1000& Pool();

// The effects the panels slide by; a mode change waits for them to end.
std::vector<std::string> PanelSlideEffects();

// What the interface shows, for tests.
bool PlayLocked();
bool PlaceOpen(int building);
bool PlaceAffordable(int building);
bool BuildPopupOpen();
int BuildPopupBuilding();
int ShownMen();
int ShownBalance(int resource);
bool ChangeTextPending();
// What the hover text `name` ("info_food", "up_man", "up_castle_1", ...)
// shows in its box; null when there is no such hover text.
p_engine::NodePtr HoverContent(const std::string& name);
// Where a place's buy button lies on the screen.
void BuyButtonPosition(int building, float* x, float* y);

}  // namespace _A3_MAP
}  // namespace game
