// Window 39: new inhabitants arrive in the city.
#pragma once

namespace game {
namespace _A39_NEWMAN {

bool Control();
bool Update();
bool Render();

// Opens the window when there are new men and either the debug switch
// `is_newman_window` is on or the profile is in the first levels of
// chapter 0 (`level_common` below 3).
void Open();
void Close();

// Men won and not yet shown.
extern int newMen;

}  // namespace _A39_NEWMAN
}  // namespace game
