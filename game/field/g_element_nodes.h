// Node ids of what a field cell shows: its element, tile, lock, monolith,
// black coat, chain arrow, blink and flying copy. The field's Create*Node
// operations compose the id here and ask the engine for the node.
#pragma once

#include <string>

namespace game {
namespace field {

// The cells of the board: index x * 11 + y.
constexpr int kColumns = 16;
constexpr int kRows = 11;
constexpr int kCells = kColumns * kRows;

// Field-wide scans visit rows outer, columns inner; this order decides which
// cell comes first.
template <typename F>
void ForEachCellInScanOrder(F f) {
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) f(x * kRows + y);
}

// The number used in place of a skin where an element has none.
constexpr int kNoSkinNumber = 20;

// Element node ids by kind: ElementNodeId in g_element_kind.h (the kind
// table).
std::string BlackChipNodeId(int skin);
// The burst shown when a black coat appears.
std::string BlackChipAppearNodeId(int skin);
std::string TileNodeId(int layers);
// The tile with the layer it has just lost.
std::string TileHitNodeId(int layersLeft);
// Levels 0..2 with the variant; empty for any other level.
std::string MonolithLevelNodeId(int level, int variant);
// As the cell shows it: "monolit_mega" for a megamonolith, "empty" without
// a monolith or for a level beyond 2.
std::string MonolithNodeId(int level, int variant, bool mega);
// Locks 1..5 use the numbers 0..4.
std::string LockNodeId(int lock);
std::string LockSelectNodeId(int lock);
// A chip's glint; skins below 0 use kNoSkinNumber.
std::string BlinkNodeId(int skin);
// The arrow of a chain link pointing in direction 0..5, in the chain's
// colour (kNoSkinNumber while the chain has none).
std::string ArrowNodeId(int direction, int chainSkin);
// A removed chip flying off the field.
std::string FlyOffNodeId(int skin);

}  // namespace field
}  // namespace game
