// Window 26: the castle.
#pragma once

namespace game {
namespace _A26_CASTLE {

bool Control();
bool Update();
bool Render();

// offerUpgrade: the upgrade window may open over the castle.
void Open(bool offerUpgrade);
void Close();
// The ok button: back to where the castle was entered from (transition 46
// from the main menu; 47 or 48 from the city map, 48 when the upgrade
// window was offered).
void OnOk();

// Where the castle was entered from.
enum Entry { kFromMainMenu = 0, kFromCityMap = 1 };
extern int entry;
// The upgrade window was offered when the castle opened.
extern bool upgradeOffered;

}  // namespace _A26_CASTLE
}  // namespace game
