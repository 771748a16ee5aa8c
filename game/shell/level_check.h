// Checks of the shipped levels before a player meets them: every level id
// the launcher can compose has its rows, its board loads cleanly and each
// task can be done on it. The level_check tool and the tests call these.
#pragma once

#include <string>
#include <vector>

#include "engine/p_lua.h"
#include "game/field/g_field_board.h"
#include "game/shell/content_fault.h"
#include "game/shell/level_launcher.h"

namespace game {

// The ids the launcher composes for a chapter (basic, reserve, medal, then
// the extra bonus levels), by the launcher's own rule.
std::vector<std::string> ComposableLevelIds(int chapter, const LevelChoiceConfig& config);

// The per-level tables a level of a mode is read from; "med" levels add
// `levels_med`, "puzzle" levels `levels_puzzleprizes`.
std::vector<std::string> LevelTablesFor(const std::string& mode);

// One fault for each of those tables without a row for the level; an
// empty mode (no `levels_mode` row) checks the tables every level needs.
// Also a mode that starts no field, a medal id in another mode, a puzzle
// without turns, and hero slots that name no hero or a hero the level's
// chapter has not met (hero c, 1 to 7, freed by chapter c - 1's medal,
// comes in chapter c; zeus is there from chapter 0's tutorial on).
std::vector<ContentFault> CheckLevelRows(p_engine::Lua::State& config, const std::string& levelId);

// Loads the level (its file already run into `levelFile`) through the
// field's loader and checks its board and tasks: every Error line of the
// loader, tasks that the board and its refills cannot satisfy, chip tasks
// outside the level's colours, hero tasks for heroes not in the level's
// slots, medal levels without their medal, doors without a key, puzzles
// without turns.
std::vector<ContentFault> CheckLevelBoard(p_engine::Lua::State& config, p_engine::Lua::State& levelFile,
                                          const std::string& levelId, const std::string& levelFileName);

// The level's looks: its background (a known one with its file in
// `backgroundDir`), its music (a sound of the engine's SOUNDS), and a medal
// level's nodes (NODES of `engine`).
std::vector<ContentFault> CheckLevelLooks(p_engine::Lua::State& config, p_engine::Lua::State& engine,
                                          const std::string& levelId, const std::string& backgroundDir);

// One fault for each level file in `levelDir` whose id is not among `ids`:
// content no chapter starts.
std::vector<ContentFault> OrphanLevelFiles(const std::string& levelDir, const std::vector<std::string>& ids);

// A board's outline: its cells row by row, '#' a cell (one a trigger brings
// back included) and '.' none; tiles and elements play no part.
std::string BoardOutline(const FieldBoard& board);

// The outline of a level's board (its file already run into `levelFile`),
// loaded quietly; empty when the level does not load.
std::string LevelBoardOutline(p_engine::Lua::State& config, p_engine::Lua::State& levelFile,
                              const std::string& levelId);

// A level of the campaign with the chapter it first comes in and its outline.
struct LevelOutline {
    std::string id;
    int chapter = 0;
    std::string outline;
};

// The campaign's boards must not look alike: at least `kMinOutlines`
// distinct outlines, each chapter from 1 on bringing at least
// `kMinNewOutlinesPerChapter` outlines no earlier chapter has, and no outline
// on more than `kMaxLevelsPerOutline` levels. Levels without an outline (not
// loaded) are left to the board check.
constexpr int kMinOutlines = 45;
constexpr int kMinNewOutlinesPerChapter = 4;
constexpr int kMaxLevelsPerOutline = 6;
std::vector<ContentFault> CheckOutlineVariety(const std::vector<LevelOutline>& levels, int chapters);

// What a level's board and refills can bring of a task's kind: -1 for no
// limit (the refills spawn it), else the count the board holds.
int TaskSupply(const FieldBoard& board, int type, bool refills);

}  // namespace game
