#include "game/shell/level_play_check.h"

#include <algorithm>
#include <boost/format.hpp>
#include <map>

#include "engine/p_core.h"
#include "game/field/g_chain_search.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_field_refill.h"
#include "game/field/g_hero_powers.h"
#include "game/field/g_field_autoplay.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_int_med.h"
#include "game/level/g_int_task.h"
#include "game/level/g_int_timer.h"
#include "game/level/g_level.h"
#include "game/shell/game_config.h"
#include "game/shell/hero_ids.h"
#include "game/shell/level_session.h"
#include "game/shell/lua_text.h"

namespace game {

namespace {

namespace F = _G_GAMEFIELD;
namespace T = _G_INT_TASK;
namespace Timer = _G_INT_TIMER;

constexpr int kTaskHero = 10;
// A turn's frames back to input at most (falls, a combo's wave, the
// no-moves sequence): a field that takes longer is stuck, and the play lost.
constexpr int kMaxFramesPerTurn = 600;
// Chains taken before a hero is charged: the auto-player fires a hero its
// task asks for no sooner than a player could.
constexpr int kChargeTurns = 8;

// Score and gold count into their tasks as the timer panel counts them in;
// here at once.
void CountInPending() {
    if (Timer::scorePending > 0) T::AddProgress(13, Timer::scorePending, 0);
    if (Timer::goldPending > 0) T::AddProgress(14, Timer::goldPending, 0);
    Timer::score += Timer::scorePending;
    Timer::gold += Timer::goldPending;
    Timer::scorePending = Timer::goldPending = 0;
}

// Time the level's bonuses added since the last call, in ms.
int TakeAddedTime() {
    Timer::Record& p = Timer::panel;
    const int ms = p.time_add_running ? static_cast<int>(p.time_add_pending) : 0;
    p.time_add_running = false;
    p.time_add_pending = 0;
    return ms;
}

void StepPanels(int frameMs) {
    CountInPending();
    for (int i = 0; i < T::kSlots; ++i)
        if (T::panel.used[i] && !T::panel.slots[i].completed) T::panel.slots[i].Update(frameMs);
    _G_INT_MED::UpdateDrop(fieldplay::WaitsForInput(), frameMs);
}

// A chip cell for an aimed hero; none when the board holds no chip.
CellXY AimCell() {
    const FieldBoard& b = F::State().board;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x)
            if (b.Cell(x, y).exists && b.Element(x, y).present && IsChipKind(b.Element(x, y).kind)) return {x, y};
    return CellXY();
}

// Fires the hero of an open required hero task, as a player would with the
// hero charged; the panel counts the use. False when no task asks for one.
bool FireAskedHero(int turns) {
    if (turns < kChargeTurns) return false;
    for (int i = 0; i < T::kSlots; ++i) {
        const T::Slot& s = T::panel.slots[i];
        if (!T::panel.used[i] || s.optional || s.completed || s.type != kTaskHero) continue;
        F::FireHero(HeroNameByIndex(s.param), 0, 1);
        if (F::HeroTargetingWaits()) {
            const CellXY at = AimCell();
            if (at.IsNone()) return false;
            F::PointerInput in;
            in.x = F::State().board.Cell(at.x, at.y).px;
            in.y = F::State().board.Cell(at.x, at.y).py - 3;
            in.frameMs = fieldplay::kFrameMs;
            fieldplay::PlayFrame(in);
            in.released = true;
            fieldplay::PlayFrame(in);
        }
        T::AddProgress(kTaskHero, 1, s.param);
        return true;
    }
    return false;
}

// The task type that asks for an element of `kind` brought down; -1 none.
int TaskBringingDown(int kind) {
    switch (kind) {
        case EL_MEDALLION: return 0;
        case EL_GEM: return 2;
        case EL_CHEST: return 5;
        case EL_STONE: return 9;
        default: return -1;
    }
}

bool RequiredTaskOpen(int type) {
    for (int i = 0; i < T::kSlots; ++i) {
        const T::Slot& s = T::panel.slots[i];
        if (T::panel.used[i] && !s.optional && !s.completed && s.type == type) return true;
    }
    return false;
}

}  // namespace

