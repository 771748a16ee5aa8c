/*
 * Runs the castle screen. Open loads the texture group and the scene nodes, builds one Part per
 * made upgrade from the profile's castle_name and the m_castle config, then opens at most one
 * window over the castle. Render draws sky, clouds and back, then the castle and every part
 * through the shared draw list, then flowers, dust, the build-effect pool, mountain and button.
 * BuildNextPart runs after the upgrade window stores a choice: it loads the new part, drops the
 * parts it replaces, and starts a two-phase timer that UpdateBuild advances each frame. All screen
 * data sits in one static State reached through S().
 */
#include "game/windows/city/a26_castle.h"

#include <algorithm>
#include <optional>

#include <boost/format.hpp>

#include "engine/p_core.h"
#include "engine/p_cursor.h"
#include "engine/p_gui_button.h"
#include "engine/p_gui_menu.h"
#include "engine/p_log.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "engine/p_texture.h"
#include "game/city/m_build.h"
#include "game/city/m_castle.h"
#include "game/city/m_draw_list.h"
#include "game/city/m_map.h"
#include "game/shell/cloud_layer.h"
#include "game/shell/game_config.h"
#include "game/shell/game_time.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/lua_text.h"
#include "game/shell/node_pool.h"
#include "game/shell/profile.h"
#include "game/shell/surf_set.h"
#include "game/shell/transition.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/city/a27_upgrades.h"
#include "game/windows/city/a34_happypeople.h"
#include "game/windows/city/a3_map.h"
#include "game/windows/front/a11_message.h"
#include "game/windows/front/a25_trophies.h"

