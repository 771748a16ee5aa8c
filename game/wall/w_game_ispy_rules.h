// The hidden-object game's rules as plain functions over plain data: a
// hero's table read and checked, which parts and places are open, where a
// hint points, the tip gates, the use effects, the win steps, the hint bar
// and the play time of the log lines.
#pragma once

#include <string>
#include <vector>

#include "engine/p_lua.h"
#include "game/shell/game_time.h"

namespace game {
namespace _W_ISPY_RULES {

constexpr int kObjects = 4;
constexpr int kMaxParts = 15;

// One hero's game, indexes 0-based (-1: none).
struct Table {
    int numParts[kObjects] = {};
    int partDepend[kObjects][kMaxParts] = {};
    int objectToHidden[kObjects] = {};
    int hiddenDepend[kObjects] = {};
};
// Reads `ispy_<hero>` of `a21_wall`. A table that cannot be played (more
// than 15 parts, an index outside 0..4, an object without its place, a
// missing part list) is refused: false, `error` says what.
bool ReadTable(const p_engine::Lua::StackValue& table, Table& out, std::string* error);

// Play state the rules look at.
struct State {
    Table table;
    bool found[kObjects][kMaxParts] = {};
    bool used[kObjects] = {};
};
bool PartVisible(const State& s, int object, int part);
bool PlaceAccessible(const State& s, int place);

// Where a hint points: the first visible part, else the first complete and
// unused object whose place is open, else nothing.
struct Hint {
    enum Kind { kNone, kPart, kObject } kind = kNone;
    int object = -1, part = -1, place = -1;
};
Hint HintTarget(const State& s, const bool complete[kObjects], const bool slotUsed[kObjects]);

// What the tip shown lets through (object, part and place numbers 0-based,
// -1 lets everything through); `blocked`: the tip window shows a tip that
// stops the picture altogether.
struct Filter {
    int object = -1, part = -1, place = -1;
    bool blocked = false;
};
Filter FilterFor(bool tipOpen, int tipShown);

// The sound and effect nodes of using a place (0-based) for a hero.
struct UseEffect {
    std::string sound;
    std::vector<std::string> nodes;
};
UseEffect UseEffectOf(const std::string& hero, int place);

// "mm:ss" of the log lines.
std::string PlayTime(int ms);

// Win sequence: 1200 ms, the object's flight, 100 ms, 1400 ms, reward.
enum class WinAction { kFly, kText, kReward };
struct WinSequence {
    bool running = false;
    bool done = false;
    int step = 0;
    _COUNTDOWN_TIMER timer;
    void Start() {
        running = true;
        done = false;
        step = 0;
        timer.Start(1200);
    }
};
// One frame; a step reached is tested at once. flightDone: the win
// object's effect has ended.
std::vector<WinAction> StepWin(WinSequence& w, bool flightDone, int frameMs);

// The hint bar: the loading time of a use count (entry n + 1 of the ten,
// entry 10 from the ninth use on), and the width of its fill.
int HintLoadingMs(const std::vector<int>& times, int uses);
int FillWidth(int elapsedMs, int loadingMs, int fullWidth);
bool HintReady(int elapsedMs, int loadingMs);

}  // namespace _W_ISPY_RULES
}  // namespace game
