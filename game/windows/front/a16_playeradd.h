// Window 16: the name of a new player (add) or of the selected one
// (rename), over player select.
#pragma once

#include "game/windows/front/window_frame.h"

namespace game {
namespace _A16_PLAYERADD {

constexpr int kAdd = 0;
constexpr int kRename = 1;

bool Control();
bool Update();
bool Render();

bool Open(int mode);
// Judges the typed name, applies it and starts the animated closing.
void Close(bool cancel);
void OnOk();
void OnCancel();
void OnEnter();
// The edit's key filter: the first key other than Enter empties an edit
// that still shows the default name. Always lets the key through.
bool OnKey(const std::string& text, char16_t key);

WindowFrame& Frame();
// The edit's text, for tests and scenarios.
std::string EditText();

}  // namespace _A16_PLAYERADD
}  // namespace game
