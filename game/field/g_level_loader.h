// Level set-up without the engine: the level's rows of `levels_startxy`,
// `levels_chips` and `levels_ver`, then the level file's `tiles` and
// `predefined_element`, read into the board; then random chips for the
// cells left empty. The field makes the nodes afterwards from what is set.
#pragma once

#include <string>

#include "game/field/g_field_board.h"

namespace p_engine {
namespace Lua {
class State;
}
}  // namespace p_engine

namespace game {

// Every cell back to its empty state, its pixel position set, its element
// gone; totals and counts zeroed.
void ClearBoard(FieldBoard& board);

// The three table rows of the level (the cells are not touched). False,
// with an Error line, when a row is missing or cannot be read.
bool LoadLevelTables(p_engine::Lua::State& config, const std::string& levelId, FieldBoard& board,
                     const RandomSource& random);

// The level file's globals into the cells and elements, with the level's
// totals counted. Records that cannot be placed (a position off the field,
// a code that is no kind, a bad key or door type, trigger targets off the
// grid) are logged and skipped. False, with an Error line, when the file's
// globals cannot be read at all.
bool LoadLevelFile(p_engine::Lua::State& levelFile, FieldBoard& board, const RandomSource& random);

// Both of the above, the board cleared first.
bool LoadLevel(p_engine::Lua::State& config, p_engine::Lua::State& levelFile, const std::string& levelId,
               FieldBoard& board, const RandomSource& random);

// A random chip of the level's colours in every existing cell that is still
// empty, holds no monolith and is not kept empty; also in the hidden
// targets of triggers that bring their cells back.
void FillChips(FieldBoard& board, const RandomSource& random);

// One random chip in (x, y), standing at rest in its cell.
void PutRandomChip(FieldBoard& board, int x, int y, const RandomSource& random);

}  // namespace game
