// `_A25_TROPHIES`: decides when a trophy is won and leads the player to the
// treasures hall to see it. Screens report checks with their own context; a
// won trophy waits in a queue of notices until a screen of its context ticks
// the manager long enough, then a transition shows it in the hall.
#pragma once

#include <array>

#include "game/shell/game_time.h"

namespace p_engine {
namespace Lua {
class State;
}
}  // namespace p_engine

namespace game {

class _PROFILE;

namespace _A25_TROPHIES {

constexpr int kTrophyCount = 27;
constexpr int kQueueSize = 10;
constexpr int kThresholdCount = 22;
constexpr int kAllTrophies = 24;  // won by owning every other one

// Screen contexts of checks and ticks.
enum Screen { kBoard = 0, kLevelEnded = 1, kHeroWall = 2, kCastle = 3, kCityMap = 4, kHall = 5 };

// The `a25_treasures` keys of the thresholds, in threshold order.
extern const char* const kThresholdKeys[kThresholdCount];

// What the conditions read, gathered from the profile, the level record
// and the city; tests fill one by hand.
struct Facts {
    const _PROFILE* profile = nullptr;
    int maxUpgrades = 0;       // m_castle.max_upgrades
    int cityMen = 0;           // the city's inhabitants
    int levelLongestChain = 0;
    int levelBombs = 0;
    int levelPuzzles = 0;
    int levelBonusChests = 0;
    int levelRankHero = 0;
    int levelNoZeus = 0;
};
// The facts of the running game.
Facts CurrentFacts();

// Whether trophy t's condition holds; false for an index outside 0..26.
bool Holds(int trophy, const Facts& facts, const std::array<int, kThresholdCount>& thresholds);
// The wait of a trophy's notice once it heads the queue (ms); 0 outside 0..26.
int DelayOf(int trophy);

struct Notice {
    int trophy = 0;
    int delay = 0;
    int screen = 0;
};

class Manager {
public:
    // Empties the queue and forgets the current trophy.
    void Clear();
    // Empties the queue and reads the thresholds; a missing key reads 0.
    void LoadThresholds(p_engine::Lua::State& config);
    void SetThresholds(const std::array<int, kThresholdCount>& t) { threshold_ = t; }
    const std::array<int, kThresholdCount>& Thresholds() const { return threshold_; }

    void Check(int trophy, int screen, const Facts& facts);
    // showHead: shows the head notice, false when it refuses for now.
    template <class ShowHead>
    void Tick(int screen, int frameMs, ShowHead showHead) {
        if (count_ == 0 || queue_[0].screen != screen) return;
        if (!timer_.Update(frameMs)) return;
        if (!showHead(queue_[0].trophy)) return;
        PopHead();
    }

    bool IsQueued(int trophy) const;
    bool IsPendingForScreen(int screen) const;
    int Count() const { return count_; }
    const Notice& At(int i) const { return queue_[i]; }

    int current = -1;  // the trophy the hall is to announce

private:
    void PopHead();

    std::array<Notice, kQueueSize> queue_{};
    int count_ = 0;
    _COUNTDOWN_TIMER timer_;
    std::array<int, kThresholdCount> threshold_{};
};

Manager& Trophies();

// The game's calls, over the global manager and the running game.
void LoadThresholds();
void Check(int trophy, int screen);
void Tick(int screen);
bool IsQueued(int trophy);
bool IsPendingForScreen(int screen);
// A new player or a new game: a notice earned by someone else is dropped.
void Clear();
// Shows a notice: the transition to the hall, or the announcement inside
// it. Refused while a tip is shown or queued, and for a board trophy while
// the level is busy. Sets the current trophy even when it refuses.
bool ShowHead(int trophy);

// The transition that shows a trophy; -1 when it is announced in the hall.
int ShowTransition(int trophy);

// The checks of a level's end, in order: the six of every level, then for
// a bonus level one of the three bonus-chest trophies at most.
void CheckLevelEnd(bool bonusLevel);

// Calls the city's code makes when it lands: the map interface's input
// frame (19 to 22 and 26, unless a context-4 notice is pending), a building
// bought (25, after stat_build_contract + 1) and the castle building the part
// of a new upgrade (2).
void CheckCityFrame();
void CheckBuildingBought();
void CheckCastleUpgrade();

}  // namespace _A25_TROPHIES
}  // namespace game
