// Window 21: the wall of hero slots.
#pragma once

namespace game {
namespace _W_WALL {

bool Control();
bool Update();
bool Render();

// Opens the wall with "music_hero"; heroIndex >= 0 is a hero whose medal was
// just earned. Always true.
bool Open(int heroIndex);
// Leaves the wall: the music of the screen it was entered from, cursor
// "cursor_menu".
void Close();
// The transition of the back button: 41, 42, 28 or 45 by the entry mode.
int BackTransition();

// How the wall was entered.
enum EntryMode { kFromMainMenu = 0, kFromTreasures = 1, kAfterLevel = 2 };
extern int entryMode;
// The hero whose medal was just earned, -1 when none.
extern int newMedalHero;

}  // namespace _W_WALL
}  // namespace game
