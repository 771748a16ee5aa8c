#include "support/engine/game_scenario.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <fstream>
#include <sstream>

#include "engine/p_core.h"
#include "engine/p_wallpaper.h"
#include "engine/p_fnt.h"
#include "engine/p_lua.h"
#include "engine/p_text_node.h"
#include "game/city/m_firework.h"
#include "game/city/m_map.h"
#include "game/field/g_board_text.h"
#include "game/field/g_chain_search.h"
#include "game/field/g_element_kind.h"
#include "game/field/g_field_drag.h"
#include "game/field/g_field_autoplay.h"
#include "game/field/g_hex_grid.h"
#include "game/field/g_field_drag.h"
#include "game/field/g_field_refill.h"
#include "game/field/g_gamefield.h"
#include "game/field/g_hero_powers.h"
#include "game/level/g_int_hero.h"
#include "game/level/g_int_med.h"
#include "game/level/g_int_task.h"
#include "game/level/g_int_med.h"
#include "game/level/g_int_timer.h"
#include "game/level/g_level.h"
#include "game/level/g_level_stat.h"
#include "game/windows/level/a35_levelstart.h"
#include "game/windows/level/a7_levelsummary.h"
#include "game/windows/level/a8_tips.h"
#include "game/city/m_build.h"
#include "game/city/m_houses.h"
#include "game/city/m_man.h"
#include "game/windows/city/a33_mapresult.h"
#include "game/windows/city/a3_map.h"
#include "game/windows/city/a43_maphelp.h"
#include "game/windows/city/a44_gamehelp.h"
#include "game/windows/front/a31_view.h"
#include "game/shell/entry.h"
#include "game/shell/game_config.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/init_game.h"
#include "game/shell/level_session.h"
#include "game/shell/lua_text.h"
#include "game/shell/options.h"
#include "game/shell/player_list.h"
#include "game/shell/preload.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "game/shell/intersects.h"
#include "game/wall/w_game_ispy.h"
#include "game/wall/w_game_puzzle.h"
#include "game/wall/w_open_hero.h"
#include "game/wall/w_tube_puzzle.h"
#include "game/wall/w_wall.h"
#include "game/windows/front/a25_treasures.h"
#include "game/windows/front/a13_logo.h"
#include "game/windows/front/a23_comics.h"
#include "game/windows/front/a4_pause.h"
#include "platform/headless/headless_graphics.h"

