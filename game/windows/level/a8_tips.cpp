/*
 * Decides which tutorial tips may be shown, queues them, and shows one at a time in a tip window
 * with optional pointing arrows. A request first passes cheap checks against the profile and the
 * queue. Judge then finds the tip's row in the board table (tips on the level field) or the map
 * table (city map and hero wall) and weighs it against a TipWorld snapshot. Accepted tips join a
 * fixed-size queue with the pause read by LoadConfig, which must run first. Each screen calls Tick
 * with its context; Tick counts down the pause of that context's first entry and hands it to
 * ShowEntry and Open. Close only starts the closing effects, and Update finishes the close in
 * OnClosed, which marks the tip as seen; the queue m and the window wnd are file-wide state shared
 * by all of these.
 */
#include "game/windows/level/a8_tips.h"

#include <boost/format.hpp>
#include <optional>

#include "engine/p_core.h"
#include "engine/p_cursor.h"
#include "engine/p_input.h"
#include "engine/p_log.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "engine/p_texture.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_int_hero.h"
#include "game/level/g_int_timer.h"
#include "game/level/g_level.h"
#include "game/level/g_level_stat.h"
#include "game/shell/game_config.h"
#include "game/shell/game_time.h"
#include "game/shell/key_bindings.h"
#include "game/shell/level_session.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/front/a25_trophies.h"
#include "game/windows/level/flow_config.h"
#include "game/windows/level/level_facts.h"

