// Bolts of the lightning elements: a walk along one hex line that takes the
// elements it passes into the move's removal, each a fixed step later than
// the last, until a blocker absorbs the bolt or it leaves the field.
// The walk only schedules; the removal pass applies the hits later.
#pragma once

#include <string>

#include "engine/p_vector.h"

namespace game {
namespace _G_GAMEFIELD {

// The directions a lightning element or bonus pattern fires, in firing
// order; the count (0 for any other kind).
int LightningDirections(int kind, int (&dirs)[6]);

// Walks a bolt from cell (x, y) in a direction, stepMs per cell.
void LightningHit(int direction, int x, int y, int stepMs);
// One hit on cell (tx, ty) for the source (sx, sy): a step after the
// source's own time when base is 0, else after the last scheduled hit.
void RecordHitTime(int base, int stepMs, int sx, int sy, int tx, int ty);
// A bolt from (x1, y1) to (x2, y2), standing still for delayMs first; a
// pair of negative codes sends it off the field in their direction.
void LaunchBolt(int x1, int y1, int x2, int y2, int delayMs);
// The point 1000 px from (x, y) at an angle in degrees.
hgeVector PointAtAngle(float x, float y, float angle);

}  // namespace _G_GAMEFIELD

// A field effect in the first effect pool: the target of delayed calls.
void SpawnFieldEffect(const std::string& nodeId, const std::string& fxId, hgeVector position);

}  // namespace game
