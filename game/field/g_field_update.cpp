/*
 * Runs the field's frame. First, an appearance or fail-disappearance wave runs alone. Then, when
 * no hero power, door, coin landing or later-phase trigger holds the turn, falls are landed and
 * turn_phase advances: 0 removes and scores the chain, 1 refills, 2 ends the turn, and 3 matches
 * none of these. After the turn step, the frame updates hero fire, chests, doors, coins, triggers,
 * attached effects, the fall-sound gap, tile marks, the monolith recount, chip blinks, black
 * chips, the no-moves sequence and idle work, in that order. is_idle is set early in each frame
 * and cleared by any step that finds work; the task tips and the idle report run only while it is
 * still set.
 */
#include "game/field/g_field_update.h"

#include "engine/p_core.h"
#include "engine/p_sound.h"
#include "game/field/g_chain_scoring.h"
#include "game/field/g_chain_search.h"
#include "game/field/g_combos.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_field_blinks.h"
#include "game/field/g_field_obstacles.h"
#include "game/field/g_field_prizes.h"
#include "game/field/g_field_refill.h"
#include "game/field/g_field_show.h"
#include "game/field/g_gamefield.h"
#include "game/field/g_hero_powers.h"
#include "game/field/g_triggers.h"
#include "game/level/g_int_task.h"
#include "game/level/g_int_timer.h"
#include "game/level/g_int_view.h"
#include "game/level/g_level_stat.h"
#include "game/shell/game_time.h"
#include "game/shell/level_session.h"

