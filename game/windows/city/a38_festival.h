// Window 38: the city holds a festival for the castle's due upgrade. Its
// opening starts the celebration over the map; every way out leads to the
// castle, where the upgrade waits.
#pragma once

namespace game {

class WindowFrame;

namespace _A38_FESTIVAL {

bool Control();
bool Update();
bool Render();

void Open();
// The animated closing (OK and Escape), then transition 15 to the castle.
void Disappear();
void OnOk();
// At once, as a transition closes it.
void Close();

WindowFrame& Frame();

}  // namespace _A38_FESTIVAL
}  // namespace game
