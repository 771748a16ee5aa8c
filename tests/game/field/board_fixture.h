// Boards for the field's tests: a few lines of text (see g_board_text.h)
// become a real level file and real `levels_*` rows, read through the real
// loader into a board.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_core.h"
#include "game/field/g_board_text.h"
#include "game/field/g_field_autoplay.h"
#include "game/shell/game_config.h"
#include "game/field/g_field_input.h"
#include "game/field/g_gamefield.h"
#include "game/field/g_level_loader.h"
#include "game/level/g_int_timer.h"
#include "support/engine/headless_engine.h"
#include "support/temp_dir.h"

namespace fieldtest {

// The score the field has reported to the timer panel: counted in, or
// still waiting to be counted.
inline int ReportedScore() { return game::_G_INT_TIMER::score + game::_G_INT_TIMER::scorePending; }
inline void ResetReportedScore() { game::_G_INT_TIMER::score = game::_G_INT_TIMER::scorePending = 0; }

// The engine headless on the built content, its clock stepping one
// auto-player frame: the effects a turn waits on advance as they are drawn.
struct AutoPlayEngine : testsupport::HeadlessEngine {
    AutoPlayEngine() {
        // One frame of the main loop sets the clock's step; it keeps it.
        Prepare(testsupport::Frames(1, game::fieldplay::kFrameMs / 1000.0f));
        started = Start([] { return true; });
        if (started) p_engine::RunMainLoop();
    }
    // LoadContentTables set the game's switches: the next test starts without.
    ~AutoPlayEngine() { game::GameConfig() = game::_GAME_CONFIG(); }
    bool started = false;
};

// Error and Critical lines logged while a LogWatch lives.
class LogWatch {
public:
    LogWatch() {
        Lines().clear();
        p_engine::SetLogObserver([](int level, const std::string& line) {
            if (level >= p_engine::LOG_ERROR) Lines().push_back(line);
        });
    }
    ~LogWatch() { p_engine::SetLogObserver(nullptr); }
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
};

// A random source that hands out scripted values (the low end once they
// run out) and records the ranges asked for.
struct ScriptedRandom {
    std::vector<int> values;
    std::vector<std::pair<int, int>> ranges;
    size_t next = 0;

    game::RandomSource Source() {
        return [this](int lo, int hi) {
            ranges.emplace_back(lo, hi);
            return next < values.size() ? values[next++] : lo;
        };
    }
};

struct LevelText {
    explicit LevelText(std::string text) : board(std::move(text)) {}

    std::string board;
    std::vector<int> skins = {0, 1, 2, 3, 4};
    // The `levels_ver` row as Lua.
    std::string ver = "{}";
    // Further `predefined_element` records as Lua.
    std::string extra;
    // Replaces the `levels_chips` row when set.
    std::string chips;
};

constexpr const char* kLevelId = "level_test";

// The config rows of a text level.
inline std::string ConfigRows(const LevelText& t) {
    std::string skins;
    for (int s : t.skins) skins += (skins.empty() ? "" : ", ") + std::to_string(s);
    const std::string chips =
        t.chips.empty() ? "{ num = " + std::to_string(t.skins.size()) + ", skin = { " + skins + " } }" : t.chips;
    return std::string("levels_startxy = { ") + kLevelId + " = { 107, 58 } }\n" + "levels_chips = { " + kLevelId +
           " = " + chips + " }\n" + "levels_ver = { " + kLevelId + " = " + t.ver + " }\n";
}

// A text level loaded, with what the loader logged.
struct LoadedLevel {
    testsupport::TempDir dir;
    p_engine::Lua::State config, file;
    std::unique_ptr<game::FieldBoard> board = std::make_unique<game::FieldBoard>();
    bool loaded = false;
    std::vector<std::string> errors;

    game::_G_FIELD_CELL& Cell(int x, int y) { return board->Cell(x, y); }
    game::_G_FIELD_ELEMENT& Element(int x, int y) { return board->Element(x, y); }
};

// Writes the level file, runs it and the rows, loads, and (when `fill`)
// fills the empty cells.
inline std::unique_ptr<LoadedLevel> LoadText(const LevelText& t, const game::RandomSource& random, bool fill = true) {
    auto level = std::make_unique<LoadedLevel>();
    LogWatch watch;
    std::string error;
    const std::string source = game::BoardTextToLevelFile(t.board, t.skins, t.extra, &error);
    if (source.empty()) {
        level->errors.push_back("board text: " + error);
        return level;
    }
    const std::string path = level->dir.File(std::string(kLevelId) + ".lua");
    testsupport::WriteFile(path, source);
    if (level->config.DoString(ConfigRows(t), "rows") != 0 || level->file.DoFile(path) != 0) {
        level->errors = LogWatch::Lines();
        return level;
    }
    level->loaded = game::LoadLevel(level->config, level->file, kLevelId, *level->board, random);
    if (level->loaded && fill) game::FillChips(*level->board, random);
    level->errors = LogWatch::Lines();
    return level;
}

// The field at rest on a loaded text board, waiting for input: drag state,
// turn and flags as after a level start.
inline void PutInField(const LoadedLevel& level) {
    namespace F = game::_G_GAMEFIELD;
    F::FieldState& f = F::State();
    f.board = *level.board;
    for (F::_G_DRAG_LINK& l : f.drag_chain) l = F::_G_DRAG_LINK{};
    f.chain_active = 0;
    f.chain_length = f.chain_cell_count = 0;
    f.chain_skin = f.chain_kind = -1;
    f.chain_shaking = 0;
    f.turn_phase = 3;
    f.is_shown = 1;
    f.is_appearing = f.is_disappearing = 0;
    f.collapse_mode = 0;
    f.hero_power_active = 0;
    f.specials_running = 0;
    f.settle_pending = 0;
    f.combo = 0;
    f.combo_fired = 0;
    f.last_chain_kind = -1;
    f.hint_chain = -1;
    f.hint_shown = 0;
    f.nomoves_state = 0;
    f.removal_clock = 0;
    f.mark_group = 0;
    // What a power or prize before left in flight: the field takes no
    // input while any of it waits to land.
    f.coins_landing = f.trigger_pending = 0;
    f.doors_pending = f.door_wait = 0;
    f.coin_queue = 0;
    for (F::_G_FLIGHT_SLOT& s : f.coin_slots) s.used = 0;
    for (F::_G_FLIGHT_SLOT& s : f.key_slots) s.used = 0;
    for (F::_G_FLIGHT_SLOT& s : f.door_slots) s.used = 0;
    for (F::_G_FLIGHT_SLOT& s : f.chest_slots) s.used = 0;
    for (auto& row : f.neighbour_lists)
        for (game::CellXY& c : row) c = game::CellXY{};
    for (auto& cell : f.marks)
        for (F::_G_MARK& m : cell) m.marked = 0;
    for (auto& chain : f.chains)
        for (F::_G_CHAIN_LINK& l : chain) l.used = l.expanded = 0;
}

// One frame of the field's input with the button and pointer given.
inline void PointerFrame(bool down, int x, int y, bool released = false) {
    game::_G_GAMEFIELD::PointerInput in;
    in.down = down;
    in.released = released;
    in.x = x;
    in.y = y;
    in.frameMs = 20;
    game::_G_GAMEFIELD::ControlWith(in);
}

}  // namespace fieldtest