namespace testsupport {

namespace {
const char* Bool(bool b) { return b ? "true" : "false"; }

// The field: its flags, the colour slots' skins and every cell's token,
// `cell[y][x]` from 0 as the board's own coordinates.
std::string FieldProbe() {
    const game::_G_GAMEFIELD::FieldState& f = game::_G_GAMEFIELD::State();
    const game::FieldBoard& b = f.board;
    std::ostringstream v;
    v << "field = { shown = " << Bool(f.is_shown) << ", appearing = " << Bool(f.is_appearing)
      << ", idle = " << Bool(f.is_idle) << ", skins = {";
    for (int i = 0; i < b.chip_num && i < game::kMaxChipColours; ++i) v << "[" << i << "] = " << b.chip_skins[i] << ",";
    v << "}, cell = {";
    for (int y = 0; y < game::kRows; ++y) {
        v << "[" << y << "] = {";
        for (int x = 0; x < game::kColumns; ++x) v << "[" << x << "] = " << game::LuaQuote(game::CellToken(b, x, y)) << ",";
        v << "},";
    }
    v << "} }\n";
    return v.str();
}

// The task panel: its counters by name, what it counted per chip skin and
// per hero (from 0), and its four slots.
std::string TasksProbe() {
    namespace T = game::_G_INT_TASK;
    const T::Panel& p = T::panel;
    static const char* const kCounters[T::kCounters] = {"tile", "gem",  "monolith", "chest", "phoenix", "coin",
                                                         "stone", "bomb", "combo",    "score", "gold"};
    std::ostringstream v;
    v << "tasks = { active = " << Bool(p.active) << ", counter = {";
    for (int i = 0; i < T::kCounters; ++i) v << kCounters[i] << " = " << p.counter[i] << ",";
    v << "}, chip = {";
    for (int i = 0; i < T::kChipColours; ++i) v << "[" << i << "] = " << p.chip[i] << ",";
    v << "}, hero = {";
    for (int i = 0; i < T::kHeroes; ++i) v << "[" << i << "] = " << p.hero[i] << ",";
    v << "}, slot = {";
    for (int i = 0; i < T::kSlots; ++i) {
        const T::Slot& s = p.slots[i];
        v << "{ used = " << Bool(p.used[i]) << ", type = " << s.type << ", num = " << s.num
          << ", param = " << s.param << ", all = " << Bool(s.all) << ", optional = " << Bool(s.optional)
          << ", target = " << s.target << ", progress = " << s.progress << ", finished = " << Bool(s.finished)
          << ", completed = " << Bool(s.completed) << " },";
    }
    v << "} }\n";
    return v.str();
}
// The hero wall's jigsaw as a player sees it: flags, the pieces home, the
// pending pick, its tube fully in, the hint ready, where the board lies.
std::string JigsawProbe() {
    namespace J = game::_W_GAME_PUZZLE;
    const J::Board& b = J::GetBoard();
    int placed = 0;
    for (int c = 0; c < b.grid.columns; ++c)
        for (int r = 0; r < b.grid.rows; ++r) placed += b.grid.At(c, r).placed ? 1 : 0;
    std::ostringstream v;
    v << "jigsaw = { shown = " << Bool(b.shown) << ", started = " << Bool(b.started)
      << ", finishing = " << Bool(b.finishing) << ", flying = " << Bool(b.flying) << ", won = " << Bool(J::IsWon())
      << ", hero = " << b.hero << ", cells = " << b.grid.columns * b.grid.rows << ", placed = " << placed
      << ", picked = " << Bool(b.picks.picked[0]) << ", tube_in = " << Bool(game::_W_TUBE_PUZZLE::IsIn())
      << ", hint_ready = " << Bool(game::_W_TUBE_PUZZLE::GetTube().hint_ready) << ", x = " << b.layout.origin_x
      << ", y = " << b.layout.origin_y << ", width = " << b.grid.columns * b.layout.piece_width
      << ", height = " << b.grid.rows * b.layout.piece_height << " }\n";
    return v.str();
}

// The city's fireworks: the celebration and the castle's volley, and what
// of them flies now.
std::string CelebrationProbe() {
    const game::_M_CITY_CELEB& c = game::_M_MAP::CityCeleb();
    const game::_M_CASTLE_CELEB& v = game::_M_MAP::CastleCeleb();
    const int rockets = static_cast<int>(std::count(c.firework_used, c.firework_used + c.kCityRockets, true));
    const int kites = static_cast<int>(std::count(c.kite_used, c.kite_used + c.kKites, true));
    const int ribbons = static_cast<int>(std::count(c.ribbon_used, c.ribbon_used + c.kKites, true));
    std::ostringstream o;
    o << "celebration = { active = " << Bool(c.active) << ", rockets = " << rockets << ", kites = " << kites
      << ", ribbons = " << ribbons << ", volley = " << Bool(v.active) << " }\n";
    return o.str();
}

// A point inside a shape of an intersect group, found as a player finds it
// on the screen: the hit nearest the middle of all hits on a grid over the
// picture, the shape placed at (posX, posY) (kNoAnchor: where the file puts
// it). Kept per group, shape and anchor; (-1, -1) when nothing hits.
std::pair<int, int> PointInShape(const std::string& group, const std::string& name, int posX = game::kNoAnchor,
                                 int posY = game::kNoAnchor) {
    static std::map<std::string, std::pair<int, int>> found;
    const std::string key = group + "." + name + "@" + std::to_string(posX) + "," + std::to_string(posY);
    auto it = found.find(key);
    if (it != found.end()) return it->second;
    std::vector<std::pair<int, int>> hits;
    // Only the grid points inside the shape's box can hit: the same hits in
    // the same order as over the whole picture, at a fraction of the tests.
    game::IntersectBox box;
    if (game::IntersectBoundsOf(game::IntersectsState(), group, name, posX, posY, &box)) {
        auto first = [](int64_t edge) { return edge <= 0 ? 0 : (edge + 3) / 4 * 4; };
        const int64_t bottom = std::min<int64_t>(box.bottom, 767), right = std::min<int64_t>(box.right, 1023);
        for (int64_t y = first(box.top); y <= bottom; y += 4)
            for (int64_t x = first(box.left); x <= right; x += 4)
                if (game::PointInIntersect(group, name, static_cast<int>(x), static_cast<int>(y), posX, posY))
                    hits.push_back({static_cast<int>(x), static_cast<int>(y)});
    }
    std::pair<int, int> best{-1, -1};
    if (!hits.empty()) {
        double mx = 0, my = 0;
        for (const auto& h : hits) mx += h.first, my += h.second;
        mx /= static_cast<double>(hits.size());
        my /= static_cast<double>(hits.size());
        double bestDistance = 1e18;
        for (const auto& h : hits) {
            const double d = (h.first - mx) * (h.first - mx) + (h.second - my) * (h.second - my);
            if (d < bestDistance) bestDistance = d, best = h;
        }
    }
    return found[key] = best;
}

// The city map's interface: its mode, a mode switch under way, and each
// building's buy place (open, affordable, its gold price, the middle of its
// sign); a point of each built building's picture and of each inhabitant
// walking in sight.
std::string MapProbe() {
    namespace M = game::_A3_MAP;
    std::ostringstream v;
    v << "map = { mode = " << M::mode << ", switching = " << Bool(M::switching)
      << ", play_locked = " << Bool(M::PlayLocked())
      << ", income = " << game::_A33_MAPRESULT::LastIncome().Sum() << ", place = {";
    for (int b = 0; b < game::kBuildingCount; ++b) {
        float x = 0, y = 0;
        M::BuyButtonPosition(b, &x, &y);
        v << "[" << b << "] = { open = " << Bool(M::PlaceOpen(b)) << ", affordable = " << Bool(M::PlaceAffordable(b))
          << ", price = " << game::BuildSlot(b).price_gold << ", x = " << x << ", y = " << y << " },";
    }
    v << "}, built = {";
    for (int b = 0; b < game::kBuildSlots; ++b) {
        const game::_M_BUILD& slot = game::BuildSlot(b);
        if (!slot.built || slot.broken) continue;
        const std::pair<int, int> at = PointInShape("map", slot.id);
        if (at.first >= 0) v << "[" << b << "] = { x = " << at.first << ", y = " << at.second << " },";
    }
    // An inhabitant's figure lies at the same place around each of them.
    const std::pair<int, int> figure = PointInShape("map", "man", 512, 384);
    v << "}, man = {";
    for (int i = 0; i < game::_M_MEN::Count() && figure.first >= 0; ++i) {
        const game::_M_MAN& m = game::_M_MEN::Man(i);
        if (!m.present || !m.has_mode || !m.drawn) continue;
        const hgeVector p = m.Position();
        v << "{ x = " << p.x + figure.first - 512 << ", y = " << p.y + figure.second - 384 << " },";
    }
    // The resources' levels (a level n shows n + 1 stars) and balances.
    v << "}, levels = {";
    for (int r = 0; r < 3; ++r) v << game::_M_MAP::power[game::kPowerLevelFood + r] << ",";
    v << "}, balances = {";
    for (int r = 0; r < 3; ++r) v << game::_M_MAP::power[game::kPowerBalanceFood + r] << ",";
    v << "} }\n";
    return v.str();
}
// A hover caption of the city is drawn: its own, a house's, an inhabitant's.
bool CityCaptionShown() {
    return game::_M_MAP::CoverTexts().visible || game::CityHouses().hover_texts.visible ||
           game::_M_MEN::PanelShown();
}

// The help open now (the map's or the game's): its page and the arrows the
// page offers.
std::string HelpProbe() {
    int page = 0, count = 0;
    game::HelpArrows arrows;
    if (game::IsWindowOpen(43)) {
        page = game::_A43_MAPHELP::CurrentPage();
        count = game::_A43_MAPHELP::PageCount();
        arrows = game::_A43_MAPHELP::Arrows();
    } else if (game::IsWindowOpen(44)) {
        page = game::_A44_GAMEHELP::CurrentPage();
        count = game::_A44_GAMEHELP::PageCount();
        arrows = game::_A44_GAMEHELP::Arrows();
    }
    std::ostringstream o;
    o << "help = { page = " << page + (count > 0 ? 1 : 0) << ", count = " << count
      << ", previous = " << Bool(arrows.previous) << ", next = " << Bool(arrows.next) << " }\n";
    return o.str();
}

// The view's globals, each set by a section of its own; `only` names the
// sections wanted (null: all, the board's as `withBoard` says).
std::string ProbeSections(const std::set<std::string>* only, bool withBoard) {
    auto want = [only](const char* name) { return !only || only->count(name) > 0; };
    std::ostringstream v;
    if (want("window")) {
        v << "window = {";
        for (int id = 0; id < game::kWindowTableSize; ++id) {
            const game::WindowFlags f = game::GetWindowFlags(id);
            v << "[" << id << "] = { open = " << Bool(game::IsWindowOpen(id)) << ", control = " << Bool(f.control)
              << ", update = " << Bool(f.update) << ", render = " << Bool(f.render) << " },";
        }
        v << "}\n";
    }
    if (want("modal")) v << "modal = " << Bool(game::ModalByte()) << "\n";
    if (want("inactive")) v << "inactive = " << Bool(game::InactiveFlag()) << "\n";
    if (want("fullscreen")) v << "fullscreen = " << Bool(p_engine::Settings().fullscreen) << "\n";
    if (want("transition"))
        v << "transition = { code = " << game::_TRANSITION::GetCode()
          << ", running = " << Bool(game::_TRANSITION::IsRunning())
          << ", covering = " << Bool(game::_TRANSITION::IsStarting()) << " }\n";
    if (want("comic"))
        v << "comic = { name = " << game::LuaQuote(game::_A23_COMICS::GetComic())
          << ", texts_shown = " << game::_A23_COMICS::TextsShown() << ", ended = " << Bool(game::_A23_COMICS::Ended())
          << ", skip_shown = " << Bool(game::_A23_COMICS::SkipShown()) << " }\n";
    if (want("loading"))
        v << "loading = { phase = " << Bool(game::_A13_LOGO::loadingPhase)
          << ", done = " << Bool(game::_A13_LOGO::loadingDone) << ", preload = " << game::PreloadCounter() << " }\n";

    const game::_PROFILE_LIST& list = game::ProfileList();
    int players = 0;
    for (bool live : list.is_live) players += live ? 1 : 0;
    const bool active = list.active_num >= 0 && list.active_num < game::kMaxPlayers;
    if (want("player"))
        v << "player = { name = " << game::LuaQuote(active ? list.name[list.active_num] : "")
          << ", count = " << players << " }\n";

    // The profile's own file text, its statements (`key = value;` a line)
    // turned into the fields of one table.
    if (want("profile")) {
        std::string fields = game::Profile().ToText(game::ReadNumHouses(game::GameConfigState()), game::Options());
        for (size_t at = fields.find(";\n"); at != std::string::npos; at = fields.find(";\n", at + 2)) fields[at] = ',';
        v << "profile = {\n" << fields << "}\n";
    }

    namespace ls = game::_LEVEL_SESSION;
    namespace timer = game::_G_INT_TIMER;
    // The medal panel's medal and the title it shows once the medal is whole.
    const game::_G_INT_MED::Record& medal = game::_G_INT_MED::Panel();
    auto medalTitle = [&medal] {
        const auto text = std::dynamic_pointer_cast<p_engine::TextNode>(medal.title_text[1]);
        return text ? p_engine::Utf16ToUtf8(text->GetText()) : std::string();
    };
    if (want("level"))
        v << "level = { id = " << game::LuaQuote(ls::levelId) << ", mode = " << game::LuaQuote(ls::levelMode)
          << ", mode_index = " << ls::modeIndex << ", background = " << game::LuaQuote(ls::background)
          << ", music = " << game::LuaQuote(ls::music) << ", popup = " << Bool(ls::levelPopup)
          << ", snapshot_held = " << Bool(ls::snapshotHeld) << ", field_in_play = " << ls::fieldInPlay
          << ", play_started = " << Bool(ls::playStarted) << ", men_won = " << ls::menWon
          << ", timer_paused = " << Bool(timer::paused) << ", score = " << timer::score << ", gold = " << timer::gold
          << ", score_pending = " << timer::scorePending << ", gold_pending = " << timer::goldPending
          << ", time_left = " << timer::panel.time_left << ", turns_left = " << timer::puzzleTurnsLeft
          << ", medal = " << game::LuaQuote(game::_G_INT_MED::active ? medal.name : std::string())
          << ", medal_title = " << game::LuaQuote(game::_G_INT_MED::active ? medalTitle() : std::string()) << " }\n";
    if (only ? want("field") : withBoard) v << FieldProbe();
    if (only ? want("tasks") : withBoard) v << TasksProbe();
    namespace sum = game::_A7_LEVELSUMMARY;
    if (want("summary"))
        v << "summary = { gold = " << game::LuaQuote(sum::ShownValue(sum::kGoldNum))
          << ", chests = " << game::LuaQuote(sum::ShownValue(sum::kChestName))
          << ", chest_gold = " << game::LuaQuote(sum::ShownValue(sum::kChestNum))
          << ", result_gold = " << game::LuaQuote(sum::ShownValue(sum::kResultGold)) << " }\n";
    if (want("jigsaw")) v << JigsawProbe();
    if (want("celebration")) v << CelebrationProbe();
    if (want("map")) v << MapProbe();
    if (want("captions")) v << "captions = " << Bool(CityCaptionShown()) << "\n";
    if (want("help")) v << HelpProbe();
    if (want("view"))
        v << "view = { panel_shown = " << Bool(game::_A31_VIEW::PanelShown()) << " }\n";
    if (want("wall"))
        v << "wall = { medal_running = " << Bool(game::_W_OPEN_HERO::MedalRunning())
          << ", medal_step = " << game::_W_OPEN_HERO::Step() << ", medal_hero = " << game::_W_WALL::newMedalHero
          << " }\n";
    // The size the last wallpaper file says it has (0 x 0 before one).
    if (want("wallpaper_bmp")) {
        int32_t size[2] = {0, 0};
        std::ifstream bmp(game::_W_WALL::wallpaperPath, std::ios::binary);
        if (bmp && bmp.seekg(18) && !bmp.read(reinterpret_cast<char*>(size), sizeof size)) size[0] = size[1] = 0;
        v << "wallpaper_bmp = { w = " << size[0] << ", h = " << size[1] << " }\n";
    }
    // The gameplay log as written so far ("" while it is off); it grows all
    // game long, so a reader that polls leaves it out with the board.
    if (only ? want("gamelog") : withBoard) {
        std::ifstream log(game::GameLogPath(), std::ios::binary);
        std::ostringstream text;
        if (log) text << log.rdbuf();
        v << "gamelog = " << game::LuaQuote(text.str()) << "\n";
    }
    if (only ? want("saved_profile") : withBoard) {
        // The active player's file as last saved, read as the profile above.
        std::ifstream saved(game::ProfilePath(game::Profile().file_number), std::ios::binary);
        std::ostringstream file;
        if (saved) file << saved.rdbuf();
        std::string savedFields = file.str();
        for (size_t at = savedFields.find(";\n"); at != std::string::npos; at = savedFields.find(";\n", at + 2))
            savedFields[at] = ',';
        v << "saved_profile = {\n" << savedFields << "}\n";
    }
    namespace I = game::_W_GAME_ISPY;
    if (want("ispy"))
        v << "ispy = { shown = " << Bool(I::shown) << ", running = " << Bool(I::running) << ", won = " << Bool(I::win_done)
          << " }\n";
    return v.str();
}

}  // namespace

std::string GameProbeView() { return GameProbeView(true); }

std::string GameProbeView(bool withBoard) { return ProbeSections(nullptr, withBoard); }

std::string GameProbeView(const std::set<std::string>& names) { return ProbeSections(&names, true); }

namespace {

int LivePlayers() {
    int n = 0;
    for (bool live : game::ProfileList().is_live) n += live ? 1 : 0;
    return n;
}

// The music volume "options.lua" holds; -1 when it names none.
int SavedMusicVolume() {
    std::ifstream in(game::StoragePath("options.lua"));
    for (std::string line; std::getline(in, line);) {
        int volume = 0;
        if (std::sscanf(line.c_str(), "music_volume = %d;", &volume) == 1) return volume;
    }
    return -1;
}

// The field as a scenario remembered it, and the hint chain being dragged
// through the real mouse input, one cell a frame.
struct FieldWatch {
    std::vector<int> kinds;
    int score = 0;
    std::vector<game::CellXY> path;
    size_t next = 0;
};
FieldWatch& Watch() {
    static FieldWatch w;
    return w;
}

std::vector<int> FieldKinds() {
    const game::FieldBoard& b = game::_G_GAMEFIELD::State().board;
    std::vector<int> kinds;
    for (int i = 0; i < game::kCellCount; ++i)
        kinds.push_back(b.cells[i].occupied ? b.elements[i].kind * 100 + b.elements[i].skin : -1);
    return kinds;
}

int FieldScore() { return game::_G_INT_TIMER::score + game::_G_INT_TIMER::scorePending; }

// Polled once a frame by a wait: asks the field for a hint once it waits for
// the player, then holds the button down on its first cell, moves over one
// link a frame and lets go on the last; true in the frame of the release.
bool DragHint() {
    namespace F = game::_G_GAMEFIELD;
    FieldWatch& w = Watch();
    platform::HeadlessGraphics* h = platform::CurrentHeadless();
    const F::FieldState& f = F::State();
    if (w.path.empty()) {
        if (!f.is_shown || !game::fieldplay::WaitsForInput()) return false;
        F::FindChains(0);
        if (!f.hint_shown) return false;
        w.path = game::fieldplay::PathThroughChain(f.hint_chain);
        w.next = 0;
        if (w.path.empty()) return false;
    }
    if (w.next < w.path.size()) {
        const game::_G_FIELD_CELL& c = f.board.Cell(w.path[w.next].x, w.path[w.next].y);
        h->MoveMouse(static_cast<float>(c.px), static_cast<float>(c.py));
        if (w.next == 0) h->SetKey(1, true);
        ++w.next;
        return false;
    }
    h->SetKey(1, false);
    w.path.clear();
    return true;
}


// The running field starts again on a text board (see g_board_text.h),
// its colour letters in the level's own colours, and comes into view ring
// by ring as at a level start.
std::string UseBoard(const ScenarioArg& arg) {
    namespace F = game::_G_GAMEFIELD;
    namespace S = game::_LEVEL_SESSION;
    if (arg.type != ScenarioArg::kText) return "field_use_board takes a board";
    if (!game::IsWindowOpen(1) || S::fieldInPlay != 1) return "no level is being played";
    const game::FieldBoard& b = F::State().board;
    std::vector<int> skins(b.chip_skins, b.chip_skins + std::max(0, std::min(b.chip_num, game::kMaxChipColours)));
    std::string error;
    const std::string source = game::BoardTextToLevelFile(arg.text, skins, "", &error);
    if (source.empty()) return "field_use_board: " + error;
    F::ClearNodePools();
    S::LevelFileState().Reset();
    if (S::LevelFileState().DoString(source, "board") != 0) return "field_use_board: the board does not run";
    if (!F::Start(S::levelMode)) return "field_use_board: the board does not load";
    F::BeginAppearance();
    return "";
}

// One element dropped into a cell of the field between turns, as the
// refill drops one: "x y token", the token a colour letter of the
// level's colours (R G B Y P C W), "b" a bomb, or "e<kind>" an element
// kind with a picture of its own (26..30 bolt patterns, 32 a megabomb...).
std::string PutElement(const ScenarioArg& arg) {
    namespace F = game::_G_GAMEFIELD;
    if (arg.type != ScenarioArg::kText) return "field_put takes \"x y token\"";
    std::istringstream in(arg.text);
    int x = -1, y = -1;
    std::string token;
    if (!(in >> x >> y >> token) || !game::InGrid(x, y)) return "field_put: no cell in [" + arg.text + "]";
    F::FieldState& f = F::State();
    // Between turns; elements put a frame before may still be falling.
    if (!f.is_shown || f.turn_phase != 3 || f.chain_active || f.hero_power_active)
        return "field_put: the field is busy";
    const game::_G_FIELD_CELL& c = f.board.Cell(x, y);
    if (!c.exists || c.monolith != -1) return "field_put: the cell takes no element";
    if (f.board.Element(x, y).falling) return "field_put: the cell's element is still falling";
    static const std::string letters = "RGBYPCW";
    int kind = -1;
    if (token.size() == 1 && letters.find(token[0]) != std::string::npos) {
        kind = static_cast<int>(letters.find(token[0]));
        if (kind >= f.board.chip_num) return "field_put: the level has no colour " + token;
    } else if (token == "b") {
        kind = game::EL_BOMB;
    } else if (token.size() > 1 && token[0] == 'e') {
        kind = std::atoi(token.c_str() + 1);
        const game::ElementKindInfo* info = game::FindElementKind(kind);
        if (!game::IsPlaceableKind(kind) || !info || !*info->nodeId) return "field_put: no element " + token;
    } else {
        return "field_put: cannot read token " + token;
    }
    F::PlaceElement(x, y, kind, false);
    // The chains are searched again once it has landed.
    f.settle_pending = 1;
    return "";
}

// A turn played as a player plays it, polled once a frame by a wait: the
// chosen chain is dragged through the real mouse one cell a frame and let
// go on its last cell. The step is done when the field has taken the chain
// (a turn counted) or the level asks to end; a chain the field let go of
// without taking it (its input held back mid-drag) is dragged again. A tip
// that comes up is closed with Escape.
struct ChainPlay {
    std::vector<game::CellXY> path;
    size_t next = 0;
    bool released = false;
    int turnsBefore = 0;
    int settleFrames = 0;
    bool escapeDown = false;
    std::vector<int> kindsBefore;  // the board as the button went down
};
ChainPlay& Play() {
    static ChainPlay p;
    return p;
}

// The chip skin of the first chip on a path; -1 without one.
int PathSkin(const std::vector<game::CellXY>& path) {
    const game::FieldBoard& b = game::_G_GAMEFIELD::State().board;
    for (const game::CellXY& c : path) {
        const game::_G_FIELD_ELEMENT& e = b.Element(c.x, c.y);
        if (game::_G_GAMEFIELD::IsChipOrTrigger(e.kind)) return e.skin;
    }
    return -1;
}

// Which chain a played turn drags.
enum class Choice { kHinted, kForTask, kLongest };

// The longest path a player can drag on the board as it stands: adjacent
// free chips of one colour, no cell twice (the longest the walk finds
// within its budget from each cell: paths multiply with a colour's area).
std::vector<game::CellXY> LongestDragPath() {
    const game::FieldBoard& b = game::_G_GAMEFIELD::State().board;
    auto free = [&](const game::CellXY& c, int kind) {
        if (c.IsNone()) return false;
        const game::_G_FIELD_CELL& cell = b.Cell(c.x, c.y);
        const game::_G_FIELD_ELEMENT& e = b.Element(c.x, c.y);
        return cell.exists && cell.occupied && !cell.lock && cell.monolith == -1 && !e.is_black && !e.falling &&
               game::IsChipKind(e.kind) && (kind < 0 || e.kind == kind);
    };
    std::vector<game::CellXY> path, best;
    long budget = 0;
    std::function<void(int)> walk = [&](int kind) {
        if (path.size() > best.size()) best = path;
        if (--budget < 0) return;
        const game::CellXY at = path.back();
        for (int d = 0; d < game::kDirections; ++d) {
            const game::CellXY n = game::StepInDirection(at.x, at.y, d);
            if (!free(n, kind) || std::find(path.begin(), path.end(), n) != path.end()) continue;
            path.push_back(n);
            walk(kind);
            path.pop_back();
        }
    };
    for (int y = 0; y < game::kRows; ++y)
        for (int x = 0; x < game::kColumns; ++x)
            if (free({x, y}, -1)) {
                path.assign(1, game::CellXY{x, y});
                budget = 20000;
                walk(b.Element(x, y).kind);
            }
    if (best.size() < 3) best.clear();
    return best;
}

// The hint chain the field shows, or (for a task) the longest chain of a
// colour an open chip task still counts, else (and for kLongest) the
// longest at all.
std::vector<game::CellXY> LongestDragPath();

std::vector<game::CellXY> ChooseChain(Choice choice) {
    namespace F = game::_G_GAMEFIELD;
    if (choice == Choice::kLongest) return LongestDragPath();
    F::FindChains(0);
    const F::FieldState& f = F::State();
    if (choice == Choice::kHinted)
        return f.hint_shown ? game::fieldplay::PathThroughChain(f.hint_chain) : std::vector<game::CellXY>();
    const bool forTask = choice == Choice::kForTask;
    std::vector<game::CellXY> best, bestAny;
    for (int c = 0; c < F::kMaxChains; ++c) {
        std::vector<game::CellXY> p = game::fieldplay::PathThroughChain(c);
        if (p.size() < 3) continue;
        if (p.size() > bestAny.size()) bestAny = p;
        const int skin = PathSkin(p);
        if (forTask && skin >= 0 && game::_G_INT_TASK::HasOpenTask(8, skin) && p.size() > best.size()) best = p;
    }
    return best.empty() ? bestAny : best;
}

// Three cells of a chain no open chip task counts, else of the colour whose
// task still needs the most: a turn that leaves the tasks open.
std::vector<game::CellXY> ChainAwayFromTasks() {
    namespace F = game::_G_GAMEFIELD;
    F::FindChains(0);
    std::vector<game::CellXY> free, spare;
    int spareNeeds = -1;
    for (int c = 0; c < F::kMaxChains; ++c) {
        std::vector<game::CellXY> p = game::fieldplay::PathThroughChain(c);
        if (p.size() < 3) continue;
        p.resize(3);  // the least a chain takes off
        const int skin = PathSkin(p);
        const int needs = skin >= 0 ? game::_G_INT_TASK::OpenTaskRemaining(8, skin) : 0;
        if (needs <= 0) {
            if (free.empty()) free = p;
        } else if (needs > spareNeeds) {
            spare = p;
            spareNeeds = needs;
        }
    }
    return free.empty() ? spare : free;
}
bool& AwayFromTasks() {
    static bool away = false;
    return away;
}

bool LevelAsksToEnd() {
    const game::_G_LEVEL::Record& L = game::_G_LEVEL::Level();
    return L.winRequested || L.failRequested || L.won || L.failed || !game::IsWindowOpen(1);
}

// A bonus level that collapses its chains takes one by a press on any of
// its cells, and counts no turn for it: the largest chain's first cell.
std::vector<game::CellXY> LargestChainPress() {
    namespace F = game::_G_GAMEFIELD;
    F::FindChains(0);
    const F::FieldState& f = F::State();
    std::vector<game::CellXY> best;
    size_t bestLinks = 0;
    for (int c = 0; c < F::kMaxChains; ++c) {
        size_t links = 0;
        game::CellXY first;
        for (const F::_G_CHAIN_LINK& l : f.chains[c]) {
            if (!l.used) break;
            ++links;
            const bool inGrid = l.x >= 0 && l.x < game::kColumns && l.y >= 0 && l.y < game::kRows;
            if (first.IsNone() && inGrid) first = {l.x, l.y};
        }
        if (links > bestLinks && !first.IsNone()) {
            bestLinks = links;
            best = {first};
        }
    }
    return best;
}

bool PlayChain(Choice choice) {
    namespace F = game::_G_GAMEFIELD;
    ChainPlay& p = Play();
    platform::HeadlessGraphics* h = platform::CurrentHeadless();
    constexpr int kEscape = 27, kMouseLeft = 1;
    // Escape goes down in one frame and up in the next, while the tip
    // window listens (not while it comes in or goes).
    if (p.escapeDown) {
        h->SetKey(kEscape, false);
        p.escapeDown = false;
        return false;
    }
    if (game::_A8_TIPS::TakesKeys()) {
        if (!p.path.empty()) h->SetKey(kMouseLeft, false);
        p = ChainPlay();
        h->SetKey(kEscape, true);
        p.escapeDown = true;
        return false;
    }
    // A bonus level goes on taking chains after its clock has run out, and
    // ends only once the field has settled: the player stops there.
    const bool bonusTimeUp = game::_LEVEL_SESSION::levelMode == "bonus" && game::_G_INT_TIMER::panel.time_left <= 0;
    if (LevelAsksToEnd() || (bonusTimeUp && !p.released)) {
        if (!p.path.empty() && !p.released) h->SetKey(kMouseLeft, false);
        p = ChainPlay();
        return true;
    }
    if (p.released) {
        const bool collapsed = game::_G_GAMEFIELD::State().collapse_mode && FieldKinds() != p.kindsBefore;
        if (game::_G_LEVEL_STAT::turns != p.turnsBefore || collapsed) {
            p = ChainPlay();
            return true;
        }
        // Not taken: once the field waits again, the chain is dragged anew.
        if (game::fieldplay::WaitsForInput() && ++p.settleFrames > 2) p = ChainPlay();
        return false;
    }
    const F::FieldState& f = F::State();
    if (p.path.empty()) {
        if (!f.is_shown || f.is_appearing || !game::_LEVEL_SESSION::playStarted || game::_A8_TIPS::IsOpen() ||
            game::_A8_TIPS::HasQueuedFor(game::_A8_TIPS::kBoard) || !game::fieldplay::WaitsForInput())
            return false;
        p.path = f.collapse_mode ? LargestChainPress() : AwayFromTasks() ? ChainAwayFromTasks() : ChooseChain(choice);
        p.next = 0;
        if (p.path.empty()) return false;
    }
    if (p.next < p.path.size()) {
        const game::_G_FIELD_CELL& c = f.board.Cell(p.path[p.next].x, p.path[p.next].y);
        h->MoveMouse(static_cast<float>(c.px), static_cast<float>(c.py));
        if (p.next == 0) {
            p.kindsBefore = FieldKinds();
            h->SetKey(kMouseLeft, true);
        }
        ++p.next;
        return false;
    }
    h->SetKey(kMouseLeft, false);
    p.released = true;
    p.turnsBefore = game::_G_LEVEL_STAT::turns;
    return false;
}

// A drag through the real mouse, one cell a frame; true in the frame of the
// release.
struct MouseDrag {
    std::vector<game::CellXY> path;
    size_t next = 0;