namespace game {
namespace _G_GAMEFIELD {
namespace {

// The number of milliseconds blink_wave_clock must reach after one blink wave ends before the next
// wave is scheduled.
constexpr int kBlinkWavePause = 5000;
// The fall sound is gated: after it plays, fall_sound_clock must exceed 99 ms, for example 100 ms
// of frames, before another bounce can play it.
constexpr int kFallSoundGap = 99;

// Compares the session's mode, not the mode recorded by Start.
bool IsPuzzle() { return _LEVEL_SESSION::levelMode == "puzzle"; }

// A fall is over when its effect has ended; an element without a node or a
// node without an effect has nothing to wait for (it would never land).
bool FallEffectOver(const _G_FIELD_ELEMENT& e) {
    if (!e.node) return true;
    const p_engine::FxPtr& fx = e.node->GetFx();
    return !fx || fx->IsFinished();
}

// Step 8: the falls and their landings; true when the field is busy.
bool UpdateFalls() {
    FieldState& f = State();
    bool busy = false;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            _G_FIELD_ELEMENT& e = f.board.Element(x, y);
            // A hover blink whose effect is gone frees its id, whether or not the element falls.
            if (e.hover_blink_id != -1 && f.effect_pool_8.IsGone(e.hover_blink_id)) e.hover_blink_id = -1;
            // specials_running marks the whole frame busy, as any fall on a puzzle level does.
            if (f.specials_running) busy = true;
            if (!e.present || !e.falling) continue;
            if (IsPuzzle()) busy = true;
            f.is_idle = 0;
            // Until the effect ends, the element stays falling. Each fall ends in two stages:
            // first a bounce effect, then, when the bounce ends, the landing.
            if (!FallEffectOver(e)) continue;
            if (e.bounce_pending) {
                StartFxOn(e.node, "padenie_el_na_pole_podskok");
                e.bounce_pending = 0;
                // Many elements bouncing in one frame play the sound only once, because the lock
                // holds until the gap has passed.
                if (!f.fall_sound_lock) {
                    f.fall_sound_clock = 0;
                    f.fall_sound_lock = 1;
                    p_engine::PlaySound("g_fall", -1000);
                }
            } else {
                // The landing replaces the effect, snaps the node to the cell's pixel position,
                // and only then hands the cell to CollectAtBottom.
                e.falling = 0;
                StartFxOn(e.node, "nofx");
                const _G_FIELD_CELL& c = f.board.Cell(x, y);
                PlaceNode(e.node, c.px, c.py);
                CollectAtBottom(x, y);
            }
        }
    }
    return busy;
}

// A pending trigger blocks the turn only from phase 1 on, so removal at phase 0 still runs while a
// trigger waits.
bool TurnMayRun(const FieldState& f) {
    return !f.hero_power_active && !f.doors_pending && !f.door_wait && !f.coins_landing &&
           (!f.trigger_pending || f.turn_phase < 1);
}

// The move's per-cell marks cleared and the drag chain emptied.
void ClearDragChain() {
    FieldState& f = State();
    // Links are cleared from the front up to the first unused one, so the chain is taken to be
    // packed at the start of drag_chain.
    for (int i = 0; i < kCellCount && f.drag_chain[i].in_use; ++i) f.drag_chain[i] = _G_DRAG_LINK{};
    f.chain_length = 0;
}

// Moves from phase 2 to phase 3. monolith_recount makes the later step of this same frame recount
// the monoliths.
void EndTurn() {
    FieldState& f = State();
    f.monolith_recount = 1;
    f.is_idle = 0;
    f.turn_phase = 3;
    f.chain_active = 0;
    f.chain_cell_count = 0;
    ClearMoveMarks();
    ClearDragChain();
}

// Moves from phase 1 to phase 2. The pending flags ask for a settle pass once no fall keeps the
// field busy, and for a black-chip check once nothing falls.
void Refill() {
    FieldState& f = State();
    f.is_idle = 0;
    SpawnElements();
    for (int i = 0; i < kCellCount; ++i) {
        if (!f.board.cells[i].exists) continue;
        f.board.cells[i].in_chain = 0;
        f.board.elements[i].arrow_shown = 0;
    }
    ClearDragChain();
    f.settle_pending = 1;
    f.black_chip_pending = 1;
    f.turn_phase = 2;
}

// Phase 0 work. UpdateWith also calls it while a hero power acts at phase 0, because TurnMayRun
// then blocks the normal call. Pending monolith hits are applied before the chain is scored.
void RemovalStep(int frameMs) {
    FieldState& f = State();
    f.is_idle = 0;
    f.removal_clock += frameMs;
    if (f.monolith_hits_pending) ApplyMonolithHits();
    ScoreChain();
    if (f.coins_pending) {
        LaunchCoins(0, 0, f.coins_to_launch);
        f.coins_pending = 0;
        f.coins_to_launch = 0;
    }
}

void SettlePass(int frameMs) {
    FieldState& f = State();
    f.is_idle = 0;
    // Combos fire before the wait is checked; if one fires, combo_fired keeps the spawn off, and
    // the code below clears settle_pending, so this pass ends without a refill.
    FireCombos();
    // The wait the combo pass may have set (176 steps of the frame time, as
    // the wait has always been counted).
    bool over = false;
    // For example, with 16 ms frames the clock gains 176 × 16 = 2816 per call. Once it reaches the
    // wait, the time becomes 0 and the clock 1, so every later step of the loop also counts as
    // over.
    for (int i = 0; i < kCellCount; ++i) {
        f.combo_wave_clock += frameMs;
        if (f.combo_wave_clock >= f.combo_wave_time) {
            over = true;
            f.combo_wave_time = 0;
            f.combo_wave_clock = 1;
        }
    }
    // The refill waits for the combo wait to end, for no combo to have fired, and for TurnMayRun
    // to allow it.
    if (over && !f.combo_fired && TurnMayRun(f)) {
        SpawnElements();
        f.settle_pending = 0;
        f.blow_old_chips = 1;
        // One search decides: it finds a chain or starts the no-moves sequence.
        if (!ElementWaitsAtBottom()) FindChains(1);
    }
    if (f.combo_fired) {
        f.settle_pending = 0;
        f.combo_fired = 0;
    }
}

void RecountMonoliths() {
    FieldState& f = State();
    int count = 0;
    for (const _G_FIELD_CELL& c : f.board.cells)
        if (c.exists && ((c.monolith > -1 && !c.megamonolith) || c.megamonolith)) ++count;
    // Each monolith gone since the last count adds one progress step to task 3; for example, 5
    // before and 3 now add two steps. Any increase is added to the level total instead.
    for (int n = count; n < f.board.monolith_count; ++n) _G_INT_TASK::AddProgress(3, 1, 0);
    if (count > f.board.monolith_count) level_totals[TOTAL_MONOLITHS] += count - f.board.monolith_count;
    // The monolith task is completed when none are left now or none were counted before, so a
    // board with no monoliths completes it on its first recount.
    if (count < 1 || f.board.monolith_count < 1) _G_INT_TASK::CompleteMonolithTask();
    f.board.monolith_count = count;
    f.monolith_recount = 0;
}

void BlackChips() {
    FieldState& f = State();
    f.black_chip_pending = 0;
    int count = 0;
    for (int i = 0; i < kCellCount; ++i)
        count += f.board.cells[i].exists && f.board.cells[i].occupied && f.board.elements[i].is_black;
    const _G_SPAWN_SCHEDULE& s = f.board.schedule;
    const int tries = s.Attempts(kSlotBlackChip), chance = s.Weight(kSlotBlackChip),
              cap = s.schedule_max_on_field[kSlotBlackChip];
    // Each of the schedule's attempts places a black chip when the roll passes, until the field
    // holds the schedule's cap; with weight 30, a roll from RandomInt(0, 101) above 30 skips that
    // attempt.
    for (int n = 0; n < tries && count < cap; ++n) {
        if (RandomInt(0, 101) > chance) continue;
        PlaceBlackChip();
        // Each placed chip is followed by a chain search, unless something waits at the bottom or
        // doors hold the field.
        if (!ElementWaitsAtBottom() && !f.door_wait && !f.doors_pending) FindChains(1);
        ++count;
    }
}

// State 1 waits for nomoves_pause_1, then shows the no-moves effect and sound and moves to state
// 2. State 2 waits for nomoves_pause_2, then either ends a puzzle level's turns or replaces the
// chips.
void NoMoves(int frameMs) {
    FieldState& f = State();
    if (f.nomoves_state == 1) {
        f.nomoves_clock += frameMs;
        if (f.nomoves_clock >= InterfaceValue("nomoves_pause_1")) {
            f.nomoves_state = 2;
            f.nomoves_clock = 0;
            f.effect_pool_2.AddSimple("nt_g_int_no_moves", "");
            p_engine::PlaySound("g_no_moves", -1000);
        }
    } else if (f.nomoves_state == 2) {
        f.nomoves_clock += frameMs;
        if (f.nomoves_clock >= InterfaceValue("nomoves_pause_2")) {
            if (IsPuzzle()) {
                f.nomoves_state = 0;
                f.nomoves_clock = 0;
                _G_INT_TIMER::ExhaustPuzzleTurns();
            } else {
                ReplaceChips();
            }
        }
    }
}

// One tip kind: the task number, whether it waits on the remaining count, the FieldState clock it
// runs on, and the interface keys for its pause, its count limit and its effect.
struct TaskTip {
    int task;
    bool limited;  // only while 1..6 are missing
    int FieldState::*clock;
    const char* time;
    const char* num;
    const char* effect;
};

// Task 3 points at monolith cells that are not megamonoliths; task 5 points at present chests, and
// any other task at present stones.
bool TipCell(const TaskTip& tip, const _G_FIELD_CELL& c, const _G_FIELD_ELEMENT& e) {
    if (!c.exists) return false;
    if (tip.task == 3) return c.monolith > -1 && !c.megamonolith;
    const int kind = tip.task == 5 ? EL_CHEST : EL_STONE;
    return c.occupied && e.present && e.kind == kind;
}

void TaskTips(int frameMs) {
    static const TaskTip kTips[] = {
        {3, false, &FieldState::monolith_tip_clock, "tip_monolith_time", "tip_monolith_num", "pokaz_monolit"},
        {5, true, &FieldState::chest_tip_clock, "tip_chest_time", "tip_chest_num", "pokaz_sunduk"},
        {9, true, &FieldState::stone_tip_clock, "tip_stone_time", "tip_stone_num", "pokaz_kamen"},
    };
    FieldState& f = State();
    for (const TaskTip& tip : kTips) {
        if (!_G_INT_TASK::HasOpenTask(tip.task, 0)) continue;
        // A limited tip's clock runs only while 1 to 6 targets remain; outside that range it is
        // held at 0, so the pause restarts when the range is entered.
        int& clock = f.*(tip.clock);
        if (tip.limited) {
            const int left = _G_INT_TASK::OpenTaskRemaining(tip.task, 0);
            if (left < 1 || left > 6) {
                clock = 0;
                continue;
            }
        }
        clock += frameMs;
        if (clock < InterfaceValue(tip.time)) continue;
        clock = 0;
        int count = 0;
        for (int i = 0; i < kCellCount; ++i) count += TipCell(tip, f.board.cells[i], f.board.elements[i]);
        // Tips show only when few targets remain: with tip_chest_num at 3, four chests show
        // nothing and the clock starts over.
        if (count > InterfaceValue(tip.num)) continue;
        for (int i = 0; i < kCellCount; ++i) {
            const _G_FIELD_CELL& c = f.board.cells[i];
            if (TipCell(tip, c, f.board.elements[i]))
                f.effect_pool_1.AddAt(tip.effect, tip.effect, static_cast<float>(c.px), static_cast<float>(c.py));
        }
    }
}

void IdleWork(int frameMs) {
    FieldState& f = State();
    // The tile hints and random blinks run whenever the field is shown, even on busy frames; each
    // blink draws a new random pause from the two entries of effect_chip_flash_time.
    if (f.is_shown) {
        // The tile hints and the random chip blinks belong to the field's
        // visuals; their clocks run here.
        f.tile_hint_clock += frameMs;
        if (f.tile_hint_clock >= f.tile_hint_pause) {
            f.tile_hint_clock = 0;
            ShowTileHints();
        }
        f.blink_clock += frameMs;
        if (f.blink_clock >= f.blink_pause) {
            BlinkRandomChip();
            f.blink_clock = 0;
            f.blink_pause = EffectRandomInt(InterfaceArrayEntry("effect_chip_flash_time", 1),
                                      InterfaceArrayEntry("effect_chip_flash_time", 2));
        }
    }
    if (!f.is_idle) return;
    TaskTips(frameMs);
    if (f.nomoves_state != 0) return;
    // After a collapse move, if nothing falls, every resting element outside the chain is snapped
    // back to its cell with its effect replaced, and its feather with it.
    if (f.collapse_taken) {
        f.collapse_taken = 0;
        if (!SomethingFalls())
            for (int i = 0; i < kCellCount; ++i) {
                const _G_FIELD_CELL& c = f.board.cells[i];
                _G_FIELD_ELEMENT& e = f.board.elements[i];
                if (!c.exists || !c.occupied || !e.present || e.chain_marked) continue;
                StartFxOn(e.node, "nofx");
                PlaceNode(e.node, c.px, c.py);
                if (e.has_feather) {
                    StartFxOn(e.feather_node, "nofx");
                    PlaceNode(e.feather_node, c.px, c.py);
                }
            }
    }
    _G_LEVEL_STAT::SetFieldIdle();
}

}  // namespace

