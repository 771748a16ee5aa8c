// A new player's whole game played by a bot through the scenario runner:
// from the first start to the high-score table, by the real mouse and keys
// only. What the bot sees it reads from the probe view the scripts read;
// what it does next is chosen by plain functions over that view (the table
// cases below); the level boards and the jigsaw are played by the runner's
// own chain and jigsaw players.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/game_scenario.h"
#include "support/engine/scenario.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace campaign {

constexpr int kWindows = 50;
constexpr int kBuildings = 28;
constexpr int kHeroes = 8;

// The part of the probe view the bot decides on.
struct Seen {
    std::array<bool, kWindows> open{};
    bool transition = false;
    bool loadingDone = false;
    bool comicSkip = false;
    int players = 0;
    std::string player;
    // The profile.
    int chapter = 0, gold = 0, men = 0, score = 0, townStatus = 0, levelType = 0, levelCommon = 0;
    bool gameWin = false, gameEnding = false;
    std::array<bool, kBuildings> buildOpen{}, built{};
    std::array<int, kBuildings> price{};
    std::array<int, kHeroes> heroState{};
    // The level.
    std::string levelId, levelMode;
    bool playStarted = false, popup = false;
    bool jigsawShown = false, wallGameStarted = false;
    // The board's cells as tokens, [row][column]; read only when asked for.
    std::vector<std::vector<std::string>> cells;
    // The city map's interface.
    int mapMode = 0;
    bool mapSwitching = false;
    std::array<bool, kBuildings> placeOpen{}, placeAffordable{};
    std::array<float, kBuildings> placeX{}, placeY{};
    // A point of each built building's picture ({-1, -1}: none), and of
    // each inhabitant in sight.
    std::array<std::pair<float, float>, kBuildings> builtAt{};
    std::vector<std::pair<float, float>> walkers;
    // The resources' levels (food, defence, culture): a level n shows n + 1 stars.
    std::array<int, 3> resourceLevel{};
    std::array<int, 3> balance{};  // what the city makes less what it needs
    // The messages waiting in the city (signs and letters), each by its id.
    struct Letter {
        int id = 0;
        std::string place, name;
        int num = 0;
    };
    std::vector<Letter> letters;
};

// How the bot spends: the saver holds the tutorial's gold through its basic
// and reserve levels; the eager player buys whatever he can as soon as the
// map opens, as the tips tell a new player.
enum class Policy { kSaver, kEager };

// A chapter's end as the city map last showed it, and what the chapter
// paid and cost.
struct ChapterRow {
    int chapter = 0, built = 0, townStatus = 0, gold = 0, men = 0;
    std::array<int, 3> stars{};
    std::array<int, 3> balance{};
    int spent = 0;   // gold paid for buildings in the chapter
    int bought = 0;  // buildings bought in the chapter
    int levels = 0;  // levels started in the chapter
    // Of them: basic, reserve, medal and extra levels (distinct ids of the
    // first three).
    int basic = 0, reserve = 0, medal = 0, extra = 0;
};

std::string RowText(const ChapterRow& r) {
    std::ostringstream t;
    t << "chapter " << r.chapter << " end: " << r.built << " buildings, town status " << r.townStatus
      << ", stars food " << r.stars[0] << " defence " << r.stars[1] << " culture " << r.stars[2] << ", gold "
      << r.gold << " (" << r.spent << " spent in " << r.levels << " levels), balances " << r.balance[0] << " "
      << r.balance[1] << " " << r.balance[2] << "; levels basic " << r.basic << " reserve " << r.reserve
      << " medal " << r.medal << " extra " << r.extra << ", " << r.bought << " bought, " << r.men << " men";
    return t.str();
}

// What a tip-following player must meet, chapter by chapter (rows in
// chapter order from 0; basicLevels[c] the basic levels chapter c has): a
// chapter ends only after its basic levels, and from chapter 1 on the
// chapter's own town status comes within it. One line per fault.
std::vector<std::string> EagerChapterFaults(const std::vector<ChapterRow>& rows, const std::vector<int>& basicLevels) {
    std::vector<std::string> faults;
    for (const ChapterRow& r : rows) {
        const std::string at = "chapter " + std::to_string(r.chapter) + ": ";
        const size_t c = static_cast<size_t>(r.chapter);
        if (c < basicLevels.size() && r.basic < basicLevels[c])
            faults.push_back(at + "ends after " + std::to_string(r.basic) + " of its " +
                             std::to_string(basicLevels[c]) + " basic levels");
        if (r.chapter >= 1 && r.townStatus < r.chapter)
            faults.push_back(at + "ends at town status " + std::to_string(r.townStatus) + " with " +
                             std::to_string(r.men) + " men");
    }
    return faults;
}

// The messages in `s` not in `seen` yet (noted there) that stand over a
// building the player cannot buy now: neither open for purchase nor built.
// One line each, `where` telling when it showed.
std::vector<std::string> LettersOverClosedBuildings(const Seen& s, std::set<int>& seen, const std::string& where) {
    std::vector<std::string> faults;
    for (const Seen::Letter& l : s.letters) {
        if (!seen.insert(l.id).second || l.place != "build") continue;
        if (l.num < 0 || l.num >= kBuildings)
            faults.push_back("message " + l.name + " over no building (" + std::to_string(l.num) + ") " + where);
        else if (!s.buildOpen[l.num] && !s.built[l.num])
            faults.push_back("message " + l.name + " names building " + std::to_string(l.num) +
                             ", not open to buy, " + where);
    }
    return faults;
}

// What the campaign's economy must hold, chapter by chapter (rows in
// chapter order from 0): each resource at two
// stars or more; a new building bought in every chapter from 1, all 28 by
// the last; the town status no ahead of its chapter; the gold at the end
// no more than kEndGoldLevels levels of the last chapter's income. One line
// per fault.
constexpr int kEndGoldLevels = 5;
std::vector<std::string> EconomyFaults(const std::vector<ChapterRow>& rows) {
    static const char* kNames[3] = {"food", "defence", "culture"};
    std::vector<std::string> faults;
    for (size_t i = 0; i < rows.size(); ++i) {
        const ChapterRow& r = rows[i];
        const std::string at = "chapter " + std::to_string(r.chapter) + ": ";
        for (int k = 0; k < 3; ++k)
            if (r.stars[k] < 2) faults.push_back(at + kNames[k] + " at " + std::to_string(r.stars[k]) + " star");
        if (i > 0 && r.built <= rows[i - 1].built) faults.push_back(at + "no new building");
        if (r.townStatus > r.chapter) faults.push_back(at + "town status " + std::to_string(r.townStatus));
    }
    if (rows.empty()) return {"no chapter ended"};
    const ChapterRow& end = rows.back();
    if (end.built != kBuildings)
        faults.push_back("the campaign ends with " + std::to_string(end.built) + " of 28 buildings");
    const int before = rows.size() > 1 ? rows[rows.size() - 2].gold : 0;
    const int perLevel = (end.gold - before + end.spent) / std::max(end.levels, 1);
    if (end.gold > kEndGoldLevels * perLevel)
        faults.push_back("the campaign ends with " + std::to_string(end.gold) + " gold, over " +
                         std::to_string(kEndGoldLevels) + " levels' income of " + std::to_string(perLevel));
    return faults;
}

// Windows in the order the bot answers them: a window earlier in the list
// lies over (or comes before) the later ones.
const std::vector<int>& AnswerOrder() {
    static const std::vector<int> order = {22, 10, 14, 17, 16, 11, 42, 8,  37, 12, 24, 5,  9,  20, 15, 6, 23, 13,
                                           47, 40, 39, 45, 33, 34, 38, 27, 26, 43, 44, 32, 30, 25, 21, 4,  36, 7,
                                           35, 31, 2,  3,  29, 1};
    return order;
}

// The window the bot acts on: the first open one in the answer order; -1
// when none is.
int ScreenOnTop(const Seen& s) {
    for (int id : AnswerOrder())
        if (s.open[id]) return id;
    return -1;
}

