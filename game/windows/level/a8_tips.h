// Window 8: the tip window.
#pragma once

namespace game {
namespace _A8_TIPS {

bool Control();
bool Update();
bool Render();

void Open();
void Close();
bool IsOpen();

// Called by the level launcher for each new level.
void ClearQueue();
// Called once at start, after the trophy thresholds.
void LoadConfig();

}  // namespace _A8_TIPS
}  // namespace game
