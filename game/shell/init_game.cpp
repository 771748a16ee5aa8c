/*
 * Runs the game's start-up once, in a fixed order. It resets the shell's globals and seeds the
 * random generator. It then reads the configuration, and only after that loads the options and
 * players, so a failed read stops before any player file is touched. It then sets up input,
 * volumes and the log line, and opens the logo window.
 */
#include "game/shell/init_game.h"

#include "engine/p_core.h"
#include "engine/p_cursor.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_sound.h"
#include "game/level/level_counters.h"
#include "game/shell/entry.h"
#include "game/shell/game_config.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/level_session.h"
#include "game/shell/options.h"
#include "game/shell/player_list.h"
#include "game/shell/preload.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "game/windows/front/a13_logo.h"
#include "game/windows/front/a25_trophies.h"
#include "game/windows/level/a8_tips.h"

namespace game {
namespace {

bool g_playersLoaded = false;
uint32_t g_startSeed = 0;

constexpr int kMusicFadeMs = 1500;

}  // namespace

bool PlayerFilesLoaded() { return g_playersLoaded; }
void SetStartSeed(uint32_t seed) { g_startSeed = seed; }

bool InitGame() {
    // Cleared first, so the exit saves stay off until LoadPlayers below has completed in this run.
    g_playersLoaded = false;
    p_engine::SeedRandom(g_startSeed);

    p_engine::SetDefaultSoundFades(kMusicFadeMs, kMusicFadeMs);
    p_engine::SetRestartMusic(true);
    InactiveFlag() = false;
    ModalByte() = false;
    LevelStartSnapshotHeld() = false;
    _LEVEL_SESSION::Reset();
    PreloadCounter() = 0;

    bool ran = false;
    // The Lua failure text is added only when the file could not be run. When it ran but a table
    // was missing, ReadGameConfig has already logged the table's path.
    if (!InitGameConfig("p_game.lua", &ran)) {
        // Playing on half a configuration would fail later in stranger ways.
        p_engine::FailStart("game start", std::string("the game configuration could not be read") +
                                              (ran ? "" : ": " + p_engine::Lua::State::LastFailure()));
        return false;
    }

    _OPTIONS& options = Options();
    options.SetDefaults();
    options.Load();
    LoadPlayers();
    // Set only after both loads, which is the flag PlayerFilesLoaded reports.
    g_playersLoaded = true;

    p_engine::SetSystemCursor(options.is_cursor_system, true);
    p_engine::SelectCursor("cursor_menu");
    InitKeyBindings();
    options.ApplyVolumes();

    // A failed transition reset asks the engine to quit, but the start-up still continues and
    // returns true.
    if (!_TRANSITION::Reset()) p_engine::RequestQuit();

    // Must follow the configuration read, because GameLog checks the gamelog switch filled there.
    LogGameStart();

    _A25_TROPHIES::LoadThresholds();
    _A8_TIPS::LoadConfig();
    _A13_LOGO::Open();
    return true;
}

}  // namespace game
