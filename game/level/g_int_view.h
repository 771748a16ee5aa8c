// The view panel of the level screen: its button hides the interface and
// the board so that the background can be seen; Escape or a click of
// either mouse button brings them back.
#pragma once

namespace game {
namespace _G_INT_VIEW {

// Set while the player views the background; the field takes no input and
// shows no blinks, tile hints or task tips meanwhile.
extern bool viewMode;

bool Init();
void Control();
void Render();
void Show();
void Hide();
// The view button's click.
void EnterViewMode();

}  // namespace _G_INT_VIEW
}  // namespace game
