// Window 30: the inhabitant info pop-up of the city map: the face (content
// or not), name, what the inhabitant is doing and what it says. Any click,
// Escape or its button closes it.
#pragma once

#include <string>

#include "game/windows/front/window_frame.h"

namespace game {
namespace _M_MAN_INFO {

bool Control();
bool Update();
bool Render();

// Opens the window over the city and whatever lies on it.
void Open();
// Fills it: texts and the face node id.
void Show(const std::string& name, const std::string& action, const std::string& prop, const std::string& face);
void Close();
bool IsAppearing();

WindowFrame& Frame();

}  // namespace _M_MAN_INFO
}  // namespace game
