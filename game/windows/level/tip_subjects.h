// What a board tip is about, read from the level itself: its mode, its
// tasks, its heroes and what its board holds. A tip whose subject is not on
// the level is never shown there, whatever the level is called.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/field/g_field_board.h"

namespace p_engine {
namespace Lua {
class State;
}
}  // namespace p_engine

namespace game {

struct LevelTipFacts {
    struct Task {
        int type = 0;
        int param = 0;
        bool optional = false;
    };
    std::string mode;  // "normal", "med", "bonus", "puzzle"
    std::vector<Task> tasks;
    std::string heroes[3];
    int backgroundScenario = 0;  // 0: a still background
    // On the board, or spawned by its refills.
    bool tiles = false, locks = false, monoliths = false, monolithGem = false, megamonolith = false;
    bool stones = false, feathers = false, triggers = false, doors = false, keys = false;
    bool blackChips = false, timeBonus = false, bombs = false, coins = false, chests = false;
};

// The facts of a level: mode, tasks, heroes and background from
// `levels_mode`, `levels_task`, `levels_hero` and `levels_back`, the rest
// from its board.
LevelTipFacts ReadLevelTipFacts(const FieldBoard& board, p_engine::Lua::State& config, const std::string& levelId);

// The facts of the level in play, read when it starts: what its board
// holds then (clearing it does not change what the level is about).
void SetLevelTipFacts(const LevelTipFacts& facts);
const LevelTipFacts& LevelTipFactsInPlay();

// Board tip 0 to 64: its subject is on a level with these facts. Tips whose
// subject shows only in play (a coin, the clock, a hero's charge) hold on
// every level; their own rules decide.
bool TipSubjectOnLevel(int tip, const LevelTipFacts& f);

// Summary hint 1 to 12 (`a7_hints`): its subject is on the level.
bool HintSubjectOnLevel(int hint, const LevelTipFacts& f);
// The summary's hint: drawn by `random(lo, hi)` (a number lo to hi - 1)
// among the hints of the level's range [first, end) whose subject is on
// it; among all hints that are when none of the range is.
int DrawHint(int first, int end, const LevelTipFacts& f, const std::function<int(int lo, int hi)>& random);

}  // namespace game
