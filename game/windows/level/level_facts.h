// What the level-flow windows and the tips read of the level screen: the
// clock, the end requests and the task and hero slots. The level screen
// installs its reader; until it does, the facts come from the level's own
// tables (the clock full, no request, no slot used).
#pragma once

#include <functional>
#include <string>

namespace game {

struct LevelTaskSlotFact {
    bool used = false;
    bool completed = false;
    bool finished = false;
    int type = 0;
    int remaining = 0;  // target minus progress
    float showX = 0, showY = 0;
};

struct LevelHeroSlotFact {
    bool used = false;
    std::string hero;
    int rank = 0;
};

struct LevelScreenFacts {
    static constexpr int kTaskSlots = 4;
    static constexpr int kHeroSlots = 3;

    // Milliseconds ("normal", "med", "bonus") or turns ("puzzle").
    int timeTotal = 0;
    float timeLeft = 0;
    bool winRequested = false;
    bool failRequested = false;
    LevelTaskSlotFact tasks[kTaskSlots];
    LevelHeroSlotFact heroes[kHeroSlots];
};

// The level screen's reader of its facts; an empty function restores the
// fallback.
void SetLevelScreenFacts(std::function<LevelScreenFacts()> source);
LevelScreenFacts ReadLevelScreenFacts();

// The level's time budget from `levels_timer`[level id].ttime: seconds
// times 1000 and, on "normal" and "med" levels, times the difficulty
// factor `g_interface`.dif[dif + 1]; turns on "puzzle" levels. 0 for a
// level without a row.
int LevelTimeBudget(const std::string& levelId, const std::string& levelMode, int dif);

// What the tips read of the city map and its interface: the shop panel
// shown, a map message active. The map interface installs its reader;
// until then neither holds.
struct CityTipFacts {
    bool shopPanel = false;
    bool messageActive = false;
};
void SetCityTipFacts(std::function<CityTipFacts()> source);
CityTipFacts ReadCityTipFacts();

// The tip window switches the city's input off while it is open. The city
// map installs its switch; until then only switching on reaches it.
void SetCityInputSwitch(std::function<void(bool on)> change);
void SwitchCityInput(bool on);

}  // namespace game
