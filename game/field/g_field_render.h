// Drawing the field: the record nodes of cells and elements, each advanced
// only when drawn, and the field's node pools, in a fixed order from the
// tiles up to the hero-power effects.
#pragma once

namespace game {
namespace _G_GAMEFIELD {

void RenderTiles();
void RenderElements();
void RenderRestingElement(int x, int y);
void RenderMovingElement(int x, int y);
void RenderOverlays();
void RenderFallingPrizes();

}  // namespace _G_GAMEFIELD
}  // namespace game
