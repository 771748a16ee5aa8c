// Window 32: information on a building.
#pragma once

namespace game {
namespace _A32_BUILDINFO {

bool Control();
bool Update();
bool Render();

// Over the city: its input off, the main menu's panels out when it lies
// under this window; all of it restored by Close.
void Open(int buildIndex);
// The building shown.
extern int buildIndex;
void Close();

}  // namespace _A32_BUILDINFO
}  // namespace game
