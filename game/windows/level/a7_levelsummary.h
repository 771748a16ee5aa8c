// Window 7: the summary of a won level. It books the win (on puzzle levels
// the prize draw does), shows the results row by row, marks the rank, runs
// the puzzle prize draw and leads on to the next screen.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/p_node.h"

namespace game {
namespace _A7_LEVELSUMMARY {

bool Control();
bool Update();
bool Render();

bool Open();
// Run by the action of the transition the continue started: closes window 7
// at once, gives back the modal byte and lets the level screen run again.
void Close();

// The continue button and Escape: while rows are still to come it only
// shows them all; then it starts the transition to the next screen.
void OnContinue();
// The "a7_twist" button of a puzzle level: starts the prize draw once.
void OnTwist();

// The transition the continue starts: 57 when the win made a hero
// mini-game playable, else 27 when the game is ending, else 51 in chapter
// 0 after its first or second level, else 55.
int ContinueCode(bool heroGameDue, bool gameEnding, int chapter, int levelCommon);

// The level's results as the timer panel leaves them.
struct LevelResults {
    int gold = 0, score = 0;
    int timeBonus = 0, scoreGold = 0, rankGold = 0, chestGold = 0;
};
// Gold the level brought: "normal" and "med" time bonus, score gold, rank
// gold and gold; "bonus" chest gold, score gold and gold; "puzzle" none.
int TotalGold(const std::string& levelMode, const LevelResults& r);

// The prizes of the draw's icons 1 to 5: man, man / 2, gold, gold / 2,
// gold / 4.
std::array<int, 5> PuzzlePrizes(int man, int gold);
// Icons 0 to 5 the three reels stop on, drawn in order with randomInt(lo,
// hi) giving lo to hi - 1: at most one reel stops on "no prize" (0) and at
// most one on a man icon (1 or 2).
std::array<int, 3> ChooseReelTargets(const std::function<int(int, int)>& randomInt);

// The draw is over and has booked the win (puzzle levels); for tests.
bool DrawFinished();

// The staged values, in the order they are checked each frame.
enum Stage {
    kGoldNum, kScoreName, kScoreNum, kChestName, kChestNum, kRankName, kRankNum, kTimeName, kTimeNum, kResultGold,
    kStageCount
};
// Where the rank's mark went, in the window's coordinates, as it stands
// once its effect has settled; for tests.
struct RankMarkPlace {
    bool placed = false;
    float left = 0, top = 0, right = 0, bottom = 0;
};
RankMarkPlace RankMarkPlaced();
// The window node with its rows; for tests.
p_engine::NodePtr WindowNode();
// The draw's payouts on show, reel by reel, then its total once it has
// ended; for tests.
std::vector<std::string> DrawPayoutsShown();

// The hint the window chose at opening (0: none); for tests.
int HintNumber();
// The value is on show; for tests.
bool IsValueShown(int stage);
// The value's text as the window shows it, "" while it is not on show; for
// tests.
std::string ShownValue(int stage);

}  // namespace _A7_LEVELSUMMARY
}  // namespace game
