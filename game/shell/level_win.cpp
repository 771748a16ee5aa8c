/*
 * Books a won level into the active profile. CountLevelWin reads the configuration rules and
 * copies the session's values into a WonLevel. AdvanceAfterWin then adds the level's men, marks a
 * medal part, and either ends the chapter or moves the level counters on. The results are copied
 * back into _LEVEL_SESSION. Next comes the city power count around the map result, and
 * AddWinToCity adds the men and their demand to the city. Last, the level statistics are
 * committed, both player files are saved and the win is logged. AdvanceAfterWin and AddWinToCity
 * touch only their arguments, which is why the session is synced between them.
 */
#include "game/shell/level_win.h"

#include <algorithm>
#include <boost/format.hpp>
#include <cmath>

#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "game/city/m_build.h"
#include "game/city/m_map.h"
#include "game/level/g_int_timer.h"
#include "game/level/g_level_stat.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/level_session.h"
#include "game/shell/lua_text.h"
#include "game/shell/player_list.h"
#include "game/windows/city/a33_mapresult.h"

namespace game {

using p_engine::Lua::StackValue;

namespace {

constexpr const char* kSource = "level_win";

// A medal entry counts as done only at value 2. A medPart count of zero or less makes the loop run
// no times, so the chapter counts as finished at once.
bool AllMedalsDone(const _PROFILE& p, int medParts) {
    // The profile keeps five medal entries, whatever the configuration says.
    const int n = std::min(medParts, kMedalParts);
    for (int i = 0; i < n; ++i)
        if (p.chapter_med[i] != 2) return false;
    return true;
}

// The finished chapter becomes the hero index, and the hero game is flagged only while that hero's
// state is still 0. Every level counter and medal entry is then reset for the new chapter. Past
// the last chapter, the chapter stays at kChapterCount - 1 and the game-ending flag is set
// instead.
void EndChapter(_PROFILE& p, WonLevel& level) {
    const int c = p.chapter;
    level.heroIndex = c;
    if (p.heroinfo_state[c] == 0) level.heroGameDue = true;
    p.chapter = c + 1;
    p.max_level = p.level_type = p.level_common = 0;
    p.level_basic = p.level_reserve = p.level_extra = 0;
    std::fill(std::begin(p.chapter_med), std::end(p.chapter_med), 0);
    if (p.chapter >= kChapterCount) {
        p.chapter = kChapterCount - 1;
        p.is_game_ending = true;
    }
}

// level_common and max_level advance on every win, medal levels included. level_type then walks 0
// to 1 to 2 as each count reaches the chapter record's number. For example, with basic_levels 3
// the third basic win sets level_type to 1 and both the basic and reserve counts to 0.
void NextLevel(_PROFILE& p, const WonLevel& level, const _CHAPTER_CONFIG& record) {
    ++p.level_common;
    if (p.level_common > p.max_level) p.max_level = p.level_common;
    // A medal level is played between the others and moves none of them.
    if (level.levelMode == "med") return;
    switch (p.level_type) {
        case 0:
            if (++p.level_basic >= record.basic_levels) {
                p.level_basic = 0;
                p.level_reserve = 0;
                p.level_type = 1;
            }
            break;
        case 1:
            if (++p.level_reserve >= record.reserve_levels) {
                p.level_reserve = 0;
                p.level_extra = 0;
                p.level_type = 2;
            }
            break;
        case 2:
            // Extra levels go on until the chapter's medal levels are done.
            ++p.level_extra;
            break;
        default:
            break;
    }
}

// Values below 10 get a leading zero: 7 gives "07", while 42 stays "42".
std::string TwoDigits(int n) { return (boost::format(n < 10 ? "0%1%" : "%1%") % n).str(); }

const char* RankName(int rank) {
    switch (rank) {
        case 0:
            return "hero";
        case 1:
            return "expert";
        case 2:
            return "master";
        default:
            // Any rank outside 0 to 2 logs as an empty name.
            return "";
    }
}

// Men without work: the city's base workers and those of every built and
// working building, at most the men there are.
int FreeMen(const _PROFILE& p) {
    int working = _M_MAP::baseWorkers;
    // A second level's total holds its first level, which no longer stands.
    for (int slot = 0; slot < kBuildSlots; ++slot) {
        const _M_BUILD& b = BuildSlot(slot);
        if (b.built && b.work) working += b.GetTotalWorkers();
    }
    // Working men are capped at p.men, so the result never goes negative when the workers
    // outnumber the men.
    return p.men - std::min(working, p.men);
}

// The level's own men and gold are the profile's values minus the level-start snapshot's. Normal
// and medal levels log time and rank, bonus levels log chests, and puzzles log turns left. Any
// other mode logs nothing, not even the common line.
void LogWin(const std::string& levelId, const std::string& mode, const _PROFILE& p, const _PROFILE& start) {
    namespace T = _G_INT_TIMER;
    const int levelMen = p.men - start.men;
    const int levelGold = p.gold - start.gold;
    if (mode == "normal" || mode == "med") {
        GameLog((boost::format("========== LEVEL - %1% WIN, mode: %2%. TIME = %3%(%4%) remain=%5%(%6%)(prize=%7%). "
                               "RANK = %8%(prize=%9%) ==========") %
                 levelId % mode % T::timeUsedMs % MinSecText(T::timeUsedMs) % T::timeRemainingMs %
                 MinSecText(T::timeRemainingMs) % T::timePrize % RankName(T::rank) % T::rankPrize)
                    .str());
        GameLog((boost::format("level man = %1%, level gold = %2% (gold=%3%,score=%4%,rank=%5%,time=%6%)") % levelMen %
                 levelGold % T::goldPart % T::scorePart % T::rankPrize % T::timePrize)
                    .str());
    } else if (mode == "bonus") {
        GameLog((boost::format("========== LEVEL - %1% WIN, mode: %2%. CHESTS = %3% ==========") % levelId % mode %
                 _G_LEVEL_STAT::bonusChestsOpened)
                    .str());
        GameLog((boost::format("level man = %1%, level gold = %2% (gold=%3%,score=%4%,chest=%5%)") % levelMen %
                 levelGold % T::goldPart % T::scorePart % T::chestPart)
                    .str());
    } else if (mode == "puzzle") {
        GameLog((boost::format("========== LEVEL - %1% WIN, mode: %2%. TURNS REMAIN = %3%(%4%) ==========") % levelId %
                 mode % T::puzzleTurnsLeft % T::levelTurns)
                    .str());
        GameLog((boost::format("level man = %1%, level gold = %2%") % levelMen % levelGold).str());
    } else {
        return;
    }
    // The second value, in parentheses, is the number of men without work.
    GameLog((boost::format("common man = %1%(%2%), common gold = %3%, common score = %4%") % p.men % FreeMen(p) %
             p.gold % p.score)
                .str());
}

}  // namespace

void AdvanceAfterWin(_PROFILE& p, WonLevel& level, const LevelWinRules& rules) {
    if (p.chapter < 0 || p.chapter >= kChapterCount) {
        // For example, a chapter of -3 is held at 0, and one past the end is held at kChapterCount
        // - 1.
        const int held = std::clamp(p.chapter, 0, kChapterCount - 1);
        P_LOG(p_engine::LOG_ERROR, kSource,
              boost::format("profile chapter %1% is outside 0 to %2%; %3% used") % p.chapter % (kChapterCount - 1) %
                  held);
        p.chapter = held;
    }
    // The hero fields are cleared first, so a win that ends no chapter leaves no hero flag carried
    // in by the caller.
    level.heroGameDue = false;
    level.heroIndex = 0;

    const bool med = level.levelMode == "med";
    // level_type is read here before NextLevel moves it, so only wins on basic levels (type 0) and
    // medal levels add the configured men.
    if (p.level_type == 0 || med) level.menWon = SaturatingAdd(level.menWon, rules.levelMen);

    if (med) {
        // Only the first medal entry at 1 becomes 2. If no entry is at 1, the win marks nothing.
        int* due = std::find(std::begin(p.chapter_med), std::end(p.chapter_med), 1);
        if (due != std::end(p.chapter_med)) *due = 2;
    }

    // The check runs after the mark above, so the win that completes the last medal part ends the
    // chapter instead of moving the level counters.
    if (AllMedalsDone(p, rules.chapter.med_parts))
        EndChapter(p, level);
    else
        NextLevel(p, level, rules.chapter);
}

// Each demand rises by its factor times the men won, as rounded by DemandIncrease. The hero state
// is written only when a game is due and the index fits the hero table.
void AddWinToCity(_PROFILE& p, const WonLevel& level, const LevelWinRules& rules) {
    p.men = SaturatingAdd(p.men, level.menWon);
    p.food_dec = SaturatingAdd(p.food_dec, DemandIncrease(rules.foodDecK, level.menWon));
    p.defence_dec = SaturatingAdd(p.defence_dec, DemandIncrease(rules.defenceDecK, level.menWon));
    p.culture_dec = SaturatingAdd(p.culture_dec, DemandIncrease(rules.cultureDecK, level.menWon));
    if (level.heroGameDue && level.heroIndex >= 0 && level.heroIndex < kHeroCount)
        p.heroinfo_state[level.heroIndex] = rules.heroMinigames[level.heroIndex];
}

int DemandIncrease(double factor, int menWon) {
    // From here on, any nonzero men count adds at least 1. For example, factor 0.3 with 5 men
    // gives 1.5, which truncates to 1 with a fraction of 0.5, so the result is 2. Factor 0.1 with
    // 3 men gives 0.3, which is raised to 1. A negative product such as -1.5 also ends at 1.
    if (menWon == 0) return 0;
    // Held to the counters' bound: a converted double past the int range is undefined.
    const double x = std::clamp(factor * menWon, -double(kCounterMax), double(kCounterMax));
    if (std::isnan(x)) return 1;
    const double whole = std::trunc(x);
    int increase = static_cast<int>(whole) + (x - whole >= 0.5 ? 1 : 0);
    return std::max(increase, 1);
}

// Integer division drops the partial second: 59999 ms gives 59.
int WholeSeconds(int ms) { return ms / 1000; }

// For example, 125000 ms gives 125 s, shown as "02:05". 6000 s shows as "100:00", since minutes
// keep all their digits.
std::string MinSecText(int ms) {
    const int s = WholeSeconds(ms);
    return TwoDigits(s / 60) + ":" + TwoDigits(s % 60);
}

// Each table is read only when it is a table. A missing one leaves that part at its default: no
// men, zero factors, closed heroes. A Lua error partway through keeps what was already read and is
// logged.
LevelWinRules ReadLevelWinRules(const std::string& levelId, int chapter) {
    LevelWinRules rules;
    rules.chapter = GameConfig().Chapter(chapter);
    p_engine::Lua::State& config = GameConfigState();
    try {
        StackValue men = config.GetGlobal("levels_man");
        if (men.IsTable()) {
            StackValue row = men.GetField(levelId);
            // levelMenListed is true only when the level's row exists, which lets the caller warn
            // about a level that gives no men.
            rules.levelMenListed = !row.IsNil();
            rules.levelMen = LuaToInt(row);
        }
        StackValue common = config.GetGlobal("m_common");
        if (common.IsTable()) {
            rules.foodDecK = common.GetField("res_food_dec_k").ToNumber();
            rules.defenceDecK = common.GetField("res_defence_dec_k").ToNumber();
            rules.cultureDecK = common.GetField("res_culture_dec_k").ToNumber();
        }
        StackValue wall = config.GetGlobal("a21_wall");
        if (wall.IsTable()) {
            StackValue games = wall.GetField("heroes_minigames");
            if (games.IsTable())
                for (int h = 0; h < kHeroCount; ++h) {
                    // A kind that names no game (the configuration's read
                    // says so) leaves the hero closed, not in a state no
                    // wall game answers.
                    const int kind = LuaToInt(games.GetIndex(h + 1));
                    rules.heroMinigames[h] = kind == kHeroJigsaw || kind == kHeroHiddenObject ? kind : 0;
                }
        }
    } catch (const p_engine::Lua::Error& e) {
        P_LOG(p_engine::LOG_ERROR, kSource, boost::format("level win rules not read: %1%") % e.what());
    }
    return rules;
}

void CountLevelWin() {
    namespace S = _LEVEL_SESSION;
    _PROFILE& p = Profile();
    // Clearing this marks the level-start counters as no longer held for a restart or abort to
    // restore.
    S::snapshotHeld = false;

    const LevelWinRules rules = ReadLevelWinRules(S::levelId, p.chapter);
    // This is the same condition AdvanceAfterWin uses to grant men, tested with level_type before
    // the advance moves it.
    if ((p.level_type == 0 || S::levelMode == "med") && !rules.levelMenListed)
        P_LOG(p_engine::LOG_ERROR, kSource,
              boost::format("level [%1%] has no row in [levels_man]; it gives no men") % S::levelId);

    WonLevel level;
    level.levelMode = S::levelMode;
    level.menWon = S::menWon;
    AdvanceAfterWin(p, level, rules);
    S::menWon = level.menWon;
    S::heroGameDue = level.heroGameDue;
    S::heroIndex = level.heroIndex;

    // The map result is computed between two power counts. It is skipped when the win leaves the
    // first chapter at level_common 1, that is, its first won level.
    _M_MAP::CountPower();
    if (!(p.chapter == 0 && p.level_common == 1)) _A33_MAPRESULT::ComputeResult();
    _M_MAP::CountPower();

    AddWinToCity(p, level, rules);
    _G_LEVEL_STAT::CommitLevelEnd();

    // Both files are saved after the statistics commit, so the saved profile holds the whole
    // booking.
    ProfileList().Save();
    p.Save();

    // LogWin takes the level's men and gold as the difference between the booked profile and the
    // level-start snapshot.
    LogWin(S::levelId, S::levelMode, p, LevelStartSnapshot());
}

}  // namespace game
