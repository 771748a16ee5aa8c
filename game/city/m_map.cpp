/*
 * Runs the city map as window 29 and holds the state the city's parts share. Init seeds a private
 * random stream, loads the city's textures and tables and initialises the background, trees,
 * museum, houses, castle, every building slot, the men and the messages; it then counts power and
 * starts the ambient sounds. Start refreshes the parts on each return to the map, and Shutdown
 * puts every global back to its default. Update and Render drive the parts in a fixed order each
 * frame inside a RandomStreamScope on g_randoms. CountPower recomputes the power array, the
 * balance flag and the castle state, then the men's work and the icon allowance.
 */
#include "game/city/m_map.h"

#include <algorithm>

#include <boost/format.hpp>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_sound.h"
#include "engine/p_texture.h"
#include "game/city/m_back.h"
#include "game/city/m_build.h"
#include "game/city/m_castle.h"
#include "game/city/m_draw_list.h"
#include "game/city/m_houses.h"
#include "game/city/m_man.h"
#include "game/city/m_messages.h"
#include "game/city/m_firework.h"
#include "game/city/m_museum.h"
#include "game/shell/game_config.h"
#include "game/shell/game_time.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/front/a25_trophies.h"
#include "game/windows/level/level_facts.h"

namespace game {
namespace _M_MAP {
namespace {

constexpr int kTextureGroup = 300;
constexpr int kCelebrationLayer = 19;
constexpr int kRiverPan = 70;
constexpr int kLoopFadeMs = 2000;
constexpr const char* kRiverLoop = "city_ambient_river_loop";
constexpr const char* kWindLoop = "city_ambient_wind_loop";

// Slot order for the whole city: GetBuildName and GetBuildIndex convert between these ids and slot
// numbers, and BuildSlot(i) is initialised with the i-th name.
constexpr const char* kBuildNames[kBuildSlots] = {
    "mill_1",     "mill_2",     "barn_1",    "barn_2",    "port_1",    "port_2",     "garden_1",
    "garden_2",   "wall_1",     "wall_2",    "academy_1", "academy_2", "forge_1",    "forge_2",
    "stable_1",   "stable_2",   "theatre_1", "theatre_2", "stadium_1", "stadium_2",  "aqueduct_1",
    "aqueduct_2", "area_1",     "area_2",    "zeus_1",    "nika_1",    "oracle_1",   "lighthouse_1"};

_COVERTEXT g_coverTexts;
_NODE_POOL_100 g_pool100;
_NODE_POOL_1000 g_pool1000;
_M_CASTLE_CELEB g_castleCeleb;
_M_CITY_CELEB g_cityCeleb;
bool g_inputOn = false;
p_engine::RandomStream g_randoms;
// Sets the city's stream apart from the shared one it is seeded from.
constexpr uint32_t kRandomSalt = 0x6369u;
// Init has run: the city has its nodes and reads its chapter tables.
bool g_loaded = false;

// The men each castle upgrade needs, read once at Init.
std::vector<int> g_menNeeded;

// Parallel arrays of the kept ambient sounds, packed from slot 0 to num_ambient_sounds; Next is
// the drawn pause and Elapsed the time since the last play.
std::string g_ambientName[kMaxAmbientSounds];
int g_ambientMin[kMaxAmbientSounds] = {};
int g_ambientMax[kMaxAmbientSounds] = {};
int g_ambientNext[kMaxAmbientSounds] = {};
int g_ambientElapsed[kMaxAmbientSounds] = {};

// The city's four pause ranges of the loops: {low, high} in milliseconds.
struct Range {
    int lo = 0, hi = 0;
};
// Each loop alternates between a play period drawn from its Play range and a silence drawn from
// its Stop range.
Range g_riverPlay, g_riverStop, g_windPlay, g_windStop;

// Looked up again on each call rather than cached.
p_engine::Lua::StackValue Common() { return GameConfigState().GetGlobal("m_common"); }

// A missing or malformed range logs and stays {0, 0}; without m_common it stays {0, 0} without a
// log line.
Range ReadRange(const p_engine::Lua::StackValue& common, const char* key) {
    Range r;
    if (!common.IsTable()) return r;  // said once by Init
    p_engine::Lua::StackValue t = common.GetField(key);
    if (!t.IsTable()) {
        P_LOG(p_engine::LOG_ERROR, "m_map", boost::format("m_common.%1% is missing or not a table") % key);
        return r;
    }
    r.lo = LuaToInt(t.GetIndex(1));
    r.hi = LuaToInt(t.GetIndex(2));
    return r;
}

int Draw(const Range& r) { return RandomInt(r.lo, r.hi); }

// The count is clamped to 0..kMaxAmbientSounds. An entry without a name or a valid pause range is
// skipped and later ones move down, so with entries 1 and 3 valid and 2 bad they end in slots 0
// and 1 with a count of 2. Each kept sound draws its first pause at once.
void ReadAmbientSounds(const p_engine::Lua::StackValue& common) {
    num_ambient_sounds = common.IsTable() ? LuaToInt(common.GetField("num_ambient_sounds")) : 0;
    num_ambient_sounds = std::max(0, std::min(num_ambient_sounds, kMaxAmbientSounds));
    // Without m_common, names and times fall back to the non-table value, so every check below
    // fails; the count is already 0 then.
    p_engine::Lua::StackValue names = common.IsTable() ? common.GetField("ambient_sound_name") : common;
    p_engine::Lua::StackValue times = common.IsTable() ? common.GetField("ambient_sound_time") : common;
    int kept = 0;
    for (int i = 1; i <= num_ambient_sounds; ++i) {
        const std::string name = names.IsTable() ? LuaToText(names.GetIndex(i)) : "";
        p_engine::Lua::StackValue range = times.IsTable() ? times.GetIndex(i) : times;
        const bool numbers = range.IsTable() && range.GetIndex(1).Type() == 3 && range.GetIndex(2).Type() == 3;
        if (!numbers || name.empty()) {
            // Without its pause the sound would play every frame.
            P_LOG(p_engine::LOG_ERROR, "m_map",
                  boost::format("m_common.ambient_sound_time[%1%] has no two numbers (or its sound no name); "
                                "ambient sound [%2%] skipped") % i % name);
            continue;
        }
        g_ambientName[kept] = name;
        g_ambientMin[kept] = LuaToInt(range.GetIndex(1));
        g_ambientMax[kept] = LuaToInt(range.GetIndex(2));
        g_ambientNext[kept] = RandomInt(g_ambientMin[kept], g_ambientMax[kept]);
        g_ambientElapsed[kept] = 0;
        ++kept;
    }
    num_ambient_sounds = kept;
}

// Reads one entry per castle upgrade, up to max_upgrades. A shorter list keeps what it has, and
// the log names the first upgrade without an entry, e.g. 3 entries for 5 upgrades names upgrade 4.
void ReadMenNeeded() {
    g_menNeeded.clear();
    p_engine::Lua::StackValue castle = GameConfigState().GetGlobal("m_castle");
    p_engine::Lua::StackValue need = castle.IsTable() ? castle.GetField("mantotal_need") : castle;
    const int upgrades = GameConfig().max_upgrades;
    const int length = need.IsTable() ? need.Length() : 0;
    for (int i = 1; i <= std::min(length, upgrades); ++i) g_menNeeded.push_back(LuaToInt(need.GetIndex(i)));
    if (length < upgrades) {
        P_LOG(p_engine::LOG_ERROR, "m_map",
              boost::format("m_castle.mantotal_need has %1% entries for %2% upgrades; upgrade %3% on never comes due") %
                  length % upgrades % (length + 1));
    }
}

// Marks the river as playing and draws how long it plays before UpdateAmbientSounds stops it.
void StartRiver() {
    p_engine::PlaySoundEx(kRiverLoop, -1000, kRiverPan, -1000);
    river_on = true;
    river_period = Draw(g_riverPlay);
}

}  // namespace

// The named ints are references into power, so whatever CountPowerBlock writes there is seen
// through menTotal, workingMen, freeMen and baseWorkers.
int power[kPowerSize] = {};
int& menTotal = power[kPowerMen];
int& workingMen = power[kPowerWorking];
int& freeMen = power[kPowerFree];
int& baseWorkers = power[kPowerBaseWorkers];
bool all_balanced = false;
int icons_allowed = 0;
int castle_state = 0;
bool hover_taken = false;
int hidden_step = 0;
int num_ambient_sounds = 0;
bool river_on = false, wind_on = false;
int river_period = 0, river_elapsed = 0, wind_period = 0, wind_elapsed = 0;

_COVERTEXT& CoverTexts() { return g_coverTexts; }
_NODE_POOL_100& Pool100() { return g_pool100; }
_NODE_POOL_1000& Pool1000() { return g_pool1000; }
p_engine::RandomStream& Randoms() { return g_randoms; }

std::string GetBuildName(int index) { return index >= 0 && index < kBuildSlots ? kBuildNames[index] : ""; }

// Linear search; an unknown id gives slot 0.
int GetBuildIndex(const std::string& id) {
    for (int i = 0; i < kBuildSlots; ++i)
        if (id == kBuildNames[i]) return i;
    return 0;
}

// Every slot gets its name before any UpdateLevels pass. The levels are zeroed and g_loaded is set
// before CountPower, so that first count can log missing chapter bounds.
bool Init() {
    p_engine::SeedRandomStream(g_randoms, kRandomSalt);
    p_engine::RandomStreamScope randoms(g_randoms);
    p_engine::LoadTextureGroup(kTextureGroup);
    g_coverTexts.Load("map");
    g_inputOn = true;
    // The tip window holds the city while it is open.
    SetCityInputSwitch([](bool on) { on ? EnableInput() : DisableInput(); });
    g_pool1000.Reset(kCelebrationLayer);
    g_castleCeleb.active = false;
    g_cityCeleb.Stop();
    p_engine::Lua::StackValue common = Common();
    if (!common.IsTable())
        P_LOG(p_engine::LOG_ERROR, "m_map", boost::format("m_common is missing or not a table; the city is empty"));
    // The four values land in consecutive power slots from kPowerBaseWorkers on; only the worker
    // count is clamped, e.g. -3 becomes 0 with a log line.
    const char* base[] = {"init_man_work", "init_food_inc", "init_defence_inc", "init_culture_inc"};
    for (int i = 0; i < 4; ++i) {
        int v = common.IsTable() ? LuaToInt(common.GetField(base[i])) : 0;
        if (i == 0 && v < 0) {
            P_LOG(p_engine::LOG_ERROR, "m_map", boost::format("m_common.init_man_work = %1% is below 0; 0 used") % v);
            v = 0;
        }
        power[kPowerBaseWorkers + i] = v;
    }
    ReadMenNeeded();
    CityBack().Init();
    CityTrees().Init();
    CityMuseum().Init();
    CityHouses().Init();
    CityCastle().Init();
    for (int i = 0; i < kBuildSlots; ++i) BuildSlot(i).Init(GetBuildName(i));
    for (int i = 0; i < kBuildSlots; ++i) BuildSlot(i).UpdateLevels();
    CityHouses().ShowReached();
    _M_MEN::Load();
    _M_MESSAGES::Init();
    for (int r = 0; r < kResources; ++r) power[kPowerLevelFood + r] = 0;
    g_loaded = true;
    CountPower();
    ReadAmbientSounds(common);
    g_riverPlay = ReadRange(common, "ambient_sound_river_play_time");
    g_riverStop = ReadRange(common, "ambient_sound_river_stop_time");
    g_windPlay = ReadRange(common, "ambient_sound_wind_play_time");
    g_windStop = ReadRange(common, "ambient_sound_wind_stop_time");
    river_elapsed = 0;
    // The river plays at once, while the wind starts silent and waits one stop pause before its
    // first play.
    StartRiver();
    wind_on = false;
    wind_period = Draw(g_windStop);
    wind_elapsed = 0;
    hidden_step = 0;
    return true;
}

// Undoes Init: every part, pool, table, counter and sound timer returns to its default, and with
// g_loaded false a later Start only counts power.
void Shutdown() {
    g_loaded = false;
    g_inputOn = false;
    g_pool100 = _NODE_POOL_100();
    // Nodes are removed from the pool before the pool is replaced.
    g_pool1000.RemoveAll();
    g_pool1000 = _NODE_POOL_1000();
    g_coverTexts = _COVERTEXT();
    g_castleCeleb = _M_CASTLE_CELEB();
    g_cityCeleb = _M_CITY_CELEB();
    g_randoms = p_engine::RandomStream();
    g_menNeeded.clear();
    _M_MEN::Unload();
    _M_MESSAGES::Unload();
    CityBack() = _M_BACK();
    CityTrees() = _M_TREES();
    CityMuseum() = _M_MUSEUM();
    CityHouses() = _M_HOUSES();
    CityCastle() = _M_CASTLE();
    for (int i = 0; i < kBuildSlots; ++i) BuildSlot(i) = _M_BUILD();
    DrawList() = _M_DRAW_LIST();
    std::fill(std::begin(power), std::end(power), 0);
    all_balanced = false;
    icons_allowed = castle_state = 0;
    hover_taken = false;
    hidden_step = 0;
    num_ambient_sounds = 0;
    river_on = wind_on = false;
    river_period = river_elapsed = wind_period = wind_elapsed = 0;
}

void Start() {
    p_engine::RandomStreamScope randoms(g_randoms);
    // Before Init there are no city nodes, so only the power numbers are refreshed.
    if (!g_loaded) {
        CountPower();
        return;
    }
    g_pool100.Clear();
    g_pool1000.RemoveAll();
    g_coverTexts.Load("map");
    CityHouses().Refresh(false);
    for (int i = 0; i < kBuildSlots; ++i) BuildSlot(i).Start();
    for (int i = 0; i < kBuildSlots; ++i) BuildSlot(i).UpdateLevels();
    // A level no bound places stays as it was; never the previous player's.
    for (int r = 0; r < kResources; ++r) power[kPowerLevelFood + r] = 0;
    CountPower();
    _M_MEN::RestartAll();
    // CountPower set icons_allowed from the men present before RestartAll; it is counted again now
    // that the men have restarted.
    icons_allowed = IconsAllowed(_M_MEN::Script().simulIconsMax, _M_MEN::Script().simulPerIconsMax, _M_MEN::Present());
    CityMuseum().Start();
    CityCastle().Start(false);
    _M_MESSAGES::Load();
    g_cityCeleb.Stop();
}

void Open() { OpenWindow(kWindowId); }

// Stops both loops. river_elapsed is set equal to its period, so the first UpdateAmbientSounds
// with a positive ms exceeds it and restarts the river at once; the wind instead waits a full stop
// pause.
void Close() {
    p_engine::RandomStreamScope randoms(g_randoms);
    CloseWindow(kWindowId);
    g_pool100.Clear();
    g_pool1000.RemoveAll();
    river_on = false;
    p_engine::StopSound(kRiverLoop, -1000);
    river_period = Draw(g_riverStop);
    river_elapsed = river_period;
    wind_on = false;
    p_engine::StopSound(kWindLoop, -1000);
    wind_period = Draw(g_windStop);
    wind_elapsed = 0;
}

void EnableInput() { g_inputOn = true; }

void DisableInput() {
    g_inputOn = false;
    // No caption may stay drawn at the mouse under a window or the menu.
    HideCaptions();
}

void HideCaptions() {
    g_coverTexts.Reset();
    CityHouses().hover_texts.Reset();
    _M_MEN::ResetHover();
}

bool IsInputEnabled() { return g_inputOn; }

// A sound plays when its elapsed time exceeds its pause, e.g. pause 3000, elapsed 2990, ms 20
// gives 3010 and a play. Elapsed then restarts at 0, dropping the surplus, and a new pause is
// drawn. The river and wind loops switch between playing and silent the same way, fading out over
// kLoopFadeMs.
void UpdateAmbientSounds(int ms) {
    p_engine::RandomStreamScope randoms(g_randoms);
    for (int i = 0; i < num_ambient_sounds; ++i) {
        g_ambientElapsed[i] += ms;
        if (g_ambientElapsed[i] > g_ambientNext[i]) {
            p_engine::PlaySound(g_ambientName[i], -1000);
            g_ambientElapsed[i] = 0;
            g_ambientNext[i] = RandomInt(g_ambientMin[i], g_ambientMax[i]);
        }
    }
    river_elapsed += ms;
    if (river_elapsed > river_period) {
        if (river_on) {
            p_engine::StopSound(kRiverLoop, kLoopFadeMs);
            river_on = false;
            river_period = Draw(g_riverStop);
        } else {
            StartRiver();
        }
        river_elapsed = 0;
    }
    wind_elapsed += ms;
    if (wind_elapsed > wind_period) {
        if (wind_on) {
            p_engine::StopSound(kWindLoop, kLoopFadeMs);
            wind_on = false;
            wind_period = Draw(g_windStop);
        } else {
            p_engine::PlaySound(kWindLoop, kLoopFadeMs);
            wind_on = true;
            wind_period = Draw(g_windPlay);
        }
        wind_elapsed = 0;
    }
}

// Each frame advances every part, then the sounds by the frame's milliseconds, then the castle
// fireworks before the city celebration, which is told whether the castle one is active.
bool Update() {
    p_engine::RandomStreamScope randoms(g_randoms);
    CityTrees().Update();
    CityMuseum().Update();
    CityCastle().Update();
    for (int i = 0; i < kBuildSlots; ++i) BuildSlot(i).Update();
    CityHouses().Update();
    _M_MEN::UpdateAll();
    _M_MESSAGES::Update();
    UpdateAmbientSounds(p_engine::GetFrameDeltaMs());
    g_castleCeleb.Update(g_pool1000);
    g_cityCeleb.Update(g_pool1000, g_castleCeleb.active);
    return true;
}

// The call order is the draw order: the draw list is flushed after the city parts, then come the
// pools and celebrations, and the captions, house hover texts and men's panel come last.
bool Render() {
    p_engine::RandomStreamScope randoms(g_randoms);
    CityBack().Render();
    CityTrees().Render();
    CityMuseum().Render();
    CityCastle().Render();
    for (int i = 0; i < kBuildSlots; ++i) BuildSlot(i).Render();
    CityHouses().Render();
    _M_MEN::RenderAll();
    _M_MESSAGES::Render();
    DrawList().Flush();
    g_pool100.Render();
    g_cityCeleb.Render();
    g_castleCeleb.Render();
    g_pool1000.Update();
    g_coverTexts.Render();
    CityHouses().hover_texts.Render();
    _M_MEN::RenderPanel();
    return true;
}

// Only slots both built and working add workers and output. Needs come from the profile, and the
// bounds from m_common's table for the chapter counted from 1, e.g. chapter 0 reads
// chapter_1_power. If any of the three resources lacks its table, has_bounds is false for all
// three.
void CountPower() {
    const _PROFILE& p = Profile();
    PowerInput in;
    in.men = p.men;
    in.game_ended = p.is_game_ending || p.is_game_win;
    in.chapter = p.chapter;
    for (int i = 0; i < kBuildSlots; ++i) {
        const _M_BUILD& b = BuildSlot(i);
        if (!b.built || !b.work) continue;
        in.workers += b.GetTotalWorkers();
        in.produced[0] += b.GetTotalFood();
        in.produced[1] += b.GetTotalDefence();
        in.produced[2] += b.GetTotalCulture();
    }
    in.needs[0] = p.food_dec;
    in.needs[1] = p.defence_dec;
    in.needs[2] = p.culture_dec;
    const std::string table = (boost::format("chapter_%1%_power") % (p.chapter + 1)).str();
    p_engine::Lua::StackValue common = Common();
    p_engine::Lua::StackValue chapter = common.IsTable() ? common.GetField(table) : common;
    in.has_bounds = chapter.IsTable();
    const char* keys[kResources] = {"food_power", "defence_power", "culture_power"};
    for (int r = 0; r < kResources && in.has_bounds; ++r) {
        p_engine::Lua::StackValue t = chapter.GetField(keys[r]);
        if (!t.IsTable()) {
            in.has_bounds = false;
            break;
        }
        // Five bounds per resource, read from Lua indices 1 to 5.
        for (int k = 0; k < 5; ++k) in.bounds[r].t[k] = LuaToInt(t.GetIndex(k + 1));
    }
    // No log line before Init, when Start still calls CountPower.
    if (!in.has_bounds && g_loaded) {
        P_LOG(p_engine::LOG_ERROR, "m_map",
              boost::format("m_common.%1% is missing or incomplete; the resource levels stay as they are") % table);
    }
    in.castle_upgrade = p.castle_upgrade;
    in.max_upgrades = GameConfig().max_upgrades;
    in.men_needed = g_menNeeded;
    PowerFlags flags;
    CountPowerBlock(in, power, flags);
    all_balanced = flags.all_balanced;
    castle_state = flags.castle_state;
    // The moods read the balance just counted; the icons the men now present.
    ReassignWork();
    icons_allowed = IconsAllowed(_M_MEN::Script().simulIconsMax, _M_MEN::Script().simulPerIconsMax, _M_MEN::Present());
}

void ReassignWork() { _M_MEN::AssignAll(); }
void StartCastleFireworks() {
    p_engine::RandomStreamScope randoms(g_randoms);
    g_castleCeleb.Start();
}
_M_CASTLE_CELEB& CastleCeleb() { return g_castleCeleb; }
void StartCelebration() {
    p_engine::RandomStreamScope randoms(g_randoms);
    g_cityCeleb.Start();
}
void StopCelebration() { g_cityCeleb.Stop(); }
_M_CITY_CELEB& CityCeleb() { return g_cityCeleb; }
void HideHouse(int index) { CityHouses().HideHouse(index); }
bool TrophyNoticePending() { return _A25_TROPHIES::IsPendingForScreen(_A25_TROPHIES::kCityMap); }

}  // namespace _M_MAP

namespace {
// The passes do not act on this window's results.
const WindowRegistration kRegistration(29, {[] { return _M_MAP::Control(), true; },
                                            [] { return _M_MAP::Update(), true; },
                                            [] { return _M_MAP::Render(), true; },
                                            _M_MAP::Open, _M_MAP::Close, InputLayer::kGround});
}  // namespace

}  // namespace game
