#include "game/level/g_int_med.h"

#include "game/shell/level_session.h"
#include "game/windows/level/a7_levelsummary.h"

namespace game {
namespace _G_INT_MED {

std::string pieceNodeId;
bool medalUnderWay = false;
bool partCollected = false;
bool active = false;

// A piece that leaves the field has reached the panel.
void AddPart(float, float) {
    medalUnderWay = false;
    partCollected = true;
}

// Until the medal has its show, a won medal level goes straight on to the
// level summary.
void StartMedalShow() { _A7_LEVELSUMMARY::Open(); }

bool Init() {
    active = _LEVEL_SESSION::levelMode == "med";
    medalUnderWay = false;
    partCollected = false;
    return true;
}
void Control() {}
void Update() {}
void Render() {}
void Close() {}

}  // namespace _G_INT_MED
}  // namespace game
