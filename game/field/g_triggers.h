// Triggers: a trigger reached by a removal goes out and acts on its target
// cells in a wave that grows with the distance from it: hidden cells come
// back, what stands on the targets is destroyed, or their elements are
// replaced.
#pragma once

namespace game {
namespace _G_GAMEFIELD {

// The wait of a target this many pixels from its trigger, in ms.
int TriggerDelay(int distance);
// The trigger in (x, y) fires and leaves the field.
void FireTrigger(int x, int y);
// Per frame while a trigger acts: the targets whose time has come get
// their trigger's action.
void ApplyTriggerAction(int frameMs);

}  // namespace _G_GAMEFIELD
}  // namespace game