namespace game {

// Done wins. A due castle offers the choice only when the caller allows it. Any other state opens
// the happy-people window.
CastleOffer CastleOfferFor(int castleState, bool offerUpgrade) {
    switch (castleState) {
        case kCastleDone: return CastleOffer::kComplete;
        case kCastleDue: return offerUpgrade ? CastleOffer::kUpgradeChoice : CastleOffer::kNothing;
        default: return CastleOffer::kHappyPeople;
    }
}

// Only the main-menu entry is told apart; every other entry value gives 47 or 48.
int CastleExitTransition(int entry, bool upgradeOffered) {
    if (entry == _A26_CASTLE::kFromMainMenu) return 46;
    return upgradeOffered ? 48 : 47;
}

// Each non-empty replaced name clears every equal entry. A cleared entry no longer matches, so
// each index appears at most once. Example: names {"a","b","a"}, replaced {"a",""} leaves names
// {"","b",""} and returns {0,2}.
std::vector<int> ClearReplacedParts(std::string names[], int count, const std::vector<std::string>& replaced) {
    std::vector<int> cleared;
    for (const std::string& r : replaced) {
        if (r.empty()) continue;
        for (int v = 0; v < count; ++v) {
            if (names[v] != r) continue;
            names[v].clear();
            cleared.push_back(v);
        }
    }
    return cleared;
}

bool IsTreesPart(const std::string& name) { return name == "trees_1" || name == "trees_2"; }

namespace _A26_CASTLE {
namespace {
constexpr int kWindowId = window_id::kCastle;
constexpr int kTextureGroup = 26;
constexpr int kPoolLayer = 60;
constexpr int kMessageCastleComplete = 6;
// The flowers array holds trees_1's four first (indexes 0..3), then trees_2's six (4..9).
constexpr int kTrees1Flowers = 4;
constexpr int kTrees2Flowers = 6;

// The nodes of one built part, and the names of the parts its need_delete list replaces.
struct Part {
    std::vector<CityNode> nodes;
    std::vector<std::string> replaced;
};

// A sound replayed at random intervals. elapsed counts ms since the last play; limit is the
// current wait, drawn from [min,max].
struct Ambient {
    std::string sound;
    int min = 0, max = 0, limit = 0, elapsed = 0;
};

// buildPhase: 0 while the first build pause runs, 1 during the second, 2 when idle.
struct State {
    bool buildRunning = false;
    bool newPart = false;
    int buildPhase = 2;
    _COUNTDOWN_TIMER buildTimer;
    _NODE_POOL_1000 pool;
    p_engine::Gui::MenuPtr menu;
    p_engine::NodePtr sky, back, castle, dust, mountain, buttonBack;
    _CLOUDS cloudUp, cloudNormal;
    _SURFS flowers[kTrees1Flowers + kTrees2Flowers];
    Part parts[_M_CASTLE::kMaxSteps];
    std::vector<Ambient> ambient;
};

// One static instance, shared by every function of the screen. It persists across Open and Close,
// so Open resets the fields it relies on.
State& S() {
    static State s;
    return s;
}

p_engine::Lua::StackValue Config() { return GameConfigState().GetGlobal("a26_castle"); }
p_engine::Lua::StackValue CastleTable() { return GameConfigState().GetGlobal("m_castle"); }

// The number of part slots in use: a negative max_upgrades gives 0, and one above kMaxSteps gives
// kMaxSteps.
int Upgrades() { return std::clamp(GameConfig().max_upgrades, 0, _M_CASTLE::kMaxSteps); }

// The part's table; a name without one is said (quoted: it comes from the
// player's file) and loads nothing.
std::optional<p_engine::Lua::StackValue> PartTable(const std::string& name) {
    const p_engine::Lua::StackValue castle = CastleTable();
    if (castle.IsTable()) {
        p_engine::Lua::StackValue t = castle.GetField(name);
        if (t.IsTable()) return t;
    }
    P_LOG(p_engine::LOG_ERROR, "a26_castle", boost::format("m_castle[%1%] is missing or not a table") % LuaQuote(name));
    return std::nullopt;
}

// Rebuilds parts[u] from castle_name[u]. It clears first, so an empty name, a missing table or a
// bad nodes_big leaves the part empty. isNew starts an appear effect on each node, with its own
// effect for trees parts.
void LoadPart(int u, bool isNew) {
    Part& part = S().parts[u];
    part.nodes.clear();
    part.replaced.clear();
    const std::string& name = Profile().castle_name[u];
    if (name.empty()) return;
    const std::optional<p_engine::Lua::StackValue> found = PartTable(name);
    if (!found) return;
    const p_engine::Lua::StackValue& t = *found;
    try {
        ReadCityNodes(t, "nodes_big", "m_castle." + name, kMaxBigNodes, part.nodes);
    } catch (const CityDataError& e) {
        P_LOG(p_engine::LOG_ERROR, "a26_castle", boost::format("%1% is not a table; the part's nodes left out") %
                                                     LuaQuote(e.path));
        // Drops whatever the failed read left in the vector, so the part adds no nodes.
        part.nodes.clear();
    }
    if (isNew)
        for (const CityNode& n : part.nodes)
            if (n.node) n.node->StartFx(IsTreesPart(name) ? "a26_new_part_trees_appear" : "a26_new_part_appear");
    const p_engine::Lua::StackValue del = t.GetField("need_delete");
    if (!del.IsTable()) return;
    int n = del.Length();
    // need_delete is capped: a list of 12 names keeps the first kMaxReplaced (10) and logs the
    // rest.
    if (n > kMaxReplaced) {
        P_LOG(p_engine::LOG_ERROR, "a26_castle",
              boost::format("m_castle.%1%.need_delete lists %2% parts; only the first %3% are replaced") %
                  LuaQuote(name) % n % kMaxReplaced);
        n = kMaxReplaced;
    }
    for (int k = 1; k <= n; ++k) part.replaced.push_back(LuaToText(del.GetIndex(k)));
}

// castle_upgrade counts the parts made, so the last one sits at index castle_upgrade-1. A count of
// 0, or one past kMaxSteps, gives the empty name.
std::string PartOfLastUpgrade() {
    const int u = Profile().castle_upgrade - 1;
    return u >= 0 && u < _M_CASTLE::kMaxSteps ? Profile().castle_name[u] : std::string();
}

std::string NodeBuild(const std::string& name) {
    const p_engine::Lua::StackValue castle = CastleTable();
    // An empty name, or a missing m_castle or part table, gives an empty node_build, and the
    // callers then add no pool effect.
    if (name.empty() || !castle.IsTable()) return "";
    const p_engine::Lua::StackValue t = castle.GetField(name);
    return t.IsTable() ? LuaToText(t.GetField("node_build")) : "";
}

// Entry i (from 1) of a pair in a26_castle.
int PauseOf(const char* key, int i) {
    // A missing a26_castle or a non-table pair gives 0, so the build timer starts with a zero
    // pause.
    const p_engine::Lua::StackValue c = Config();
    if (!c.IsTable()) return 0;
    const p_engine::Lua::StackValue pair = c.GetField(key);
    return pair.IsTable() ? LuaToInt(pair.GetIndex(i)) : 0;
}

void LoadLooks() {
    State& s = S();
    const p_engine::Lua::StackValue c = Config();
    if (!c.IsTable()) {
        P_LOG(p_engine::LOG_ERROR, "a26_castle", boost::format("a26_castle is missing or not a table"));
        return;
    }
    s.cloudUp.Load(c.GetField("effect_cloud_up"));
    s.cloudNormal.Load(c.GetField("effect_cloud_normal"));
    for (int i = 0; i < kTrees1Flowers + kTrees2Flowers; ++i) {
        // Index 0..3 reads effect_surf_tree1_flower_1..4 and index 4..9 reads
        // effect_surf_tree2_flower_1..6; for example, i=5 reads tree2_flower_2.
        const std::string key = i < kTrees1Flowers
                                    ? (boost::format("effect_surf_tree1_flower_%1%") % (i + 1)).str()
                                    : (boost::format("effect_surf_tree2_flower_%1%") % (i - kTrees1Flowers + 1)).str();
        s.flowers[i].Load(c.GetField(key));
    }
    s.ambient.clear();
    // A zero or negative count loads no ambient sounds.
    const int count = std::min(LuaToInt(c.GetField("num_ambient_sounds")), kMaxAmbientSounds);
    const p_engine::Lua::StackValue names = c.GetField("ambient_sound_name");
    const p_engine::Lua::StackValue times = c.GetField("ambient_sound_time");
    for (int i = 1; i <= count; ++i) {
        Ambient a;
        // A missing name or range leaves the sound empty and min = max = 0.
        if (names.IsTable()) a.sound = LuaToText(names.GetIndex(i));
        if (times.IsTable()) {
            const p_engine::Lua::StackValue range = times.GetIndex(i);
            if (range.IsTable()) {
                a.min = LuaToInt(range.GetIndex(1));
                a.max = LuaToInt(range.GetIndex(2));
            }
        }
        // The first wait is drawn at load, so each sound first plays after a random delay, not at
        // once.
        a.limit = EffectRandomInt(a.min, a.max);
        s.ambient.push_back(a);
    }
}

// Called by Close: frees the screen's texture group and restores the menu cursor.
void Release() {
    p_engine::FreeTextureGroup(kTextureGroup);
    p_engine::SelectCursor("cursor_menu");
}

// Acts only when the build timer reports it has run out. Phase 0 to 1: adds the part's
// "<node_build>_end" effect, restarts the timer with entry 2 of build_trees_pause (trees parts) or
// build_pause, and plays the second sound. Phase 1 to 2: ends the build, which lets Control take
// input again.
void UpdateBuild() {
    State& s = S();
    if (!s.buildRunning || !s.buildTimer.running || !s.buildTimer.Update()) return;
    const std::string part = PartOfLastUpgrade();
    if (s.buildPhase == 0) {
        s.buildPhase = 1;
        const std::string node = NodeBuild(part);
        if (!node.empty()) s.pool.AddSimple(node + "_end", "");
        s.buildTimer.Start(IsTreesPart(part) ? PauseOf("build_trees_pause", 2) : PauseOf("build_pause", 2));
        p_engine::PlaySound("castle_build_2", -1000);
    } else {
        s.buildPhase = 2;
        s.buildRunning = false;
    }
}
}  // namespace

int entry = kFromMainMenu;
bool upgradeOffered = false;
bool popupFlag = false;

bool BuildRunning() { return S().buildRunning; }
bool NewPartBuilt() { return S().newPart; }
int PartNodeCount(int upgrade) {
    return upgrade >= 0 && upgrade < _M_CASTLE::kMaxSteps ? static_cast<int>(S().parts[upgrade].nodes.size()) : 0;
}
int AmbientSoundCount() { return static_cast<int>(S().ambient.size()); }

// Searches only the first castle_upgrade names, clamped to 0..kMaxSteps. A part blanked by a
// replacement is therefore no longer found.
bool HasPart(const std::string& name) {
    const int made = std::clamp(Profile().castle_upgrade, 0, _M_CASTLE::kMaxSteps);
    for (int u = 0; u < made; ++u)
        if (Profile().castle_name[u] == name) return true;
    return false;
}

void Open(bool offerUpgrade) {
    State& s = S();
    OpenWindow(kWindowId);
    p_engine::LoadTextureGroup(kTextureGroup);
    s.back = p_engine::GetNode("a26_back");
    s.castle = p_engine::GetNode("a26_castle_main");
    s.mountain = p_engine::GetNode("a26_back_mountain");
    s.sky = p_engine::GetNode("a26_back_sky");
    s.buttonBack = p_engine::GetNode("a26_button_back");
    s.dust = p_engine::GetNode("a26_dust");
    // Every slot is reset; only the first Upgrades() are loaded, without appear effects.
    for (int u = 0; u < _M_CASTLE::kMaxSteps; ++u) {
        s.parts[u] = Part();
        if (u < Upgrades()) LoadPart(u, false);
    }
    s.menu = GetMenu("a26_castle");
    if (auto ok = GetMenuChild<p_engine::Gui::Button>(s.menu, "a26_ok"))
        ok->SetOnClick([](p_engine::Gui::Button*) { OnOk(); });
    p_engine::SelectCursor("cursor_menu");
    // Cleared before the offer; the upgrade window's Open sets it back to true.
    popupFlag = false;
    // The map below takes no input while the castle is open; Close enables it again.
    _M_MAP::DisableInput();
    s.buildRunning = false;
    s.buildPhase = 2;
    s.pool.Reset(kPoolLayer);
    s.newPart = false;
    LoadLooks();
    // Reset before the switch, which sets it again only for the upgrade choice; it selects exit
    // transition 48 over 47.
    upgradeOffered = false;
    switch (CastleOfferFor(_M_MAP::castle_state, offerUpgrade)) {
        case CastleOffer::kComplete: _A11_MESSAGE::Open(kMessageCastleComplete, 0); break;
        case CastleOffer::kUpgradeChoice:
            upgradeOffered = true;
            _A27_UPGRADES::Open();
            break;
        case CastleOffer::kHappyPeople: _A34_HAPPYPEOPLE::Open(); break;
        case CastleOffer::kNothing: break;
    }
}

void Close() {
    State& s = S();
    Release();
    _M_MAP::EnableInput();
    s.pool.RemoveAll();
    // Only a map entry refreshes the map's build-button light.
    if (entry == kFromCityMap) _A3_MAP::UpdateBuildButtonLight();
    // CityCastle().Start receives whether a part was built during this visit; newPart is then
    // cleared for the next one.
    CityCastle().Start(s.newPart);
    s.newPart = false;
    CloseWindow(kWindowId);
}

void OnOk() { _TRANSITION::Start(CastleExitTransition(entry, upgradeOffered)); }

// Expects castle_upgrade already raised and castle_name[u] holding the choice, as the upgrade
// window's OnClosed leaves them. It loads the part with appear effects, blanks the replaced names
// and their nodes, recounts power, checks trophies, adds the node_build effect and starts phase 0
// with entry 1 of build_pause.
void BuildNextPart() {
    State& s = S();
    const int u = Profile().castle_upgrade - 1;
    if (u < 0 || u >= Upgrades()) return;
    LoadPart(u, true);
    // Blanking the names in the profile keeps HasPart and later Opens from seeing the replaced
    // parts; their loaded nodes go at once.
    for (int v : ClearReplacedParts(Profile().castle_name, Upgrades(), s.parts[u].replaced)) s.parts[v].nodes.clear();
    _M_MAP::CountPower();
    _A25_TROPHIES::CheckCastleUpgrade();
    const std::string part = Profile().castle_name[u];
    const std::string node = NodeBuild(part);
    if (!node.empty()) s.pool.AddSimple(node, "");
    s.buildTimer.Start(PauseOf("build_pause", 1));
    p_engine::PlaySound(IsTreesPart(part) ? "castle_build_1_trees" : "castle_build_1", -1000);
    s.buildPhase = 0;
    s.buildRunning = true;
    s.newPart = true;
    GameLog((boost::format("++++++++++ CASTLE. upgrade: %1%, part: %2% ++++++++++") % u % part).str());
}

bool Control() {
    // A popup, a pending castle trophy or a running build swallows all input.
    if (popupFlag || _A25_TROPHIES::IsPendingForScreen(_A25_TROPHIES::kCastle) || S().buildRunning) return true;
    if (_KEY_ESCAPE.IsReleased()) {
        OnOk();
        return true;
    }
    if (S().menu) S().menu->Control();
    return true;
}

bool Update() {
    State& s = S();
    // Castle trophy ticks wait until the build has ended.
    if (!s.buildRunning) _A25_TROPHIES::Tick(_A25_TROPHIES::kCastle);
    UpdateBuild();
    const int ms = p_engine::GetFrameDeltaMs();
    // Example: min 2000, max 5000 draws limit 3000. Once elapsed passes 3000 ms the sound plays,
    // elapsed returns to 0 and a new limit is drawn.
    for (Ambient& a : s.ambient) {
        a.elapsed += ms;
        if (a.elapsed <= a.limit) continue;
        p_engine::PlaySound(a.sound, -1000);
        a.elapsed = 0;
        a.limit = EffectRandomInt(a.min, a.max);
    }
    return true;
}

bool Render() {
    State& s = S();
    if (s.sky) p_engine::UpdateAndRenderNode(s.sky);
    s.cloudUp.Render();
    s.cloudNormal.Render();
    if (s.back) p_engine::UpdateAndRenderNode(s.back);
    _M_DRAW_LIST& list = DrawList();
    // Parts behind the courtyard's back stand behind the castle, the rest before it.
    list.AddByY(s.castle);
    // Only the first Upgrades() slots are added; blanked or unloaded slots add nothing.
    for (int u = 0; u < Upgrades(); ++u)
        for (const CityNode& n : s.parts[u].nodes)
            if (n.node) list.AddByMode(n.node, n.mode);
    list.Flush();
    // Flowers follow HasPart, so they vanish once a replacement blanks the trees part.
    if (HasPart("trees_1"))
        for (int i = 0; i < kTrees1Flowers; ++i) s.flowers[i].Render();
    if (HasPart("trees_2"))
        for (int i = kTrees1Flowers; i < kTrees1Flowers + kTrees2Flowers; ++i) s.flowers[i].Render();
    if (s.dust) p_engine::UpdateAndRenderNode(s.dust);
    // The build-effect pool is updated between the dust and the mountain layer.
    s.pool.Update();
    if (s.mountain) p_engine::UpdateAndRenderNode(s.mountain);
    if (s.buttonBack) p_engine::UpdateAndRenderNode(s.buttonBack);
    if (s.menu) p_engine::UpdateAndRenderNode(s.menu);
    return true;
}

}  // namespace _A26_CASTLE

namespace {
// Registers window 26's handlers with no open handler; Open(bool) is called by name.
const WindowRegistration kRegistration(26, {_A26_CASTLE::Control, _A26_CASTLE::Update, _A26_CASTLE::Render,
                                            nullptr, _A26_CASTLE::Close});
}  // namespace

}  // namespace game
