// Chain building by drag: what the cell under the pointer does to the chain
// being dragged (start, append, cut back, bridge a gap), the arrows and the
// shaking of its links, and the hint chain returning to rest.
#pragma once

namespace game {
namespace _G_GAMEFIELD {

// A cell handed over by the input while the button is held.
void SelectCell(int x, int y);
// The arrow on link (px, py) pointing to the next link (x, y), in the
// chain's colour.
void ShowChainArrow(int x, int y, int px, int py);
// Puts hinted elements back in their cells as their hint effect ends.
void UpdateHintChain();

// CancelSelection and ClearElementMarks (declared with the field) are
// defined here: they put the drag's and the collapse mode's marks back.

// Whether the element is a chip or a trigger: a chain holding one can be
// released.
bool IsChipOrTrigger(int kind);
// The colour slot of a trigger's skin (the last slot with that skin), -1
// for none.
int TriggerSlot(int triggerSkin);

}  // namespace _G_GAMEFIELD
}  // namespace game
