// "intersects.lua" lives in the content folder, which a player can change:
// whatever the file defines, testing its shapes must answer, log, or refuse,
// never crash or overflow. The input runs as Lua text in a sandboxed state;
// every table of every global table is then tested as a shape at a few
// points and anchors. The first bytes also feed the geometry directly.
//
// Seeds and a dictionary: tests/data/game/intersects/.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <lua.hpp>

#include "engine/p_lua.h"
#include "game/shell/intersects.h"

namespace {

using p_engine::Lua::StackValue;

template <class T>
T Take(const uint8_t*& data, size_t& size) {
    T v{};
    if (size >= sizeof v) {
        std::memcpy(&v, data, sizeof v);
        data += sizeof v;
        size -= sizeof v;
    }
    return v;
}

void Geometry(const uint8_t* data, size_t size) {
    int v[8];
    for (int& x : v) x = Take<int32_t>(data, size);
    game::PointInRect(v[0], v[1], v[2], v[3], v[4], v[5]);
    game::PointInCircle(v[0], v[1], v[2], v[3], v[6]);
    game::IntDistance(v[0], v[1], v[6], v[7]);

    hgeVector poly[game::kMaxPolygonVertices];
    int n = 0;
    while (n < game::kMaxPolygonVertices && size >= 2 * sizeof(float)) {
        poly[n].x = Take<float>(data, size);
        poly[n].y = Take<float>(data, size);
        ++n;
    }
    const float px = n > 0 ? poly[0].x * 0.5f : 0, py = n > 1 ? poly[1].y * 0.5f : 0;
    game::PointInPolygon(px, py, poly, n);
    if (n >= 3) game::ClassifyPoint(poly[0], poly[1], poly[2]);
    game::IntDistanceF(px, py, n > 2 ? poly[2].x : 0, n > 2 ? poly[2].y : 0);
}

// The group and shape names of the state: every table-valued global and its
// table-valued string keys, within a bound so one input stays quick.
std::vector<std::pair<std::string, std::string>> Shapes(p_engine::Lua::State& state) {
    std::vector<std::pair<std::string, std::string>> out;
    lua_State* L = state.Raw();
    // Not through the name "_G": the input may have replaced it.
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    StackValue globals(L, lua_gettop(L));
    for (const std::string& group : globals.GetKeys()) {
        if (group == "_G" || group == "string" || group == "table" || group == "math") continue;
        StackValue g = globals.GetField(group);
        if (!g.IsTable()) continue;
        for (const std::string& name : g.GetKeys()) {
            out.emplace_back(group, name);
            if (out.size() >= 64) return out;
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Geometry(data, size);

    p_engine::Lua::State state(p_engine::Lua::Sandbox::PlayerData);
    state.DoString(std::string(reinterpret_cast<const char*>(data), size), "intersects.lua");
    std::vector<std::pair<std::string, std::string>> shapes;
    try {
        shapes = Shapes(state);
    } catch (const p_engine::Lua::Error&) {
        // Listing names is the harness's own walk, not the reader under test.
    }
    const int points[][4] = {
        {0, 0, game::kNoAnchor, game::kNoAnchor}, {5, 5, game::kNoAnchor, game::kNoAnchor},
        {5, 5, 300, 200},                         {-7, 1000, 2147483647, -2147483647 - 1},
        {2147483647, 0, 0, 0},
    };
    for (const auto& [group, name] : shapes)
        for (const auto& p : points) {
            const bool inside = game::PointInIntersectOf(state, group, name, p[0], p[1], p[2], p[3]);
            // A point the shape holds lies in its box: a screen search relies on it.
            game::IntersectBox box;
            const bool bounded = game::IntersectBoundsOf(state, group, name, p[2], p[3], &box);
            if (inside && !(bounded && box.left <= p[0] && p[0] <= box.right && box.top <= p[1] && p[1] <= box.bottom))
                std::abort();
        }
    return 0;
}