// The building to buy: the cheapest place the map offers that the gold
// covers and that is not built yet; -1 for none (or while the player holds
// his gold).
int BuildingToBuy(const Seen& s, Policy policy = Policy::kSaver) {
    // The saver keeps the tutorial's gold through its basic and reserve
    // levels (and so meets the new men after the second).
    if (policy == Policy::kSaver && s.chapter == 0 && s.levelType < 2) return -1;
    int best = -1;
    for (int b = 0; b < kBuildings; ++b) {
        if (!s.placeOpen[b] || !s.placeAffordable[b] || s.built[b] || s.price[b] > s.gold) continue;
        if (best < 0 || s.price[b] < s.price[best]) best = b;
    }
    return best;
}

// The hero whose mini-game waits on the wall (its medal won, the hero not
// yet opened); -1 for none.
int HeroToPlay(const Seen& s) {
    for (int h = 0; h < kHeroes; ++h)
        if (s.heroState[h] == 1 || s.heroState[h] == 2) return h;
    return -1;
}

// Where an aimed hero power strikes: the chip nearest the board's middle;
// {-1, -1} for a board without chips. Cells as the probe names them,
// [row][column], a chip by its colour letter (R G B Y P C W).
std::pair<int, int> AimCell(const std::vector<std::vector<std::string>>& cells) {
    std::pair<int, int> best{-1, -1};
    int bestDistance = 1 << 30;
    const int rows = static_cast<int>(cells.size());
    for (int y = 0; y < rows; ++y) {
        const int columns = static_cast<int>(cells[y].size());
        for (int x = 0; x < columns; ++x) {
            const std::string& t = cells[y][x];
            if (t.empty() || std::string("RGBYPCW").find(t[0]) == std::string::npos) continue;
            const int dx = 2 * x - (columns - 1), dy = 2 * y - (rows - 1);
            const int d = dx * dx + dy * dy;
            if (d < bestDistance) bestDistance = d, best = {x, y};
        }
    }
    return best;
}

// The screen point of a board cell.
std::pair<float, float> CellPoint(int x, int y) {
    return {107.0f + 54.0f * x, 58.0f + 62.0f * y + (x % 2 == 1 ? 31.0f : 0.0f)};
}

// Which button of the failed-level window to press: restart a level the
// first time it fails, skip it when it fails again and a skip is offered
// (the medal window has none), else restart.
enum class FailedChoice { kRestart, kSkip };
FailedChoice AfterFailure(int failuresOfThisLevel, bool skipOffered) {
    return failuresOfThisLevel >= 2 && skipOffered ? FailedChoice::kSkip : FailedChoice::kRestart;
}

// Whether the built content holds a chapter's levels (its first basic level).
bool ChapterHasLevels(int chapter) {
    return fs::exists(std::string(TOLLAMIR_TEST_CONTENT) + "/data/levels/level_" + std::to_string(chapter) +
                      "_basic_01.lua");
}

// What counts as progress: level starts, the chapter, the score, the heroes'
// states, the buildings, the windows seen, the men.
using Progress = std::array<long, 7>;
struct Watchdog {
    Progress last{};
    long since = 0;
};
// Notes the progress seen at `frame`; the frames the game has gone since
// any of it last moved.
long FramesWithoutProgress(Watchdog& w, const Progress& now, long frame) {
    if (now != w.last) {
        w.last = now;
        w.since = frame;
    }
    return frame - w.since;
}

// Reads the probe view's text into a Seen; `lua` is a state of the
// reader's own, each view overwriting the last one's globals.
Seen ReadSeen(p_engine::Lua::State& lua, const std::string& view) {
    if (lua.DoString(view, "probe view") != 0) throw std::runtime_error("the probe view does not run");
    Seen s;
    using p_engine::Lua::StackValue;
    const StackValue window = lua.GetGlobal("window");
    for (int id = 0; id < kWindows; ++id) s.open[id] = window.GetIndex(id).GetField("open").ToBool();
    s.transition = lua.GetGlobal("transition").GetField("running").ToBool();
    s.loadingDone = lua.GetGlobal("loading").GetField("done").ToBool();
    s.comicSkip = lua.GetGlobal("comic").GetField("skip_shown").ToBool();
    const StackValue player = lua.GetGlobal("player");
    s.players = player.GetField("count").ToInt();
    s.player = player.GetField("name").ToString();
    const StackValue p = lua.GetGlobal("profile");
    s.chapter = p.GetField("chapter").ToInt();
    s.gold = p.GetField("gold").ToInt();
    s.men = p.GetField("men").ToInt();
    s.score = p.GetField("score").ToInt();
    s.townStatus = p.GetField("town_status").ToInt();
    s.levelType = p.GetField("level_type").ToInt();
    s.levelCommon = p.GetField("level_common").ToInt();
    s.gameWin = p.GetField("is_game_win").ToInt() != 0;
    s.gameEnding = p.GetField("is_game_ending").ToInt() != 0;
    for (int b = 0; b < kBuildings; ++b) {
        s.buildOpen[b] = p.GetField("is_build_open").GetIndex(b + 1).ToBool();
        s.built[b] = p.GetField("is_map_build").GetIndex(b + 1).ToBool();
    }
    for (int h = 0; h < kHeroes; ++h) s.heroState[h] = p.GetField("heroinfo_state").GetIndex(h + 1).ToInt();
    for (int m = 1; !p.GetField("is_msg").GetIndex(m).IsNil(); ++m)
        if (p.GetField("is_msg").GetIndex(m).ToBool())
            s.letters.push_back({p.GetField("msg_guin").GetIndex(m).ToInt(),
                                 p.GetField("msg_place_name").GetIndex(m).ToString(),
                                 p.GetField("msg_name").GetIndex(m).ToString(),
                                 p.GetField("msg_place_num").GetIndex(m).ToInt()});
    const StackValue level = lua.GetGlobal("level");
    s.levelId = level.GetField("id").ToString();
    s.levelMode = level.GetField("mode").ToString();
    s.playStarted = level.GetField("play_started").ToBool();
    s.jigsawShown = lua.GetGlobal("jigsaw").GetField("shown").ToBool();
    s.wallGameStarted =
        lua.GetGlobal("jigsaw").GetField("started").ToBool() || lua.GetGlobal("ispy").GetField("running").ToBool();
    s.popup = level.GetField("popup").ToBool();
    const StackValue field = lua.GetGlobal("field");
    if (field.IsTable()) {
        const StackValue rows = field.GetField("cell");
        for (int y = 0; !rows.GetIndex(y).IsNil(); ++y) {
            s.cells.emplace_back();
            for (int x = 0; !rows.GetIndex(y).GetIndex(x).IsNil(); ++x)
                s.cells.back().push_back(rows.GetIndex(y).GetIndex(x).ToString());
        }
    }
    const StackValue map = lua.GetGlobal("map");
    s.mapMode = map.GetField("mode").ToInt();
    s.mapSwitching = map.GetField("switching").ToBool();
    for (int b = 0; b < kBuildings; ++b) {
        const StackValue place = map.GetField("place").GetIndex(b);
        s.placeOpen[b] = place.GetField("open").ToBool();
        s.placeAffordable[b] = place.GetField("affordable").ToBool();
        s.price[b] = place.GetField("price").ToInt();
        s.placeX[b] = static_cast<float>(place.GetField("x").ToNumber());
        s.placeY[b] = static_cast<float>(place.GetField("y").ToNumber());
        const StackValue built = map.GetField("built").GetIndex(b);
        s.builtAt[b] = built.IsTable() ? std::make_pair(static_cast<float>(built.GetField("x").ToNumber()),
                                                        static_cast<float>(built.GetField("y").ToNumber()))
                                       : std::make_pair(-1.0f, -1.0f);
    }
    for (int r = 0; r < 3; ++r) {
        s.resourceLevel[r] = map.GetField("levels").GetIndex(r + 1).ToInt();
        s.balance[r] = map.GetField("balances").GetIndex(r + 1).ToInt();
    }
    const StackValue men = map.GetField("man");
    for (int i = 1; !men.GetIndex(i).IsNil(); ++i)
        s.walkers.push_back({static_cast<float>(men.GetIndex(i).GetField("x").ToNumber()),
                             static_cast<float>(men.GetIndex(i).GetField("y").ToNumber())});
    return s;
}


// ---- the bot ----------------------------------------------------------------

