// The field's outline on screen: a piece per open side of every existing
// cell, tinted with the colour of the level's background, and the fade-out
// of pieces whose neighbour has come into existence.
#pragma once

#include <vector>

#include "engine/p_data_readers.h"

namespace game {
namespace _G_GAMEFIELD {

// Brings the sides of every existing cell up to date, rows first; fade-out
// delays are measured from cell (fromX, fromY). The background file is read
// once for the whole build.
void BuildBorders(int fromX, int fromY);
// The six sides of cell (x, y) with the tint already read.
void LoadBorders(int x, int y, int fromX, int fromY, const p_engine::Color& tint);

// A cell a trigger brought back, and how long its appearance waits.
struct RevivedCell {
    int x = -1, y = -1;
    int delayMs = 0;
};
// After a trigger at (x, y) brought cells back: the borders rebuilt from
// the trigger's cell, then every shown piece of each revived cell appears
// with "poyavlenie_el_trigera", held for that cell's delay.
void RebuildBordersAfterRevive(int x, int y, const std::vector<RevivedCell>& revived);

}  // namespace _G_GAMEFIELD
}  // namespace game
