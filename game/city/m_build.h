// The 28 building slots of the city: each slot's nodes, values and price
// from its table in `m_common`, the flags mirrored from the profile (the
// building stands, it works), the level chain between a first and a second
// level of one kind, and the slot's life on the map (drawing, hover, click,
// appearance after a purchase).
#pragma once

#include <string>
#include <vector>

#include "engine/p_delayed_calls.h"
#include "engine/p_node.h"
#include "engine/p_lua.h"
#include "game/city/m_hover.h"

namespace game {

constexpr int kBuildSlots = 28;

// X_2 of the level chain gives X_1; any other id "empty".
std::string LowerLevelName(const std::string& id);
// The gold price: the profile's entry when above 0, else the configured one.
int BuildPrice(int profilePrice, int configuredGold);

// A configured node of a building or castle part: its id, the node made
// from it and its draw mode (see _M_DRAW_LIST::AddByMode).
struct CityNode {
    std::string id;
    p_engine::NodePtr node;
    int mode = 0;
};

// Reads the list of {node id, draw mode} pairs t[key] into `out`, at most
// `capacity` of them (an Error line names a longer list, which is cut).
// No list (nil) reads no nodes; throws CityDataError for a list or an entry
// that is not a table.
void ReadCityNodes(const p_engine::Lua::StackValue& t, const std::string& key, const std::string& path,
                   size_t capacity, std::vector<CityNode>& out);

// A table the city reads is missing or not a table: `path` names it.
struct CityDataError {
    std::string path;
};
// t[key] as a table, or CityDataError naming path.key.
p_engine::Lua::StackValue RequireTable(const p_engine::Lua::StackValue& t, const std::string& key,
                                       const std::string& path);

class _M_BUILD {
public:
    static constexpr size_t kMaxNodes = 60;
    static constexpr size_t kMaxWorkNodes = 30;
    static constexpr size_t kMaxFreeNodes = 30;
    static constexpr int kSoundDelayMs = 2500;

    bool built = false;
    std::string id;
    int index = 0;
    // Left out of the city: its table could not be read (logged once).
    bool broken = false;
    std::vector<CityNode> nodes, nodes_work, nodes_free;
    std::string app_node;
    float pos_center[2] = {0, 0};
    int workers = 0;
    int res_food = 0;
    int res_defence = 0;
    int res_joy = 0;
    int price_gold = 0;
    int price_phoenix = 0;
    int configured_gold = 0;
    bool work = false;
    p_engine::NodePtr empty_sign;
    float empty_sign_pos[2] = {0, 0};
    // The highlight node "m_<id>_mousecover".
    _M_HOVER hover;
    p_engine::DelayedCalls delayed;

    // Loads the slot from m_common[id]; a table that cannot be read leaves
    // the building out of the city (one Error line), the profile untouched.
    void Init(const std::string& buildId);
    // Takes built, work and the price from the active profile.
    void Start();
    // A standing second level hides its first level; a port hides a house.
    void UpdateLevels();
    int GetPrice() const;
    void SetWork(bool on, bool recount);
    void AddCoverText();

    int GetFood() const { return res_food; }
    int GetDefence() const { return res_defence; }
    int GetCulture() const { return res_joy; }
    int GetWorkers() const { return workers; }
    // The value of this slot and, for a second level, of its first level.
    int GetTotalFood() const;
    int GetTotalDefence() const;
    int GetTotalCulture() const;
    int GetTotalWorkers() const;
    std::string GetLowerLevelName() const { return LowerLevelName(id); }

    void Update();
    void Render();
    void Control();
    // The purchase is decided: the building rises, is paid and the city
    // recounts. Refused (false, an Error line) when the player lacks the gold
    // or the phoenix.
    bool Appear();

private:
    void Load(const p_engine::Lua::StackValue& common);
    int Total(int _M_BUILD::*field) const;
};

// Slot i of the building order.
_M_BUILD& BuildSlot(int index);

}  // namespace game
