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

// The chain to take: one that clears a cell under an element that leaves
// at the bottom (a medal part, a stone, a gem, a chest, a key), so it comes
// down as a player brings it down, with that cell in `under`; else the
// field's hint.
int ChooseChain(CellXY& under) {
    const F::FieldState& f = F::State();
    const FieldBoard& b = f.board;
    int best = -1, bestDepth = kRows;
    for (int c = 0; c < F::kMaxChains; ++c) {
        if (!f.chains[c][0].used) continue;
        for (const F::_G_CHAIN_LINK& l : f.chains[c]) {
            if (!l.used) continue;
            for (int y = l.y - 1; y >= 0 && l.y - y < bestDepth; --y) {
                const _G_FIELD_ELEMENT& e = b.Element(l.x, y);
                if (!b.Cell(l.x, y).exists || !e.present || !F::LeavesAtBottom(e.kind)) continue;
                best = c;
                bestDepth = l.y - y;
                under = {l.x, l.y};
            }
        }
    }
    if (best >= 0) return best;
    return f.hint_shown ? f.hint_chain : 0;
}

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

    S::levelId = id;
    S::levelMode = mode;
    S::modeIndex = S::ModeIndexOf(mode);
    _G_LEVEL::Level().winRequested = _G_LEVEL::Level().failRequested = false;
    Timer::score = Timer::scorePending = Timer::gold = Timer::goldPending = 0;
    TakeAddedTime();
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
        int frames = 0;
        while (!fieldplay::WaitsForInput() && frames++ < kMaxFramesPerTurn && !_G_LEVEL::Level().winRequested) frame();
        if (_G_LEVEL::Level().winRequested || !fieldplay::WaitsForInput() || over()) break;
        if (FireAskedHero(play.turns)) {
            StepPanels(fieldplay::kFrameMs);
            continue;
        }
        F::FindChains(0);
        const F::FieldState& f = F::State();
        CellXY under;
        const int chain = ChooseChain(under);
        // The press (bonus levels) or the drag's frames, then the release.
        int taken = 0;
        if (f.chains_found > 0 && f.collapse_mode) {
            taken = fieldplay::TakeChain(chain) ? 2 : 0;
        } else if (f.chains_found > 0) {
            const std::vector<CellXY> path = fieldplay::PathThroughChain(chain, under);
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
