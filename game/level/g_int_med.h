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
// The piece has reached the panel (the medal task is done).
extern bool partCollected;
// The level is a medal level.
extern bool active;

// A piece left the field at (x, y).
void AddPart(float x, float y);

// The medal sequence of a won medal level; it opens the level summary
// when it ends.
void StartMedalShow();

// The level screen's passes over the panel.
bool Init();
void Control();
void Update();
void Render();
void Close();

}  // namespace _G_INT_MED
}  // namespace game
