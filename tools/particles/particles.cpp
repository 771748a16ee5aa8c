// Writes the game's particle presets at build time: each description (a Lua
// file whose global PARTICLE says how the system looks, in degrees, 0..255
// colours and named shapes) becomes the binary particle file the particle
// system node reads, named after the description.
//
//   particles <output folder> <description.lua>...
//
// Unknown keys and values of the wrong type are errors, so a typo in a
// description fails the build instead of giving a silent zero.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <lua.hpp>

#include "engine/p_particle_file.h"

namespace {

namespace fs = std::filesystem;
using p_engine::ParticleSettings;

constexpr float kPi = 3.14159265358979f;

class DescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Converts a description's degrees to the radians stored in the file, e.g. 90 becomes about
// 1.5708.
float Radians(double degrees) { return static_cast<float>(degrees * kPi / 180.0); }

// The fields of the table on top of the Lua stack.
class Table {
public:
    // Wraps the table at the top of the stack, and `where_` starts every error message, e.g.
    // "fire.lua.shape: unknown key [x]". Each accessor leaves the stack as it found it, even when
    // it throws, so the caller's index -1 still names the same table.
    Table(lua_State* L, std::string where) : L_(L), where_(std::move(where)) {}

    // Every key must be one of these.
    void CheckKeys(const std::set<std::string>& known) const {
        // The nil pushed here starts the walk; with the key pushed, the table sits at -2 for
        // lua_next.
        lua_pushnil(L_);
        while (lua_next(L_, -2) != 0) {
            // Pops the value and keeps the key for the next lua_next. The key's type is checked
            // before lua_tostring because converting a numeric key in place would upset the walk.
            lua_pop(L_, 1);
            if (lua_type(L_, -1) != LUA_TSTRING) {
                lua_pop(L_, 1);
                throw DescriptionError(where_ + ": keys must be names");
            }
            const std::string key = lua_tostring(L_, -1);
            if (!known.count(key)) {
                lua_pop(L_, 1);
                throw DescriptionError(where_ + ": unknown key [" + key + "]");
            }
        }
    }
    // Any value except nil counts as present, including false.
    bool Has(const char* key) const {
        lua_getfield(L_, -1, key);
        const bool has = !lua_isnil(L_, -1);
        lua_pop(L_, 1);
        return has;
    }
    // Only a missing key gives the fallback; a string such as "5" is an error even though Lua
    // could convert it, because the type is checked rather than coerced.
    double Number(const char* key, double fallback) const {
        lua_getfield(L_, -1, key);
        double v = fallback;
        if (lua_type(L_, -1) == LUA_TNUMBER) {
            v = lua_tonumber(L_, -1);
        } else if (!lua_isnil(L_, -1)) {
            lua_pop(L_, 1);
            throw DescriptionError(where_ + ": [" + key + "] is not a number");
        }
        lua_pop(L_, 1);
        return v;
    }
    // A number is not turned into a name here, e.g. blend = 1 throws instead of reading "1".
    std::string String(const char* key, const std::string& fallback) const {
        lua_getfield(L_, -1, key);
        std::string v = fallback;
        if (lua_type(L_, -1) == LUA_TSTRING) {
            v = lua_tostring(L_, -1);
        } else if (!lua_isnil(L_, -1)) {
            lua_pop(L_, 1);
            throw DescriptionError(where_ + ": [" + key + "] is not a name");
        }
        lua_pop(L_, 1);
        return v;
    }
    bool Bool(const char* key) const {
        lua_getfield(L_, -1, key);
        const int t = lua_type(L_, -1);
        // The value is read before the pop and the type is checked after it, so a throw leaves the
        // stack balanced; a missing key reads as false.
        const bool v = lua_toboolean(L_, -1) != 0;
        lua_pop(L_, 1);
        if (t != LUA_TBOOLEAN && t != LUA_TNIL) throw DescriptionError(where_ + ": [" + key + "] is not true or false");
        return v;
    }
    // A list of numbers of the given length (0: any length); empty when absent.
    std::vector<double> Numbers(const char* key, size_t length) const {
        // Missing gives an empty list even when a length is asked for, so callers treat empty as
        // "not given" (Colour turns that into its own error).
        std::vector<double> out;
        lua_getfield(L_, -1, key);
        if (lua_isnil(L_, -1)) {
            lua_pop(L_, 1);
            return out;
        }
        if (!lua_istable(L_, -1)) {
            lua_pop(L_, 1);
            throw DescriptionError(where_ + ": [" + key + "] is not a list");
        }
        const size_t n = lua_objlen(L_, -1);
        for (size_t i = 1; i <= n; ++i) {
            lua_rawgeti(L_, -1, static_cast<int>(i));
            // The element's type is noted before the pop so the throw can come after the element
            // and the list are both off the stack.
            const bool number = lua_type(L_, -1) == LUA_TNUMBER;
            out.push_back(lua_tonumber(L_, -1));
            lua_pop(L_, 1);
            if (!number) {
                lua_pop(L_, 1);
                throw DescriptionError(where_ + ": [" + key + "] holds something else than numbers");
            }
        }
        lua_pop(L_, 1);
        // The length is checked once the list is popped, e.g. attractor = {1} throws "needs 2
        // numbers" with the stack balanced.
        if (length && out.size() != length)
            throw DescriptionError(where_ + ": [" + key + "] needs " + std::to_string(length) + " numbers");
        return out;
    }
    // Pushes the sub-table; false (nothing pushed) when absent.
    bool Enter(const char* key) const {
        // On success the sub-table stays pushed and must be matched by Leave. A Table built
        // meanwhile sees the sub-table at -1.
        lua_getfield(L_, -1, key);
        if (lua_istable(L_, -1)) return true;
        const bool absent = lua_isnil(L_, -1);
        lua_pop(L_, 1);
        if (!absent) throw DescriptionError(where_ + ": [" + key + "] is not a table");
        return false;
    }
    void Leave() const { lua_pop(L_, 1); }
    lua_State* L() const { return L_; }
    const std::string& Where() const { return where_; }

private:
    lua_State* L_;
    std::string where_;
};

// {min, max}, or a single number for both.
void Range(const Table& t, const char* key, float* lo, float* hi, bool degrees = false) {
    // Peeks at the type first because Numbers would reject a lone number. For example, speed = 3
    // gives 3..3, speed = {2, 5} gives 2..5, and a missing key gives 0..0.
    std::vector<double> v;
    lua_getfield(t.L(), -1, key);
    const bool single = lua_type(t.L(), -1) == LUA_TNUMBER;
    lua_pop(t.L(), 1);
    if (single)
        v.assign(2, t.Number(key, 0));
    else
        v = t.Numbers(key, 2);
    if (v.empty()) v.assign(2, 0.0);
    *lo = degrees ? Radians(v[0]) : static_cast<float>(v[0]);
    *hi = degrees ? Radians(v[1]) : static_cast<float>(v[1]);
}

// { start = .., finish = .., var = 0..1 }: a value over a particle's life.
void OverLife(const Table& t, const char* key, float* start, float* end, float* var, bool degrees) {
    // A missing key leaves the outputs untouched, so Describe's preset values survive.
    if (!t.Enter(key)) return;
    Table sub(t.L(), t.Where() + "." + key);
    sub.CheckKeys({"start", "finish", "var"});
    const double s = sub.Number("start", 0);
    *start = degrees ? Radians(s) : static_cast<float>(s);
    // finish defaults to start, so {start = 2} stays at 2 all life; var is never converted to
    // radians.
    const double e = sub.Number("finish", s);
    *end = degrees ? Radians(e) : static_cast<float>(e);
    *var = static_cast<float>(sub.Number("var", 0));
    // Pops the sub-table that Enter pushed; sub and t share the same state.
    t.Leave();
}

// {alpha, red, green, blue} 0..255, the engine's colour order, as 0..1 in
// the file's red, green, blue, alpha order.
void Colour(const Table& t, const char* key, float out[4]) {
    // Colour is required. For example, {255, 255, 128, 0} becomes {1, 0.502, 0, 1}, with alpha
    // moved last. Values are not clamped.
    std::vector<double> c = t.Numbers(key, 4);
    if (c.empty()) throw DescriptionError(t.Where() + ": [" + key + "] missing");
    out[0] = static_cast<float>(c[1] / 255.0);
    out[1] = static_cast<float>(c[2] / 255.0);
    out[2] = static_cast<float>(c[3] / 255.0);
    out[3] = static_cast<float>(c[0] / 255.0);
}

void PutFloat(std::vector<uint8_t>& out, double v) {
    const float f = static_cast<float>(v);
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    // Writes the float's bits lowest byte first on any host, e.g. 1.0 gives 00 00 80 3F.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

// Points {x1, y1, x2, y2, ...} of a polyline or point cloud.
std::vector<uint8_t> PointData(const Table& shape) {
    std::vector<double> p = shape.Numbers("points", 0);
    // A missing list gives zero numbers and fails here too, as does an odd count such as 5.
    if (p.size() < 2 || p.size() % 2) throw DescriptionError(shape.Where() + ": [points] needs x, y pairs");
    std::vector<uint8_t> out;
    for (double v : p) PutFloat(out, v);
    return out;
}

// Triangles { {ax, ay, bx, by, cx, cy [, weight]}, ... }; a triangle's
// weight is its area unless given. The system picks triangle k when the
// weights stored in records 1..k+1 first reach a draw from 0..(weight of
// record 0), the last triangle taking what is left; so record 0 carries the
// total and record k+1 the weight of triangle k.
std::vector<uint8_t> TriangleData(const Table& shape) {
    lua_State* L = shape.L();
    lua_getfield(L, -1, "triangles");
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        throw DescriptionError(shape.Where() + ": [triangles] missing");
    }
    struct Triangle {
        double v[6];
        double weight;
    };
    std::vector<Triangle> list;
    const size_t n = lua_objlen(L, -1);
    for (size_t i = 1; i <= n; ++i) {
        lua_rawgeti(L, -1, static_cast<int>(i));
        // A non-table entry counts as length 0 and fails the 6-or-7 test. Popping two removes the
        // entry and the list.
        const size_t m = lua_istable(L, -1) ? lua_objlen(L, -1) : 0;
        if (m != 6 && m != 7) {
            lua_pop(L, 2);
            throw DescriptionError(shape.Where() + ": triangle " + std::to_string(i) + " needs 6 or 7 numbers");
        }
        Triangle t{};
        for (size_t k = 1; k <= m; ++k) {
            lua_rawgeti(L, -1, static_cast<int>(k));
            // lua_tonumber is used without a type check, so a numeric string counts as its number
            // and anything else as 0.
            const double v = lua_tonumber(L, -1);
            lua_pop(L, 1);
            if (k <= 6)
                t.v[k - 1] = v;
            else
                t.weight = v;
        }
        if (m == 6)
            t.weight = std::fabs((t.v[2] - t.v[0]) * (t.v[5] - t.v[1]) - (t.v[4] - t.v[0]) * (t.v[3] - t.v[1])) / 2;
        // The negated test also rejects NaN; three points on one line have area 0 and fail here.
        if (!(t.weight > 0)) {
            lua_pop(L, 2);
            throw DescriptionError(shape.Where() + ": triangle " + std::to_string(i) + " has no weight");
        }
        list.push_back(t);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    if (list.empty()) throw DescriptionError(shape.Where() + ": [triangles] is empty");

    double total = 0;
    for (const Triangle& t : list) total += t.weight;
    std::vector<uint8_t> out;
    for (size_t i = 0; i < list.size(); ++i) {
        // For weights 6, 2 and 4 the total is 12, and the records are [12, triangle 0], [6,
        // triangle 1], [2, triangle 2]. The last weight, 4, is never stored. Each record is 7
        // floats, so 3 triangles give 84 bytes.
        const double stored = i == 0 ? total : list[i - 1].weight;
        PutFloat(out, stored);
        for (double v : list[i].v) PutFloat(out, v);
    }
    return out;
}

const std::map<std::string, int32_t> kShapes = {
    {"rect", p_engine::kShapeRect},
    {"ellipse", p_engine::kShapeEllipse},
    {"rect_outline", p_engine::kShapeRectOutline},
    {"ellipse_outline", p_engine::kShapeEllipseOutline},
    {"triangles", p_engine::kShapeTriangles},
    {"polyline", p_engine::kShapePolyline},
    {"points", p_engine::kShapePoints},
};

// "none" maps to -1, outside the engine's named modes.
const std::map<std::string, int32_t> kGravityModes = {
    {"direction", p_engine::kGravityDirectional},
    {"attract_inverse_square", p_engine::kGravityInverseSquare},
    {"attract", p_engine::kGravityConstant},
    {"none", -1},
};

// Blend bits of the sprite: "add" adds the particle to the picture under it,
// "alpha" blends it by its alpha.
const std::map<std::string, int32_t> kBlends = {{"add", 0}, {"alpha", 2}};

// Lookup is exact and case-sensitive, e.g. blend = "Add" is an unknown name.
int32_t Named(const std::map<std::string, int32_t>& names, const std::string& name, const std::string& where) {
    auto it = names.find(name);
    if (it == names.end()) throw DescriptionError(where + ": unknown name [" + name + "]");
    return it->second;
}

// Expects a state where the description has just run. It pops PARTICLE before encoding, so a
// success leaves the stack as found.
std::vector<uint8_t> Describe(lua_State* L, const std::string& where) {
    lua_getglobal(L, "PARTICLE");
    if (!lua_istable(L, -1)) throw DescriptionError(where + ": no PARTICLE table");
    Table t(L, where);
    // Keys are checked before anything is read, so a misspelt "colour_start" fails instead of
    // falling back to a default.
    t.CheckKeys({"emission", "lifetime", "life", "direction", "spread", "relative", "speed", "gravity", "radial",
                 "tangential", "size", "spin", "color_start", "color_end", "color_var", "alpha_var", "blend", "shape",
                 "gravity_mode", "gravity_angle", "attractor"});

    ParticleSettings s;
    const double emission = t.Number("emission", 0);
    // The negated range test also rejects NaN. The cast truncates, so 12.7 particles become 12.
    if (!(emission >= 0 && emission <= 100000)) throw DescriptionError(where + ": [emission] out of 0..100000");
    s.emission = static_cast<int32_t>(emission);
    s.lifetime = static_cast<float>(t.Number("lifetime", -1));
    Range(t, "life", &s.lifeMin, &s.lifeMax);
    s.direction = Radians(t.Number("direction", 0));
    s.spread = Radians(t.Number("spread", 0));
    s.relative = t.Bool("relative");
    Range(t, "speed", &s.speedMin, &s.speedMax);
    Range(t, "gravity", &s.gravityMin, &s.gravityMax);
    Range(t, "radial", &s.radialMin, &s.radialMax);
    Range(t, "tangential", &s.tangentialMin, &s.tangentialMax);
    // Without a size table a particle keeps unit size from start to end, since OverLife only
    // writes what is given.
    s.sizeStart = s.sizeEnd = 1;
    OverLife(t, "size", &s.sizeStart, &s.sizeEnd, &s.sizeVar, false);
    OverLife(t, "spin", &s.spinStart, &s.spinEnd, &s.spinVar, true);
    Colour(t, "color_start", s.colorStart);
    Colour(t, "color_end", s.colorEnd);
    s.colorVar = static_cast<float>(t.Number("color_var", 0));
    s.alphaVar = static_cast<float>(t.Number("alpha_var", 0));
    // A missing blend means "alpha" (2), and a missing gravity_mode means "direction".
    s.blendMode = Named(kBlends, t.String("blend", "alpha"), where);
    s.gravityMode = Named(kGravityModes, t.String("gravity_mode", "direction"), where);
    // A missing angle means 90 degrees, stored as about 1.5708.
    s.gravityAngle = Radians(t.Number("gravity_angle", 90));
    // A missing attractor leaves attractorX and attractorY as ParticleSettings was built.
    std::vector<double> attractor = t.Numbers("attractor", 2);
    if (!attractor.empty()) {
        s.attractorX = static_cast<float>(attractor[0]);
        s.attractorY = static_cast<float>(attractor[1]);
    }

    std::vector<uint8_t> shapeData;
    if (t.Enter("shape")) {
        Table shape(L, where + ".shape");
        shape.CheckKeys({"type", "w", "h", "points", "triangles"});
        s.shape = Named(kShapes, shape.String("type", "rect"), shape.Where());
        s.shapeW = static_cast<float>(shape.Number("w", 0));
        // h defaults to w, so {type = "ellipse", w = 10} is 10 by 10.
        s.shapeH = static_cast<float>(shape.Number("h", s.shapeW));
        // Only triangles, polylines and points carry bytes after the settings; the other shapes
        // use w and h alone.
        if (s.shape == p_engine::kShapeTriangles)
            shapeData = TriangleData(shape);
        else if (s.shape == p_engine::kShapePolyline || s.shape == p_engine::kShapePoints)
            shapeData = PointData(shape);
        t.Leave();
    }
    lua_pop(L, 1);
    return p_engine::EncodeParticleFile(s, shapeData);
}

void WriteAtomically(const fs::path& file, const std::vector<uint8_t>& bytes) {
    // The bytes go to a sibling ".new" file first, so the final name never holds a partly written
    // preset. The stream closes at the end of the block, before the rename.
    const fs::path temp = file.string() + ".new";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) throw DescriptionError("can't write " + temp.string());
    }
    // A failed rename throws std::filesystem::filesystem_error, which main reports like any other
    // failure.
    fs::rename(temp, file);
}

}  // namespace

