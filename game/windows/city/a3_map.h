// Window 3: the interface of the city map (panels, shop, resources,
// messages).
#pragma once

namespace game {
namespace _A3_MAP {

bool Control();
bool Update();
bool Render();

// Opens the interface over the city map; "music_map" starts unless the map
// result (window 33) is open.
void Open();
void Close();
// Called when the map comes back from the castle or the view mode.
void ShowPanels();
// Called when the map opens after a level.
void PostLevelMessages();
// Called when the map comes back from the castle upgrades.
void UpdateUpgradeMarks();
// Called when the map comes back from the castle.
void UpdateCoverTexts();

// The level messages wait until the town-status window has closed.
extern bool levelMessagesPending;

}  // namespace _A3_MAP
}  // namespace game