namespace game {
namespace _A8_TIPS {
namespace {
constexpr const char* kSource = "a8_tips.cpp";
// IsOpen reads this id, so Tick takes nothing out of the queue while the tip window is up.
constexpr int kWindowId = window_id::kTips;
// Freed in OnClosed once the closing effect has played.
constexpr int kTextureGroup = 8;
// Read on the hero wall when it opens for the first time: its closing wins a trophy.
constexpr int kTipWPlayer = 100;

using p_engine::NodePtr;
using p_engine::Lua::StackValue;

// Indexed by tip number, so entries must not be reordered. Every number in the rule tables, in
// kTaskTypes and in ShowEntry is a position in this list, and each name is also the tip's key in
// the a8_tips Lua table. Numbers 65 and up are the TIP_M_ and TIP_W_ names, which ShowEntry places
// by their table entry rather than by a point.
constexpr const char* kTipIds[kTipCount] = {
    "TIP_G_CHAIN", "TIP_G_GOLD_TILES", "TIP_G_ZEUS_INFO", "TIP_G_ZEUS_RANK_1", "TIP_G_TILES_LITTLE1",
    "TIP_G_TILES_LITTLE2", "TIP_G_COIN", "TIP_G_TIMER", "TIP_G_MED_1", "TIP_G_GEM_1", "TIP_G_LIGHTNING",
    "TIP_G_RANK", "TIP_G_MONOLITH", "TIP_G_BONUSLEVEL", "TIP_G_BONUSLEVEL_MECH", "TIP_G_BONUSLEVEL_CHEST",
    "TIP_G_2TASK", "TIP_G_LOCK", "TIP_G_TRIGGER_COMMON_2", "TIP_G_TRIGGER_APP_ACTION", "TIP_G_PUZZLE_INFO",
    "TIP_G_PUZZLE_TURNS", "TIP_G_TASKS_REMINDER", "TIP_G_MONOLITH_GEM", "TIP_G_VIEW", "TIP_G_STONE",
    "TIP_G_STONE_DOWN", "TIP_G_BONUS_TIME", "TIP_G_BONUS_BUNCH", "TIP_G_BONUS_BOMB", "TIP_G_BONUS_COMBO",
    "TIP_G_MEGAMONOLITH", "TIP_G_BLACKCHIP", "TIP_G_DOOR", "TIP_G_KEY", "TIP_G_TRIGGER_REMINDER",
    "TIP_G_TRIGGER_DESTROY_ACTION", "TIP_G_TRIGGER_ADD_ACTION", "TIP_G_PHOENIX", "TIP_G_TASK_PHOENIX",
    "TIP_G_TASK_MONOLITH", "TIP_G_TASK_CHEST", "TIP_G_TASK_COIN", "TIP_G_TASK_CHIP", "TIP_G_TASK_STONE",
    "TIP_G_TASK_HERO", "TIP_G_TASK_BOMB", "TIP_G_TASK_COMBO", "TIP_G_TASK_SCORE", "TIP_G_TASK_GOLD",
    "TIP_G_PROMETHEUS_INFO", "TIP_G_PROMETHEUS_RANK1", "TIP_G_ATHENA_INFO", "TIP_G_ATHENA_RANK1",
    "TIP_G_POSEIDON_INFO", "TIP_G_POSEIDON_RANK1", "TIP_G_CYCLOP_INFO", "TIP_G_CYCLOP_RANK1", "TIP_G_CYCLOP_LOCK",
    "TIP_G_HERACLES_INFO", "TIP_G_HERACLES_RANK1", "TIP_G_ODYSSEUS_INFO", "TIP_G_ODYSSEUS_RANK1",
    "TIP_G_APHRODITE_INFO", "TIP_G_APHRODITE_RANK1", "TIP_M_INTRO", "TIP_M_MAN_INFO", "TIP_M_RES_INFO_1",
    "TIP_M_RES_INFO_2", "TIP_M_FOOD_LITTLE", "TIP_M_GO_BUILD_1", "TIP_M_BUILDS_INFO", "TIP_M_BUILD_MILL",
    "TIP_M_MILL_COMPLETE", "TIP_M_MILL_MSG", "TIP_M_MED_PART", "TIP_M_CUSTOM_MSG", "TIP_M_CONTINUE",
    "TIP_M_DEFENCE_LITTLE", "TIP_M_GO_BUILD_2", "TIP_M_BUILD_ACADEMY", "TIP_M_ACADEMY_COMPLETE",
    "TIP_M_ACADEMY_MSG", "TIP_M_MED_COMPLETE", "TIP_M_UP_INFO", "TIP_M_COVER_INFO", "TIP_M_CLICK_MAN",
    "TIP_M_CLICK_MUSEUM", "TIP_M_UP_VIEW", "TIP_M_UP_FINAL", "TIP_M_BUILD_REMINDER", "TIP_M_STATUS",
    "TIP_W_PROMETHEUS_1", "TIP_W_PROMETHEUS_2", "TIP_W_ATHENA", "TIP_W_POSEIDON", "TIP_W_CYCLOP",
    "TIP_W_HERACLES", "TIP_W_ODYSSEUS", "TIP_W_APHRODITE", "TIP_W_PLAYER", "TIP_W_PUZZLE_1", "TIP_W_PUZZLE_2",
    "TIP_W_ISPY_START", "TIP_W_WALLPAPER_OPEN", "TIP_W_ISPY_COMMON", "TIP_W_ISPY_PART_1", "TIP_W_ISPY_PART_2",
    "TIP_W_ISPY_OBJECT", "TIP_W_ISPY_USE", "TIP_W_ISPY_NEWPART", "TIP_W_ISPY_GO", "TIP_W_ISPY_TIP",
};

// The board tips' rules. Each also needs its subject on the level
// (TipSubjectOnLevel). Tips 0 to 4 need nothing more; every other board tip
// also needs play started and no win or fail requested.
enum BoardKind {
    kLevelIs,         // the subject alone
    kLevelShown,      // and tip `arg` already shown
    kLevelChains,     // and at least `arg` chains
    kLevelElement,    // and an element of kind `arg` on the field
    kLevelOneElement, // and exactly one element of kind `arg`
    kLevelNoElement,  // and no element of kind `arg`
    kLevelTimeUsed,   // and more than `arg` ms played
    kHeroSlot,        // hero slot `arg` holds `hero` at rank 1 or more
    kElementHere,     // an element of the tip's kinds (kPointedKinds); the tip points at it
    kTimerLow,        // a later level, neither "bonus" nor "puzzle", time below `arg` %
    kTasksLow,        // chapter 1 on or level 2 on, "normal" or "med", time below `arg` %
    kZeusRank,        // the first hero slot charged
    kTilesLittle,     // the first task needs 1 to 5 more, time below 60 %
    kNever,           // a tip no level calls for yet
};
// One row per board tip; Judge uses the first row whose tip matches. `arg` is read per kind as
// listed above, and `hero` is read only by kHeroSlot rows.
struct BoardRule {
    int tip;
    BoardKind kind;
    int arg;
    const char* hero;
};
// The board tips that point at an element of the field: the kinds they
// look for, `first` to `last`; the first one found on the field wins.
struct PointedKinds {
    // `first` to `last` are inclusive and are tried in increasing order.
    int tip;
    int first, last;
};
// Used twice: by JudgeBoard for kElementHere rows when the tip is requested, and by ShowEntry
// again when it is shown, since the element may have moved or gone in between. Tip 19 is judged by
// its kLevelElement row but is still re-aimed through this table at show time.
constexpr PointedKinds kPointedKinds[] = {
    {6, 35, 35},   // a coin
    {10, 26, 30},  // a bonus pattern
    {19, 9, 9},    // the medallion a trigger brought
    {27, 15, 15},  // a time bonus
    {29, 31, 32},  // a bomb
};

// Tries each kind of the tip's row in turn and stops at the first one `find` reports. For tip 10
// that is kind 26, then 27, up to 30. A tip with no row, or a null `find`, gives false.
bool FindPointed(int tip, const std::function<bool(int, float*, float*)>& find, float* x, float* y) {
    if (!find) return false;
    for (const PointedKinds& p : kPointedKinds)
        if (p.tip == tip)
            for (int kind = p.first; kind <= p.last; ++kind)
                if (find(kind, x, y)) return true;
    return false;
}

// Tips 5, 11, 15, 26, 30 and 47 have no row here and none in kMapRules, so Judge refuses them. Tip
// 5 is only reached when ShowEntry turns a queued tip 4 into it.
constexpr BoardRule kBoardRules[] = {
    {0, kLevelIs, 0, nullptr},
    {1, kLevelChains, 3, nullptr},
    {2, kLevelChains, 2, nullptr},
    {3, kZeusRank, 0, nullptr},
    {4, kTilesLittle, 0, nullptr},
    {6, kElementHere, 0, nullptr},
    {7, kTimerLow, 40, nullptr},
    {8, kLevelIs, 0, nullptr},
    {9, kLevelIs, 0, nullptr},
    {10, kElementHere, 0, nullptr},
    {12, kLevelIs, 0, nullptr},
    {13, kLevelIs, 0, nullptr},
    {14, kLevelShown, 13, nullptr},
    {16, kLevelIs, 0, nullptr},
    {17, kLevelIs, 0, nullptr},
    {18, kLevelIs, 0, nullptr},
    {19, kLevelElement, 9, nullptr},
    {20, kLevelIs, 0, nullptr},
    {21, kLevelShown, 20, nullptr},
    {22, kTasksLow, 30, nullptr},
    {23, kLevelIs, 0, nullptr},
    {24, kLevelTimeUsed, 25000, nullptr},
    {25, kLevelIs, 0, nullptr},
    {27, kElementHere, 0, nullptr},
    {28, kNever, 0, nullptr},
    {29, kElementHere, 0, nullptr},
    {31, kLevelIs, 0, nullptr},
    {32, kLevelIs, 0, nullptr},
    {33, kLevelIs, 0, nullptr},
    {34, kLevelShown, 33, nullptr},
    {35, kLevelIs, 0, nullptr},
    {36, kLevelOneElement, 46, nullptr},
    {37, kLevelNoElement, 46, nullptr},
    {38, kLevelIs, 0, nullptr},
    {39, kLevelIs, 0, nullptr},
    {40, kLevelIs, 0, nullptr},
    {41, kNever, 0, nullptr},
    {42, kLevelIs, 0, nullptr},
    {43, kLevelIs, 0, nullptr},
    {44, kLevelIs, 0, nullptr},
    {45, kLevelIs, 0, nullptr},
    {46, kNever, 0, nullptr},
    {48, kNever, 0, nullptr},
    {49, kNever, 0, nullptr},
    {50, kLevelIs, 0, nullptr},
    {51, kHeroSlot, 1, "prometheus"},
    {52, kLevelIs, 0, nullptr},
    {53, kHeroSlot, 2, "athena"},
    {54, kLevelIs, 0, nullptr},
    {55, kHeroSlot, 2, "poseidon"},
    {56, kLevelIs, 0, nullptr},
    {57, kHeroSlot, 2, "cyclop"},
    {58, kLevelIs, 0, nullptr},
    {59, kLevelIs, 0, nullptr},
    {60, kHeroSlot, 2, "heracles"},
    {61, kLevelIs, 0, nullptr},
    {62, kHeroSlot, 2, "odysseus"},
    {63, kLevelIs, 0, nullptr},
    {64, kHeroSlot, 2, "aphrodite"},
};

// The city-map and hero-wall tips' rules; `chapter` and `common` -1 match
// any value, and a tip whose row does not match is refused.
enum MapKind {
    kNow,               // queued at once
    kNowAfter,          // queued at once once tip `arg` was shown, else refused
    kNowInShop,         // queued at once while the shop panel is shown
    kWhenMessageAfter,  // accepted while a map message is active and tip `arg` was shown, out of the shop
    kWhenNoMessageWindowAfter,  // refused before tip `arg`; then accepted while window 40 is closed
    kWhenNoNewMan,      // accepted while window 39 is closed
    kNowUnlessNewMan,   // queued at once unless window 39 is open
    kWhenBuilt,         // accepted on a basic level when the chapter's open buildings stand
};
struct MapRule {
    int tip;
    MapKind kind;
    int chapter;
    int common;
    int arg;
};
constexpr MapRule kMapRules[] = {
    {67, kNow, 0, 1, 0},
    {69, kNowAfter, 0, 1, 67},
    {70, kNowAfter, 0, 1, 69},
    {72, kNowInShop, 0, 1, 0},
    {74, kWhenMessageAfter, 0, 1, 72},
    {75, kWhenNoMessageWindowAfter, 0, 1, 74},
    {78, kWhenNoNewMan, 0, 3, 0},
    {83, kNow, 0, -1, 0},
    {91, kWhenBuilt, -1, -1, 0},
    {86, kNowUnlessNewMan, 1, 2, 0},
    {87, kNowAfter, 1, 2, 86},
    {90, kNow, -1, -1, 0},
    {92, kNow, -1, -1, 0},
    {94, kNow, -1, -1, 0},
    {95, kNow, -1, -1, 0},
    {96, kNow, -1, -1, 0},
    {97, kNow, -1, -1, 0},
    {98, kNow, -1, -1, 0},
    {99, kNow, -1, -1, 0},
    {100, kNow, -1, -1, 0},
    {101, kNow, -1, -1, 0},
    {104, kNow, -1, -1, 0},
    {105, kNow, -1, -1, 0},
    {106, kNowAfter, -1, -1, 105},
    {107, kNow, -1, -1, 0},
    {108, kNow, -1, -1, 0},
    {109, kNow, -1, -1, 0},
    {110, kNow, -1, -1, 0},
    {111, kNow, -1, -1, 0},
    {112, kNowAfter, -1, -1, 111},
};

// The subject check is made first, but kHeroSlot, kElementHere, kTimerLow and kTasksLow do not use
// it. Only kElementHere sets *hasPos. kLevelElement writes the found point into x, y but leaves
// *hasPos false, so Request keeps the caller's point for tip 19.
Verdict JudgeBoard(const BoardRule& r, const TipWorld& w, bool* hasPos, float* x, float* y) {
    const bool level = TipSubjectOnLevel(r.tip, w.level);
    auto accept = [](bool ok) { return ok ? Verdict::kAccept : Verdict::kRefuse; };
    if (r.tip > 4 && (w.winOrFail || !w.playStarted)) return Verdict::kRefuse;
    switch (r.kind) {
        case kLevelIs: return accept(level);
        // w.shown(arg) is true once tip `arg` has been closed at least once and its is_tip flag
        // cleared.
        case kLevelShown: return accept(level && w.shown && w.shown(r.arg));
        case kLevelChains: return accept(level && w.chains >= r.arg);
        case kLevelElement: return accept(level && w.find && w.find(r.arg, x, y));
        case kLevelOneElement: return accept(level && w.count && w.count(r.arg) == 1);
        case kLevelNoElement: return accept(level && w.count && w.count(r.arg) == 0);
        // Example: a 30000 ms level with 4000 ms left has used 26000 ms, which is above tip 24's
        // 25000, so the tip is accepted.
        case kLevelTimeUsed: return accept(level && w.timeUsedMs > r.arg);
        // GatherWorld fills slots 0 to 2. The rows use slot 1 for Prometheus and slot 2 for the
        // other heroes.
        case kHeroSlot: return accept(w.heroName[r.arg] == r.hero && w.heroRank[r.arg] >= 1);
        case kElementHere:
            *hasPos = FindPointed(r.tip, w.find, x, y);
            return accept(*hasPos);
        case kTimerLow:
            // Example for tip 7 (arg 40): 30000 ms total with 11000 left gives timePercent 36.
            // That is accepted on a level whose levelCommon is above 0 and whose mode is neither
            // of the two named.
            return accept(w.levelCommon > 0 && w.level.mode != "bonus" && w.level.mode != "puzzle" &&
                          w.timePercent < r.arg);
        case kTasksLow:
            return accept((w.chapter > 0 || w.levelCommon > 1) && (w.level.mode == "normal" || w.level.mode == "med") &&
                          w.timePercent < r.arg);
        case kZeusRank:
            return accept(w.heroUsed[0] && level && w.heroRank[0] >= 1 && !w.winOrFail);
        case kTilesLittle:
            // Example: 3 items left with 45 % of the time left is accepted; 3 items left at 70 %
            // is refused, as is 0 or 6 items left.
            return accept(level && w.firstTaskRemaining >= 1 && w.firstTaskRemaining <= 5 && w.timePercent < 60);
        case kNever: return Verdict::kRefuse;
    }
    return Verdict::kRefuse;
}

// Rows with chapter or common set to -1 match any value; otherwise both must equal the profile's
// values. `after` is computed for every kind but read only by the *After kinds. Request treats
// kAccept and kQueueNow alike. Example: tip 70 on chapter 0, common 1, is queued once tip 69 was
// shown and refused before that; on common 2 the first test refuses it.
Verdict JudgeMap(const MapRule& r, const TipWorld& w) {
    if ((r.chapter >= 0 && w.chapter != r.chapter) || (r.common >= 0 && w.levelCommon != r.common))
        return Verdict::kRefuse;
    const bool after = w.shown && w.shown(r.arg);
    switch (r.kind) {
        case kNow: return Verdict::kQueueNow;
        case kNowAfter: return after ? Verdict::kQueueNow : Verdict::kRefuse;
        case kNowInShop: return w.shopPanel ? Verdict::kQueueNow : Verdict::kRefuse;
        case kWhenMessageAfter:
            // The shop's pop-ups cover the signs the tip points at.
            return w.mapMessageActive && after && !w.shopPanel ? Verdict::kAccept : Verdict::kRefuse;
        case kWhenNoMessageWindowAfter:
            return after && !w.mapMessageWindowOpen ? Verdict::kAccept : Verdict::kRefuse;
        case kWhenNoNewMan: return w.newManWindowOpen ? Verdict::kRefuse : Verdict::kAccept;
        case kNowUnlessNewMan: return w.newManWindowOpen ? Verdict::kRefuse : Verdict::kQueueNow;
        // ChapterBuildingsBuilt is true when the chapter lists nothing to build, so such chapters
        // need only levelType 0.
        case kWhenBuilt: return w.levelType == 0 && w.chapterBuildingsBuilt ? Verdict::kAccept : Verdict::kRefuse;
    }
    return Verdict::kRefuse;
}

// The tips manager: per-tip settings and the queue.
struct Settings {
    // Read from is_show_always; Open reads the same key again for the window itself.
    bool showAlways = false;
    // Lets Request queue the tip even when the player has switched tips off (is_show_tips false).
    bool notOff = false;
    // The wait before the tip appears. It is started on m.delay when the entry becomes the first
    // of its context and is counted down with frame milliseconds in Tick.
    int pause = 0;
};
struct Entry {
    int tip = 0;
    int delay = 0;
    // The screen context whose Tick shows this entry; entries of other contexts wait in place.
    int context = 0;
    // Both at kNoPosition means there is no point. ShowEntry may still find one itself; map and
    // hero-wall tips always use their table placement.
    int x = kNoPosition, y = kNoPosition;
};
struct Manager {
    Settings tip[kTipCount];
    Entry queue[kQueueSize];
    // queue[0..count) is kept in request order. count never exceeds kQueueSize because Request
    // drops requests when the queue is full.
    int count = 0;
    // The delay of the entry `timedTip` a screen is waiting for; -1: none.
    _COUNTDOWN_TIMER delay;
    // Tick restarts the countdown only when the head tip differs from timedTip. A tip that
    // ShowEntry refuses therefore keeps its spent delay and is tried again on the next frame.
    int timedTip = -1;
};
Manager m;

// The tip window.
struct Window {
    // Set by a left press only after close-by-click is armed. The release closes the window only
    // after such a press, so a press begun earlier does not close it.
    bool pressed = false;
    bool closeByClick = false;
    int tip = -1;
    // Non-zero means no OK button is made and Control ignores input, so only a call to Close ends
    // the window.
    int closeMode = 0;
    // appearing and disappearing are true while the window's open or close effect plays; Update
    // clears them.
    bool appearing = false;
    int arrowCount = 0;
    bool showAlways = false;
    bool disappearing = false;
    int closeByClickTime = 0;
    // 0: window at pos_win, no arrow; 1: one arrow at a target point; 2: a list of arrows from the
    // tip's table.
    int arrowMode = 0;
    // Milliseconds since Open, summed from frame deltas; Control compares it with
    // closeByClickTime.
    int shownMs = 0;
    // Set when add_node names an effect; Update then loops that effect on the holder.
    bool hasAddFx = false;
    std::string addFx;
    std::string tipId;
    // holder carries addedCopy, a duplicate of `added`. Update can then drop the copy and start
    // again from `added` each time the effect ends.
    NodePtr window, mentor, data, added, addedCopy, holder;
    NodePtr arrows[kMaxArrows];
    p_engine::Gui::ButtonPtr button;
};
// The single tip window, so at most one tip is on screen at a time.
Window wnd;

// Cells are stored column by column, 11 to a column: col 2, row 3 is cell 2 * 11 + 3 = 25. The
// loops walk row 0 across all 16 columns before row 1, and the first match in that order gives the
// point.
bool FindElement(int kind, float* x, float* y) {
    for (int row = 0; row < 11; ++row)
        for (int col = 0; col < 16; ++col) {
            const _G_GAMEFIELD::CellInfo c = _G_GAMEFIELD::GetCellInfo(col * 11 + row);
            if (c.exists && c.kind == kind) {
                *x = static_cast<float>(c.px);
                *y = static_cast<float>(c.py);
                return true;
            }
        }
    return false;
}

// Counts over all 16 * 11 = 176 cells in storage order, since only the total matters here.
int CountElements(int kind) {
    int n = 0;
    for (int i = 0; i < 16 * 11; ++i) {
        const _G_GAMEFIELD::CellInfo c = _G_GAMEFIELD::GetCellInfo(i);
        if (c.exists && c.kind == kind) ++n;
    }
    return n;
}

// Walks g_interface.chapter_<n>.build_open, a 1-based Lua list of building indices. Without a
// g_interface table the answer is false; a chapter without a build_open list has nothing to build
// and gives true. Any index outside 0 to kBuildingCount - 1, or any building not yet on the map,
// gives false. Example: build_open {2, 5} needs is_map_build[2] and is_map_build[5].
bool ChapterBuildingsBuilt(const _PROFILE& p) {
    StackValue inter = GameConfigState().GetGlobal("g_interface");
    if (!inter.IsTable()) return false;
    StackValue chapter = inter.GetField("chapter_" + std::to_string(p.chapter));
    StackValue open = chapter.IsTable() ? chapter.GetField("build_open") : chapter;
    if (!open.IsTable()) return true;  // nothing to build
    for (int i = 1; i <= open.Length(); ++i) {
        const int b = LuaToInt(open.GetIndex(i));
        if (b < 0 || b >= kBuildingCount || !p.is_map_build[b]) return false;
    }
    return true;
}

// Takes one snapshot of the profile, level screen, city map and window state for Judge. The
// element finders are stored as functions, so they read the field when called rather than when
// gathered.
TipWorld GatherWorld() {
    TipWorld w;
    const _PROFILE& p = Profile();
    const LevelScreenFacts f = ReadLevelScreenFacts();
    w.level = LevelTipFactsInPlay();
    w.chains = _G_LEVEL_STAT::turns;
    // A level without a clock counts as one with all its time left.
    w.timePercent = f.timeTotal > 0 ? static_cast<int>(f.timeLeft * 100 / static_cast<float>(f.timeTotal)) : 100;
    w.timeUsedMs = f.timeTotal - static_cast<int>(f.timeLeft);
    w.firstTaskRemaining = f.tasks[0].remaining;
    w.winOrFail = f.winRequested || f.failRequested;
    w.playStarted = _LEVEL_SESSION::playStarted;
    for (int i = 0; i < 3; ++i) {
        w.heroUsed[i] = f.heroes[i].used;
        w.heroName[i] = f.heroes[i].hero;
        w.heroRank[i] = f.heroes[i].rank;
    }
    w.chapter = p.chapter;
    w.levelCommon = p.level_common;
    w.levelType = p.level_type;
    const CityTipFacts city = ReadCityTipFacts();
    w.shopPanel = city.shopPanel;
    w.mapMessageActive = city.messageActive;
    w.newManWindowOpen = IsWindowOpen(window_id::kNewMan);
    w.mapMessageWindowOpen = IsWindowOpen(window_id::kMapMessage);
    w.chapterBuildingsBuilt = ChapterBuildingsBuilt(p);
    // True once the tip has been shown, since is_tip stays true until OnClosed clears it. Numbers
    // out of range count as not shown.
    w.shown = [](int tip) { return tip >= 0 && tip < kTipCount && !Profile().is_tip[tip]; };
    w.find = FindElement;
    w.count = CountElements;
    return w;
}

// Keeps each tip to at most one place in the queue.
bool Queued(int tip) {
    for (int i = 0; i < m.count; ++i)
        if (m.queue[i].tip == tip) return true;
    return false;
}

// The point a board tip aims at in the task panel: the last open slot
// (tip 22), or the first slot of the task type the tip explains.
constexpr float kTaskSlotIcon[2] = {28, 24};

// Must be called only with tip 22 or 39 to 47, since other tips index past kTaskTypes. Tip 41, for
// example, looks for task type kTaskTypes[2] = 5. Unused slots are skipped.
bool TaskSlotPoint(int tip, float* x, float* y) {
    static constexpr int kTaskTypes[] = {6, 3, 5, 7, 8, 9, 10, 11, 12};  // tips 39 to 47
    const LevelScreenFacts f = ReadLevelScreenFacts();
    bool found = false;
    for (const LevelTaskSlotFact& t : f.tasks) {
        if (!t.used) continue;
        // Tip 22 matches any slot that is neither completed nor finished and never breaks, so the
        // last such slot wins. Other tips match by type, and the first matching slot wins.
        const bool match = tip == 22 ? !t.completed && !t.finished : t.type == kTaskTypes[tip - 39];
        if (!match) continue;
        // The slot's icon (the slot stands at its top-left corner).
        *x = t.showX + kTaskSlotIcon[0];
        *y = t.showY + kTaskSlotIcon[1];
        found = true;
        if (tip != 22) break;
    }
    return found;
}

// The first cell with exactly one tile layer, row by row; (0, 0) without.
void SingleTileCell(float* x, float* y) {
    *x = *y = 0;
    // Walks the cells in the same row-by-row order as FindElement; ShowEntry uses it for tips 1, 4
    // and 5.
    for (int row = 0; row < 11; ++row)
        for (int col = 0; col < 16; ++col) {
            const _G_GAMEFIELD::CellInfo c = _G_GAMEFIELD::GetCellInfo(col * 11 + row);
            if (c.exists && c.tileLayers == 1) {
                *x = static_cast<float>(c.px);
                *y = static_cast<float>(c.py);
                return;
            }
        }
}

void RemoveEntry(int index) {
    // Shifts later entries down by one so the queue keeps request order.
    for (int i = index + 1; i < m.count; ++i) m.queue[i - 1] = m.queue[i];
    --m.count;
    // The next tip's delay counts from the first tick after this one.
    m.timedTip = -1;
}

bool ShowEntry(const Entry& e);

// Returns a8_tips[id], or the global itself when it is not a table, so callers must check IsTable
// before reading fields.
StackValue TipEntry(const std::string& id) {
    StackValue tips = GameConfigState().GetGlobal("a8_tips");
    return tips.IsTable() ? tips.GetField(id) : tips;
}

// A missing table gives an empty string instead of a lookup.
std::string Field(const StackValue& t, const char* key) { return t.IsTable() ? LuaToText(t.GetField(key)) : ""; }

// Turned off by Open and back on by OnClosed.
void MapInput(bool on) { SwitchCityInput(on); }

// Runs when the closing effect is done. Clearing is_tip marks the tip as shown, so Request refuses
// it from then on, unless the entry shows always. Map input returns only if the map message window
// is not open. The level clock stays paused while a hero is firing and resumes otherwise. Closing
// tip 100 counts toward the hero-wall trophy.
void OnClosed() {
    p_engine::FreeTextureGroup(kTextureGroup);
    if (!wnd.showAlways && wnd.tip >= 0 && wnd.tip < kTipCount) Profile().is_tip[wnd.tip] = false;
    if (!IsWindowOpen(window_id::kMapMessage)) MapInput(true);
    CloseWindow(kWindowId);
    // A hero's strike holds the clock until it ends.
    _G_INT_TIMER::paused = _G_INT_HERO::IsFiring();
    if (wnd.tip == kTipWPlayer) _A25_TROPHIES::Check(0, _A25_TROPHIES::kHeroWall);
}

}  // namespace

// Gives an empty string for numbers outside the table.
std::string GetTipName(int tip) { return tip >= 0 && tip < kTipCount ? kTipIds[tip] : std::string(); }

// Board rules are searched first, then map rules; a tip in neither is refused. *hasPosition is
// reset here, so on return it is true only when a kElementHere row found its element.
Verdict Judge(int tip, const TipWorld& w, bool* hasPosition, float* x, float* y) {
    *hasPosition = false;
    for (const BoardRule& r : kBoardRules)
        if (r.tip == tip) return JudgeBoard(r, w, hasPosition, x, y);
    for (const MapRule& r : kMapRules)
        if (r.tip == tip) return JudgeMap(r, w);
    return Verdict::kRefuse;
}

// Must run before tips are requested, because Request reads notOff and pause from m.tip. It also
// empties the queue and resets the countdown. A tip without a table entry is logged and gets
// default settings: no pause, and it obeys the tips switch.
void LoadConfig() {
    ClearQueue();
    m.delay = _COUNTDOWN_TIMER();
    for (int t = 0; t < kTipCount; ++t) {
        StackValue e = TipEntry(kTipIds[t]);
        if (!e.IsTable()) {
            P_LOG(p_engine::LOG_ERROR, kSource, boost::format("tip [%1%] has no entry in a8_tips") % kTipIds[t]);
            m.tip[t] = Settings();
            continue;
        }
        m.tip[t].showAlways = LuaToBool(e.GetField("is_show_always"));
        m.tip[t].notOff = LuaToBool(e.GetField("is_not_off"));
        m.tip[t].pause = LuaToInt(e.GetField("show_pause"));
    }
}

namespace {

// RequestTip over a world gathered by the caller (once for many requests).
void Request(int tip, int context, int x, int y, const std::function<TipWorld()>& world) {
    // The checks run from cheapest to the world snapshot last, so RequestBoardTips gathers the
    // world at most once, and only if some tip gets that far. A full queue drops the request
    // silently. When Judge finds a point, it replaces the caller's x, y.
    if (tip < 0 || tip >= kTipCount) return;
    const _PROFILE& p = Profile();
    // A tip already on screen is not queued again.
    if (IsShowing(tip)) return;
    if (!p.is_show_tips && !m.tip[tip].notOff) return;
    // is_tip false means the tip was already shown.
    if (!p.is_tip[tip]) return;
    if (Queued(tip)) return;
    if (m.count == kQueueSize) return;
    bool hasPos = false;
    float px = 0, py = 0;
    if (Judge(tip, world(), &hasPos, &px, &py) == Verdict::kRefuse) return;
    Entry& e = m.queue[m.count];
    e.tip = tip;
    e.delay = m.tip[tip].pause;
    e.context = context;
    e.x = hasPos ? static_cast<int>(px) : x;
    e.y = hasPos ? static_cast<int>(py) : y;
    ++m.count;
}

}  // namespace

// Gathers a fresh world for this single request.
void RequestTip(int tip, int context, int x, int y) { Request(tip, context, x, y, GatherWorld); }

void RequestBoardTips() {
    // The world is read once, when the first tip gets past the refusals.
    std::optional<TipWorld> world;
    auto once = [&world]() -> TipWorld {
        if (!world) world = GatherWorld();
        return *world;
    };
    // Sweeps tips 0 to 64 for the board context, skipping 13 to 15, which only come through
    // RequestTip. Every tip in one sweep is judged against the same snapshot, while Queued and the
    // queue size are checked live.
    for (int t = 0; t <= 64; ++t)
        if (t < 13 || t > 15) Request(t, kBoard, kNoPosition, kNoPosition, once);
}

void Tick(int context) { Tick(context, p_engine::GetFrameDeltaMs()); }

// Nothing counts down while the tip window is open. Only the first entry of this context is timed;
// entries of other contexts keep their place. Example: an entry with pause 2000 starts m.delay at
// 2000 when it first reaches the head, and ShowEntry is tried once m.delay.Update reports the time
// is up.
void Tick(int context, int frameMs) {
    if (IsOpen()) return;
    int index = 0;
    while (index < m.count && m.queue[index].context != context) ++index;
    if (index == m.count) return;
    const Entry& e = m.queue[index];
    if (m.timedTip != e.tip) {
        m.timedTip = e.tip;
        m.delay.Start(e.delay);
    }
    if (!m.delay.Update(frameMs)) return;
    // A tip that cannot be shown yet is tried again next frame.
    if (ShowEntry(e)) RemoveEntry(index);
}

namespace {

// Board tips (below 65) wait until the level is idle. Returning false leaves the entry at the head
// with its delay spent. Several tips get their point again here because the field may have changed
// since the request.
bool ShowEntry(const Entry& e) {
    int t = e.tip;
    bool hasPos = !(e.x == kNoPosition && e.y == kNoPosition);
    float x = static_cast<float>(e.x), y = static_cast<float>(e.y);
    if (t < 65 && !_G_LEVEL::IsIdle()) return false;
    if (t == 1 || t == 4 || t == 5) {
        if (t == 4 || t == 5) {
            // Tips 4 and 5 share one queue slot. With more than one item of the first task left,
            // tip 4 shows. Otherwise tip 5 shows and tip 4 is marked as shown, so Request refuses
            // it afterwards.
            if (ReadLevelScreenFacts().tasks[0].remaining > 1) {
                t = 4;
            } else {
                t = 5;
                Profile().is_tip[4] = false;
            }
        }
        SingleTileCell(&x, &y);
        // Tip 1's point is moved 27 units along y from the cell's point.
        if (t == 1) y += 27;
        hasPos = true;
    } else if (t == 6 || t == 10 || t == 19 || t == 27 || t == 29) {
        float fx = 0, fy = 0;
        // If the element is gone, the point stored at request time is kept.
        if (FindPointed(t, FindElement, &fx, &fy)) x = fx, y = fy, hasPos = true;
    } else if (t == 22 || (t >= 39 && t <= 47)) {
        float fx = 0, fy = 0;
        if (TaskSlotPoint(t, &fx, &fy)) x = fx, y = fy, hasPos = true;
    } else if (t >= 65) {
        // Map and hero-wall tips are placed by their table entry, never by a point.
        hasPos = false;
    }
    Open(t, hasPos, x, y);
    return true;
}

}  // namespace

void ClearQueue() {
    // m.delay is not restarted here; the next head entry restarts it because timedTip is -1.
    m.count = 0;
    m.timedTip = -1;
}

bool HasQueuedFor(int context) {
    for (int i = 0; i < m.count; ++i)
        if (m.queue[i].context == context) return true;
    return false;
}

bool HasQueued() { return m.count > 0; }
int QueuedCount() { return m.count; }
int QueuedTip(int index) { return index >= 0 && index < m.count ? m.queue[index].tip : -1; }

// Splits the screen into thirds across. The left third gives 1 to 3 and the right third 4 to 6, by
// height thirds; the middle third gives 7 above h / 2 - 50 and 8 below. Four fixed boxes then
// override. Example at 1024 x 768: (100, 300) is left and mid-height, so 2. (400, 370) is middle
// with 370 not below 334, so 8, but it lies in the first box and becomes 1.
int ArrowDirection(int tx, int ty, int w, int h) {
    int d = 8;
    if (tx < w / 3)
        d = ty < h / 3 ? 1 : ty < 2 * h / 3 ? 2 : 3;
    else if (tx >= 2 * w / 3)
        d = ty < h / 3 ? 4 : ty < 2 * h / 3 ? 5 : 6;
    else
        d = ty < h / 2 - 50 ? 7 : 8;
    if (tx >= 340 && tx < 512 && ty >= 354 && ty < 384) d = 1;
    if (tx >= 512 && tx < 684 && ty >= 354 && ty < 384) d = 4;
    if (tx >= 340 && tx < 512 && ty >= 384 && ty < 414) d = 3;
    if (tx >= 512 && tx < 684 && ty >= 384 && ty < 414) d = 6;
    return d;
}

// Maps directions 1 to 8 to arrow node ids in ArrowDirection's numbering; any other value gives an
// empty id.
std::string ArrowNodeId(int direction) {
    static const char* const kIds[8] = {"a8_arrow_lu", "a8_arrow_l", "a8_arrow_ld", "a8_arrow_ru",
                                        "a8_arrow_r",  "a8_arrow_rd", "a8_arrow_u", "a8_arrow_d"};
    return direction >= 1 && direction <= 8 ? kIds[direction - 1] : std::string();
}

// Builds the whole window from the tip's a8_tips entry and the shared layout common.win[win_name],
// logging when the layout is missing. Mentor, holder and data are attached under the window node,
// so they follow its position. Selects the menu cursor, pauses the level clock and turns off map
// input until OnClosed.
void Open(int tip, bool hasPosition, float x, float y) {
    OpenWindow(kWindowId);
    wnd.tip = tip;
    wnd.pressed = false;
    wnd.tipId = GetTipName(tip);
    StackValue e = TipEntry(wnd.tipId);
    wnd.showAlways = e.IsTable() && LuaToBool(e.GetField("is_show_always"));
    const std::string winName = Field(e, "win_name");
    wnd.closeMode = e.IsTable() ? LuaToInt(e.GetField("close_mode")) : 0;
    StackValue add = e.IsTable() ? e.GetField("add_node") : e;
    const std::string addNode = add.IsTable() ? LuaToText(add.GetIndex(1)) : "";
    wnd.addFx = add.IsTable() ? LuaToText(add.GetIndex(2)) : "";
    wnd.hasAddFx = !wnd.addFx.empty();

    StackValue common = TipEntry("common");
    StackValue wins = common.IsTable() ? common.GetField("win") : common;
    StackValue layout = wins.IsTable() ? wins.GetField(winName) : wins;
    if (!layout.IsTable())
        P_LOG(p_engine::LOG_ERROR, kSource, boost::format("tip window layout [%1%] not found") % winName);
    wnd.mentor = p_engine::GetNode(Field(e, "mentor_node"));
    const FlowPoint mp = layout.IsTable() ? ReadFlowPoint(layout.GetField("mentor_pos"), "mentor_pos") : FlowPoint();
    wnd.mentor->SetPosition(mp.x, mp.y, true);
    wnd.window = p_engine::GetNode(Field(layout, "win_node"));
    wnd.window->AddChild(wnd.mentor, false);
    wnd.added = p_engine::GetNode(addNode);
    wnd.holder = p_engine::GetNode("empty");
    // A duplicate, so Update can replace it and replay the add effect on a fresh copy.
    wnd.addedCopy = wnd.added->Duplicate(true);
    wnd.holder->AddChild(wnd.addedCopy, false);
    if (wnd.hasAddFx) wnd.holder->StartFx(wnd.addFx);
    wnd.window->AddChild(wnd.holder, false);
    wnd.data = p_engine::GetNode(Field(e, "data_node"));
    wnd.window->AddChild(wnd.data, false);

    wnd.arrowMode = e.IsTable() ? LuaToInt(e.GetField("arrow_mode")) : 0;
    if (wnd.arrowMode == 0) {
        wnd.arrowCount = 0;
        const FlowPoint p = ReadFlowPoint(e.IsTable() ? e.GetField("pos_win") : e, wnd.tipId + ".pos_win");
        wnd.window->SetPosition(p.x, p.y, true);
    } else if (wnd.arrowMode == 1) {
        // With no point from the caller, the first pos_arrows entry is the target. The window is
        // offset from it by arrow_dpos for the chosen direction, and the arrow sits on the target
        // itself.
        FlowPoint target;
        if (hasPosition)
            target = FlowPoint{x, y};
        else
            target = ReadFlowPointAt(e, "pos_arrows", 1);
        const int dir = ArrowDirection(static_cast<int>(target.x), static_cast<int>(target.y),
                                       p_engine::Settings().screenWidth, p_engine::Settings().screenHeight);
        const FlowPoint d = ReadFlowPointAt(layout, "arrow_dpos", dir);
        wnd.window->SetPosition(target.x + d.x, target.y + d.y, true);
        wnd.arrowCount = 1;
        wnd.arrows[0] = p_engine::GetNode(ArrowNodeId(dir));
        wnd.arrows[0]->SetPosition(target.x, target.y, true);
    } else if (wnd.arrowMode == 2) {
        // Node ids and points are read pairwise from 1-based Lua lists. Their number is capped at
        // kMaxArrows, the size of wnd.arrows, and extras are logged and dropped.
        StackValue points = e.GetField("pos_arrows");
        StackValue ids = e.GetField("arrow_node");
        int n = points.IsTable() ? points.Length() : 0;
        if (n > kMaxArrows) {
            P_LOG(p_engine::LOG_ERROR, kSource,
                  boost::format("tip [%1%] has %2% arrows; %3% are shown") % wnd.tipId % n % kMaxArrows);
            n = kMaxArrows;
        }
        wnd.arrowCount = n;
        for (int i = 0; i < n; ++i) {
            wnd.arrows[i] = p_engine::GetNode(ids.IsTable() ? LuaToText(ids.GetIndex(i + 1)) : "");
            const FlowPoint p = ReadFlowPoint(points.GetIndex(i + 1), wnd.tipId + ".pos_arrows");
            wnd.arrows[i]->SetPosition(p.x, p.y, true);
        }
        const FlowPoint p = ReadFlowPoint(e.GetField("pos_win"), wnd.tipId + ".pos_win");
        wnd.window->SetPosition(p.x, p.y, true);
    } else {
        wnd.arrowCount = 0;  // an unknown mode keeps the node's own place and shows no arrow
    }
    for (int i = 0; i < wnd.arrowCount; ++i) wnd.arrows[i]->StartFx("a8_arrow_app");
    StackValue shared = common;
    // Close-by-click and its delay come from the shared common entry, so every tip uses the same
    // values.
    wnd.closeByClick = shared.IsTable() && LuaToBool(shared.GetField("is_close_by_click"));
    wnd.closeByClickTime = shared.IsTable() ? LuaToInt(shared.GetField("close_by_click_time")) : 0;
    wnd.shownMs = 0;
    wnd.button.reset();
    // Only close mode 0 gets an OK button, and its click starts Close.
    if (wnd.closeMode == 0) {
        wnd.button = GetButton(Field(layout, "button_ok"));
        if (wnd.button) {
            wnd.button->SetOnClick([](p_engine::Gui::Button*) { Close(); });
            wnd.window->AddChild(wnd.button, false);
        }
    }
    wnd.appearing = true;
    wnd.disappearing = false;
    p_engine::SelectCursor("cursor_menu");
    p_engine::PlaySound("tip", -1);
    MapInput(false);
    // Drops the player's current pick on the field: element marks on a bonus level, the selection
    // otherwise.
    if (IsWindowOpen(window_id::kLevel)) {
        if (_LEVEL_SESSION::levelMode == "bonus")
            _G_GAMEFIELD::ClearElementMarks();
        else
            _G_GAMEFIELD::CancelSelection();
    }
    _G_INT_TIMER::paused = true;
}

void Close() {
    // Only starts the closing effects; the window stays open until Update sees the effect end and
    // calls OnClosed.
    wnd.disappearing = true;
    if (wnd.window) wnd.window->StartFx("win_tip_dis");
    for (int i = 0; i < wnd.arrowCount; ++i) wnd.arrows[i]->StartFx("a8_arrow_dis");
}

bool IsOpen() { return IsWindowOpen(kWindowId); }
int ArrowCount() { return wnd.arrowCount; }
bool ArrowPoint(int i, float* x, float* y) {
    if (i < 0 || i >= wnd.arrowCount || !wnd.arrows[i]) return false;
    const hgeVector p = wnd.arrows[i]->GetPosition();
    *x = p.x;
    *y = p.y;
    return true;
}
bool IsShowing(int tip) { return IsOpen() && wnd.tip == tip; }
// True only while the window is fully shown and in close mode 0, the one mode that takes keys.
bool TakesKeys() { return IsOpen() && !wnd.appearing && !wnd.disappearing && wnd.closeMode == 0; }

bool Control() {
    // Returns true in every case. While an effect plays, or in a non-zero close mode, input is
    // taken but ignored. Escape is checked before the button. TIP_M_BUILD_REMINDER cannot be
    // closed by a click. Close by click needs closeByClickTime ms on screen, then a left press
    // followed by a release.
    if (wnd.appearing || wnd.disappearing || wnd.closeMode != 0) return true;
    if (_KEY_ESCAPE.IsReleased()) {
        Close();
        return true;
    }
    if (wnd.button) wnd.button->Control();
    if (wnd.disappearing || wnd.tipId == "TIP_M_BUILD_REMINDER") return true;
    if (wnd.closeByClick && wnd.shownMs > wnd.closeByClickTime) {
        if (_KEY_MOUSE_LEFT.IsPressed()) wnd.pressed = true;
        if (wnd.pressed && _KEY_MOUSE_LEFT.IsReleased()) Close();
    }
    return true;
}

bool Update() {
    // When the window node has no effect, or its effect is done, the appear phase ends. In the
    // disappear phase OnClosed runs, and the frame ends there.
    if (wnd.appearing || wnd.disappearing) {
        // A window without an effect never holds the player up.
        if (!wnd.window->GetFx() || IsNodeFxFinished(wnd.window)) {
            wnd.appearing = false;
            if (wnd.disappearing) {
                wnd.disappearing = false;
                OnClosed();
                return true;
            }
        }
    }
    wnd.shownMs += p_engine::GetFrameDeltaMs();
    // Each time the holder's effect finishes, the copy is rebuilt from `added` and the effect
    // started again, which loops it while the window is up.
    if (wnd.hasAddFx && IsNodeFxFinished(wnd.holder)) {
        wnd.window->RemoveChild(wnd.holder, false);
        wnd.holder->RemoveChild(wnd.addedCopy, false);
        wnd.addedCopy = wnd.added->Duplicate(true);
        wnd.holder->AddChild(wnd.addedCopy, false);
        wnd.holder->StartFx(wnd.addFx);
        wnd.window->AddChild(wnd.holder, false);
    }
    return true;
}

bool Render() {
    // Draws the window first and then the arrows, so the arrows sit on top.
    if (wnd.window) p_engine::UpdateAndRenderNode(wnd.window);
    for (int i = 0; i < wnd.arrowCount; ++i) p_engine::UpdateAndRenderNode(wnd.arrows[i]);
    return true;
}

}  // namespace _A8_TIPS

namespace {
// Registers this file's Control, Update, Render and Close as the handlers for window 8.
const WindowRegistration kRegistration(8, {_A8_TIPS::Control, _A8_TIPS::Update, _A8_TIPS::Render,
                                           nullptr, _A8_TIPS::Close, InputLayer::kLetsGroundThrough});
}  // namespace

}  // namespace game