// Frames a window is left to come in before the bot presses anything on it.
constexpr long kSettleFrames = 20;
// Frames between two readings of the probe while the bot waits; in a level
// that waits for its next move.
constexpr long kNapFrames = 8;
constexpr long kLevelNapFrames = 3;
// Frames a screen may stay on top without the bot leading on: a level may
// take long, any other screen far less.
constexpr long kLevelBound = 40000;
constexpr long kScreenBound = 3000;
// Frames the game may go without progress (a level started anew, a win, a
// chapter, a hero, a purchase, a window seen the first time): screens that
// hand the top to each other in a ring (a level refused back to the map,
// Play again) each stay within their own bound and would never end.
constexpr long kProgressBound = kLevelBound + 2 * kScreenBound;
bool NoProgressFails(long framesWithoutProgress) { return framesWithoutProgress > kProgressBound; }
// Frames a chain may take (tips closed on the way included), and a game on
// the hero wall.
constexpr long kChainBound = 1500;
constexpr long kWallGameBound = 30000;
// Frames before a charged hero that did not strike is pressed again.
constexpr long kHeroRetryFrames = 600;

// The campaign's player, polled once a frame by the scenario's one wait.
class Bot {
public:
    Bot(const testsupport::ScenarioRunOptions& options, std::string shotDir, campaign::Policy policy)
        : options_(options), shotDir_(std::move(shotDir)), policy_(policy) {
        openedAt_.fill(-1);
    }

    // Milestones a scenario step waits for.
    static constexpr int kHighScores = 100;  // the high-score table shows
    static constexpr int kEnd = 101;         // the table has been closed, or the content ended

    // Plays on; true once the milestone is reached: `chapter` from 0 to 7,
    // that chapter's first board is in view and waits for the player.
    bool Until(int milestone) {
        if (milestone <= 7 && firstBoard_ == milestone) {
            firstBoard_ = -1;
            return true;
        }
        if (milestone == kHighScores && scoresShown_) return true;
        if (Step() || !stop_.empty()) done_ = true;
        if (milestone == kEnd) return done_;
        // Played out before the milestone came: nothing more would happen.
        if (done_)
            throw std::runtime_error("the bot ended before milestone " + std::to_string(milestone) +
                                     (stop_.empty() ? std::string() : ": " + stop_));
        return false;
    }

    // True once the high-score table has been closed.
    bool Step() {
        if (done_) return true;
        ++frame_;
        RunDueInput();
        if (frame_ < busyUntil_ || !pending_.empty()) return false;
        if (mode_ != Mode::kIdle && frame_ - modeSince_ > (mode_ == Mode::kChains ? kChainBound : kWallGameBound))
            Stuck(mode_ == Mode::kChains ? "a chain" : "the wall's game", frame_ - modeSince_);
        if (mode_ == Mode::kChains) {
            if (Condition("field_play_task_chain")) {
                ++chains_;
                modeSince_ = frame_;
                // The next chain at once, unless the level ends, a hero is
                // charged or a window came up: then the probe decides.
                if (!ChainsGoOn()) mode_ = Mode::kIdle;
            }
            return false;
        }
        if (mode_ == Mode::kWallGame) {
            if (Condition("window_open", 42)) {
                if (opened_.insert(42).second) Trace("window 42 opens");
                Click(602, 454);  // the wall's abort question: stay
                return false;
            }
            if (Condition("window_open", 8)) {
                Key(27, 20);
                return false;
            }
            if (frame_ - modeSince_ > 60 && (frame_ - modeSince_) % 60 == 0) {
                // A play button the wall did not take yet is pressed again.
                const Seen s = campaign::ReadSeen(lua_, testsupport::GameProbeView(false));
                const int top = campaign::ScreenOnTop(s);
                if (top != 21 && top != 42 && top != 8) {
                    // Something came over the wall (a trophy shown in the
                    // hall): answered as anywhere; the wall's play button
                    // brings the game back.
                    Trace("the wall's game gives way to window " + std::to_string(top));
                    mode_ = Mode::kIdle;
                    return false;
                }
                if (!s.wallGameStarted && !s.open[8]) {
                    Click(400, PlayButtonY(), 30);
                    return false;
                }
                if (s.wallGameStarted && !s.open[8] && !opened_.count(42) && wallAbortTries_ < 10) {
                    // The abort question, answered no above; the hidden-object
                    // game lets Escape pass while an object is in hand.
                    ++wallAbortTries_;
                    Key(27, 30);
                    return false;
                }
            }
            if (Condition(jigsaw_ ? "jigsaw_solve" : "ispy_solve")) {
                mode_ = Mode::kIdle;
                busyUntil_ = frame_ + 200;
            }
            return false;
        }
        const auto t0 = std::chrono::steady_clock::now();
        const std::string view = testsupport::GameProbeView(false);
        viewSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const Seen s = campaign::ReadSeen(lua_, view);
        probeSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++reads_;
        last_ = s;
        Watch(s);
        // Nothing to do yet: the probe is read again a few frames later.
        busyUntil_ = frame_ + kNapFrames;
        if (s.transition) return false;
        const int top = campaign::ScreenOnTop(s);
        if (top < 0) return false;
        if (frame_ < openedAt_[top] + kSettleFrames) {
            busyUntil_ = openedAt_[top] + kSettleFrames;
            return false;
        }
        busyUntil_ = 0;
        const bool ended = Act(top, s);
        // Nothing done (a level between its moves, a window still coming
        // in): the probe is read again a little later, not every frame. A
        // level waits the least: the next move is due as soon as it may.
        if (busyUntil_ == 0 && pending_.empty() && mode_ == Mode::kIdle)
            busyUntil_ = frame_ + (top == 1 ? kLevelNapFrames : kNapFrames);
        return ended;
    }

    const std::set<int>& Opened() const { return opened_; }
    const std::set<std::string>& Levels() const { return levels_; }
    // The chapters' end rows, in chapter order from 0.
    const std::vector<campaign::ChapterRow>& Rows() const { return rows_; }
    long Frames() const { return frame_; }
    double ProbeSeconds() const { return probeSeconds_; }
    double ViewSeconds() const { return viewSeconds_; }
    long Reads() const { return reads_; }
    const std::string& StopReason() const { return stop_; }
    // The probe as the bot last read it.
    const Seen& Last() const { return last_; }
    // Messages seen over a building the player could not buy then.
    const std::vector<std::string>& LetterFaults() const { return letterFaults_; }

private:
    enum class Mode { kIdle, kChains, kWallGame };

    bool Condition(const std::string& name, int arg = 0) { return options_.conditions.at(name)(arg); }

    bool ChainsGoOn() {
        if (Condition("level_win_requested") || Condition("level_fail_requested")) return false;
        for (int slot = 1; slot <= 3; ++slot)
            if (Condition("hero_slot_charged", slot) && frame_ > heroTried_[slot - 1] + kHeroRetryFrames) return false;
        for (int id : campaign::AnswerOrder())
            if (id != 1 && id != 3 && id != 29 && Condition("window_open", id)) return false;
        return true;
    }
    platform::HeadlessGraphics& Input() { return *platform::CurrentHeadless(); }

    void At(long frame, std::function<void()> act) { pending_.push_back({frame, std::move(act)}); }
    void RunDueInput() {
        while (!pending_.empty() && pending_.front().first <= frame_) {
            auto act = pending_.front().second;
            pending_.pop_front();
            act();
        }
    }
    // The pointer there, the button down the next frame and up the one after.
    // The start button of the wall's game: the jigsaw's below the picture's
    // middle, the hidden-object game's Search in it.
    float PlayButtonY() const { return jigsaw_ ? 620.0f : 430.0f; }
    void Click(float x, float y, long settle = 10) {
        Input().MoveMouse(x, y);
        At(frame_ + 1, [this] { Input().SetKey(1, true); });
        At(frame_ + 2, [this] { Input().SetKey(1, false); });
        busyUntil_ = frame_ + 3 + settle;
    }
    void Key(int code, long settle = 10) {
        Input().SetKey(code, true);
        At(frame_ + 1, [this, code] { Input().SetKey(code, false); });
        busyUntil_ = frame_ + 2 + settle;
    }
    void Type(const std::u16string& text) {
        for (size_t i = 0; i < text.size(); ++i) {
            const char16_t c = text[i];
            At(frame_ + 2 * static_cast<long>(i), [this, c] { Input().TypeChar(c); });
        }
        busyUntil_ = frame_ + 2 * static_cast<long>(text.size()) + 5;
    }

