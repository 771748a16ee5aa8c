// The field's nodes coming into view, leaving it at level end and hiding in
// view mode. The ring timing is g_field_appear's; this unit applies it to
// the board and starts the effects on the cells' nodes.
#pragma once

namespace game {
namespace _G_GAMEFIELD {

// Sets the appearance wave up (BeginAppearance only calls it).
void StartAppearance();
// One appearance step on the field's `appear_clock`; the last cell due
// shows the field and lets the blinks run.
void UpdateAppearance();
// One level-end step: the first one closes the field and sets the wave up;
// every step adds frameMs to `appear_clock` (the frame update adds it too).
void UpdateFailDisappearance(int frameMs);
// Removes the blink nodes, clears every pending blink and suspends blinks.
void StopChipBlinks();

}  // namespace _G_GAMEFIELD
}  // namespace game
