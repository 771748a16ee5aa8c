// Window 45: the town reaches its next status. Opening raises the status,
// opens the buildings it brings and prices them against the gold the player
// has saved; the scroll shows the status, one line per building, fireworks
// and flowers. Its closing brings the map's panels back and posts the
// messages that waited for it.
#pragma once

namespace game {

class WindowFrame;

constexpr int kTopTownStatus = 7;

// The next status is due: the men reach the current status's end and a
// status is still to come.
bool TownStatusDue(int townStatus, int men, int nextStatusMen);
// Each opened building's share of the gold above the nominal, cut down to
// whole thousands; 0 when nothing is shared.
int StatusGoldShare(int gold, int goldNominal, int buildings);

namespace _A45_STATUS {

constexpr int kFlowers = 14;

bool Control();
bool Update();
bool Render();

void Open();
void Close();

WindowFrame& Frame();
// Flowers grown so far (tests).
int FlowersShown();

}  // namespace _A45_STATUS
}  // namespace game