bool SomethingFalls() {
    const FieldBoard& b = State().board;
    // Cells that do not exist are skipped, even if their element slot says falling.
    for (int i = 0; i < kCellCount; ++i)
        if (b.cells[i].exists && b.elements[i].falling) return true;
    return false;
}

bool FieldIsQuiet() {
    const FieldBoard& b = State().board;
    for (int i = 0; i < kCellCount; ++i)
        if (b.cells[i].exists && (b.cells[i].in_chain || b.elements[i].falling)) return false;
    return true;
}

void Update() { UpdateWith(p_engine::GetFrameDeltaMs()); }

void UpdateWith(int frameMs) {
    FieldState& f = State();
    if (f.is_appearing) {
        f.appear_clock += frameMs;
        UpdateAppearance();
    }
    if (f.is_disappearing) {
        f.appear_clock += frameMs;
        UpdateFailDisappearance(frameMs);
    }
    // While either wave runs, the reached flag and aim ring of every cell are reset each frame and
    // only falling prizes move; the turn logic waits.
    if (f.is_appearing || f.is_disappearing) {
        for (_G_FIELD_CELL& c : f.board.cells) {
            c.appear_reached = 0;
            c.aim_ring = 20;
        }
        if (f.prizes_falling) UpdateFallingPrizes();
        return;
    }
    f.is_idle = 1;
    if (f.hero_power_active && f.turn_phase == 0) RemovalStep(frameMs);
    // Coins wait for a quiet field; the pending flag is cleared even when the count is zero.
    if (f.coin_launch_pending && FieldIsQuiet()) {
        if (f.coin_launch_count > 0) {
            ClearElementMarks();
            LaunchCoins(0, 0, f.coin_launch_count);
            f.coin_launch_count = 0;
        }
        f.coin_launch_pending = 0;
    }
    if (TurnMayRun(f)) {
        const bool busy = UpdateFalls();
        // Each time bottom_check_pending is set, one pass hands every resting element to
        // CollectAtBottom, once a settle is pending, and then clears the flag.
        if (f.settle_pending && f.bottom_check_pending) {
            for (int y = 0; y < kRows; ++y)
                for (int x = 0; x < kColumns; ++x) {
                    const _G_FIELD_ELEMENT& e = f.board.Element(x, y);
                    if (f.board.Cell(x, y).exists && e.present && !e.falling) CollectAtBottom(x, y);
                }
            f.bottom_check_pending = 0;
        }
        // A puzzle level holds the settle pass on any pending trigger, even at phase 0, where
        // TurnMayRun would still let the turn run.
        const bool puzzleBlocked = IsPuzzle() && (f.hero_power_active || f.doors_pending || f.door_wait ||
                                                  f.coins_landing || f.trigger_pending);
        if (!busy && f.settle_pending && !puzzleBlocked) SettlePass(frameMs);
        // Only one phase step runs per frame; Refill leaves phase 2, so the turn ends on the next
        // frame that TurnMayRun allows.
        if (f.turn_phase == 2)
            EndTurn();
        else if (f.turn_phase == 1)
            Refill();
        else if (f.turn_phase == 0)
            RemovalStep(frameMs);
    } else {
        f.is_idle = 0;
    }
    if (f.hero_power_active) UpdateHeroFire(frameMs);
    if (f.chests_pending) UpdateChests();
    if (f.doors_pending) UpdateDoors();
    if (f.door_wait) WaitForDoors();
    if (f.coins_landing) LandCoins();
    if (f.trigger_pending) ApplyTriggerAction(frameMs);
    LaunchQueuedCoins();
    UpdateAttachedEffects();
    if (f.fall_sound_lock) {
        f.fall_sound_clock += frameMs;
        if (f.fall_sound_clock > kFallSoundGap) f.fall_sound_lock = 0;
    }
    if (f.tile_hits_pending) {
        f.is_idle = 0;
        ClearMarkGroups();
    }
    if (f.monolith_recount) RecountMonoliths();
    // Once a blink wave is done, kBlinkWavePause must pass before the next is scheduled; while a
    // wave runs, UpdateChipBlinks steps it. Both stop in view mode and while blinks are blocked or
    // off.
    if (!_G_INT_VIEW::viewMode && !f.blinks_blocked && !f.blinks_off && f.blink_wave_done) {
        f.blink_wave_clock += frameMs;
        if (f.blink_wave_clock >= kBlinkWavePause) {
            f.blink_wave_done = 0;
            ScheduleBlinkWave();
        }
    } else if (!_G_INT_VIEW::viewMode && !f.blinks_blocked && !f.blinks_off) {
        UpdateChipBlinks(frameMs);
    }
    // Black chips are placed only once nothing falls.
    if (f.black_chip_pending && !SomethingFalls()) BlackChips();
    NoMoves(frameMs);
    if (!_G_INT_VIEW::viewMode && !f.trigger_pending) IdleWork(frameMs);
    if (f.prizes_falling) UpdateFallingPrizes();
}

// Each attached effect follows the effect position of the element node at its cell while that
// effect runs; a slot whose pool effect is gone is freed.
void UpdateAttachedEffects() {
    FieldState& f = State();
    for (_G_ATTACHED_EFFECT& a : f.attached_effects) {
        if (!a.used) continue;
        const int slot = f.effect_pool_1.Find(a.id);
        if (slot < 0) {
            a.used = 0;
            continue;
        }
        // A cell outside the grid keeps its slot but is not moved.
        if (!InGrid(a.x, a.y)) continue;
        const p_engine::NodePtr& node = f.board.Element(a.x, a.y).node;
        const p_engine::FxPtr fx = node ? node->GetFx() : nullptr;
        if (fx && !fx->IsFinished() && f.effect_pool_1.node[slot])
            f.effect_pool_1.node[slot]->SetPosition(fx->GetX(), fx->GetY(), false);
    }
}

}  // namespace _G_GAMEFIELD
}  // namespace game
