// The play check of the shipped levels: the field's auto-player plays each
// level to its clock (a puzzle to its turns) with the level's own task
// panel counting, and a level nobody can win in its time, or can win only
// at the last moment, is reported. Needs the engine started (headless) and
// the content tables loaded (fieldplay::LoadContentTables).
#pragma once

#include <random>
#include <string>
#include <vector>

#include "game/field/g_hex_grid.h"
#include "game/shell/content_fault.h"

namespace game {

struct LevelPlay {
    std::string id;
    unsigned seed = 0;
    bool started = false;   // the level file ran and the field started
    int required = 0;       // tasks the level needs won (a bonus level has none)
    bool won = false;       // every required task met within the time
    int used = 0;           // ms of play, a puzzle's turns
    int total = 0;          // the level's ms (with the time its bonuses added), a puzzle's turns
    int turns = 0;          // chains taken
    std::string unmet;      // the first required task not met, as "type num"
    bool stopped = false;   // a quit signal ended the play before its end: no verdict
};

// The chain the auto-player takes among those FindEveryChain kept: one
// that clears the cell under an element an open required task wants
// brought down (a medal part, a gem, a chest, a stone), the nearest first;
// else one beside the cell under such an element, for new chips there;
// else one under any element that leaves at the bottom; else one `pick`
// draws. The chain's cell that ranked it goes to `under`. -1 without chains.
int ChooseChain(std::mt19937& pick, CellXY& under);

// Plays `id` once with the random generator seeded by `seed`. A quit
// signal (p_engine::QuitSignalled) ends it between turns, `stopped` set.
LevelPlay PlayLevel(const std::string& id, unsigned seed);

// The fraction of its time a play left, 0 when it had none.
double TimeLeft(const LevelPlay& play);

// The faults of the plays (of one or more levels, in any order): a level
// not won on any seed, a level whose best win leaves under `minTimeLeft` of
// its time (levels without required tasks play to the clock and are not
// judged by it), a level that does not start.
std::vector<ContentFault> JudgePlays(const std::vector<LevelPlay>& plays, double minTimeLeft = 0.1);

// "id seed: won|lost used/total turns", the tool's line per play.
std::string PlayLine(const LevelPlay& play);

}  // namespace game
