// Window 25: the treasures hall. A full screen of 27 trophy places, each an
// empty place or, once owned, the trophy itself, with hover windows, the
// statistics and back buttons and a wall area that leads to the hero wall.
// A trophy the manager leads the player here for is revealed in stages:
// window 37, fireworks, a lightning bolt, the trophy's own effect.
#pragma once

#include <string>

#include "game/shell/node_pool.h"

namespace game {
namespace _A25_TREASURES {

constexpr int kTrophies = 27;

bool Control();
bool Update();
bool Render();
// The update pass with a given frame time.
void Step(int frameMs);

// Opens and builds the hall, then announces the current trophy.
void Open();
// Closes it at once and sets the music of the screen it returns to.
void Close();
// The back button and Escape.
void OnBack();
void OnStatistics();

// The screen the hall was entered from.
enum HallContext {
    kFromMainMenu = 0,
    kFromCityMap = 1,
    kFromLevel = 2,
    kFromCastle = 3,
    kFromHeroWall = 4,
    kFromLevelPause = 5,
};
extern int hallContext;
// Shown again from a hero wall it opened, for a trophy won there.
extern bool minigameReturn;
// A window is open over the hall; its Control does nothing.
bool& PopupFlag();

// The transition OnBack starts for the current state.
int BackTransition();
// The transition a click on the wall area starts.
int WallTransition();

// Takes the manager's current trophy into the hall: an unowned one starts
// its appearance.
void AnnounceTrophy();
// Window 37 has gone after showing a new trophy: the appearance goes on.
void OnNewTrophyWindowClosed();
// Closes every hover window at once.
void CloseCovers();

// Trophy names as the hall read them at its last Open ("" before).
const std::string& TrophyName(int trophy);
// The index of a name, -1 for none.
int TrophyIndex(const std::string& name);

bool AppearanceRuns();
int AppearanceStage();

// The music's dip at the reveal; -1 for none (music off).
int RevealDipVolume(int musicVolume);

// The rockets of the hall: launched one per interval from two areas to a
// target area, each a trace node that bursts into an explosion node.
struct Fireworks {
    static constexpr int kRockets = 10;
    static constexpr int kStopMs = 2000;
    struct Rocket {
        bool active = false;
        int phase = 0;  // 1 flying, 2 bursting
        int trace = -1, explosion = -1;
        float from[2] = {0, 0}, to[2] = {0, 0};
        std::string explosionNode;
    };
    bool on = false;
    bool stopPhase = false;
    int stopElapsed = 0;
    bool launchingStopped = false;
    int interval = 0;
    int sinceLaunch = 0;
    int lo = 0, hi = 0;
    Rocket rocket[kRockets];

    void Start();
    void BeginStop();
    void Update(int frameMs, _NODE_POOL_1000& pool);
    int Flying() const;

private:
    void Launch(_NODE_POOL_1000& pool);
};
Fireworks& HallFireworks();
_NODE_POOL_1000& FireworksPool();

}  // namespace _A25_TREASURES
}  // namespace game
