#include "game/level/g_int_med.h"

namespace game {
namespace _G_INT_MED {

std::string pieceNodeId;
bool medalUnderWay = false;

// Nothing to show until the panel is on screen.
void AddPart(float, float) {}

}  // namespace _G_INT_MED
}  // namespace game
