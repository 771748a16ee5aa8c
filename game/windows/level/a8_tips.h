// Window 8 and the tips manager: tips requested by the board, the city map
// and the hero wall are judged by their rules, queued (at most ten) and
// shown one at a time, each on its own screen, in the tip window.
#pragma once

#include <functional>
#include <string>

#include "game/windows/level/tip_subjects.h"

namespace game {
namespace _A8_TIPS {

constexpr int kTipCount = 113;
constexpr int kQueueSize = 10;
constexpr int kNoPosition = -1000;
// Tip contexts: the screen a tip belongs to.
constexpr int kBoard = 0;
constexpr int kCityMap = 1;
constexpr int kHeroWall = 2;

bool Control();
bool Update();
bool Render();

// Reads every tip's settings from `a8_tips`; empties the queue. A tip
// without an entry is logged and keeps zero settings.
void LoadConfig();
// The tip id of an index ("TIP_G_CHAIN" for 0); empty outside 0 to 112.
std::string GetTipName(int tip);

// Queues the tip when its rule lets it.
void RequestTip(int tip, int context, int x = kNoPosition, int y = kNoPosition);
// What the level screen asks every frame while the field is in play: tips
// 0 to 12 and 16 to 64 for the board.
void RequestBoardTips();
// Once a frame from the screen of that context: shows this screen's first
// queued tip once its delay has passed and it can be shown. Tips of other
// screens keep their places without holding it up.
void Tick(int context);
// The same with a given frame time.
void Tick(int context, int frameMs);
void ClearQueue();
bool HasQueuedFor(int context);
bool HasQueued();
int QueuedCount();
// The queued tip at a place in the queue; -1 past its end.
int QueuedTip(int index);

// The tip window.
void Open(int tip, bool hasPosition, float x, float y);
// Starts the closing effect; the tip counts as shown once it has ended.
void Close();
bool IsOpen();
bool IsShowing(int tip);
// The tip window is open, has come in and is not going: Escape closes it.
bool TakesKeys();

// What a rule decides.
enum class Verdict { kRefuse, kAccept, kQueueNow };

// What the rules read, gathered once per request.
struct TipWorld {
    // The level's mode, tasks, heroes and what its board holds.
    LevelTipFacts level;
    int chains = 0;
    int timePercent = 100;
    int timeUsedMs = 0;
    int firstTaskRemaining = 0;
    bool winOrFail = false;
    bool playStarted = false;
    bool heroUsed[3] = {};
    std::string heroName[3];
    int heroRank[3] = {};
    int chapter = 0;
    int levelCommon = 0;
    int levelType = 0;
    bool shopPanel = false;
    bool mapMessageActive = false;
    bool newManWindowOpen = false;
    bool mapMessageWindowOpen = false;
    bool chapterBuildingsBuilt = false;
    // The tip was already shown (its `is_tip` clear).
    std::function<bool(int tip)> shown;
    // Field searches by element kind: the first cell in row order holding
    // it, and the number of such cells.
    std::function<bool(int kind, float* x, float* y)> find;
    std::function<int(int kind)> count;
};
// The verdict of tip t's rule; a rule that finds an element puts its place
// into *x, *y and sets *hasPosition.
Verdict Judge(int tip, const TipWorld& w, bool* hasPosition, float* x, float* y);

// Arrow direction 1 to 8 (up-left, left, down-left, up-right, right,
// down-right, up, down) of a target on a screen of w by h pixels.
int ArrowDirection(int tx, int ty, int w, int h);
// "a8_arrow_lu" ... "a8_arrow_d" for a direction 1 to 8.
std::string ArrowNodeId(int direction);
// At most ten arrows are shown.
constexpr int kMaxArrows = 10;
// Arrows of the tip on show; for tests.
int ArrowCount();
// Where arrow `i` of the tip on show points; false when there is none.
bool ArrowPoint(int i, float* x, float* y);

}  // namespace _A8_TIPS
}  // namespace game
