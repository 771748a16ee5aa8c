// Window 44: the game help pages.
#pragma once

#include <string>

namespace game {
namespace _A44_GAMEHELP {

bool Control();
bool Update();
bool Render();

void Open();
void Close();
// Called for a level the player reaches: the help pages it opens.
void UnlockPages(const std::string& levelId);
// "mode_normal" 0 to "hero_aphrodite" 29; any other name 0.
int GetPageIndex(const std::string& pageName);

}  // namespace _A44_GAMEHELP
}  // namespace game
