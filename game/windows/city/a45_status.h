// Window 45: the town status reached.
#pragma once

namespace game {
namespace _A45_STATUS {

bool Control();
bool Update();
bool Render();

// Opens the window for the town status reached.
void Open();
// Posts the level messages that waited for this window.
void Close();

}  // namespace _A45_STATUS
}  // namespace game
