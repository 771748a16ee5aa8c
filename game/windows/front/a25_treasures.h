// Window 25: the treasures hall.
#pragma once

namespace game {
namespace _A25_TREASURES {

bool Control();
bool Update();
bool Render();

// Opens the hall with "music_hall".
void Open();
// Stops the hall's water loop, restores the music of the screen it was
// entered from and closes the window.
void Close();
// The back button: the transition back to the screen of the hall context.
void OnBack();

// The screen the hall was entered from.
enum HallContext {
    kFromMainMenu = 0,
    kFromCityMap = 1,
    kFromLevel = 2,
    kFromCastle = 3,
    kFromHeroWall = 4,
    kFromLevelPause = 5,
};
extern int hallContext;
// Entered from a finished mini-game through the wall's trophy notice.
extern bool minigameReturn;

// The transition OnBack starts for the current state.
int BackTransition();

}  // namespace _A25_TREASURES
}  // namespace game
