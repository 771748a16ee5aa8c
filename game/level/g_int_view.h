// The view panel of the level screen: the background seen with the
// interface hidden.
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

}  // namespace _G_INT_VIEW
}  // namespace game
