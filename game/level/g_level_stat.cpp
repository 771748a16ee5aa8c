/*
 * Keeps the running level's statistics in globals and writes most counts into the active profile's
 * stat list as soon as they arrive, so profile totals grow during play rather than at the end.
 * Init clears the level's counts at each level start, but it seeds maxChain and maxCombo from the
 * profile's records, so the Set functions write only when a profile record is beaten. Several
 * adders run board trophy checks right after counting. Bonus levels skip some of those checks, and
 * bonus levels that collapse their chains keep no chain records. CommitLevelEnd adds the puzzle
 * count and, on timed levels only, extends or breaks two streak counters.
 */
#include "game/level/g_level_stat.h"

#include "game/level/g_int_timer.h"
#include "game/shell/game_config.h"
#include "game/shell/level_session.h"
#include "game/shell/profile.h"
#include "game/windows/front/a25_trophies.h"

namespace game {
namespace _G_LEVEL_STAT {

int bonusChestsOpened = 0;
bool clockStarted = false;
int puzzleTurns = 0;
int turns = 0;
int chips = 0;
int maxChain = 0;
int maxCombo = 0;
int gold = 0;
int monoliths = 0;
int heroPowers = 0;
int coins = 0;
int chests = 0;
int puzzlesCompleted = 0;
int rankHero = 0;
int zeusHelp = 0;
int noZeus = 0;
int maxBombs = 0;
bool fieldIdle = false;

namespace {
// Profile statistics by their place in the profile's list.
enum Stat {
    kChains = 0,
    kChips = 1,
    kMaxChain = 2,
    kMaxCombo = 3,
    kGold = 4,
    kMonoliths = 6,
    kHeroes = 8,
    kCoins = 9,
    kChests = 10,
    kBonusChests = 11,
    kPuzzleCompleted = 12,
    kRankHeroContract = 13,
    kZeusHelp = 14,
    kNoZeusContract = 15,
};

// Returns a reference into the profile's stat array, so ++ and += on the result write straight
// into the profile.
int& Stat(Stat s) { return Profile().stat[s]; }

bool Bonus() { return _LEVEL_SESSION::levelMode == "bonus"; }
// Bonus levels that collapse their chains keep no chain records.
bool Collapsing() { return Bonus() && GameConfig().is_bonus_level_collapse; }
bool Timed() { return _LEVEL_SESSION::levelMode == "normal" || _LEVEL_SESSION::levelMode == "med"; }
}  // namespace

void Init() {
    clockStarted = false;
    puzzleTurns = 0;
    fieldIdle = false;
    turns = chips = 0;
    // These are seeded from the profile records, not zeroed: against a record of 9, a chain of 7
    // leaves SetMaxChain with nothing to write.
    maxChain = Stat(kMaxChain);
    maxCombo = Stat(kMaxCombo);
    gold = monoliths = heroPowers = coins = chests = bonusChestsOpened = 0;
    puzzlesCompleted = rankHero = zeusHelp = noZeus = maxBombs = 0;
}

void Update() { fieldIdle = false; }

void SetFieldIdle() { fieldIdle = true; }

void AddTurn() {
    if (!Collapsing()) {
        ++turns;
        ++Stat(kChains);
    }
    // Init clears clockStarted, so the level clock starts once per level, at its first completed
    // chain, in every mode.
    if (!clockStarted) {
        _G_INT_TIMER::StartClock();
        clockStarted = true;
    }
    // In puzzle mode a chain also counts as a puzzle turn, even on a collapsing bonus level where
    // it is kept out of the chain counts.
    if (_LEVEL_SESSION::modeIndex == _LEVEL_SESSION::kModeIndexPuzzle) {
        ++puzzleTurns;
        _G_INT_TIMER::PuzzleTurn();
    }
}

void SetMaxChain(int length) {
    if (Collapsing()) return;
    if (length > maxChain) {
        maxChain = length;
        Stat(kMaxChain) = length;
    }
    // The trophy check runs on every report, including a chain shorter than the record.
    _A25_TROPHIES::Check(3, _A25_TROPHIES::kBoard);
}

void SetMaxCombo(int n) {
    // Unlike the chain and bomb reports, this one has no collapsing-bonus guard.
    if (n > maxCombo) {
        maxCombo = n;
        Stat(kMaxCombo) = n;
    }
}

void SetMaxBombs(int n) {
    if (Collapsing()) return;
    // maxBombs is kept for the level only and has no profile stat.
    if (n > maxBombs) maxBombs = n;
    _A25_TROPHIES::Check(4, _A25_TROPHIES::kBoard);
    _A25_TROPHIES::Check(5, _A25_TROPHIES::kBoard);
}

void AddChips(int n) {
    chips += n;
    Stat(kChips) += n;
    // Bonus levels raise the count; their trophies wait for the next other level.
    if (Bonus()) return;
    _A25_TROPHIES::Check(15, _A25_TROPHIES::kBoard);
    _A25_TROPHIES::Check(16, _A25_TROPHIES::kBoard);
}

void AddGold(int n) {
    gold += n;
    Stat(kGold) += n;
}

void AddMonoliths(int n) {
    monoliths += n;
    Stat(kMonoliths) += n;
}

void AddHeroPower() {
    ++heroPowers;
    ++Stat(kHeroes);
}

void AddZeusHelp() {
    ++zeusHelp;
    ++Stat(kZeusHelp);
    _A25_TROPHIES::Check(23, _A25_TROPHIES::kBoard);
}

void AddCoins(int n) {
    coins += n;
    Stat(kCoins) += n;
    if (Bonus()) return;
    _A25_TROPHIES::Check(13, _A25_TROPHIES::kBoard);
    _A25_TROPHIES::Check(14, _A25_TROPHIES::kBoard);
}

void AddChests(int n) {
    chests += n;
    Stat(kChests) += n;
    // Chests opened on a bonus level are counted twice: in the general chest totals and in the
    // bonus-chest totals.
    if (Bonus()) {
        bonusChestsOpened += n;
        Stat(kBonusChests) += n;
    }
}

void AddPuzzleCompleted() { ++puzzlesCompleted; }
void AddRankHero() { ++rankHero; }
void AddNoZeus() { ++noZeus; }

void CommitLevelEnd() {
    Stat(kPuzzleCompleted) += puzzlesCompleted;
    if (!Timed()) return;
    // These are streaks. A timed level with at least one rank-hero fact adds 1 to the count, and
    // one without resets it, so a count of 3 becomes 4 or 0. Levels that are not timed leave both
    // streaks as they are.
    Stat(kRankHeroContract) = rankHero > 0 ? Stat(kRankHeroContract) + 1 : 0;
    Stat(kNoZeusContract) = noZeus > 0 ? Stat(kNoZeusContract) + 1 : 0;
}

}  // namespace _G_LEVEL_STAT
}  // namespace game
