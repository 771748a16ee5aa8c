// Window 24: the statistics, over the treasures hall.
#pragma once

namespace game {
namespace _A24_STATISTICS {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

}  // namespace _A24_STATISTICS
}  // namespace game
