// Window 27: the choice of the next castle upgrade. Two parts with their
// icons, the first selected; a click selects, ok confirms. When the window
// has gone the chosen part is written into the profile and the castle
// screen builds it.
#pragma once

#include <string>

namespace game {

class WindowFrame;

namespace _A27_UPGRADES {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

void OnSelectChoice(int choice);
void OnCoverChoice(int choice);
void OnUncoverChoice();

WindowFrame& Frame();
// What the window shows (tests).
int SelectedChoice();
const std::string& ChoiceName(int choice);
bool HoverMarkShown();
bool FiguresShown();

}  // namespace _A27_UPGRADES
}  // namespace game
