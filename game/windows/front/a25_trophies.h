// The trophies: announcing a trophy won.
#pragma once

namespace game {
namespace _A25_TROPHIES {

// Called once at start, before the tip settings.
void LoadThresholds();
// Announces a trophy won: the transition to the treasures hall that shows
// it. A trophy won on the board waits for an idle level: while the level is
// busy nothing happens and the caller asks again later.
void ShowHead(int trophy);

// The transition that shows a trophy; -1 when it is shown where it was won.
int ShowTransition(int trophy);

}  // namespace _A25_TROPHIES
}  // namespace game
