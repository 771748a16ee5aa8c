// Boards as a few lines of text, one token a cell, rows from the top:
//
//   #      no cell                 .      a cell, random chip
//   _      a cell kept empty       R G B Y P C W   chip of colour slot 0..6
//   b      bomb                    s      stone
//   c      chest                   m      medallion part
//   x      combo element           g<n>   gem showing n
//   k<n>   key of type n           d<n>   door of type n
//   T<n>   trigger of skin n       e<n>   any element code n
//
// followed by any of: * black coat, ^ feather, L<n> lock level n, M<n>
// monolith level n, MM megamonolith, +<n> gold tile of n layers, and (in
// dumps only) ~ for a cell hidden until its trigger fires. A token may be
// modifiers alone ("L2" is a locked random chip).
//
// The tests write boards this way and read them through the real level
// loader; the field_dump tool prints loaded boards the same way.
#pragma once

#include <string>
#include <vector>

#include "game/field/g_field_board.h"

namespace game {

// The level file (`tiles` and `predefined_element`) of a text board whose
// colour slots show `skins`; `extraRecords` (Lua records, comma-separated)
// are appended to `predefined_element`. Empty, with `error` set, when a
// token cannot be read.
std::string BoardTextToLevelFile(const std::string& board, const std::vector<int>& skins,
                                 const std::string& extraRecords, std::string* error);

// The token of a loaded cell.
std::string CellToken(const FieldBoard& board, int x, int y);
// All rows, tokens padded to a column width.
std::string BoardToText(const FieldBoard& board);
// A loaded level for a reader: position and colours, the board, the cell
// counts and totals, and every schedule that can spawn.
std::string DescribeBoard(const FieldBoard& board, const std::string& levelId);

}  // namespace game
