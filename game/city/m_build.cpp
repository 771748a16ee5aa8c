/*
 * Keeps the city's building slots. Each _M_BUILD is read from m_common.<id> and tied to the
 * profile arrays by its index. Init resets a slot and loads its nodes, resources and prices; on a
 * CityDataError it marks the slot broken, so Start and Appear do nothing for it. Start copies the
 * built and working flags back from the profile. Appear buys a building, charges the player and
 * records it in the profile, hides the lower level of a two-level chain, recounts power and
 * reassigns work. The Total getters add a second level's first-level values through
 * LowerLevelName.
 */
#include "game/city/m_build.h"

#include <boost/format.hpp>

#include "engine/p_log.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "game/city/m_draw_list.h"
#include "game/city/m_map.h"
#include "game/shell/game_config.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/key_bindings.h"
#include "game/shell/lua_text.h"
#include "game/shell/profile.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_state.h"
#include "game/windows/city/a32_buildinfo.h"

namespace game {

namespace {

constexpr const char* kChainKinds[] = {"mill",    "barn",  "port",    "garden",  "wall",     "academy",
                                       "forge",   "stable", "theatre", "stadium", "aqueduct", "area"};

bool InRange(int i) { return i >= 0 && i < kBuildSlots; }

}  // namespace

// Example: "forge_2" gives "forge_1"; "forge_1" or any id outside the chains gives "empty", which
// callers test for.
std::string LowerLevelName(const std::string& id) {
    for (const char* kind : kChainKinds) {
        if (id == std::string(kind) + "_2") return std::string(kind) + "_1";
    }
    return "empty";
}

// A profile price of 0 or below falls back to the configured gold: (0, 300) gives 300 and (250,
// 300) gives 250.
int BuildPrice(int profilePrice, int configuredGold) { return profilePrice > 0 ? profilePrice : configuredGold; }

// The thrown path names the first level that is missing, such as m_common.mill_1.pos_center.
p_engine::Lua::StackValue RequireTable(const p_engine::Lua::StackValue& t, const std::string& key,
                                       const std::string& path) {
    if (!t.IsTable()) throw CityDataError{path};
    p_engine::Lua::StackValue v = t.GetField(key);
    if (!v.IsTable()) throw CityDataError{path + "." + key};
    return v;
}

// out is cleared first, so a throw part way through leaves a partial list, which Init clears. The
// std::max keeps a negative Length at 0.
void ReadCityNodes(const p_engine::Lua::StackValue& t, const std::string& key, const std::string& path,
                   size_t capacity, std::vector<CityNode>& out) {
    out.clear();
    p_engine::Lua::StackValue list = t.GetField(key);
    if (list.IsNil()) return;  // no list: no nodes
    if (!list.IsTable()) throw CityDataError{path + "." + key};
    size_t n = static_cast<size_t>(std::max(0, list.Length()));
    if (n > capacity) {
        P_LOG(p_engine::LOG_ERROR, "m_map",
              boost::format("%1%.%2% lists %3% nodes; only the first %4% are used") % path % key % n % capacity);
        n = capacity;
    }
    for (size_t k = 1; k <= n; ++k) {
        p_engine::Lua::StackValue entry = list.GetIndex(static_cast<int>(k));
        // The error names the bad entry, such as m_common.mill_1.nodes[3].
        if (!entry.IsTable()) throw CityDataError{(boost::format("%1%.%2%[%3%]") % path % key % k).str()};
        CityNode cn;
        cn.id = LuaToText(entry.GetIndex(1));
        cn.mode = LuaToInt(entry.GetIndex(2));
        cn.node = p_engine::GetNode(cn.id);
        out.push_back(cn);
    }
}

_M_BUILD& BuildSlot(int index) {
    static _M_BUILD slots[kBuildSlots];
    // An out-of-range index falls back to slot 0 instead of reading past the array.
    return slots[InRange(index) ? index : 0];
}

void _M_BUILD::Load(const p_engine::Lua::StackValue& common) {
    const std::string path = "m_common." + id;
    p_engine::Lua::StackValue t = RequireTable(common, id, "m_common");
    ReadCityNodes(t, "nodes", path, kMaxNodes, nodes);
    ReadCityNodes(t, "nodes_work", path, kMaxWorkNodes, nodes_work);
    ReadCityNodes(t, "nodes_free", path, kMaxFreeNodes, nodes_free);
    app_node = LuaToText(t.GetField("app_node"));
    p_engine::Lua::StackValue centre = RequireTable(t, "pos_center", path);
    pos_center[0] = static_cast<float>(centre.GetIndex(1).ToNumber());
    pos_center[1] = static_cast<float>(centre.GetIndex(2).ToNumber());
    workers = LuaToInt(t.GetField("workers"));
    res_food = LuaToInt(t.GetField("res_food"));
    res_defence = LuaToInt(t.GetField("res_defence"));
    res_joy = LuaToInt(t.GetField("res_joy"));
    p_engine::Lua::StackValue needres = RequireTable(t, "needres", path);
    configured_gold = LuaToInt(needres.GetField("gold"));
    price_phoenix = LuaToInt(needres.GetField("phoenix"));
    p_engine::Lua::StackValue sign = RequireTable(t, "empty_sign_pos", path);
    empty_sign_pos[0] = static_cast<float>(sign.GetIndex(1).ToNumber());
    empty_sign_pos[1] = static_cast<float>(sign.GetIndex(2).ToNumber());
}

void _M_BUILD::Init(const std::string& buildId) {
    *this = _M_BUILD();
    id = buildId;
    index = _M_MAP::GetBuildIndex(id);
    p_engine::Lua::StackValue common = GameConfigState().GetGlobal("m_common");
    if (!common.IsTable()) {
        broken = true;  // the city's Init has said so, once
        return;
    }
    try {
        Load(common);
    } catch (const CityDataError& e) {
        P_LOG(p_engine::LOG_ERROR, "m_map",
              boost::format("%1% is missing or not a table; building [%2%] left out of the city") % e.path % id);
        broken = true;
        nodes.clear();
        nodes_work.clear();
        nodes_free.clear();
        return;
    }
    // The price is read after Load because it falls back to configured_gold.
    price_gold = GetPrice();
    empty_sign = p_engine::GetNode("m_empty_build");
    empty_sign->SetPosition(empty_sign_pos[0], empty_sign_pos[1], true);
    work = Profile().is_map_build_work[index];
    hover.cover = p_engine::GetNode("m_" + id + "_mousecover");
    // built is set before SetWork, which does nothing for a building that is not built.
    built = Profile().is_map_build[index];
    if (built) AddCoverText();
    SetWork(work, false);
}

void _M_BUILD::Start() {
    if (broken) return;
    built = Profile().is_map_build[index];
    if (built) AddCoverText();
    work = Profile().is_map_build_work[index];
    SetWork(work, false);
    price_gold = GetPrice();
}

int _M_BUILD::GetPrice() const { return BuildPrice(Profile().build_need_res_gold[index], configured_gold); }

// Working buildings show their work nodes and hide their free ones, and the reverse when idle. A
// building that is not built leaves the nodes and the profile unchanged.
void _M_BUILD::SetWork(bool on, bool recount) {
    if (!built) return;
    work = on;
    for (CityNode& n : nodes_work)
        if (n.node) n.node->SetVisible(on);
    for (CityNode& n : nodes_free)
        if (n.node) n.node->SetVisible(!on);
    Profile().is_map_build_work[index] = on;
    if (recount) _M_MAP::CountPower();
}

void _M_BUILD::AddCoverText() { _M_MAP::CoverTexts().Add(id); }

// A second level clears the first level's built flag and cover text so that only one of them draws
// and takes clicks. The first level's profile entry is not touched here.
void _M_BUILD::UpdateLevels() {
    if (!built) return;
    const std::string lower = LowerLevelName(id);
    if (lower != "empty") {
        _M_BUILD& first = BuildSlot(_M_MAP::GetBuildIndex(lower));
        if (first.built) {
            first.built = false;
            _M_MAP::CoverTexts().Remove(lower);
        }
    }
    if (id == "port_1" || id == "port_2") _M_MAP::HideHouse(9);
}

// Example: mill_2 with res_food 5 and mill_1 with 3 gives 8. The first level is added even when
// its built flag has been cleared.
int _M_BUILD::Total(int _M_BUILD::*field) const {
    int total = this->*field;
    const std::string lower = LowerLevelName(id);
    if (lower != "empty") total += BuildSlot(_M_MAP::GetBuildIndex(lower)).*field;
    return total;
}

int _M_BUILD::GetTotalFood() const { return Total(&_M_BUILD::res_food); }
int _M_BUILD::GetTotalDefence() const { return Total(&_M_BUILD::res_defence); }
int _M_BUILD::GetTotalCulture() const { return Total(&_M_BUILD::res_joy); }
int _M_BUILD::GetTotalWorkers() const { return Total(&_M_BUILD::workers); }

void _M_BUILD::Update() {
    if (!built) return;
    delayed.Update(-1.0f);
    hover.Update();
}

void _M_BUILD::Render() {
    if (!built) return;
    _M_DRAW_LIST& list = DrawList();
    for (const std::vector<CityNode>* group : {&nodes, &nodes_work, &nodes_free}) {
        for (const CityNode& n : *group) list.AddByMode(n.node, n.mode);
    }
    hover.Render();
    // The empty sign goes on top only while the building is idle.
    if (!work) list.AddTop(empty_sign);
}

void _M_BUILD::Control() {
    // Clicks are ignored while the man info window is open.
    if (!built || IsWindowOpen(window_id::kManInfo)) return;
    if (hover.Control(id) && _KEY_MOUSE_LEFT.IsReleased()) {
        _A32_BUILDINFO::Open(index);
        GameLog((boost::format("+++ CLICK BUILD: name = %1% +++") % _M_MAP::GetBuildName(index)).str());
    }
}

bool _M_BUILD::Appear() {
    if (broken) return false;
    _PROFILE& p = Profile();
    // Never more than the player has: gold or phoenix below 0 would be
    // written to the player's file.
    if (p.gold < price_gold || p.phoenix < price_phoenix) {
        P_LOG(p_engine::LOG_ERROR, "m_build.cpp",
              boost::format("[%1%] costs %2% gold and %3% phoenix, the player has %4% and %5%: not bought") % id %
                  price_gold % price_phoenix % p.gold % p.phoenix);
        return false;
    }
    built = true;
    p.is_map_build[index] = true;
    p.is_map_build_work[index] = true;
    p.gold -= price_gold;
    p.phoenix -= price_phoenix;
    p.is_build_open[index] = false;
    p.is_build_msg[index] = false;
    for (const std::vector<CityNode>* group : {&nodes, &nodes_work, &nodes_free}) {
        for (const CityNode& n : *group)
            if (n.node) n.node->StartFx("m_build_app");
    }
    _M_MAP::Pool100().AddAt(app_node, pos_center[0], pos_center[1]);
    // This follows built = true because UpdateLevels returns early for a building that is not
    // built.
    UpdateLevels();
    work = true;
    SetWork(true, true);
    AddCoverText();
    _M_MAP::ReassignWork();
    p_engine::PlaySound("city_build_app", -1000);
    const std::string sound = "a_build_" + id;
    // The building's own sound plays kSoundDelayMs later, driven by delayed in Update, which runs
    // now that built is set.
    delayed.Add([sound] { p_engine::PlaySound(sound, -1000); }, kSoundDelayMs);
    return true;
}

}  // namespace game
