/*
 * Decides which of the 27 trophies are won and queues a notice for each new one until the player
 * can be taken to the hall. Check reads a Facts snapshot, tests the trophy's condition in Holds
 * against thresholds loaded from the `a25_treasures` Lua table, and appends a Notice carrying that
 * trophy's delay from kRows. Tick counts down only the head notice, and only while the screen
 * passed in matches the head's context. When the countdown ends, ShowHead starts the transition or
 * the in-hall announcement; if ShowHead refuses, the head stays and is offered again on later
 * ticks. The free functions route the game's calls to one static manager.
 */
#include "game/windows/front/a25_trophies.h"

#include <limits>
#include <string>

#include <boost/format.hpp>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "game/city/m_map.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_level.h"
#include "game/level/g_level_stat.h"
#include "game/shell/game_config.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/wall/w_wall.h"
#include "game/windows/front/a25_treasures.h"
#include "game/windows/level/a8_tips.h"

namespace game {
namespace _A25_TROPHIES {

// Indexed by the Threshold enum below, so the two lists must keep the same order and length.
const char* const kThresholdKeys[kThresholdCount] = {
    "trophy_long_chain",           "trophy_bombs_1",          "trophy_bombs_2",
    "trophy_puzzle_completed_1",   "trophy_puzzle_completed_2", "trophy_chest_bonus_1",
    "trophy_chest_bonus_2",        "trophy_chest_bonus_3",    "trophy_rank_hero_contract_1",
    "trophy_rank_hero_contract_2", "trophy_coins_1",          "trophy_coins_2",
    "trophy_chips_1",              "trophy_chips_2",          "trophy_no_zeus_contract_1",
    "trophy_no_zeus_contract_2",   "trophy_total_man_1",      "trophy_total_man_2",
    "trophy_total_man_3",          "trophy_zeus_used",        "trophy_score_1",
    "trophy_gold",
};

namespace {

// Threshold places.
enum Threshold {
    // Holds indexes the thresholds array with these; kBuilt reads the "trophy_score_1" key.
    kLongChain, kBombs1, kBombs2, kPuzzles1, kPuzzles2, kChest1, kChest2, kChest3, kRankHero1, kRankHero2,
    kCoins1, kCoins2, kChips1, kChips2, kNoZeus1, kNoZeus2, kMen1, kMen2, kMen3, kZeusUsed, kBuilt, kGold,
};

// Profile statistics by their place in the profile's list.
enum Stat { kChips = 1, kCoins = 9, kPuzzlesDone = 12, kRankHeroRun = 13, kZeusHelp = 14, kNoZeusRun = 15,
            kBuildRun = 17 };

// How a notice is shown.
enum class Show { kWall, kCastle, kBoardIdle, kLevelEnd, kCity, kInHall };

// delay is the wait in ms before a notice is shown once it heads the queue; show picks
// ShowTransition's result and ShowHead's path.
struct Row {
    int delay;
    Show show;
};

// By trophy index.
constexpr Row kRows[kTrophyCount] = {
    {1000, Show::kWall},      {2000, Show::kWall},      {2000, Show::kCastle},    {2000, Show::kBoardIdle},
    {2000, Show::kBoardIdle}, {2000, Show::kBoardIdle}, {700, Show::kLevelEnd},   {700, Show::kLevelEnd},
    {700, Show::kLevelEnd},   {700, Show::kLevelEnd},   {700, Show::kLevelEnd},   {700, Show::kLevelEnd},
    {700, Show::kLevelEnd},   {2000, Show::kBoardIdle}, {2000, Show::kBoardIdle}, {2000, Show::kBoardIdle},
    {2000, Show::kBoardIdle}, {700, Show::kLevelEnd},   {700, Show::kLevelEnd},   {2000, Show::kCity},
    {2000, Show::kCity},      {2000, Show::kCity},      {2000, Show::kCity},      {2000, Show::kBoardIdle},
    {2000, Show::kInHall},    {5000, Show::kCity},      {1000, Show::kCity},
};

bool InRange(int trophy) { return trophy >= 0 && trophy < kTrophyCount; }

template <class T, size_t N>
bool All(const T (&a)[N], const T& value) {
    for (const T& v : a)
        if (v != value) return false;
    return true;
}

}  // namespace

int DelayOf(int trophy) { return InRange(trophy) ? kRows[trophy].delay : 0; }

// Returns false when the index is out of range or there is no profile. Trophy 0 always holds.
// Cases that use SaturatingAdd add the current level's count to the profile's stored run. For
// example, trophy 4 holds with levelBombs 12 and t[kBombs1] 10. Trophy 24 skips its own flag, so
// it holds once all 26 other flags are set.
bool Holds(int trophy, const Facts& f, const std::array<int, kThresholdCount>& t) {
    if (!InRange(trophy) || !f.profile) return false;
    const _PROFILE& p = *f.profile;
    switch (trophy) {
        case 0: return true;
        case 1: return All(p.heroinfo_state, 3);
        case 2: return p.castle_upgrade >= f.maxUpgrades;
        case 3: return f.levelLongestChain >= t[kLongChain];
        case 4: return f.levelBombs >= t[kBombs1];
        case 5: return f.levelBombs >= t[kBombs2];
        case 6: return SaturatingAdd(f.levelPuzzles, p.stat[kPuzzlesDone]) >= t[kPuzzles1];
        case 7: return SaturatingAdd(f.levelPuzzles, p.stat[kPuzzlesDone]) >= t[kPuzzles2];
        case 8: return f.levelBonusChests >= t[kChest1];
        case 9: return f.levelBonusChests >= t[kChest2];
        case 10: return f.levelBonusChests >= t[kChest3];
        case 11: return SaturatingAdd(f.levelRankHero, p.stat[kRankHeroRun]) >= t[kRankHero1];
        case 12: return SaturatingAdd(f.levelRankHero, p.stat[kRankHeroRun]) >= t[kRankHero2];
        case 13: return p.stat[kCoins] >= t[kCoins1];
        case 14: return p.stat[kCoins] >= t[kCoins2];
        case 15: return p.stat[kChips] >= t[kChips1];
        case 16: return p.stat[kChips] >= t[kChips2];
        case 17: return SaturatingAdd(f.levelNoZeus, p.stat[kNoZeusRun]) >= t[kNoZeus1];
        case 18: return SaturatingAdd(f.levelNoZeus, p.stat[kNoZeusRun]) >= t[kNoZeus2];
        case 19: return f.cityMen >= t[kMen1];
        case 20: return f.cityMen >= t[kMen2];
        case 21: return f.cityMen >= t[kMen3];
        case 22: return All(p.is_map_build, true);
        case 23: return p.stat[kZeusHelp] >= t[kZeusUsed];
        case 24:
            for (int k = 0; k < kTrophyCount; ++k)
                if (k != kAllTrophies && !p.is_trophy[k]) return false;
            return true;
        case 25: return p.stat[kBuildRun] >= t[kBuilt];
        case 26: return p.gold >= t[kGold];
        default: return false;
    }
}

// Reads live globals at call time; a Facts taken before a level ends will not see that level's
// record.
Facts CurrentFacts() {
    Facts f;
    f.profile = &Profile();
    f.maxUpgrades = GameConfig().max_upgrades;
    f.cityMen = _M_MAP::menTotal;
    f.levelLongestChain = _G_LEVEL_STAT::maxChain;
    f.levelBombs = _G_LEVEL_STAT::maxBombs;
    f.levelPuzzles = _G_LEVEL_STAT::puzzlesCompleted;
    f.levelBonusChests = _G_LEVEL_STAT::bonusChestsOpened;
    f.levelRankHero = _G_LEVEL_STAT::rankHero;
    f.levelNoZeus = _G_LEVEL_STAT::noZeus;
    return f;
}

void Manager::Clear() {
    count_ = 0;
    current = -1;
    timer_ = _COUNTDOWN_TIMER();
}

// Each threshold is reset to 0 first, so a missing table or key leaves 0 rather than an older
// value.
void Manager::LoadThresholds(p_engine::Lua::State& config) {
    Clear();
    p_engine::Lua::StackValue table = config.GetGlobal("a25_treasures");
    std::string damaged;
    for (int i = 0; i < kThresholdCount; ++i) {
        threshold_[i] = 0;
        if (!table.IsTable()) continue;
        const p_engine::Lua::StackValue v = table.GetField(kThresholdKeys[i]);
        if (v.IsNil()) continue;
        threshold_[i] = LuaToInt(v);
        // A bar below 0 or not a number would hand the trophy out at once.
        if (v.Type() != 3 || !(v.ToNumber() >= 0)) {
            // Builds a comma-separated list of failing keys, logged once after the loop.
            damaged += (damaged.empty() ? "" : ", ") + std::string(kThresholdKeys[i]);
            threshold_[i] = std::numeric_limits<int>::max();
        }
    }
    if (!damaged.empty())
        P_LOG(p_engine::LOG_ERROR, "a25_trophies",
              boost::format("a25_treasures: %1% not a number 0 or more; those trophies cannot be won") % damaged);
}

// Does nothing for an owned trophy, one already queued, or a full queue of 10. The timer starts
// only when a notice goes into an empty queue; later notices wait for PopHead.
void Manager::Check(int trophy, int screen, const Facts& facts) {
    // The range first: the owned flags have 27 places.
    if (!InRange(trophy) || !facts.profile || facts.profile->is_trophy[trophy]) return;
    if (IsQueued(trophy) || count_ >= kQueueSize) return;
    if (!Holds(trophy, facts, threshold_)) return;
    queue_[count_] = {trophy, DelayOf(trophy), screen};
    if (++count_ == 1) timer_.Start(queue_[0].delay);
}

// Shifts the remaining notices up one place to keep their order, then restarts the timer with the
// new head's own delay.
void Manager::PopHead() {
    for (int i = 1; i < count_; ++i) queue_[i - 1] = queue_[i];
    --count_;
    if (count_ > 0) timer_.Start(queue_[0].delay);
}

bool Manager::IsQueued(int trophy) const {
    for (int i = 0; i < count_; ++i)
        if (queue_[i].trophy == trophy) return true;
    return false;
}

bool Manager::IsPendingForScreen(int screen) const {
    for (int i = 0; i < count_; ++i)
        if (queue_[i].screen == screen) return true;
    return false;
}

// A function-local static: the same manager is used by every caller.
Manager& Trophies() {
    static Manager manager;
    return manager;
}

void LoadThresholds() { Trophies().LoadThresholds(GameConfigState()); }
void Check(int trophy, int screen) { Trophies().Check(trophy, screen, CurrentFacts()); }
// Uses the engine's frame delta and ShowHead, so the head's delay counts only frames in which its
// screen calls Tick.
void Tick(int screen) { Trophies().Tick(screen, p_engine::GetFrameDeltaMs(), ShowHead); }
bool IsQueued(int trophy) { return Trophies().IsQueued(trophy); }
bool IsPendingForScreen(int screen) { return Trophies().IsPendingForScreen(screen); }
void Clear() { Trophies().Clear(); }

int ShowTransition(int trophy) {
    if (!InRange(trophy)) return -1;
    switch (kRows[trophy].show) {
        // The wall case picks one of two transitions depending on whether the wall was entered
        // from the treasures hall.
        case Show::kWall: return _W_WALL::entryMode == _W_WALL::kFromTreasures ? 44 : 43;
        case Show::kCastle: return 49;
        case Show::kBoardIdle:
        case Show::kLevelEnd: return 52;
        case Show::kCity: return 16;
        case Show::kInHall: return -1;
    }
    return -1;
}

// current is set before the board-idle check, so a refused board notice still changes it. A board
// trophy cancels the field's selection only once the level is idle.
bool ShowHead(int trophy) {
    if (_A8_TIPS::IsOpen() || _A8_TIPS::HasQueued()) return false;
    if (!InRange(trophy)) return false;
    Trophies().current = trophy;
    const Show show = kRows[trophy].show;
    if (show == Show::kInHall) {
        _A25_TREASURES::AnnounceTrophy();
        return true;
    }
    if (show == Show::kBoardIdle) {
        if (!_G_LEVEL::IsIdle()) return false;
        _G_GAMEFIELD::CancelSelection();
    }
    _TRANSITION::Start(ShowTransition(trophy));
    return true;
}

void CheckLevelEnd(bool bonusLevel) {
    // Every level checks the puzzle, rank-hero and no-Zeus pairs. Bonus chests are checked from
    // the lowest up: a higher one is tried only while the lower ones are not queued. So trophy 9
    // is reached once 8 is owned, not while 8 waits.
    for (int t : {6, 7, 11, 12, 17, 18}) Check(t, kLevelEnded);
    if (!bonusLevel) return;
    Check(8, kLevelEnded);
    if (!IsQueued(8)) Check(9, kLevelEnded);
    if (!IsQueued(8) && !IsQueued(9)) Check(10, kLevelEnded);
}

void CheckCityFrame() {
    // While any city-map notice waits, no new city trophies are queued; they are checked again on
    // a later frame once it has been shown.
    if (IsPendingForScreen(kCityMap)) return;
    for (int t : {19, 20, 21, 22, 26}) Check(t, kCityMap);
}

void CheckBuildingBought() { Check(25, kCityMap); }
void CheckCastleUpgrade() { Check(2, kCastle); }

}  // namespace _A25_TROPHIES
}  // namespace game