    // Notes what opened, and fails a screen that keeps the top too long.
    void Watch(const Seen& s) {
        for (int id = 0; id < campaign::kWindows; ++id) {
            if (s.open[id] && !wasOpen_[id]) {
                openedAt_[id] = frame_;
                if (opened_.insert(id).second) Trace("window " + std::to_string(id) + " opens");
            }
            wasOpen_[id] = s.open[id];
        }
        if (s.open[1] && !s.levelId.empty() && s.levelId != lastLevel_) {
            levels_.insert(s.levelId);
            ++levelStarts_;
            lastLevel_ = lastPlayed_ = s.levelId;
            campaign::ChapterRow& r = Row(s.chapter);
            if (s.levelMode == "med")
                r.medal += kindSeen_.insert(s.levelId).second ? 1 : 0;
            else if (s.levelType == 0)
                r.basic += kindSeen_.insert(s.levelId).second ? 1 : 0;
            else if (s.levelType == 1)
                r.reserve += kindSeen_.insert(s.levelId).second ? 1 : 0;
            else
                ++r.extra;
            Trace("level " + s.levelId + " (chapter " + std::to_string(s.chapter) + ", gold " +
                  std::to_string(s.gold) + ", men " + std::to_string(s.men) + ")");
        }
        if (!s.open[1]) lastLevel_.clear();
        if (s.open[1] && levelStarts_ != countedStarts_) {
            countedStarts_ = levelStarts_;
            ++Row(s.chapter).levels;
        }
        if (campaign::ScreenOnTop(s) == 3 && !s.mapSwitching) {
            campaign::ChapterRow& r = Row(s.chapter);
            r.built = 0;
            for (bool b : s.built) r.built += b ? 1 : 0;
            r.townStatus = s.townStatus;
            r.gold = s.gold;
            r.men = s.men;
            for (int k = 0; k < 3; ++k) r.stars[k] = s.resourceLevel[k] + 1, r.balance[k] = s.balance[k];
        }
        if (s.townStatus != statusSeen_) {
            statusSeen_ = s.townStatus;
            Trace("town status " + std::to_string(s.townStatus) + " (chapter " + std::to_string(s.chapter) + ", men " +
                  std::to_string(s.men) + ") after " + lastPlayed_);
        }
        for (const std::string& f : campaign::LettersOverClosedBuildings(
                 s, lettersSeen_, "in chapter " + std::to_string(s.chapter) + " after " + lastPlayed_)) {
            Trace(f);
            letterFaults_.push_back(f);
        }
        for (int h = 0; h < campaign::kHeroes; ++h)
            if (s.heroState[h] != heroSeen_[h]) {
                Trace("hero " + std::to_string(h) + " state " + std::to_string(s.heroState[h]));
                heroSeen_[h] = s.heroState[h];
            }
        const int top = campaign::ScreenOnTop(s);
        const std::string key = std::to_string(top) + (top == 1 ? s.levelId : "");
        if (key != screen_) {
            screen_ = key;
            screenSince_ = frame_;
        }
        if (frame_ - screenSince_ > (top == 1 ? kLevelBound : kScreenBound))
            Stuck("window " + std::to_string(top), frame_ - screenSince_);
        int built = 0, heroes = 0;
        for (bool b : s.built) built += b ? 1 : 0;
        if (built > builtSeen_) Row(s.chapter).bought += built - builtSeen_;
        builtSeen_ = built;
        for (int h : s.heroState) heroes += h;
        const campaign::Progress progress = {static_cast<long>(levelStarts_), s.chapter, s.score, heroes, built,
                                             static_cast<long>(opened_.size()), s.men};
        const long idle = campaign::FramesWithoutProgress(watchdog_, progress, frame_);
        if (campaign::NoProgressFails(idle))
            Stuck("the game without progress (now window " + std::to_string(top) + ")", idle);
    }

    // Fails the run for what took too long: a screenshot first (drawn at the
    // end of this frame), the failure with the profile a few frames later.
    void Stuck(const std::string& what, long frames) {
        if (stuckShot_.empty()) {
            stuckShot_ = shotDir_ + "/stuck.png";
            p_engine::TakeScreenshot(stuckShot_);
            stuckAt_ = frame_;
        } else if (frame_ > stuckAt_ + 2) {
            throw std::runtime_error(what + " went on for " + std::to_string(frames) + " frames (screenshot " +
                                     stuckShot_ + ")\n--- profile ---\n" + ProfileText());
        }
    }

    // What happened on the way, a line an event, as it happens.
    void Trace(const std::string& line) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
        std::cout << "  frame " << frame_ << " (" << static_cast<int>(seconds) << " s): " << line << std::endl;
    }

    campaign::ChapterRow& Row(int chapter) {
        while (static_cast<int>(rows_.size()) <= chapter) {
            rows_.emplace_back();
            rows_.back().chapter = static_cast<int>(rows_.size()) - 1;
            if (rows_.size() > 1) Trace(campaign::RowText(rows_[rows_.size() - 2]));
        }
        return rows_[static_cast<size_t>(chapter)];
    }

    std::string ProfileText() {
        const std::string view = testsupport::GameProbeView(false);
        const size_t at = view.find("profile = {");
        return at == std::string::npos ? view : view.substr(at, view.find("\n}\n", at) - at + 2);
    }

    bool Act(int top, const Seen& s);
    bool OnMainMenu(const Seen& s);
    // False, with the reason kept, when the content ends before the
    // player's chapter.
    bool StartsALevel(const Seen& s);
    void OnMap(const Seen& s);
    // Side trips from the city: the castle, an inhabitant, a house, the
    // main menu's Play; true when one was begun.
    bool CityTrip(const Seen& s);
    void OnLevel(const Seen& s);

    const testsupport::ScenarioRunOptions& options_;
    std::string shotDir_;
    campaign::Policy policy_;
    std::set<std::string> kindSeen_;
    std::set<int> lettersSeen_;
    int builtSeen_ = 0, statusSeen_ = 0;
    std::vector<std::string> letterFaults_;
    std::string lastPlayed_ = "the start";
    long frame_ = 0, busyUntil_ = 0;
    std::deque<std::pair<long, std::function<void()>>> pending_;
    Mode mode_ = Mode::kIdle;
    std::array<bool, campaign::kWindows> wasOpen_{};
    std::array<long, campaign::kWindows> openedAt_{};
    std::set<int> opened_;
    std::set<std::string> levels_;
    std::map<std::string, int> failures_;
    std::string screen_;
    long screenSince_ = 0;
    campaign::Watchdog watchdog_;
    long levelStarts_ = 0;
    long chains_ = 0;
    std::string stop_;
    bool stopped_ = false;
    // Side trips, each made once.
    bool options_done_ = false, credits_done_ = false, hall_done_ = false, statistics_done_ = false;
    bool players_done_ = false, second_added_ = false, exit_menu_done_ = false, exit_close_done_ = false;
    bool view_done_ = false, spots_done_ = false, map_help_done_ = false, game_help_done_ = false;
    bool abort_done_ = false, abort_asked_ = false;
    bool newGameAsked_ = false, continueDone_ = false;
    int wallAbortTries_ = 0, castleTries_ = 0, manTries_ = 0, buildTries_ = 0;
    int spot_ = 0;
    int summaryClicks_ = 0;
    int festivalTries_ = 0;
    bool scoresSeen_ = false;
    bool scoresShown_ = false;
    std::string stuckShot_;
    long stuckAt_ = 0, modeSince_ = 0;
    std::string lastLevel_;
    std::array<long, 3> heroTried_{-100000, -100000, -100000};
    std::array<int, campaign::kHeroes> heroSeen_{};
    const std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
    double probeSeconds_ = 0, viewSeconds_ = 0;
    long reads_ = 0;
    p_engine::Lua::State lua_;
    bool jigsaw_ = false;
    Seen last_;
    bool done_ = false;
    int lastBoardChapter_ = -1, firstBoard_ = -1;
    std::vector<campaign::ChapterRow> rows_;
    long countedStarts_ = 0;
};