int ChooseChain(std::mt19937& pick, CellXY& under) {
    const F::FieldState& f = F::State();
    const FieldBoard& b = f.board;
    auto asked = [&](int x, int y) {
        const _G_FIELD_ELEMENT& e = b.Element(x, y);
        const int type = TaskBringingDown(e.kind);
        return b.Cell(x, y).exists && e.present && type >= 0 && RequiredTaskOpen(type);
    };
    // The cells right under asked elements: when no chain takes one, a
    // chain beside it brings new chips around it, one of its colour in time.
    std::vector<CellXY> waiting;
    for (int y = 0; y + 1 < kRows; ++y)
        for (int x = 0; x < kColumns; ++x)
            if (asked(x, y) && b.Cell(x, y + 1).exists) waiting.push_back({x, y + 1});
    // Ranks: under an asked element, the nearest first; beside the cell
    // under one; under any other element that leaves at the bottom, the
    // nearest first; else a chain drawn at random.
    int best = -1, bestRank = 0;
    auto consider = [&](int chain, int rank, CellXY at) {
        if (rank <= bestRank) return;
        best = chain;
        bestRank = rank;
        under = at;
    };
    std::vector<int> found;
    for (int c = 0; c < F::kMaxChains; ++c) {
        if (!f.chains[c][0].used) continue;
        found.push_back(c);
        for (const F::_G_CHAIN_LINK& l : f.chains[c]) {
            if (!l.used) continue;
            const CellXY at{l.x, l.y};
            for (int y = l.y - 1; y >= 0; --y) {
                const _G_FIELD_ELEMENT& e = b.Element(l.x, y);
                if (!b.Cell(l.x, y).exists || !e.present || !F::LeavesAtBottom(e.kind)) continue;
                consider(c, (asked(l.x, y) ? 3 * kRows : kRows) - (l.y - y), at);
            }
            for (const CellXY& w : waiting)
                for (int d = 0; d < kDirections; ++d)
                    if (StepInDirection(w.x, w.y, d) == at) consider(c, 2 * kRows, at);
        }
    }
    if (best >= 0 || found.empty()) return best;
    return found[std::uniform_int_distribution<size_t>(0, found.size() - 1)(pick)];
}

namespace {

int RequiredTasks() {
    int n = 0;
    for (int i = 0; i < T::kSlots; ++i) n += T::panel.used[i] && !T::panel.slots[i].optional;
    return n;
}

std::string FirstUnmet() {
    for (int i = 0; i < T::kSlots; ++i) {
        const T::Slot& s = T::panel.slots[i];
        if (T::panel.used[i] && !s.optional && !s.completed)
            return (boost::format("task %1% (type %2%, %3% of %4%)") % (i + 1) % s.type % s.progress % s.target).str();
    }
    return std::string();
}

}  // namespace

