// Window 44: the game help, pages by mode that unlock as the player
// reaches the levels introducing them.
#pragma once

#include <string>
#include <vector>

#include "game/windows/city/help_pages.h"

namespace game {
namespace _A44_GAMEHELP {

bool Control();
bool Update();
bool Render();

void Open();
// The animated closing (OK and Escape).
void Disappear();
// At once, as a transition closes it.
void Close();
void OnOk();
void SelectMode(int mode);  // 0 to 2
void NextPage();
void PrevPage();

// Called for a level the player reaches: the help pages it opens.
void UnlockPages(const std::string& levelId);
// "mode_normal" 0 to "hero_aphrodite" 29; any other name 0.
int GetPageIndex(const std::string& pageName);

int Mode();
int CurrentPage();
int PageCount();
// The names of the mode's unlocked pages, in showing order.
std::vector<std::string> PageNames();
// The node ids of the page shown now.
const std::vector<std::string>& ShownIds();
std::string CounterText();
// The arrows the help offers: both from two unlocked pages on.
HelpArrows Arrows();

}  // namespace _A44_GAMEHELP
}  // namespace game
