// Window 9: player select over the main menu: six player slots, add,
// rename, delete, OK and Cancel. Without any player it forces the add
// window, so it can only be left with a player.
#pragma once

#include "game/windows/front/window_frame.h"

namespace game {
namespace _A9_PLAYERSELECT {

bool Control();
bool Update();
bool Render();

// play: opened by the main menu's play flow.
bool Open(bool play);
// The animated closing; OnClosed runs when it has ended.
void Close();
void OnClosed();
// Places the light on the selected slot and writes the slot names.
bool RefreshSlots();

void OnSlot(int slot);
void OnAdd();
void OnRename();
void OnDelete();
void OnOk();
void OnCancel();

WindowFrame& Frame();
// The text a slot button shows, for tests.
std::string SlotText(int slot);

}  // namespace _A9_PLAYERSELECT
}  // namespace game