LevelPlay PlayLevel(const std::string& id, unsigned seed) {
    namespace S = _LEVEL_SESSION;
    LevelPlay play;
    play.id = id;
    play.seed = seed;
    p_engine::Lua::State& config = GameConfigState();
    const std::string mode = LuaToText(config.GetGlobal("levels_mode").GetField(id).GetField("name"));
    const int ttime = LuaToInt(config.GetGlobal("levels_timer").GetField(id).GetField("ttime"));
    // The player's normal difficulty: the clock as the level gives it.
    play.total = Timer::LevelTimeTotal(mode, ttime, 1.0f);
    const bool puzzle = mode == "puzzle";
    // The player's own draws, apart from the game's stream.
    std::mt19937 pick(seed);

    S::levelId = id;
    S::levelMode = mode;
    S::modeIndex = S::ModeIndexOf(mode);
    _G_LEVEL::Level().winRequested = _G_LEVEL::Level().failRequested = false;
    Timer::score = Timer::scorePending = Timer::gold = Timer::goldPending = 0;
    TakeAddedTime();
    // The panels are not run here: flights of the play before never land,
    // and left in their slots and in the interface pool they would decide
    // which of this play's flights start, and so its random draws.
    Timer::ClearFlights();
    _G_LEVEL::Level().interfacePool.RemoveAll();
    _G_LEVEL::Level().effectPool.Clear();
    _G_INT_MED::Init();
    if (!fieldplay::StartShippedLevel(id, seed)) {
        _G_INT_MED::active = false;
        return play;
    }
    play.started = true;
    T::LoadTasks();
    play.required = RequiredTasks();
    Timer::puzzleTurnsLeft = Timer::levelTurns = play.total;

    // A puzzle's clock is its turns; a puzzle stuck without moves ends here.
    long framesLeft = play.total / fieldplay::kFrameMs + kMaxFramesPerTurn * 200L;
    auto over = [&] {
        return framesLeft <= 0 || (puzzle ? Timer::puzzleTurnsLeft <= 0 : play.used >= play.total);
    };
    auto frame = [&] {
        --framesLeft;
        fieldplay::QuietFrame();
        if (!puzzle) play.used += fieldplay::kFrameMs;
        play.total += TakeAddedTime();
        StepPanels(fieldplay::kFrameMs);
    };
    while (!_G_LEVEL::Level().winRequested && !over()) {
        if (p_engine::QuitSignalled()) {
            play.stopped = true;
            break;
        }
        int frames = 0;
        while (!fieldplay::WaitsForInput() && frames++ < kMaxFramesPerTurn && !_G_LEVEL::Level().winRequested) frame();
        if (_G_LEVEL::Level().winRequested || !fieldplay::WaitsForInput() || over()) break;
        if (FireAskedHero(play.turns)) {
            StepPanels(fieldplay::kFrameMs);
            continue;
        }
        F::FindEveryChain();
        const F::FieldState& f = F::State();
        CellXY under;
        const int chain = ChooseChain(pick, under);
        // The press (bonus levels, whose press reads the chains found) or
        // the drag's frames, then the release.
        int taken = 0;
        if (chain >= 0 && f.collapse_mode) {
            taken = fieldplay::TakeChain(chain) ? 2 : 0;
        } else if (chain >= 0) {
            const std::vector<CellXY> path = fieldplay::PathThroughChain(chain, under);
            F::FreeEveryChain();  // the field's own search after the move starts from none
            fieldplay::DragAndRelease(path);
            taken = path.empty() ? 0 : static_cast<int>(path.size()) + 1;
        }
        framesLeft -= taken;
        if (taken == 0) {
            // No chain to take: the field's own no-moves sequence deals new
            // chips while the clock runs.
            frame();
            continue;
        }
        ++play.turns;
        if (!puzzle) play.used += fieldplay::kFrameMs * taken;
        StepPanels(fieldplay::kFrameMs);
    }
    StepPanels(fieldplay::kFrameMs);
    play.won = play.required == 0 ? over() || _G_LEVEL::Level().winRequested : _G_LEVEL::Level().winRequested;
    if (puzzle) play.used = play.total - Timer::puzzleTurnsLeft;
    play.used = std::min(play.used, play.total);
    play.unmet = FirstUnmet();
    _G_LEVEL::Level().winRequested = false;
    _G_INT_MED::active = false;
    return play;
}

double TimeLeft(const LevelPlay& play) {
    if (play.total <= 0) return 0.0;
    return static_cast<double>(play.total - play.used) / play.total;
}

std::vector<ContentFault> JudgePlays(const std::vector<LevelPlay>& plays, double minTimeLeft) {
    struct Best {
        bool started = true, won = false, judged = false;
        double left = -1.0;
        int seeds = 0;
        std::string unmet;
    };
    std::map<std::string, Best> levels;
    std::vector<std::string> order;
    for (const LevelPlay& p : plays) {
        if (!levels.count(p.id)) order.push_back(p.id);
        Best& b = levels[p.id];
        ++b.seeds;
        b.started = b.started && p.started;
        b.judged = b.judged || p.required > 0;
        if (p.won) {
            b.won = true;
            b.left = std::max(b.left, TimeLeft(p));
        } else if (b.unmet.empty()) {
            b.unmet = p.unmet;
        }
    }
    std::vector<ContentFault> faults;
    const std::string file = "data/levels/";
    for (const std::string& id : order) {
        const Best& b = levels[id];
        if (!b.started)
            faults.push_back({file + id + ".lua", id, "the level does not start"});
        else if (!b.won)
            faults.push_back({file + id + ".lua", id,
                              (boost::format("not won on any of %1% seeds%2%") % b.seeds %
                               (b.unmet.empty() ? std::string() : "; " + b.unmet + " unmet"))
                                  .str()});
        else if (b.judged && b.left < minTimeLeft)
            faults.push_back({file + id + ".lua", id,
                              (boost::format("won at best with %1%%% of its time left, under %2%%%") %
                               static_cast<int>(b.left * 100) % static_cast<int>(minTimeLeft * 100))
                                  .str()});
    }
    return faults;
}

std::string PlayLine(const LevelPlay& play) {
    return (boost::format("%1% seed %2%: %3% %4%/%5% %6% turns%7%") % play.id % play.seed %
            (play.won ? "won" : "lost") % play.used % play.total % play.turns %
            (play.unmet.empty() ? std::string() : ", " + play.unmet + " unmet"))
        .str();
}

}  // namespace game