    bool Step() {
        platform::HeadlessGraphics* h = platform::CurrentHeadless();
        const game::FieldBoard& b = game::_G_GAMEFIELD::State().board;
        if (next < path.size()) {
            const game::_G_FIELD_CELL& c = b.Cell(path[next].x, path[next].y);
            h->MoveMouse(static_cast<float>(c.px), static_cast<float>(c.py));
            if (next == 0) h->SetKey(1, true);
            ++next;
            return false;
        }
        h->SetKey(1, false);
        path.clear();
        return true;
    }
};
MouseDrag& Drag() {
    static MouseDrag d;
    return d;
}

// The cells of the group the chain search would find around `start` (its
// chip colour, a trigger's colour), in search order.
std::vector<game::CellXY> GroupAround(const game::CellXY& start) {
    namespace F = game::_G_GAMEFIELD;
    F::FieldState& f = F::State();
    const game::_G_FIELD_ELEMENT& e = f.board.Element(start.x, start.y);
    int colour = e.kind;
    if (e.kind == game::EL_TRIGGER) colour = F::TriggerSlot(e.trigger_skin);
    if (colour < 0 || colour > 6 || e.is_black || !f.board.Cell(start.x, start.y).occupied) return {};
    std::vector<game::CellXY> group{start};
    for (size_t i = 0; i < group.size(); ++i) {
        F::GetNeighbours(group[i].x, group[i].y, colour, game::NB_SEARCH);
        for (const game::CellXY& n : f.neighbours)
            if (!n.IsNone() && std::find(group.begin(), group.end(), n) == group.end()) group.push_back(n);
    }
    return group;
}

// 3 to 6 adjacent cells of the group around `end`, ending there (a drag
// then starts on a chip and reaches it last); empty when there are none.
std::vector<game::CellXY> PathEndingAt(const game::CellXY& end) {
    const std::vector<game::CellXY> cells = GroupAround(end);
    auto has = [](const std::vector<game::CellXY>& v, const game::CellXY& c) {
        return std::find(v.begin(), v.end(), c) != v.end();
    };
    std::vector<game::CellXY> path{end}, best;
    std::function<void()> walk = [&] {
        if (path.size() > best.size()) best = path;
        if (best.size() >= 6) return;
        for (int d = 0; d < game::kDirections && best.size() < 6; ++d) {
            const game::CellXY n = game::StepInDirection(path.back().x, path.back().y, d);
            if (n.IsNone() || !has(cells, n) || has(path, n)) continue;
            path.push_back(n);
            walk();
            path.pop_back();
        }
    };
    if (!cells.empty()) walk();
    if (best.size() < 3) return {};
    std::reverse(best.begin(), best.end());
    return best;
}

// A drag through the first cell (rows first) that `wanted` accepts and
// whose group is long enough.
std::vector<game::CellXY> ChainThrough(const std::function<bool(const game::CellXY&)>& wanted) {
    for (int y = 0; y < game::kRows; ++y)
        for (int x = 0; x < game::kColumns; ++x) {
            if (!game::_G_GAMEFIELD::State().board.Cell(x, y).exists || !wanted({x, y})) continue;
            std::vector<game::CellXY> path = PathEndingAt({x, y});
            if (!path.empty()) return path;
        }
    return {};
}

// Drags a chain through a trigger of the effect; true on its release.
bool FireTrigger(int effect) {
    namespace F = game::_G_GAMEFIELD;
    MouseDrag& d = Drag();
    if (!d.path.empty()) return d.Step();
    if (!game::fieldplay::WaitsForInput()) return false;
    const game::FieldBoard& b = F::State().board;
    d.path = ChainThrough([&](const game::CellXY& c) {
        const game::_G_FIELD_ELEMENT& e = b.Element(c.x, c.y);
        return e.present && e.kind == game::EL_TRIGGER && e.trigger_effect == effect;
    });
    d.next = 0;
    return false;
}

// How many items of a kind have left at the bottom.
int ItemsOut(int kind) {
    const game::_G_GAMEFIELD::PrizeCounts& n = game::_G_GAMEFIELD::State().prize_counts;
    if (kind == game::EL_KEY) return n.keys_out;
    if (kind == game::EL_CHEST) return n.chests_out;
    return game::_G_INT_MED::partCollected ? 1 : 0;
}

// Plays chains under the first item of a kind (key, chest, medallion part)
// until it leaves at the bottom; true then, or when none is left on the
// field and one has left before.
bool PlayOut(int kind) {
    namespace F = game::_G_GAMEFIELD;
    static int outBefore = -1;
    if (outBefore < 0) outBefore = ItemsOut(kind);
    if (ItemsOut(kind) > outBefore) {
        outBefore = -1;
        return true;
    }
    MouseDrag& d = Drag();
    if (!d.path.empty()) {
        d.Step();
        return false;
    }
    if (!game::fieldplay::WaitsForInput()) return false;
    F::FindChains(0);
    const F::FieldState& f = F::State();
    game::CellXY item;
    for (int y = 0; y < game::kRows && item.IsNone(); ++y)
        for (int x = 0; x < game::kColumns && item.IsNone(); ++x)
            if (f.board.Cell(x, y).occupied && f.board.Element(x, y).present && f.board.Element(x, y).kind == kind)
                item = {x, y};
    // Gone already while others were played out.
    if (item.IsNone()) {
        const bool gone = ItemsOut(kind) > 0;
        if (gone) outBefore = -1;
        return gone;
    }
    // A chain under it; else the nearest one below it beside its way down,
    // so that a group forms under it.
    int best = 1 << 30;
    for (int y = 0; y < game::kRows; ++y)
        for (int x = 0; x < game::kColumns; ++x) {
            if (!f.board.Cell(x, y).exists) continue;
            const int cost = x == item.x && y > item.y ? 0 : 2 * std::abs(x - item.x) + (y < item.y ? 30 : 10 - y);
            if (cost >= best) continue;
            std::vector<game::CellXY> path = PathEndingAt({x, y});
            if (path.empty()) continue;
            best = cost;
            d.path = path;
        }
    d.next = 0;
    return false;
}

// The jigsaw played as a player plays it, polled once a frame by a wait:
// the script reads the board (changing nothing) and clicks the first cell
// not yet home, then the cell holding its piece, through the real mouse;
// each click goes down in one frame and up in the next. A click the board
// did not take is made again once it can take one.
struct JigsawPlay {
    int phase = 0;  // 0 choose, 1 first down, 2 first up, 3 second down, 4 second up
    game::puzzle::CellRef first, second;
    int swaps = 0;
};
JigsawPlay& Jigsaw() {
    static JigsawPlay p;
    return p;
}

void PointAtCell(const game::puzzle::CellRef& cell) {
    const game::puzzle::Layout& l = game::_W_GAME_PUZZLE::GetBoard().layout;
    platform::CurrentHeadless()->MoveMouse(static_cast<float>(game::puzzle::CellX(l, cell.column) + l.piece_width / 2),
                                           static_cast<float>(game::puzzle::CellY(l, cell.row) + l.piece_height / 2));
}

// Plays swaps until `swaps` have begun (0: until every piece is home); true
// in the frame the last one is taken.
bool PlayJigsaw(int swaps) {
    namespace J = game::_W_GAME_PUZZLE;
    namespace P = game::puzzle;
    JigsawPlay& p = Jigsaw();
    platform::HeadlessGraphics* h = platform::CurrentHeadless();
    constexpr int kMouseLeft = 1;
    const J::Board& b = J::GetBoard();
    const auto done = [&p] {
        p = JigsawPlay();
        return true;
    };
    switch (p.phase) {
        case 1:
            h->SetKey(kMouseLeft, false);
            p.phase = 2;
            return false;
        case 2:
            // Not taken (the board was not listening): the pair is chosen anew.
            if (!b.picks.picked[0] || !(b.picks.cell[0] == p.first)) {
                p.phase = 0;
                return false;
            }
            PointAtCell(p.second);
            h->SetKey(kMouseLeft, true);
            p.phase = 3;
            return false;
        case 3:
            h->SetKey(kMouseLeft, false);
            p.phase = 4;
            return false;
        case 4:
            if (!b.flying && b.picks.picked[0]) {
                p.phase = 2;  // the second click was lost: the first pick still stands
                return false;
            }
            p.phase = 0;
            ++p.swaps;
            if (swaps > 0 && p.swaps >= swaps) return done();
            return false;
        default:
            break;
    }
    if (!b.shown || !b.started) return false;
    if (P::AllPlaced(b.grid) || b.finishing) return swaps == 0 ? done() : false;
    if (b.flying || game::IsWindowOpen(42) || game::_A8_TIPS::IsOpen()) return false;
    // A pick left standing is the pair's first cell.
    bool found = b.picks.picked[0];
    if (found) p.first = b.picks.cell[0];
    for (int r = 0; r < b.grid.rows && !found; ++r)
        for (int c = 0; c < b.grid.columns && !found; ++c)
            if (!b.grid.At(c, r).placed) {
                p.first = {c, r};
                found = true;
            }
    if (!found) return false;
    for (int r = 0; r < b.grid.rows; ++r)
        for (int c = 0; c < b.grid.columns; ++c)
            if (b.grid.At(c, r).piece_column == p.first.column && b.grid.At(c, r).piece_row == p.first.row)
                p.second = {c, r};
    if (b.picks.picked[0]) {
        p.phase = 2;
        return false;
    }
    PointAtCell(p.first);
    h->SetKey(kMouseLeft, true);
    p.phase = 1;
    return false;
}


// The hidden-object game played as a player plays it, polled once a frame
// by a wait: each visible part is clicked in the picture; a complete object
// is taken from its tube slot and used on its place. Each click goes down
// in one frame and up in the next, then the game is given time to take it.
// True once the game is won.
bool PlayIspy() {
    namespace G = game::_W_GAME_ISPY;
    namespace R = game::_W_ISPY_RULES;
    static int phase = 0, wait = 0;
    platform::HeadlessGraphics* h = platform::CurrentHeadless();
    constexpr int kMouseLeft = 1;
    if (phase == 1) {
        h->SetKey(kMouseLeft, false);
        phase = 0;
        wait = 12;
        return false;
    }
    if (wait > 0) {
        --wait;
        return false;
    }
    if (G::win_running || G::win_done) return G::win_done;
    if (!G::shown || !G::running || game::_A8_TIPS::IsOpen() || game::IsWindowOpen(42)) return false;
    const R::State state = G::RulesState();
    std::string target;
    for (int n = 0; n < G::kObjects && target.empty(); ++n)
        for (int m = 0; m < G::num_parts[n] && target.empty(); ++m)
            if (!G::parts[n][m].found && R::PartVisible(state, n, m)) target = G::parts[n][m].name;
    for (int n = 0; n < G::kObjects && target.empty(); ++n) {
        if (state.used[G::object_to_hidden[n]]) continue;
        bool complete = true;
        for (int m = 0; m < G::num_parts[n]; ++m) complete = complete && G::parts[n][m].found;
        if (!complete || !R::PlaceAccessible(state, G::object_to_hidden[n])) continue;
        if (G::object_selected && G::selected_object == n)
            target = G::hidden[G::object_to_hidden[n]].name;
        else if (!G::object_selected)
            target = "tube_ispy_slot_" + std::to_string(n + 1);
    }
    if (target.empty()) return false;
    const std::pair<int, int> at = PointInShape("a21_wall", target);
    if (at.first < 0) throw std::runtime_error("no point of the wall's shape " + target + " on the screen");
    h->MoveMouse(static_cast<float>(at.first), static_cast<float>(at.second));
    h->SetKey(kMouseLeft, true);
    phase = 1;
    return false;
}

// The arrangement a scenario remembered, to see the board come back.
game::puzzle::Grid& RememberedJigsaw() {
    static game::puzzle::Grid g;
    return g;
}

bool SameArrangement(const game::puzzle::Grid& a, const game::puzzle::Grid& b) {
    if (a.columns != b.columns || a.rows != b.rows || a.columns == 0) return false;
    for (int c = 0; c < a.columns; ++c)
        for (int r = 0; r < a.rows; ++r) {
            const game::puzzle::Cell &x = a.At(c, r), &y = b.At(c, r);
            if (x.piece_column != y.piece_column || x.piece_row != y.piece_row || x.placed != y.placed) return false;
        }
    return true;
}

}  // namespace

ScenarioRunOptions GameScenarioOptions() {
    ScenarioRunOptions o;
    o.entry = game::GameMain;
    o.seed = [](unsigned seed) { game::SetStartSeed(seed); };
    o.probeView = [] { return GameProbeView(); };
    o.probeViewOf = [](const std::set<std::string>& names) { return GameProbeView(names); };
    o.conditions = {
        {"window_open", [](int id) { return game::IsWindowOpen(id); }},
        {"window_closed", [](int id) { return game::IsWindowClosed(id); }},
        {"transition_code", [](int code) { return game::_TRANSITION::GetCode() == code; }},
        {"transition_covering", [](int) { return game::_TRANSITION::IsStarting(); }},
        {"transition_uncovering",
         [](int) { return game::_TRANSITION::IsRunning() && !game::_TRANSITION::IsStarting(); }},
        {"transition_idle", [](int) { return !game::_TRANSITION::IsRunning(); }},
        {"loading", [](int) { return game::_A13_LOGO::loadingPhase; }},
        {"loading_done", [](int) { return game::_A13_LOGO::loadingDone; }},
        {"preload_at_least", [](int n) { return game::PreloadCounter() >= n; }},
        {"fullscreen", [](int on) { return p_engine::Settings().fullscreen == (on != 0); }},
        {"level_snapshot_held", [](int) { return game::_LEVEL_SESSION::snapshotHeld; }},
        {"level_file_ran",
         [](int) { return game::_LEVEL_SESSION::LevelFileState().GetGlobal("tiles").IsTable(); }},
        {"profile_score", [](int score) { return game::Profile().score == score; }},
        {"players", [](int n) { return LivePlayers() == n; }},
        {"active_slot", [](int k) { return game::ProfileList().active_num == k; }},
        {"saved_music_volume", [](int volume) { return SavedMusicVolume() == volume; }},
        {"level_play_started", [](int) { return game::_LEVEL_SESSION::playStarted; }},
        {"level_fail_requested", [](int) { return game::_G_LEVEL::Level().failRequested; }},
        {"level_win_requested", [](int) { return game::_G_LEVEL::Level().winRequested; }},
        {"level_time_left_below", [](int ms) { return game::_G_INT_TIMER::panel.time_left < ms; }},
        {"level_warning_on", [](int) { return game::_G_INT_TIMER::panel.warning_on; }},
        {"level_mode_puzzle", [](int) { return game::_LEVEL_SESSION::levelMode == "puzzle"; }},
        {"level_turns_left", [](int n) { return game::_G_INT_TIMER::puzzleTurnsLeft == n; }},
        {"level_popup", [](int on) { return game::_LEVEL_SESSION::levelPopup == (on != 0); }},
        {"profile_skips", [](int n) { return game::Profile().skips == n; }},
        {"tip_shown", [](int tip) { return !game::Profile().is_tip[tip]; }},
        // The tip window shows this tip now.
        {"tip_showing", [](int tip) { return game::_A8_TIPS::IsShowing(tip); }},
        {"draw_finished", [](int) { return game::_A7_LEVELSUMMARY::DrawFinished(); }},
        // Every cell of the field has come into view and it takes input.
        {"field_shown",
         [](int) { return game::_G_GAMEFIELD::State().is_shown && !game::_G_GAMEFIELD::State().is_appearing; }},
        {"field_drag_hint", [](int) { return DragHint(); }},
        // Against what remember_field saw.
        {"field_score_grew", [](int) { return FieldScore() > Watch().score; }},
        {"field_board_changed", [](int) { return FieldKinds() != Watch().kinds; }},
        {"field_waits_for_input", [](int) { return game::fieldplay::WaitsForInput(); }},
        // A hero power runs (1) or none does (0).
        {"field_hero_power_active",
         [](int on) { return (game::_G_GAMEFIELD::State().hero_power_active != 0) == (on != 0); }},
        // An aimed power waits for its target.
        {"field_hero_targeting", [](int) { return game::_G_GAMEFIELD::HeroTargetingWaits(); }},
        // The chips may blink again (no power or sequence holds them off).
        {"field_blinks_on", [](int) { return !game::_G_GAMEFIELD::State().blinks_off; }},
        // The level screen asks for the board's tips itself.
        {"board_tip_open", [](int) { return game::_A8_TIPS::IsOpen(); }},
        {"jigsaw_play_swaps", [](int n) { return n > 0 && PlayJigsaw(n); }},
        {"jigsaw_solve", [](int) { return PlayJigsaw(0); }},
        // The hidden-object game played by mouse until it is won.
        {"ispy_solve", [](int) { return PlayIspy(); }},
        {"jigsaw_board_remembered",
         [](int) { return SameArrangement(game::_W_GAME_PUZZLE::GetBoard().grid, RememberedJigsaw()); }},
        // A turn played by mouse (see PlayChain); true once the level asks
        // to end (or a bonus level's clock has run out), so a script may
        // repeat it up to a bound. A bonus level that collapses chains is
        // played by pressing on its largest one.
        {"field_play_chain", [](int) { return PlayChain(Choice::kHinted); }},
        {"field_play_task_chain", [](int) { return PlayChain(Choice::kForTask); }},
        {"field_play_longest_chain", [](int) { return PlayChain(Choice::kLongest); }},
        // The treasures hall's trophy appearance has run to its end.
        {"hall_appearance_ended", [](int) { return !game::_A25_TREASURES::AppearanceRuns(); }},
        // Prize level: a chain dragged through a trigger of an effect; the
        // trigger acting; items played out at the bottom; doors opening and
        // a chest flying.
        {"field_fire_trigger", FireTrigger},
        {"field_trigger_acts", [](int on) { return game::_G_GAMEFIELD::State().trigger_pending == on; }},
        {"field_play_out", PlayOut},
        {"field_doors_open", [](int on) { return (game::_G_GAMEFIELD::State().door_wait != 0) == (on != 0); }},
        {"field_chest_flies", [](int on) { return (game::_G_GAMEFIELD::State().chests_pending != 0) == (on != 0); }},
        // A medallion piece falls onto the field (or bounces on landing).
        {"field_piece_falls",
         [](int) {
             for (const auto& p : game::_G_GAMEFIELD::State().falling_prizes)
                 if (p.in_use) return true;
             return false;
         }},
        {"profile_level_common", [](int n) { return game::Profile().level_common == n; }},
        // How many of the summary's staged values are on show.
        {"summary_values_shown",
         [](int n) {
             int shown = 0;
             for (int v = 0; v < game::_A7_LEVELSUMMARY::kStageCount; ++v)
                 shown += game::_A7_LEVELSUMMARY::IsValueShown(v) ? 1 : 0;
             return shown == n;
         }},
        // A turn played by mouse (as field_play_chain) with a chain that
        // leaves the chip tasks open.
        {"field_play_other_chain",
         [](int) {
             AwayFromTasks() = true;
             const bool ended = PlayChain(Choice::kHinted);
             AwayFromTasks() = false;
             return ended;
         }},
        // Hero slot n (1..3) holds a charged hero.
        {"hero_slot_charged",
         [](int n) { return n >= 1 && n <= 3 && game::_G_INT_HERO::panel.slots[n - 1].rank >= 1; }},
        // A hero aims or strikes.
        {"hero_power_active", [](int) { return game::_G_INT_HERO::IsPowerActive(); }},
        // Neither a slot nor the field runs a hero power.
        {"hero_power_over",
         [](int) {
             return !game::_G_INT_HERO::IsPowerActive() && !game::_G_GAMEFIELD::State().hero_power_active;
         }},
        // The medal show runs and has reached step n (0..4).
        {"medal_show_step",
         [](int n) { return game::_G_INT_MED::Panel().show_running && game::_G_INT_MED::Panel().show_step == n; }},
        // Plays turns by mouse (as field_play_chain) until hero slot n
        // (1..3) is charged and its chips have landed.
        {"field_play_until_hero_charged",
         [](int n) {
             if (n < 1 || n > 3) return false;
             const ChainPlay& p = Play();
             const bool idle = p.path.empty() && !p.released && !p.escapeDown;
             const bool charged = game::_G_INT_HERO::panel.slots[n - 1].rank >= 1;
             if (idle && charged && !game::_G_INT_HERO::IsCollecting() && game::fieldplay::WaitsForInput())
                 return true;
             if (!charged || !idle) PlayChain(Choice::kHinted);
             return false;
         }},
    };
    o.actions = {
        // Only noted by the script, for jigsaw_board_remembered.
        {"jigsaw_remember",
         [](const ScenarioArg&) -> std::string {
             if (!game::_W_GAME_PUZZLE::GetBoard().shown) return "no jigsaw on the wall";
             RememberedJigsaw() = game::_W_GAME_PUZZLE::GetBoard().grid;
             return "";
         }},
        // One character a frame, as the keyboard gives them.
        {"type_char",
         [](const ScenarioArg& arg) -> std::string {
             const std::u16string chars = p_engine::Utf8ToUtf16(arg.text);
             if (arg.type != ScenarioArg::kText || chars.size() != 1) return "type_char takes one character";
             platform::CurrentHeadless()->TypeChar(chars[0]);
             return "";
         }},
        // The level screen's Escape, until the level screen handles it.
        {"open_pause",
         [](const ScenarioArg&) -> std::string {
             game::_A4_PAUSE::Open();
             return "";
         }},
        // Which basic level of the chapter the player's progress reached.
        {"profile_level_basic",
         [](const ScenarioArg& arg) -> std::string {
             if (arg.type != ScenarioArg::kNumber) return "profile_level_basic takes a number";
             game::Profile().level_basic = static_cast<int>(arg.number);
             return "";
         }},
        // What the level-start window does when it has gone.
        {"level_begin_play",
         [](const ScenarioArg&) -> std::string {
             if (!game::IsWindowOpen(35)) return "the level-start window is not open";
             game::_A35_LEVELSTART::Close();
             game::_LEVEL_SESSION::levelPopup = false;
             game::BeginLevelPlay();
             return "";
         }},
        // A chain the field has taken off the board: the first starts the
        // clock, and in a puzzle level each uses a turn.
        {"field_chain",
         [](const ScenarioArg&) -> std::string {
             game::_G_LEVEL_STAT::AddTurn();
             return "";
         }},
        // From now on the field waits for the player in every frame: a
        // delayed call that renews itself runs first in each update of the
        // level. Renewed for one and a half frames of 100 ms, it comes due
        // once in every frame (a shorter delay would come due again in the
        // same walk).
        {"field_waits_for_the_player",
         [](const ScenarioArg&) -> std::string {
             struct Idle {
                 static void Report() {
                     game::_G_LEVEL_STAT::SetFieldIdle();
                     game::_LEVEL_SESSION::DelayedCalls().Add(Report, 150);
                 }
             };
             Idle::Report();
             return "";
         }},
        {"remember_field",
         [](const ScenarioArg&) -> std::string {
             Watch().kinds = FieldKinds();
             Watch().score = FieldScore();
             return "";
         }},
        {"score_points",
         [](const ScenarioArg& arg) -> std::string {
             if (arg.type != ScenarioArg::kNumber) return "score_points takes a number";
             game::Profile().score += arg.number;
             return "";
         }},
        // The player has read every tip: none is asked for again, and any
        // waiting in the queue goes.
        {"all_tips_seen",
         [](const ScenarioArg&) -> std::string {
             for (int t = 0; t < game::_A8_TIPS::kTipCount; ++t) game::Profile().is_tip[t] = false;
             game::_A8_TIPS::ClearQueue();
             return "";
         }},
        // The next level started is this one, whatever the profile's
        // progress would choose: a level type the launcher does not count
        // keeps the level it is given.
        {"choose_level",
         [](const ScenarioArg& arg) -> std::string {
             if (arg.type != ScenarioArg::kText) return "choose_level takes a level id";
             game::Profile().level_type = 3;
             game::_LEVEL_SESSION::levelId = arg.text;
             return "";
         }},
        {"start_transition",
         [](const ScenarioArg& arg) -> std::string {
             if (arg.type != ScenarioArg::kNumber) return "start_transition takes a code";
             game::_TRANSITION::Start(arg.number);
             return "";
         }},
        // The configuration's cheats switch (debug chords) on.
        {"cheats_on",
         [](const ScenarioArg&) -> std::string {
             game::GameConfig().is_cheats = true;
             return "";
         }},
        // The configuration's gameplay log switch, as a player sets it;
        // the log is written to the storage folder and shows nothing.
        {"gamelog_on",
         [](const ScenarioArg&) -> std::string {
             game::GameConfig().is_gamelog = true;
             return "";
         }},
        // A desktop whose wallpaper command succeeds ("ok") or fails
        // ("fail"), so that no run touches the real desktop.
        {"fake_desktop",
         [](const ScenarioArg& arg) -> std::string {
             if (arg.type != ScenarioArg::kText || (arg.text != "ok" && arg.text != "fail"))
                 return "fake_desktop takes \"ok\" or \"fail\"";
             const bool ok = arg.text == "ok";
             p_engine::SetWallpaperRunner(
                 [ok](const platform::Argv&, int) {
                     platform::CommandResult r;
                     r.started = true;
                     r.exitStatus = ok ? 0 : 1;
                     return r;
                 },
                 "KDE");
             return "";
         }},
        // The player's next level is reserve level `arg` (0 the first).
        {"profile_level_reserve",
         [](const ScenarioArg& arg) -> std::string {
             if (arg.type != ScenarioArg::kNumber) return "profile_level_reserve takes a number";
             game::Profile().level_type = 1;
             game::Profile().level_reserve = static_cast<int>(arg.number);
             return "";
         }},
        {"field_use_board", UseBoard},
        {"field_put", PutElement},
        // Lua run into the game configuration, as a level's tables are read
        // when it starts (e.g. a puzzle given fewer turns).
        {"game_config_lua",
         [](const ScenarioArg& arg) -> std::string {
             if (arg.type != ScenarioArg::kText) return "game_config_lua takes Lua text";
             if (game::GameConfigState().DoString(arg.text, "scenario configuration") != 0)
                 return "game_config_lua: the Lua failed";
             return "";
         }},
    };
    return o;
}

}  // namespace testsupport