bool Bot::Act(int top, const Seen& s) {
    switch (top) {
        case 13:  // the loading screen waits for a click once it is done
            if (s.loadingDone) Click(512, 384);
            return false;
        case 23:
            if (s.comicSkip) Click(900, 40, 30);
            return false;
        case 16:
            Type(s.players == 0 ? u"Ann" : u"Bob");
            At(frame_ + 10, [this] { Input().SetKey(13, true); });
            At(frame_ + 11, [this] { Input().SetKey(13, false); });
            busyUntil_ = frame_ + 30;
            if (s.players > 0) second_added_ = true;
            return false;
        case 9:
            if (s.players == 0) return false;  // the add window comes over it
            if (!second_added_) {
                Click(712, 209);  // add
            } else if (s.players == 2) {
                Click(392, 267);  // the second player...
                At(frame_ + 15, [this] { Input().MoveMouse(712, 329); });
                At(frame_ + 16, [this] { Input().SetKey(1, true); });
                At(frame_ + 17, [this] { Input().SetKey(1, false); });  // ...deleted
                busyUntil_ = frame_ + 40;
            } else {
                players_done_ = true;
                Click(392, 209);
                At(frame_ + 15, [this] { Input().MoveMouse(392, 604); });
                At(frame_ + 16, [this] { Input().SetKey(1, true); });
                At(frame_ + 17, [this] { Input().SetKey(1, false); });
                busyUntil_ = frame_ + 40;
            }
            return false;
        case 17:
            Click(402, 454);
            return false;
        case 22:
            exit_close_done_ = true;
            Click(622, 434);
            return false;
        case 10:
            exit_menu_done_ = true;
            Click(622, 434);
            return false;
        case 14:
            abort_done_ = true;
            Click(622, 454);
            return false;
        case 8:
            Key(27, 20);
            return false;
        case 5:
            if (!credits_done_) {
                Click(382, 604);
            } else {
                options_done_ = true;
                Click(642, 604);
            }
            return false;
        case 12:
            credits_done_ = true;
            Click(512, 624);
            return false;
        case 24:
            statistics_done_ = true;
            Click(512, 624);
            return false;
        case 42:
            Click(602, 454);
            return false;
        case 11:
            // Over the castle: "complete", OK; else the new-game question: no.
            if (s.open[26])
                Click(512, 494, 30);
            else
                Click(622, 454, 30);
            return false;
        case 21:
            if (campaign::HeroToPlay(s) >= 0) {
                jigsaw_ = s.jigsawShown;
                Click(400, PlayButtonY(), 60);
                mode_ = Mode::kWallGame;
                modeSince_ = frame_;
            } else {
                Click(916, 724, 30);
            }
            return false;
        case 25:
            if (!statistics_done_) {
                Click(390, 735);
            } else {
                hall_done_ = true;
                Click(634, 735, 30);
            }
            return false;
        case 20:
            Click(512, 404, 30);
            return false;
        case 15:
            // Welcome back: a new game asked for (and refused), then on.
            if (!newGameAsked_) {
                newGameAsked_ = true;
                Click(632, 464, 30);
            } else {
                continueDone_ = true;
                Click(392, 464, 30);
            }
            return false;
        case 30:
            Key(27, 20);
            return false;
        case 6:
            if (!scoresSeen_) {
                scoresSeen_ = true;
                busyUntil_ = frame_ + 60;
                return false;
            }
            if (!scoresShown_) {
                scoresShown_ = true;
                return false;
            }
            Click(512, 620, 30);
            return true;
        case 47:
            spots_done_ = true;
            Click(512, 514);
            return false;
        case 31:
            if (!spots_done_) {
                static const float kSpots[5][2] = {{170, 112}, {780, 50}, {455, 420}, {300, 720}, {1000, 745}};
                Click(kSpots[spot_ % 5][0], kSpots[spot_ % 5][1], 5);
                ++spot_;
            } else {
                view_done_ = true;
                Key(27, 30);
            }
            return false;
        case 40:
            Click(512, 504);
            return false;
        case 39:
        case 37:
        case 34:
            Click(512, 514);
            return false;
        case 45:
            Click(512, 544);
            return false;
        case 38:
            // To the castle: the festival's button, or its plain panel's.
            Click(512, festivalTries_++ % 2 == 0 ? 534 : 370, 30);
            return false;
        case 33:
            Click(512, 720);
            return false;
        case 27:
            Click(642, 364);
            At(frame_ + 8, [this] { Input().MoveMouse(512, 554); });
            At(frame_ + 9, [this] { Input().SetKey(1, true); });
            At(frame_ + 10, [this] { Input().SetKey(1, false); });
            busyUntil_ = frame_ + 30;
            return false;
        case 26:
            Click(880, 722, 30);
            return false;
        case 43:
            map_help_done_ = true;
            Click(512, 604);
            return false;
        case 44:
            game_help_done_ = true;
            Click(512, 629);
            return false;
        case 32:
            Click(512, 524);
            return false;
        case 4:
            if (!abort_done_) {
                Click(512, 286);
            } else {
                Key(27, 30);
            }
            return false;
        case 36: {
            const bool medal = s.levelMode == "med";
            const int failures = ++failures_[s.levelId];
            const bool skip = campaign::AfterFailure(failures, !medal) == campaign::FailedChoice::kSkip;
            Trace(s.levelId + " failed (" + std::to_string(failures) + (failures == 1 ? " time" : " times") +
                  "), " + (skip ? "skipped" : "restarted"));
            if (skip)
                Click(677, 484, 30);
            else
                Click(medal ? 602 : 512, 484, 30);
            return false;
        }
        case 7:
            if (s.levelMode == "puzzle") {
                // The prize draw: spin, and once the reels stop, on.
                if (Condition("draw_finished"))
                    Click(512, 582, 30);
                else if (summaryClicks_++ % 10 == 0)
                    Click(512, 507, 30);
                return false;
            }
            if (summaryClicks_++ == 0) {
                Click(300, 700, 30);
            } else {
                summaryClicks_ = 0;
                Click(512, 576, 30);
            }
            return false;
        case 35:
            summaryClicks_ = 0;
            Click(512, s.levelMode == "bonus" ? 484 : 576, 30);
            return false;
        case 3:
        case 29:
            OnMap(s);
            return stopped_;
        case 1:
            OnLevel(s);
            return false;
        case 2:
            return OnMainMenu(s);
        default:
            throw std::runtime_error("the bot does not know window " + std::to_string(top));
    }
}

bool Bot::OnMainMenu(const Seen& s) {
    if (s.players == 0) {
        Click(512, 40);
    } else if (!options_done_) {
        Click(150, 412);
    } else if (!hall_done_) {
        Click(150, 478, 30);
    } else if (!players_done_) {
        Click(150, 346);
    } else if (!exit_menu_done_) {
        Key(27);
    } else if (!exit_close_done_) {
        Input().RequestClose();
        busyUntil_ = frame_ + 10;
    } else if (!view_done_) {
        Click(112, 718);
    } else if (campaign::HeroToPlay(s) >= 0) {
        Click(150, 544, 30);
    } else if (!StartsALevel(s)) {
        return true;
    } else {
        Click(150, 252, 30);
    }
    return false;
}

bool Bot::StartsALevel(const Seen& s) {
    if (ChapterHasLevels(s.chapter) || s.gameEnding) return true;
    stop_ = "chapter " + std::to_string(s.chapter) + " has no levels (no level_" + std::to_string(s.chapter) +
            "_basic_01)";
    return false;
}

void Bot::OnMap(const Seen& s) {
    if (!s.open[3] || s.mapSwitching) return;
    if (!map_help_done_) {
        Click(700, 718);
        return;
    }
    if (campaign::HeroToPlay(s) >= 0 && s.mapMode == 0) {
        Click(912, 718, 30);  // to the main menu, for the hero wall
        return;
    }
    const int buy = campaign::BuildingToBuy(s, policy_);
    if (buy >= 0) {
        if (s.mapMode != 1) {
            Click(905, 360, 30);
            return;
        }
        Trace("buys building " + std::to_string(buy) + " for " + std::to_string(s.price[buy]));
        Row(s.chapter).spent += s.price[buy];
        // Rest on the place first (its pop-up comes), then its buy button.
        const float x = s.placeX[buy], y = s.placeY[buy] + 22;
        Input().MoveMouse(s.placeX[buy], s.placeY[buy]);
        At(frame_ + 15, [this, x, y] { Input().MoveMouse(x, y); });
        At(frame_ + 16, [this] { Input().SetKey(1, true); });
        At(frame_ + 17, [this] { Input().SetKey(1, false); });
        busyUntil_ = frame_ + 60;
        return;
    }
    if (s.mapMode == 1) {
        Click(112, 718, 30);  // back from the shop
        return;
    }
    if (CityTrip(s)) return;
    if (!StartsALevel(s)) {
        stopped_ = true;
        return;
    }
    Click(905, 300, 30);
}

