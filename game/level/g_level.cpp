/*
 * Runs the level screen as window 1: it opens the scene, drives every interface panel and the
 * board each frame, and plays the start, won and failed sequences. One static Record from Level()
 * holds the shared flags, the end step and its timer. Control and Update are gated on transitions,
 * popups, tips and whether the field is in play. UpdateLevelEnd then starts the won or failed
 * sequence once the level may end. WonStep and FailedStep advance their steps only as the step
 * timer expires, so each step starts the timer for the next one.
 */
#include "game/level/g_level.h"

#include "engine/p_core.h"
#include "engine/p_cursor.h"
#include "engine/p_lua.h"
#include "engine/p_scene_manager.h"
#include "engine/p_sound.h"
#include "engine/p_texture.h"
#include "game/field/g_gamefield.h"
#include "game/level/g_back.h"
#include "game/level/g_int_hero.h"
#include "game/level/g_int_med.h"
#include "game/level/g_int_menu.h"
#include "game/level/g_int_task.h"
#include "game/level/g_int_timer.h"
#include "game/level/g_int_up.h"
#include "game/level/g_int_view.h"
#include "game/level/g_level_stat.h"
#include "game/level/level_counters.h"
#include "game/shell/game_config.h"
#include "game/shell/key_bindings.h"
#include "game/shell/level_launcher.h"
#include "game/shell/level_session.h"
#include "game/shell/options.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/front/a25_trophies.h"
#include "game/windows/level/a36_levelfailed.h"
#include "game/windows/level/a7_levelsummary.h"
#include "game/windows/level/a8_tips.h"
#include "game/windows/level/level_facts.h"

