// Window 32: information on a building.
#pragma once

namespace game {
namespace _A32_BUILDINFO {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _A32_BUILDINFO
}  // namespace game