bool Bot::CityTrip(const Seen& s) {
    if (s.chapter < 1 || s.mapMode != 0) return false;
    // The castle while the people are too few for its next part.
    if (!opened_.count(34) && castleTries_ < 3) {
        ++castleTries_;
        Trace("clicks the castle");
        Click(830, 240, 30);
        return true;
    }
    // An inhabitant, and a built house: each card once. A walker may have
    // moved on, or another may stand before him: the next one is tried.
    if (!opened_.count(30) && manTries_ < 20 && !s.walkers.empty()) {
        const std::pair<float, float> at = s.walkers[manTries_++ % s.walkers.size()];
        Click(at.first, at.second, 30);
        return true;
    }
    if (!opened_.count(32) && buildTries_ < 10) {
        std::vector<int> built;
        for (int b = 0; b < campaign::kBuildings; ++b)
            if (s.builtAt[b].first >= 0) built.push_back(b);
        if (!built.empty()) {
            const std::pair<float, float> at = s.builtAt[built[buildTries_++ % built.size()]];
            Click(at.first, at.second, 30);
            return true;
        }
    }
    // Back to the main menu, and Play: the returning player's window.
    if (!continueDone_) {
        Trace("goes to the main menu to play on from there");
        Click(912, 718, 30);
        return true;
    }
    return false;
}

void Bot::OnLevel(const Seen& s) {
    if (Condition("field_hero_targeting")) {
        const Seen board = campaign::ReadSeen(lua_, testsupport::GameProbeView(true));
        const std::pair<int, int> cell = campaign::AimCell(board.cells);
        if (cell.first < 0) throw std::runtime_error("a hero aims at an empty board");
        const std::pair<float, float> at = campaign::CellPoint(cell.first, cell.second);
        Input().MoveMouse(at.first, at.second);
        At(frame_ + 2, [this] { Input().SetKey(1, true); });
        At(frame_ + 3, [this] { Input().SetKey(1, false); });
        busyUntil_ = frame_ + 20;
        return;
    }
    if (!s.playStarted || s.popup || !Condition("field_waits_for_input")) return;
    if (s.chapter > lastBoardChapter_) {
        // A chapter's first board, untouched: a milestone for its picture.
        lastBoardChapter_ = s.chapter;
        firstBoard_ = s.chapter;
        busyUntil_ = frame_ + 5;
        return;
    }
    if (!game_help_done_) {
        Click(124, 742);
        return;
    }
    if (!abort_asked_) {
        abort_asked_ = true;
        Key(27);
        return;
    }
    for (int slot = 1; slot <= 3; ++slot)
        if (Condition("hero_slot_charged", slot) && frame_ > heroTried_[slot - 1] + kHeroRetryFrames) {
            // A hero that did not strike is tried again only after a while:
            // chains go on meanwhile.
            static const float kSlotY[3] = {150, 265, 380};
            heroTried_[slot - 1] = frame_;
            Click(36, kSlotY[slot - 1], 5);
            return;
        }
    mode_ = Mode::kChains;
    modeSince_ = frame_;
}

}  // namespace campaign

namespace {

using campaign::Seen;

TEST(CampaignBotChoice, AnswersTheWindowOnTop) {
    struct Case {
        std::vector<int> open;
        int top;
    };
    const Case cases[] = {
        {{}, -1},
        {{2}, 2},
        {{1, 35}, 35},          // the level-start window over the level
        {{1, 35, 8}, 8},        // a tip over both
        {{3, 29, 40}, 40},      // a message over the city
        {{3, 29, 39, 45}, 39},  // the new men come before the town status
        {{2, 22, 5}, 22},       // the exit question over the options
        {{2, 29}, 2},           // the main menu over the city
        {{1, 4, 14}, 14},       // the abort question over the pause
        {{1, 7, 25}, 25},       // the hall visited from the level's summary
    };
    for (const Case& c : cases) {
        Seen s;
        for (int id : c.open) s.open[id] = true;
        EXPECT_EQ(c.top, campaign::ScreenOnTop(s)) << ::testing::PrintToString(c.open);
    }
}

TEST(CampaignBotChoice, BuysTheCheapestAffordableBuildingNotYetBuilt) {
    struct Place {
        bool open, affordable, built;
        int gold;
    };
    struct Case {
        const char* name;
        int gold;
        std::vector<Place> places;  // buildings 0, 1, ...
        int buy;
    };
    const Case cases[] = {
        {"nothing offered", 1000, {}, -1},
        {"the cheaper of two", 1000, {{true, true, false, 600}, {true, true, false, 300}}, 1},
        {"not what the gold misses", 400, {{true, true, false, 300}, {true, true, false, 500}}, 0},
        {"not a built one", 1000, {{true, true, true, 100}, {true, true, false, 800}}, 1},
        {"not a closed place", 1000, {{false, true, false, 100}, {true, true, false, 800}}, 1},
        {"not what the map calls unaffordable", 1000, {{true, false, false, 100}}, -1},
        {"none the gold covers", 50, {{true, true, false, 100}}, -1},
    };
    for (const Case& c : cases) {
        Seen s;
        s.chapter = 1;  // past the tutorial, whose gold is saved
        s.gold = c.gold;
        for (size_t b = 0; b < c.places.size(); ++b) {
            s.placeOpen[b] = c.places[b].open;
            s.placeAffordable[b] = c.places[b].affordable;
            s.built[b] = c.places[b].built;
            s.price[b] = c.places[b].gold;
        }
        EXPECT_EQ(c.buy, campaign::BuildingToBuy(s)) << c.name;
    }
}

TEST(CampaignBotChoice, PlaysTheWallForAHeroWhoseMedalIsWonAndNotYetOpened) {
    struct Case {
        std::array<int, campaign::kHeroes> states;
        int hero;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0, 0}, -1},
        {{3, 3, 0, 0, 0, 0, 0, 0}, -1},
        {{3, 1, 0, 0, 0, 0, 0, 0}, 1},
        {{3, 3, 2, 0, 0, 0, 0, 0}, 2},  // a game begun and left
    };
    for (const Case& c : cases) {
        Seen s;
        s.heroState = c.states;
        EXPECT_EQ(c.hero, campaign::HeroToPlay(s)) << ::testing::PrintToString(c.states);
    }
}