namespace game {
namespace _G_LEVEL {
namespace {
constexpr int kWindowId = window_id::kLevel;
constexpr int kInterfaceLayer = 100;
constexpr int kRestartTransition = 56;
constexpr int kStartSequenceMs = 2000;
constexpr int kGoSoundDelayMs = 1250;
constexpr int kMusicBackMs = 1500;
constexpr int kFailedShowMs = 1500, kFailedTextMs = 3500, kFailedHideMs = 2000;
constexpr int kWonTextMs = 1000, kWinMusicDelayMs = 1000, kWonHideMs = 1000, kWonPaidMs = 100;
constexpr int kDipFadeMs = 500, kDipHoldMs = 4500;
// Each tip index from the first to the last, inclusive, is requested for the board on every
// Control frame while no hero power runs.
constexpr int kFirstInputTip = 13, kLastInputTip = 15;

namespace S = _LEVEL_SESSION;

// Only mode indexes 0 to 2 have a field: it is controlled, updated and rendered, and its node
// pools cleared on Close, only then.
bool FieldRuns() { return S::modeIndex >= 0 && S::modeIndex <= 2; }

// The interface covers hover and draw only during play proper.
bool CoversLive() {
    const Record& L = Level();
    return !L.starting && !L.winRequested && !L.failRequested && !_G_INT_VIEW::viewMode;
}

bool ModeIs(const char* mode) { return S::levelMode == mode; }
bool NormalOrMed() { return ModeIs("normal") || ModeIs("med"); }

// What the level-flow windows and the tips read of the running level.
LevelScreenFacts ScreenFacts() {
    LevelScreenFacts f;
    const Record& L = Level();
    f.timeTotal = _G_INT_TIMER::panel.time_total;
    // In puzzle levels the time left is the turns left as a float; otherwise it is the panel's ms
    // left.
    f.timeLeft = ModeIs("puzzle") ? static_cast<float>(_G_INT_TIMER::puzzleTurnsLeft) : _G_INT_TIMER::panel.time_left;
    f.winRequested = L.winRequested;
    f.failRequested = L.failRequested;
    // Bounded by both slot counts, so neither array is indexed past its end.
    for (int i = 0; i < LevelScreenFacts::kTaskSlots && i < _G_INT_TASK::kSlots; ++i) {
        const _G_INT_TASK::Slot& s = _G_INT_TASK::panel.slots[i];
        LevelTaskSlotFact& t = f.tasks[i];
        t.used = _G_INT_TASK::panel.used[i];
        t.completed = s.completed;
        t.finished = s.finished;
        t.type = s.type;
        // For example target 10 with progress 7 leaves 3.
        t.remaining = s.target - s.progress;
        t.showX = s.pos_show.x;
        t.showY = s.pos_show.y;
    }
    for (int i = 0; i < LevelScreenFacts::kHeroSlots; ++i) f.heroes[i] = _G_INT_HERO::SlotFact(i);
    return f;
}

// A number of `g_interface`; `index` 0 reads a plain number, else that
// entry of an array. 0 when it is missing.
float InterfaceNumber(const char* key, int index) {
    try {
        p_engine::Lua::StackValue inter = GameConfigState().GetGlobal("g_interface");
        if (!inter.IsTable()) return 0;
        p_engine::Lua::StackValue v = inter.GetField(key);
        // An index above 0 reads that entry of an array field, so the entry must be a table; index
        // 0 reads the field itself.
        if (index > 0) {
            if (!v.IsTable()) return 0;
            v = v.GetIndex(index);
        }
        constexpr int kLuaNumber = 3;
        // kLuaNumber matches Lua's number type tag, so a string or missing value gives 0 instead
        // of being converted.
        return v.Type() == kLuaNumber ? static_cast<float>(v.ToNumber()) : 0.0f;
    } catch (const p_engine::Lua::Error&) {
        return 0;
    }
}

// What both end sequences do first: no hover description stays open and
// the chain being dragged goes.
void CloseHoversAndChain() {
    Level().covers.Reset();
    _G_INT_HERO::Covers().Reset();
    _G_INT_TASK::CloseCovers();
    _G_GAMEFIELD::CancelSelection();
}

void HideEndPanels(bool timerToo) {
    _G_INT_MENU::Hide();
    _G_INT_VIEW::Hide();
    _G_INT_UP::Hide();
    if (timerToo) _G_INT_TIMER::EndStart();
    _G_INT_TASK::Hide();
    _G_INT_HERO::Hide();
}

void FailedStep() {
    Record& L = Level();
    // Nothing happens until the running step timer expires; each case then starts the timer for
    // the next case.
    if (!L.stepTimer.Update()) return;
    switch (L.endStep) {
    case 0:
        L.endStep = 1;
        L.stepTimer.Start(kFailedTextMs);
        // Normal and med levels, and puzzle levels, each get their own failed text; bonus levels
        // get only the timer's failed effect.
        if (NormalOrMed())
            L.effectPool.Add("nt_g_int_failed_normal");
        else if (ModeIs("puzzle"))
            L.effectPool.Add("nt_g_int_failed_puzzle");
        L.effectPool.Add("g_int_timer_failed");
        _G_INT_TIMER::ShowFailed();
        p_engine::PlaySound("g_level_failed", -1);
        break;
    case 1:
        L.endStep = 2;
        L.stepTimer.Start(kFailedHideMs);
        HideEndPanels(true);
        _G_GAMEFIELD::StartFailDisappearance();
        // A lost level ends like a won one for the trophies: what the
        // player's totals have reached is shown before the failed window.
        _A25_TROPHIES::CheckLevelEnd(ModeIs("bonus"));
        break;
    case 2:
        // Retried every frame until no level-end trophy waits for the screen; clearing `failed`
        // then stops further calls from UpdateLevelEnd.
        if (_A25_TROPHIES::IsPendingForScreen(_A25_TROPHIES::kLevelEnded)) return;
        L.failed = false;
        _A36_LEVELFAILED::Open();
        break;
    default: break;
    }
}

// Won step 3: what still counts is counted, then the prizes are paid.
void PayWinPrizes() {
    namespace T = _G_INT_TIMER;
    _PROFILE& p = Profile();
    // Pending score and gold go into both the profile and the shown values before the prizes, so
    // the score prize counts them. They are zeroed so they are not added twice.
    p.score += T::scorePending;
    T::score += T::scorePending;
    p.gold += T::goldPending;
    T::gold += T::goldPending;
    T::scorePending = T::goldPending = 0;
    // Difficulties 0, 1 and 2 read entries 1, 2 and 3 of `score_prize_k`; any other difficulty
    // gets factor 0 and no score prize.
    const float scoreK = p.dif >= 0 && p.dif <= 2 ? InterfaceNumber("score_prize_k", p.dif + 1) : 0.0f;
    const int rank = T::panel.rank;
    const WinPrizes prizes =
        ComputeWinPrizes(S::levelMode, scoreK, T::score, InterfaceNumber("chest_prize_k", 0),
                         _G_LEVEL_STAT::bonusChestsOpened, rank >= 0 && rank <= 2 ? T::panel.rank_prize_gold[rank] : 0);
    // Kinds 11, 12 and 9 are the score, chest and rank prizes; the chest prize is paid only in
    // bonus levels and the rank prize only in normal and med levels.
    T::AddResultGold(11, prizes.score, 0, 0, 0);
    if (ModeIs("bonus")) T::AddResultGold(12, prizes.chest, 0, 0, 0);
    if (NormalOrMed()) T::AddResultGold(9, prizes.rank, 0, 0, 0);
}

void WonStep() {
    Record& L = Level();
    switch (L.endStep) {
    case 0: {
        // BeginLevelWon started this timer at 0, so the step passes in the first frame that adds
        // time.
        if (!L.stepTimer.Update()) return;
        L.endStep = 1;
        L.stepTimer.Start(kWonTextMs);
        L.effectPool.Add("nt_g_int_level_win");
        _G_GAMEFIELD::StartFailDisappearance();
        p_engine::PlaySound("g_level_win", -1);
        // The music is lowered to a third of the sound volume only when that is quieter than the
        // music; -1 skips the dip.
        const int dip = MusicDipVolume(Options().sound_volume, Options().music_volume);
        if (dip >= 0) p_engine::DipSoundVolume(S::music, dip, kDipFadeMs, kDipHoldMs);
        break;
    }
    case 1:
        if (!L.stepTimer.Update()) return;
        L.endStep = 2;
        _G_INT_TIMER::StartBonusCount();
        S::DelayedCalls().Add([] { p_engine::PlaySound("g_level_win_music", -1); }, kWinMusicDelayMs);
        break;
    case 2:
        // A click finishes the count at once.
        if (L.click.IsReleased()) _G_INT_TIMER::panel.bonus_count_done = true;
        // Waits here until the timer panel's sequence_stage becomes 1, after the bonus count.
        if (_G_INT_TIMER::panel.sequence_stage != 1) return;
        L.endStep = 3;
        L.stepTimer.Start(kWonHideMs);
        // The timer panel stays, showing the result.
        HideEndPanels(false);
        break;
    case 3:
        if (!L.stepTimer.Update()) return;
        PayWinPrizes();
        L.endStep = 4;
        L.stepTimer.Start(kWonPaidMs);
        break;
    case 4:
        if (!L.stepTimer.Update()) return;
        L.endStep = 5;
        _A25_TROPHIES::CheckLevelEnd(ModeIs("bonus"));
        // Checked in the same frame, so a level without a trophy moves on at once.
        [[fallthrough]];
    case 5:
        // A trophy of this level's end is shown in the hall first.
        if (_A25_TROPHIES::IsPendingForScreen(_A25_TROPHIES::kLevelEnded)) return;
        L.endStep = 6;
        // An active medal panel shows its medal instead of the summary window.
        if (_G_INT_MED::active)
            _G_INT_MED::StartMedalShow();
        else
            _A7_LEVELSUMMARY::Open();
        break;
    default: break;
    }
}

const char* CoverGroup(const std::string& mode) {
    if (mode == "normal" || mode == "med") return "g_interface_normal";
    if (mode == "bonus") return "g_interface_bonus";
    if (mode == "puzzle") return "g_interface_puzzle";
    // An unknown mode loads no cover group in Init.
    return nullptr;
}
}  // namespace

Record& Level() {
    // One Record lasts across levels; Init resets only the flags and the pool, so other fields
    // carry over until a sequence sets them.
    static Record record;
    return record;
}

bool Init() {
    Record& L = Level();
    L.starting = L.won = L.failed = L.failRequested = L.winRequested = false;
    // The binding is filled once: a key added at every level would pile up.
    if (L.click.Keys().empty()) L.click.AddKey(1);
    L.interfacePool.Reset(kInterfaceLayer);
    _G_INT_MENU::Init();
    _G_INT_VIEW::Init();
    _G_INT_UP::Init();
    _G_INT_TIMER::Init();
    _G_LEVEL_STAT::Init();
    _G_INT_MED::Init();
    _G_INT_HERO::Init();
    if (const char* group = CoverGroup(S::levelMode)) L.covers.LoadGroup(group);
    // The level-flow windows and tips then read live values through ScreenFacts whenever they ask.
    SetLevelScreenFacts(ScreenFacts);
    return true;
}

bool Control() {
    if (_TRANSITION::IsRunning()) return true;
    // Returns early while a popup, a board tip or an open tip is pending, or the field is not in
    // play.
    if (S::levelPopup || _A8_TIPS::HasQueuedFor(_A8_TIPS::kBoard) || _A8_TIPS::IsOpen() || S::fieldInPlay != 1)
        return true;
    // The debug restart key plays restart transition 56 and skips all other input this frame.
    if (_KEY_DEBUG_R_RIGHT.Fired()) {
        _TRANSITION::Start(kRestartTransition);
        return true;
    }
    if (!HeroPowerRuns())
        for (int tip = kFirstInputTip; tip <= kLastInputTip; ++tip) _A8_TIPS::RequestTip(tip, _A8_TIPS::kBoard);
    _G_INT_MED::Control();
    // Before play starts only the medal panel takes input.
    if (!S::playStarted) return true;
    _G_BACK::Control();
    ControlPanels();
    if (FieldRuns()) _G_GAMEFIELD::Control();
    return true;
}

bool Update() {
    if (_TRANSITION::IsRunning() || S::levelPopup) return true;
    S::DelayedCalls().Update(-1);
    _A8_TIPS::Tick(_A8_TIPS::kBoard);
    {
        const Record& L = Level();
        // Once the level is won or failed, trophies are ticked for the level-ended screen instead
        // of the board.
        _A25_TROPHIES::Tick(L.won || L.failed ? _A25_TROPHIES::kLevelEnded : _A25_TROPHIES::kBoard);
    }
    _G_BACK::Update();
    UpdatePanels();
    if (S::fieldInPlay == 1) {
        if (!HeroPowerRuns()) _A8_TIPS::RequestBoardTips();
        if (FieldRuns()) _G_GAMEFIELD::Update();
        const Record& L = Level();
        // Only passes true while play runs, no end has been requested and the board and hero
        // powers are idle.
        _G_INT_MED::UpdateDrop(S::playStarted && !L.winRequested && !L.failRequested && IsIdle(),
                               p_engine::GetFrameDeltaMs());
    }
    // Runs last, after the panels and the field have updated this frame.
    UpdateLevelEnd();
    return true;
}

bool Render() {
    _G_BACK::Render();
    if (FieldRuns()) _G_GAMEFIELD::Render();
    RenderPanels();
    return true;
}

bool Open() {
    OpenWindow(kWindowId);
    S::levelPopup = false;
    p_engine::ClearScene();
    p_engine::ClearCursors();
    p_engine::SelectCursor("cursor_menu");
    StartLevel();
    return true;
}

void Close() {
    CloseWindow(kWindowId);
    _G_BACK::Close();
    ClosePanels();
    if (FieldRuns()) _G_GAMEFIELD::ClearNodePools();
    p_engine::FreeTextureGroup(100);
    // Texture group 101 is loaded only for med levels, so it is freed only then.
    if (S::levelMode == "med") p_engine::FreeTextureGroup(101);
    p_engine::FreeTextureGroup(102);
    p_engine::ClearScene();
    p_engine::ClearCursors();
    p_engine::SelectCursor("cursor_menu");
}

void ClosePanels() {
    Record& L = Level();
    _G_INT_MED::Close();
    _G_INT_HERO::Close();
    L.effectPool.Clear();
    L.interfacePool.RemoveAll();
}

void ControlPanels() {
    _G_INT_MENU::Control();
    _G_INT_VIEW::Control();
    _G_INT_TIMER::Control();
    _G_INT_TASK::Control();
    _G_INT_HERO::Control();
    // Covers react to the mouse only during play proper.
    if (CoversLive()) Level().covers.Update();
}

void UpdatePanels() {
    _G_INT_TASK::Update();
    _G_INT_TIMER::Update();
    _G_LEVEL_STAT::Update();
    _G_INT_HERO::Update();
}

void RenderPanels() {
    Record& L = Level();
    _G_INT_MENU::Render();
    _G_INT_VIEW::Render();
    _G_INT_UP::Render();
    _G_INT_TIMER::Render();
    _G_INT_TASK::Render();
    _G_INT_HERO::Render();
    // Drawn in this order: panels, then interface pool, effects and medal panel, with covers last
    // on top.
    L.interfacePool.Update();
    L.effectPool.Render();
    _G_INT_MED::Render();
    if (CoversLive()) L.covers.Render();
}

void ShowPanels() {
    _G_INT_MENU::Show();
    _G_INT_VIEW::Show();
    _G_INT_UP::Show();
    _G_INT_TIMER::Show();
    _G_INT_TASK::Show();
    _G_INT_HERO::Show();
}

void HidePanels() {
    _G_INT_MENU::Hide();
    _G_INT_VIEW::Hide();
    _G_INT_UP::Hide();
    _G_INT_TIMER::Hide();
    _G_INT_TASK::Hide();
    _G_INT_HERO::Hide();
}

bool MayEnd() {
    // Gates both the win start in UpdateLevelEnd and the view button: nothing may still be flying,
    // counting, completing, collecting or waiting to be shown.
    return _G_LEVEL_STAT::fieldIdle && _G_INT_TIMER::IsIdle() &&
           // Points and gold still counting belong to the level's result.
           _G_INT_TIMER::scorePending <= 0 && _G_INT_TIMER::goldPending <= 0 && !_G_INT_TASK::IsCompleting() &&
           !_G_INT_HERO::IsCollecting() && !HeroPowerRuns() && !_A8_TIPS::IsOpen() && !_A8_TIPS::HasQueued() &&
           // A trophy won on the board is shown before the level ends.
           !_A25_TROPHIES::IsPendingForScreen(_A25_TROPHIES::kBoard);
}

bool IsIdle() { return _G_LEVEL_STAT::fieldIdle && !HeroPowerRuns(); }

bool HeroPowerRuns() {
    const _G_GAMEFIELD::FieldState& f = _G_GAMEFIELD::State();
    return _G_INT_HERO::IsPowerActive() || f.hero_power_active || f.hero_targeting;
}

// playStarted stays false until UpdateLevelEnd sees this 2000 ms timer expire; the go sound
// follows the start sound after 1250 ms.
void PlayStartSequence() {
    Record& L = Level();
    S::playStarted = false;
    L.starting = true;
    L.endStep = 0;
    L.stepTimer.Start(kStartSequenceMs);
    _G_INT_MENU::Show();
    _G_INT_VIEW::Show();
    _G_INT_UP::Show();
    _G_INT_TIMER::ShowWithEffect();
    _G_INT_TASK::Show();
    _G_INT_HERO::Show();
    _G_GAMEFIELD::BeginAppearance();
    L.interfacePool.AddSimple("nt_g_int_level_start_go", "");
    p_engine::PlaySound("g_start_start", -1);
    S::DelayedCalls().Add([] { p_engine::PlaySound("g_start_go", -1); }, kGoSoundDelayMs);
}

void UpdateLevelEnd() {
    Record& L = Level();
    _G_INT_MED::Update();
    // A win is checked first; a fail begins only if no win was requested and no board trophy
    // waits.
    if (!L.won && L.winRequested && MayEnd()) BeginLevelWon();
    if (!L.failed && L.failRequested && !L.winRequested &&
        !_A25_TROPHIES::IsPendingForScreen(_A25_TROPHIES::kBoard)) {
        BeginLevelFailed();
        return;
    }
    // While starting, neither end sequence runs.
    if (L.starting) {
        if (L.endStep == 0 && L.stepTimer.Update()) {
            L.starting = false;
            S::playStarted = true;
            // Music comes back to the level volume over 1500 ms, only when that volume is above 0.
            if (S::levelMusicVolume > 0) p_engine::SetSoundVolume(S::music, S::levelMusicVolume, kMusicBackMs);
        }
        return;
    }
    if (L.failed)
        FailedStep();
    else if (L.won)
        WonStep();
}

void BeginLevelFailed() {
    Record& L = Level();
    S::playStarted = false;
    // Restores the level-start counters, dropping the score and gold still pending.
    RestoreLevelStartCounters();
    L.failed = true;
    L.endStep = 0;
    L.stepTimer.Start(kFailedShowMs);
    CloseHoversAndChain();
}

void BeginLevelWon() {
    Record& L = Level();
    S::playStarted = false;
    if (ModeIs("puzzle")) _G_LEVEL_STAT::AddPuzzleCompleted();
    if (NormalOrMed()) {
        if (_G_INT_TIMER::panel.rank == 0) _G_LEVEL_STAT::AddRankHero();
        // The no-help stat counts only when zeusHelp is exactly 0.
        if (_G_LEVEL_STAT::zeusHelp == 0) _G_LEVEL_STAT::AddNoZeus();
    }
    L.won = true;
    L.endStep = 0;
    // Step 0 ends in the first frame that adds time.
    L.stepTimer.Start(0);
    CloseHoversAndChain();
}

// Each prize is a float product truncated toward zero: scoreK 0.1 with a score of 12345 gives
// 1234. The chest and rank prizes are filled only for their modes; otherwise they keep WinPrizes'
// own initial values.
WinPrizes ComputeWinPrizes(const std::string& mode, float scoreK, int levelScore, float chestK, int bonusChests,
                           int rankGold) {
    WinPrizes w;
    w.score = static_cast<int>(scoreK * static_cast<float>(levelScore));
    if (mode == "bonus") w.chest = static_cast<int>(chestK * static_cast<float>(bonusChests));
    if (mode == "normal" || mode == "med") w.rank = rankGold;
    return w;
}

int MusicDipVolume(int soundVolume, int musicVolume) {
    // For example sound 90 with music 50 gives 30, while sound 90 with music 30 gives -1, since 30
    // is not quieter.
    if (musicVolume <= 0 || soundVolume <= 0 || soundVolume / 3 >= musicVolume) return -1;
    return soundVolume / 3;
}

}  // namespace _G_LEVEL

// The entry point that starts a loaded level's start sequence.
void BeginLevelPlay() { _G_LEVEL::PlayStartSequence(); }

namespace {
// Binds the level's control, update, render, open and close callbacks to window registration 1.
const WindowRegistration kRegistration(1, {_G_LEVEL::Control, _G_LEVEL::Update, _G_LEVEL::Render,
                                           _G_LEVEL::Open, _G_LEVEL::Close});
}  // namespace

}  // namespace game