int main(int argc, char** argv) {
    // At least one description is needed. A usage error exits 2, any other failure exits 1.
    if (argc < 3) {
        std::fprintf(stderr, "usage: particles <output folder> <description.lua>...\n");
        return 2;
    }
    const fs::path outDir = argv[1];
    try {
        fs::create_directories(outDir);
        for (int i = 2; i < argc; ++i) {
            const fs::path desc = argv[i];
            // Each description gets a fresh state, so a global such as PARTICLE left by one file
            // cannot fill in for the next.
            lua_State* L = luaL_newstate();
            luaL_openlibs(L);
            std::vector<uint8_t> bytes;
            std::string failure;
            try {
                if (luaL_dofile(L, desc.string().c_str()) != 0)
                    throw DescriptionError(lua_tostring(L, -1) ? lua_tostring(L, -1) : desc.string());
                bytes = Describe(L, desc.filename().string());
            } catch (const std::exception& e) {
                failure = e.what();
            }
            lua_close(L);
            if (!failure.empty()) throw DescriptionError(failure);
            // fire.lua becomes <output folder>/fire.psi. Descriptions with the same stem write the
            // same file, the later one winning.
            WriteAtomically(outDir / (desc.stem().string() + ".psi"), bytes);
        }
        // This is printed only when every description succeeded. The first failure stops the run,
        // and presets already written stay on disk.
        std::printf("particles: %d presets in %s\n", argc - 2, outDir.string().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "particles: %s\n", e.what());
        return 1;
    }
    return 0;
}
