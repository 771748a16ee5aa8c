// Window 34: over the castle screen, how many people live in the city and
// how many the next castle upgrade needs. One button; it changes nothing.
#pragma once

namespace game {

class WindowFrame;

namespace _A34_HAPPYPEOPLE {

bool Control();
bool Update();
bool Render();

void Open();
void Close();

WindowFrame& Frame();
// The men the next upgrade needs: entry castle_upgrade + 1 of mantotal_need.
int MenNeeded();

}  // namespace _A34_HAPPYPEOPLE
}  // namespace game