TEST(CampaignBotChoice, AimsAHeroAtTheChipNearestTheBoardsMiddle) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> cells;
        std::pair<int, int> aim;
    };
    const Case cases[] = {
        {"empty", {}, {-1, -1}},
        {"no chip", {{"#", "."}, {"s", "#"}}, {-1, -1}},
        {"the middle", {{"R", "G", "B"}, {"G", "Y", "R"}, {"B", "R", "G"}}, {1, 1}},
        {"not a stone in the middle", {{"R", "G", "B"}, {"G", "s", "R"}, {"B", "R", "G"}}, {1, 0}},
        {"not a hole in the middle", {{"R", "G", "B"}, {"G", "#", "R"}, {"B", "R", "G"}}, {1, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.aim, campaign::AimCell(c.cells)) << c.name;
}

TEST(CampaignBotChoice, RestartsAFailedLevelOnceThenSkipsItWhereItMay) {
    using campaign::FailedChoice;
    struct Case {
        int failures;
        bool skipOffered;
        FailedChoice choice;
    };
    const Case cases[] = {
        {1, true, FailedChoice::kRestart},
        {2, true, FailedChoice::kSkip},
        {3, true, FailedChoice::kSkip},
        {2, false, FailedChoice::kRestart},  // a medal level offers no skip
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.choice, campaign::AfterFailure(c.failures, c.skipOffered)) << c.failures << " " << c.skipOffered;
}

TEST(CampaignBotChoice, TheSaverHoldsTheTutorialsGoldTheEagerPlayerBuysAtOnce) {
    using campaign::Policy;
    struct Case {
        Policy policy;
        int chapter, levelType, buy;
    };
    const Case cases[] = {
        {Policy::kSaver, 0, 0, -1}, {Policy::kSaver, 0, 1, -1}, {Policy::kSaver, 0, 2, 0},
        {Policy::kSaver, 1, 0, 0},  {Policy::kSaver, 1, 1, 0},  {Policy::kSaver, 1, 2, 0},
        {Policy::kEager, 0, 0, 0},  {Policy::kEager, 0, 1, 0},  {Policy::kEager, 1, 0, 0},
    };
    for (const Case& c : cases) {
        Seen s;
        s.gold = 1000;
        s.chapter = c.chapter;
        s.levelType = c.levelType;
        s.placeOpen[0] = s.placeAffordable[0] = true;
        s.price[0] = 100;
        EXPECT_EQ(c.buy, campaign::BuildingToBuy(s, c.policy))
            << (c.policy == Policy::kEager ? "eager " : "saver ") << c.chapter << " " << c.levelType;
    }
}

// A message over a building the player can neither buy nor has: the port's
// letter while only the tutorial's buildings are open.
TEST(CampaignBotChoice, NamesEachNewMessageOverABuildingNotOpenToBuy) {
    struct Case {
        const char* name;
        std::vector<Seen::Letter> letters;
        std::vector<int> open, built;
        std::vector<std::string> faults;  // parts of each line, in order
    };
    const Case cases[] = {
        {"the port's letter before its status", {{3, "build", "merchants_arrive", 4}}, {0, 1, 2}, {},
         {"message merchants_arrive names building 4, not open to buy, in chapter 1 after level_1_basic_02"}},
        {"the port's letter once it is open", {{3, "build", "merchants_arrive", 4}}, {0, 1, 2, 4, 6}, {}, {}},
        {"a medal part over a building bought", {{5, "build", "med", 4}}, {}, {4}, {}},
        {"a letter over a house", {{6, "house", "oracle_dream", 26}}, {}, {}, {}},
        {"a place past the buildings", {{7, "build", "x", 28}}, {}, {}, {"message x over no building (28)"}},
        {"two at once, one of them sound",
         {{8, "build", "a", 26}, {9, "build", "b", 0}},
         {0},
         {},
         {"message a names building 26"}},
    };
    for (const Case& c : cases) {
        Seen s;
        s.letters = c.letters;
        for (int b : c.open) s.buildOpen[b] = true;
        for (int b : c.built) s.built[b] = true;
        std::set<int> seen;
        const std::vector<std::string> faults =
            campaign::LettersOverClosedBuildings(s, seen, "in chapter 1 after level_1_basic_02");
        ASSERT_EQ(c.faults.size(), faults.size()) << c.name;
        for (size_t i = 0; i < faults.size(); ++i)
            EXPECT_NE(std::string::npos, faults[i].find(c.faults[i])) << c.name << ": " << faults[i];
        // A message is judged once, when it first shows.
        EXPECT_TRUE(campaign::LettersOverClosedBuildings(s, seen, "later").empty()) << c.name;
    }
}

// The eager player's chapters: one that holds, and each way one breaks.
TEST(CampaignBotChoice, FailsAChapterEndingBeforeItsBasicLevelsOrWithoutItsStatus) {
    using campaign::ChapterRow;
    const std::vector<int> basics = {6, 8, 9};
    std::vector<ChapterRow> good(3);
    for (int c = 0; c < 3; ++c) {
        good[c].chapter = c;
        good[c].basic = basics[c];
        good[c].townStatus = c;
        good[c].men = 40 + 60 * c;
    }
    struct Case {
        const char* name;
        std::function<void(std::vector<ChapterRow>&)> change;
        std::string fault;  // empty: none
    };
    const std::vector<Case> cases = {
        {"chapters that hold", [](std::vector<ChapterRow>&) {}, ""},
        {"the tutorial ended by its medal after two levels", [](std::vector<ChapterRow>& r) { r[0].basic = 2; },
         "chapter 0: ends after 2 of its 6 basic levels"},
        {"the tutorial has no status of its own to reach", [](std::vector<ChapterRow>& r) { r[0].townStatus = 0; },
         ""},
        {"a chapter ending one status short", [](std::vector<ChapterRow>& r) { r[2].townStatus = 1; },
         "chapter 2: ends at town status 1 with 160 men"},
        {"a status ahead is no fault", [](std::vector<ChapterRow>& r) { r[1].townStatus = 2; }, ""},
    };
    for (const Case& c : cases) {
        std::vector<ChapterRow> rows = good;
        c.change(rows);
        const std::vector<std::string> faults = campaign::EagerChapterFaults(rows, basics);
        if (c.fault.empty()) {
            EXPECT_TRUE(faults.empty()) << c.name << ": " << faults.front();
            continue;
        }
        ASSERT_EQ(1u, faults.size()) << c.name;
        EXPECT_NE(std::string::npos, faults[0].find(c.fault)) << c.name << ": " << faults[0];
    }
}

// The economy's rows: a campaign that holds, and each way one breaks gives
// its line.
TEST(CampaignBotChoice, HoldsTheEconomyRowsWithinTheirRanges) {
    using campaign::ChapterRow;
    // Eight chapters, 3 buildings more each, all 28 at the end; 10 levels of
    // 270 gold a chapter, all spent but the 1000 kept.
    std::vector<ChapterRow> good;
    for (int c = 0; c < 8; ++c) {
        ChapterRow r;
        r.chapter = c;
        r.built = c == 7 ? 28 : 3 + 3 * c;
        r.townStatus = c;
        r.stars = {2, 3, 4};
        r.levels = 10;
        r.gold = 1000;
        r.spent = 2700;
        good.push_back(r);
    }
    struct Case {
        const char* name;
        std::function<void(std::vector<ChapterRow>&)> change;
        std::string fault;  // empty: none
    };
    const std::vector<Case> cases = {
        {"a campaign that holds", [](std::vector<ChapterRow>&) {}, ""},
        {"defence at one star", [](std::vector<ChapterRow>& r) { r[6].stars[1] = 1; }, "chapter 6: defence at 1 star"},
        {"a chapter without a new building", [](std::vector<ChapterRow>& r) { r[5].built = r[4].built; },
         "chapter 5: no new building"},
        {"buildings left at the end", [](std::vector<ChapterRow>& r) { r[7].built = 27; },
         "the campaign ends with 27 of 28 buildings"},
        {"the town status ahead of its chapter", [](std::vector<ChapterRow>& r) { r[5].townStatus = 7; },
         "chapter 5: town status 7"},
        {"gold piled up", [](std::vector<ChapterRow>& r) { r[7].gold = 82066; }, "ends with 82066 gold, over 5 levels"},
        {"gold just within five levels' income",
         [](std::vector<ChapterRow>& r) { r[7].gold = 1350, r[7].spent = 2350; }, ""},
        {"gold one past it", [](std::vector<ChapterRow>& r) { r[7].gold = 1351, r[7].spent = 2350; },
         "ends with 1351 gold, over 5 levels' income of 270"},
    };
    for (const Case& c : cases) {
        std::vector<ChapterRow> rows = good;
        c.change(rows);
        const std::vector<std::string> faults = campaign::EconomyFaults(rows);
        if (c.fault.empty()) {
            EXPECT_TRUE(faults.empty()) << c.name << ": " << faults.front();
            continue;
        }
        ASSERT_EQ(1u, faults.size()) << c.name;
        EXPECT_NE(std::string::npos, faults[0].find(c.fault)) << c.name << ": " << faults[0];
    }
}

TEST(CampaignBotChoice, FailsAGameWhoseProgressStandsStillPastTheBound) {
    using campaign::Progress;
    struct Reading {
        long frame;
        Progress progress;
    };
    struct Case {
        const char* name;
        std::vector<Reading> readings;
        long idle;  // frames without progress at the last reading
        bool fails;
    };
    const Progress start{};
    Progress level = start, window = start, men = start;
    level[0] = 1;
    window[5] = 1;
    men[6] = 12;
    const Case cases[] = {
        // A level refused back to the map, Play again, for ever.
        {"screens changing hands, nothing moving", {{0, start}, {40000, start}, {90000, start}}, 90000, true},
        {"just within the bound", {{0, start}, {campaign::kProgressBound, start}}, campaign::kProgressBound, false},
        {"one frame past it", {{0, start}, {campaign::kProgressBound + 1, start}}, campaign::kProgressBound + 1, true},
        {"a level started anew", {{0, start}, {40000, level}, {90000, level}}, 50000, true},
        {"a window seen the first time", {{0, start}, {80000, window}, {90000, window}}, 10000, false},
        {"more men", {{0, start}, {89990, men}, {90000, men}}, 10, false},
        {"a mark that moves back still moves", {{0, level}, {30000, start}, {60000, start}}, 30000, false},
    };
    for (const Case& c : cases) {
        campaign::Watchdog w;
        long idle = -1;
        for (const Reading& r : c.readings) idle = campaign::FramesWithoutProgress(w, r.progress, r.frame);
        EXPECT_EQ(c.idle, idle) << c.name;
        EXPECT_EQ(c.fails, campaign::NoProgressFails(idle)) << c.name;
    }
}

}  // namespace

