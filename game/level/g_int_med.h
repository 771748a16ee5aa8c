// The medal panel of the level screen: the medal's pieces dropped onto the
// field and collected at its bottom.
#pragma once

#include <string>

namespace game {
namespace _G_INT_MED {

// The node id of the level's medallion piece ("g_med_%1%_%2%_gf") and
// whether a piece is under way on the field.
extern std::string pieceNodeId;
extern bool medalUnderWay;

// A piece left the field at (x, y).
void AddPart(float x, float y);

}  // namespace _G_INT_MED
}  // namespace game
