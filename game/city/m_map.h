// Window 29: the city map, the screen under the map interface and the main
// menu, and the city's power block.
#pragma once

namespace game {
namespace _M_MAP {

bool Control();
bool Update();
bool Render();

// Called once by the preloading, after the engine textures and sounds.
void Init();
void Open();
// Closes window 29 and clears the city's node pools.
void Close();
// The city takes clicks and hovers again.
void EnableInput();
void DisableInput();
bool IsInputEnabled();
// Called before the play button leaves the map.
void StopCastleFireworks();

// Recomputes the power block from the active profile.
void CountPower();

// The power block.
extern int menTotal;
extern int workingMen;
extern int freeMen;
// `m_common`.init_man_work: the men who work without any building.
extern int baseWorkers;

}  // namespace _M_MAP
}  // namespace game
