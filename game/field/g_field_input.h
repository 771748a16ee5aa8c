// The field's input step: the gates, the drag of a chain under the held
// button, its release (accepted or dropped) and the hover blink of the chip
// under the pointer.
#pragma once

#include "game/field/g_hex_grid.h"

namespace game {
namespace _G_GAMEFIELD {

// The left button and the pointer as one frame of input sees them.
struct PointerInput {
    bool down = false;      // held
    bool released = false;  // went up in this frame
    bool pressed = false;   // went down in this frame
    int x = 0, y = 0;       // the pointer, truncated to whole pixels
    int frameMs = 0;
};

// The first pickable cell, rows outer, whose hexagon holds the pointer;
// (-1, -1) when none does.
CellXY PickableCellAt(int mx, int my);
// Control's work for a given frame of input (Control reads the engine's).
void ControlWith(const PointerInput& in);
// The engine's pointer, truncated toward zero.
int GetMouseX();
int GetMouseY();
// The release of an accepted chain: its links are hit at once, the turn
// counted, the combo and the statistics updated, and the removal started.
void ReleaseChain();
// Ends the shown hint: its elements (those not in the dragged chain) stop
// pulsing and rest in their cells, and the marks come off its cells and links.
void EndHint();

}  // namespace _G_GAMEFIELD
}  // namespace game
