// Window 33: the chapter income after a won level.
#pragma once

namespace game {
namespace _A33_MAPRESULT {

bool Control();
bool Update();
bool Render();

// Opens the window with the computed income; music "music_map".
void Open();
void Close();
// Called after a won level, before the window opens.
void ComputeResult();

}  // namespace _A33_MAPRESULT
}  // namespace game
