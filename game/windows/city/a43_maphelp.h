// Window 43: the city map's help, a scroll of pages turned both ways.
#pragma once

#include <string>
#include <vector>

#include "game/windows/city/help_pages.h"
#include "game/windows/front/window_frame.h"

namespace game {
namespace _A43_MAPHELP {

WindowFrame& Frame();
bool Control();
bool Update();
bool Render();

void Open();
// The animated closing (OK and Escape).
void Disappear();
// At once, as a transition closes it.
void Close();
void OnOk();
void NextPage();
void PrevPage();

int CurrentPage();
int PageCount();
// The node ids of the page shown now.
const std::vector<std::string>& ShownIds();
std::string CounterText();
// The arrows the help offers: both always, a single page turning onto
// itself.
HelpArrows Arrows();

}  // namespace _A43_MAPHELP
}  // namespace game
