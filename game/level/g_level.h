// Window 1: the level screen.
#pragma once

namespace game {
namespace _G_LEVEL {

bool Control();
bool Update();
bool Render();

// Opens window 1 for the level the launcher set up.
bool Open();
// Called by the level launcher before the field starts.
void Init();
// Closes window 1 at once and frees the level's screen objects.
void Close();
// Whether the level can be left now; asked before the treasures hall shows
// a trophy won on the board.
bool IsIdle();

}  // namespace _G_LEVEL
}  // namespace game