namespace {

// The last chapter whose levels the built content holds (from 0 on).
int LastChapterWithLevels() {
    int last = -1;
    while (last + 1 < 8 && campaign::ChapterHasLevels(last + 1)) ++last;
    return last;
}

testsupport::ScenarioStep WaitFor(int milestone) {
    testsupport::ScenarioStep s;
    s.kind = testsupport::ScenarioStep::kNone;
    s.wait = {{"campaign_bot", milestone, ""}};
    s.timeout = 3000000;
    return s;
}

testsupport::ScenarioStep Shot(const std::string& name) {
    testsupport::ScenarioStep s;
    s.kind = testsupport::ScenarioStep::kScreenshot;
    s.text = name;
    s.golden = true;
    s.tolerance = testsupport::kGoldenTolerance;
    return s;
}

// Plays a new player's whole game with the policy, the scenario named
// `name`; golden shots of each chapter's first board and of the high
// scores with `shots`. `check` reads the bot and the result once the run
// passed and played the whole content.
void PlayCampaign(campaign::Policy policy, const std::string& name, bool shots,
                  const std::function<void(const campaign::Bot&, const testsupport::ScenarioResult&)>& check) {
    testsupport::ScenarioRunOptions options = testsupport::GameScenarioOptions();
    // The player's files outlive the run: the high scores are read after it.
    testsupport::TempDir home;
    options.storageHome = home.path();
    const std::string shotDir = (fs::path(TOLLAMIR_TEST_CONTENT).parent_path() / "scenario_shots" / name).string();
    campaign::Bot bot(options, shotDir, policy);
    options.conditions["campaign_bot"] = [&bot](int milestone) { return bot.Until(milestone); };

    testsupport::Scenario sc;
    sc.name = name;
    sc.frameSeconds = 0.1f;
    sc.maxFrames = 3000000;
    sc.seed = 1;
    const int last = LastChapterWithLevels();
    ASSERT_GE(last, 0) << "no chapter has levels";
    if (shots) {
        for (int c = 0; c <= last; ++c)
            sc.Then(WaitFor(c)).Then(Shot("chapter_" + std::to_string(c) + "_first_board"));
        if (last == 7) sc.Then(WaitFor(campaign::Bot::kHighScores)).Then(Shot("high_scores"));
    }
    sc.Then(WaitFor(campaign::Bot::kEnd));
    testsupport::ScenarioStep close;
    close.kind = testsupport::ScenarioStep::kClose;
    sc.Then(close);
    testsupport::ScenarioStep leave;
    leave.kind = testsupport::ScenarioStep::kClick;
    leave.key = 1;
    leave.x = 622;
    leave.y = 364;
    leave.after = 30;
    leave.wait = {{"window_open", 22, ""}};
    leave.timeout = 100;
    sc.Then(leave);

    const auto began = std::chrono::steady_clock::now();
    const testsupport::ScenarioResult r = testsupport::RunScenario(sc, options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    EXPECT_TRUE(r.Passed()) << r.Report() << "stopped: " << bot.StopReason();

    std::ostringstream opened, missing;
    for (int id : bot.Opened()) opened << id << " ";
    std::cout << "windows opened: " << opened.str() << "\n";
    std::cout << "levels played:";
    for (const std::string& id : bot.Levels()) std::cout << " " << id;
    std::cout << "\n";
    std::cout << "probe: " << bot.Reads() << " reads, " << bot.ViewSeconds() << " s view, " << bot.ProbeSeconds()
              << " s in all of " << seconds << " s\n";
    std::cout << "campaign: " << bot.Levels().size() << " levels, " << r.frames << " frames, "
              << (r.frames * sc.frameSeconds / std::max(seconds, 1e-3)) << "x real time" << std::endl;
    for (const campaign::ChapterRow& row : bot.Rows()) std::cout << campaign::RowText(row) << "\n";
    ASSERT_TRUE(r.Passed());
    if (!bot.StopReason().empty()) GTEST_SKIP() << "the campaign stops early: " << bot.StopReason();
    if (last < 7) GTEST_SKIP() << "the content ends with chapter " << last;
    check(bot, r);
}

// The basic levels of each chapter the built content holds.
std::vector<int> BasicLevelsByChapter() {
    std::vector<int> counts(8, 0);
    for (const auto& e : fs::directory_iterator(std::string(TOLLAMIR_TEST_CONTENT) + "/data/levels")) {
        const std::string id = e.path().stem().string();
        for (int c = 0; c <= 7; ++c)
            if (id.rfind("level_" + std::to_string(c) + "_basic_", 0) == 0) ++counts[static_cast<size_t>(c)];
    }
    return counts;
}

// The player who does as the tips say: buys what he can at once, reads
// every message. Each chapter must still show him its basic levels before
// its medal ends it, its town status within it, and no message may ask for
// a building he cannot buy yet.
TEST(CampaignBot, PlaysAsATipFollowingPlayerWhoBuysAtOnce) {
    PlayCampaign(campaign::Policy::kEager, "campaign_bot_eager", false,
                 [](const campaign::Bot& bot, const testsupport::ScenarioResult&) {
                     EXPECT_EQ(7, bot.Last().chapter);
                     EXPECT_TRUE(bot.Last().gameWin);
                     ASSERT_EQ(8u, bot.Rows().size());
                     for (const std::string& fault : bot.LetterFaults()) ADD_FAILURE() << fault;
                     for (const std::string& fault : campaign::EagerChapterFaults(bot.Rows(), BasicLevelsByChapter()))
                         ADD_FAILURE() << fault;
                 });
}

// The saver's game: every window, level and hero met, and the economy's
// rows within their ranges.
void CheckSaversGame(const campaign::Bot& bot, const testsupport::ScenarioResult& r) {
    const Seen& end = bot.Last();
    EXPECT_EQ(7, end.chapter);
    EXPECT_TRUE(end.gameWin);
    for (int h = 0; h < campaign::kHeroes; ++h) EXPECT_EQ(3, end.heroState[h]) << "hero " << h << " not opened";
    for (int id = 1; id <= 47; ++id) {
        if (id == 18 || id == 41 || id == 46 || id == 19 || id == 28) continue;  // 19, 28: no such window
        EXPECT_TRUE(bot.Opened().count(id)) << "window " << id << " never opened";
    }
    // Every basic, reserve and medal level of every chapter: a chapter's
    // last medal part comes only after all of them.
    std::set<std::string> expected;
    for (const auto& e : fs::directory_iterator(std::string(TOLLAMIR_TEST_CONTENT) + "/data/levels")) {
        const std::string id = e.path().stem().string();
        for (int c = 0; c <= 7; ++c) {
            const std::string chapter = "level_" + std::to_string(c) + "_";
            if (id.rfind(chapter + "basic_", 0) == 0 || id.rfind(chapter + "reserve_", 0) == 0 ||
                id.rfind(chapter + "med_", 0) == 0)
                expected.insert(id);
        }
    }
    for (const std::string& id : expected) EXPECT_TRUE(bot.Levels().count(id)) << id << " never played";
    // The city's economy through the campaign.
    ASSERT_EQ(8u, bot.Rows().size());
    for (const std::string& fault : campaign::EconomyFaults(bot.Rows())) ADD_FAILURE() << fault;
    std::ifstream scores(r.storageDir + "/high_scores.lua");
    std::stringstream table;
    table << scores.rdbuf();
    EXPECT_NE(std::string::npos, table.str().find(std::to_string(end.score))) << table.str();
    EXPECT_NE(std::string::npos, table.str().find(end.player)) << table.str();
}

TEST(CampaignBot, PlaysANewPlayersGameToTheHighScores) {
    PlayCampaign(campaign::Policy::kSaver, "campaign_bot", true, CheckSaversGame);
}

}  // namespace
