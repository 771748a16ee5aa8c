// Window 23: the comic reels ("intro" and "final").
#pragma once

#include <string>

namespace game {
namespace _A23_COMICS {

bool Control();
bool Update();
bool Render();

// "final" also marks the game as won and no longer ending.
void Open(const std::string& comic);
// Closes the window; cursor "cursor_menu".
void Close();

// The comic shown last.
const std::string& GetComic();

}  // namespace _A23_COMICS
}  // namespace game
