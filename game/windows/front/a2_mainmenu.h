// Window 2: the main menu, a screen over the city map: five sliding panels,
// seven buttons, the player line and the blinking play highlight.
#pragma once

#include <memory>

#include "engine/p_node.h"

namespace game {
namespace _A2_MAINMENU {

bool Control();
bool Update();
bool Render();

// from: 13 when entered from the logo window (whose menu music keeps
// playing), -1 otherwise ("music_menu" starts).
void Open(int from);
// At once, from the transitions that leave the menu.
void Close();

void ShowPanels();
void HidePanels();
void RefreshPlayerLine();
// The play flow after player select opened by play has closed (step 0) or
// after the difficulty window has closed with a choice (step 1).
void ContinuePlay(int step);
// Shows or hides the play highlight.
void SetPlayHighlight(bool visible);

// Button callbacks.
void OnPlayer();
void OnPlay();
void OnOptions();
void OnTreasures();
void OnHeroWall();
void OnView();
void OnExit();

// A window is open over the menu: it takes no input.
bool& PopupFlag();
// What the screen shows, for tests: the player line's text, whether the
// play highlight shows, and the panel node of an index 0..4.
std::string PlayerLine();
bool PlayHighlightShown();
const p_engine::NodePtr& Panel(int index);

}  // namespace _A2_MAINMENU
}  // namespace game
