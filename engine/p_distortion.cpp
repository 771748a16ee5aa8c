/*
 * Implements the mesh and text distortion modules and the name-keyed registries that create them.
 * Each module adds dt to its own clock and recomputes every affected vertex or letter from that
 * clock, so nothing else carries over between frames. Mesh modules measure the node through
 * MeshSize and write displacements, plus shades for wave and flag, through ForInnerVertices. Text
 * modules write per-letter offsets and scales built by GlyphData. RegisterDistortionModules must
 * fill the registries before CreateDistortionModule or CreateTextModule can find a name.
 */
#include "engine/p_distortion.h"

#include <boost/format.hpp>
#include <cmath>

#include "engine/p_animation_node.h"

namespace p_engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// Pi over 180: Load multiplies the flag angle by it and Serialize divides it back out, so a table
// angle of 90 is held as about 1.5708 radians and written as 90 again.
constexpr float kDegToRad = 0.017453292f;

float Number(const Lua::StackValue& t, const char* key) {
    return static_cast<float>(t.GetField(key).ToNumber());
}

int Integer(const Lua::StackValue& t, const char* key) { return t.GetField(key).ToInt(); }

// Calls f(i, j) for every vertex at least `border` away from the edges,
// columns outer, rows inner.
// The picture size and grid of a mesh, as every mesh module measures it.
struct MeshSize {
    // Columns and rows are kept as floats so the per-vertex divisions stay in floating point; of
    // the texture rect, only the width and height are used.
    explicit MeshSize(const AnimationNode& node) {
        float rx, ry;
        node.GetTextureRect(&rx, &ry, &w, &h);
        columns = static_cast<float>(node.GetColumns());
        rows = static_cast<float>(node.GetRows());
    }
    float w = 0, h = 0, columns = 0, rows = 0;
};

// With border 1 on a grid of 5 columns and 4 rows, i runs 1..3 and j runs 1..2; a border of half
// the grid or more leaves the loops empty.
template <typename F>
void ForInnerVertices(const AnimationNode& node, int border, F f) {
    const int columns = node.GetColumns(), rows = node.GetRows();
    for (int i = border; i < columns - border; ++i)
        for (int j = border; j < rows - border; ++j) f(i, j);
}

// Shade of a crest: 1 - darkness at the top, 1 in the troughs. Written with
// the sine itself, so a zero amplitude leaves the mesh unshaded.
float Shade(float sine, float darkness) { return (1.0f - sine) * darkness / 2.0f + (1.0f - darkness); }

// Seconds a wave needs to travel a distance; a zero velocity (no travel)
// would divide by zero.
float TravelTime(float distance, float velocity) { return velocity != 0 ? distance / velocity : 0.0f; }

// Only position and scale are set; every other NodeData field keeps its default.
NodeData GlyphData(float x, float y, float scaleX, float scaleY) {
    NodeData d;
    d.x = x;
    d.y = y;
    d.hscale = scaleX;
    d.vscale = scaleY;
    return d;
}

}  // namespace

// ---- mesh modules ----

std::string CFXWaveDistortion::Serialize() const {
    // Writes the same keys Load reads; time_ is not written, so a module loaded from this text
    // starts its clock at zero.
    return (boost::format("{ name = \"wave\", amplitude = %1%, frequency = %2%, velocity = %3%, darkness = %4%, "
                          "border = %5% }") %
            amplitude % frequency % velocity % darkness % border)
        .str();
}

void CFXWaveDistortion::Load(const Lua::StackValue& t) {
    amplitude = Number(t, "amplitude");
    frequency = Number(t, "frequency");
    velocity = Number(t, "velocity");
    darkness = Number(t, "darkness");
    border = Integer(t, "border");
}

void CFXWaveDistortion::Update(AnimationNode* node, float dt) {
    time_ += dt;
    const MeshSize mesh(*node);
    const float w = mesh.w, h = mesh.h, columns = mesh.columns, rows = mesh.rows;
    ForInnerVertices(*node, border, [&](int i, int j) {
        // Positions are taken from the picture centre: with w = 100 and 10 columns, i = 0 gives x
        // = -50 and i = 5 gives 0.
        const float x = static_cast<float>(i) * w / columns - w / 2;
        const float y = static_cast<float>(j) * h / rows - h / 2;
        const float d = std::sqrt(x * x + y * y);
        // The phase lags by the time the ripple needs to reach distance d, so rings move outward:
        // with velocity 100, a vertex 50 away lags 0.5 s.
        const float sine = std::sin((time_ - TravelTime(d, velocity)) * frequency);
        const float s = amplitude * sine;
        // The push points along the unit vector from the centre; the centre vertex (d = 0) has no
        // direction and stays put.
        if (d > 0)
            node->SetDisplacement(i, j, s * x / d, s * y / d, 0);
        else
            node->SetDisplacement(i, j, 0, 0, 0);
        // Darkness 0.1 gives grey levels from 0.9 to 1.0 as the sine runs from 1 to -1.
        const float c = Shade(sine, darkness);
        node->SetVertexColor(i, j, c, c, c, 1);
    });
}

std::string CFXRectDistortion::Serialize() const {
    return (boost::format("{ name = \"rect\", amplitude = %1%, frequency = %2%, border = %3% }") % amplitude %
            frequency % border)
        .str();
}

void CFXRectDistortion::Load(const Lua::StackValue& t) {
    amplitude = Number(t, "amplitude");
    frequency = Number(t, "frequency");
    border = Integer(t, "border");
}

void CFXRectDistortion::Update(AnimationNode* node, float dt) {
    time_ += dt;
    const MeshSize mesh(*node);
    const float w = mesh.w, h = mesh.h, columns = mesh.columns, rows = mesh.rows;
    // One scale swing is shared by the whole grid each frame; the weight below decides how much of
    // it each vertex takes.
    const float swing = amplitude * std::cos(frequency * time_);
    // The angle of the grid's diagonal, measured from the row axis; it splits edge-facing from
    // corner-facing directions, and is pi/4 for a square grid.
    const float corner = std::atan2(columns - 1, rows - 1);
    ForInnerVertices(*node, border, [&](int i, int j) {
        const float X = static_cast<float>(i) - (columns - 1) / 2;
        const float Y = static_cast<float>(j) - (rows - 1) / 2;
        const float a = std::fabs(std::atan2(X, Y));
        // Folds the direction into 0..pi/2 so that all four quadrants behave alike.
        const float phi = a <= kPi / 2 ? a : kPi - a;
        // f is 1 along the axes and 0 on the diagonal, so mid-edge vertices swing most and corners
        // not at all; on a square grid, phi = pi/8 gives f = 0.5.
        const float f = phi < corner ? (corner - phi) / corner : (phi - corner) / (kPi / 2 - corner);
        // On the axes, amplitude 0.4 gives k = 0.6 at the peak of the cosine and 1.4 at its
        // trough.
        const float k = 1 - swing * std::sin(f * kPi / 2);
        // These positions divide by columns - 1 and rows - 1, so column columns - 1 maps to +w/2;
        // the wave and twist modules divide by columns.
        node->SetDisplacement(i, j, (static_cast<float>(i) * w / (columns - 1) - w / 2) * k,
                              (static_cast<float>(j) * h / (rows - 1) - h / 2) * k, 1);
    });
}

std::string CFXTwistDistortion::Serialize() const {
    return (boost::format("{ name = \"twist\", amplitude = %1%, frequency = %2%, twist = %3%, border = %4% }") %
            amplitude % frequency % twist % border)
        .str();
}

void CFXTwistDistortion::Load(const Lua::StackValue& t) {
    amplitude = Number(t, "amplitude");
    frequency = Number(t, "frequency");
    twist = Number(t, "twist");
    border = Integer(t, "border");
}

void CFXTwistDistortion::Update(AnimationNode* node, float dt) {
    time_ += dt;
    const MeshSize mesh(*node);
    const float w = mesh.w, h = mesh.h, columns = mesh.columns, rows = mesh.rows;
    // One oscillating turn rate is shared by the whole grid; each vertex's angle grows with its
    // distance from the centre.
    const float turn = std::sin(frequency * time_) * twist * amplitude;
    ForInnerVertices(*node, border, [&](int i, int j) {
        const float x = static_cast<float>(i) * w / columns - w / 2;
        const float y = static_cast<float>(j) * h / rows - h / 2;
        // With twist 0.003, amplitude 2 and the sine at 1, a vertex 100 away turns by 0.6 radians.
        const float angle = std::sqrt(x * x + y * y) * turn;
        const float c = std::cos(angle), s = std::sin(angle);
        // Like the rect module, this passes the full rotated position with a last argument of 1,
        // while wave and flag pass small offsets with 0.
        node->SetDisplacement(i, j, c * x - s * y, s * x + c * y, 1);
    });
}

std::string CFXFlagDistortion::Serialize() const {
    return (boost::format("{ name = \"flag\", amplitude = %1%, frequency = %2%, velocity = %3%, darkness = %4%, "
                          "border = %5%, angle = %6% }") %
            amplitude % frequency % velocity % darkness % border % (angle / kDegToRad))
        .str();
}

void CFXFlagDistortion::Load(const Lua::StackValue& t) {
    amplitude = Number(t, "amplitude");
    frequency = Number(t, "frequency");
    velocity = Number(t, "velocity");
    darkness = Number(t, "darkness");
    border = Integer(t, "border");
    angle = Number(t, "angle") * kDegToRad;
}

void CFXFlagDistortion::Update(AnimationNode* node, float dt) {
    time_ += dt;
    const MeshSize mesh(*node);
    const float w = mesh.w, h = mesh.h, columns = mesh.columns, rows = mesh.rows;
    ForInnerVertices(*node, border, [&](int i, int j) {
        // Positions are measured from the top-left corner, not from the centre.
        const float px = static_cast<float>(i) * w / columns;
        const float py = static_cast<float>(j) * h / rows;
        // q projects the position onto the direction angle; with angle 0 it is just px, so the
        // wave runs along the columns.
        const float q = std::sqrt(px * px + py * py) * std::cos(angle - std::atan2(py, px));
        // The travel time is added, so crests move toward smaller q as time grows.
        const float sine = std::sin((TravelTime(q, velocity) + time_) * frequency);
        const float s = amplitude * sine;
        // The sideways shift is half the vertical one.
        node->SetDisplacement(i, j, s / 2, s, 0);
        const float c = Shade(sine, darkness);
        node->SetVertexColor(i, j, c, c, c, 1);
    });
}

// ---- text modules ----

std::string CFXWaveText::Serialize() const {
    return (boost::format("{ name = \"wave\", amplitude = %1%, frequency = %2%, velocity = %3% }") % amplitude %
            frequency % velocity)
        .str();
}

void CFXWaveText::Load(const Lua::StackValue& t) {
    amplitude = Number(t, "amplitude");
    frequency = Number(t, "frequency");
    velocity = Number(t, "velocity");
}

void CFXWaveText::Update(TextModuleTarget* node, float dt) {
    time_ += dt;
    const int n = node->GetGlyphCount();
    for (int i = 0; i < n; ++i) {
        // Letter i is shifted by i·velocity in time before frequency scales it; with the defaults,
        // neighbouring letters differ by 1000 radians of phase.
        const float y = amplitude * std::sin((static_cast<float>(i) * velocity + time_) * frequency);
        node->SetGlyphData(i, GlyphData(0, y, 1, 1));
    }
}

std::string CFXZoomText::Serialize() const {
    return (boost::format("{ name = \"zoom\", scale = %1%, velocity = %2%, delay = %3% }") % scale % velocity %
            delay)
        .str();
}

void CFXZoomText::Load(const Lua::StackValue& t) {
    scale = Number(t, "scale");
    velocity = Number(t, "velocity");
    delay = Number(t, "delay");
}

void CFXZoomText::Update(TextModuleTarget* node, float dt) {
    time_ += dt;
    const int n = node->GetGlyphCount();
    for (int i = 0; i < n; ++i) {
        // Each letter starts delay seconds after the one before it; a stays negative until then.
        const float a = (time_ - static_cast<float>(i) * delay) * velocity;
        // The scale rises from 1 to scale and back over a = 0..pi, then stays 1; the default scale
        // of 3 peaks at a = pi/2.
        const float s = (a > 0 && a < kPi) ? 1 + (scale - 1) * std::sin(a) : 1.0f;
        node->SetGlyphData(i, GlyphData(0, 0, s, s));
    }
}

std::string CFXMoveText::Serialize() const {
    return (boost::format("{ name = \"move\", dx = %1%, dy = %2%, mode = %3%, delay = %4%, velocity = %5% }") %
            dx % dy % mode % delay % velocity)
        .str();
}

void CFXMoveText::Load(const Lua::StackValue& t) {
    dx = Number(t, "dx");
    dy = Number(t, "dy");
    mode = Integer(t, "mode");
    delay = Number(t, "delay");
    velocity = Number(t, "velocity");
}

void CFXMoveText::Update(TextModuleTarget* node, float dt) {
    time_ += dt;
    const int n = node->GetGlyphCount();
    // u / length is the fraction of the path covered: with dy = -300 and velocity 200, a letter
    // finishes 1.5 s after it starts.
    const float length = std::sqrt(dx * dx + dy * dy);
    for (int i = 0; i < n; ++i) {
        const float u = (time_ - static_cast<float>(i) * delay) * velocity;
        // A zero offset has no way to go: the letter is there as soon as it starts.
        float g = u < 0 ? 0.0f : (u <= length && length > 0 ? u / length : 1.0f);
        // Mode 0 runs the path backwards, so letters start at (dx, dy) and come home to 0; any
        // other mode starts at home and ends at the offset.
        if (mode == 0) g = 1 - g;
        node->SetGlyphData(i, GlyphData(g * dx, g * dy, 1, 1));
    }
}

// ---- registries ----

std::unordered_map<std::string, DistortionModuleCreator>& DistortionModuleFactory() {
    // Reserves 100 buckets; registering a name again replaces its creator.
    static std::unordered_map<std::string, DistortionModuleCreator> registry(100);
    return registry;
}

std::unordered_map<std::string, TextModuleCreator>& TextModuleFactory() {
    static std::unordered_map<std::string, TextModuleCreator> registry(100);
    return registry;
}

// The mesh and text registries are separate, so "wave" names a different module in each.
void RegisterDistortionModules() {
    auto& mesh = DistortionModuleFactory();
    mesh["flag"] = [] { return std::make_shared<CFXFlagDistortion>(); };
    mesh["twist"] = [] { return std::make_shared<CFXTwistDistortion>(); };
    mesh["rect"] = [] { return std::make_shared<CFXRectDistortion>(); };
    mesh["wave"] = [] { return std::make_shared<CFXWaveDistortion>(); };
    auto& text = TextModuleFactory();
    text["wave"] = [] { return std::make_shared<CFXWaveText>(); };
    text["zoom"] = [] { return std::make_shared<CFXZoomText>(); };
    text["move"] = [] { return std::make_shared<CFXMoveText>(); };
}

DistortionModulePtr CreateDistortionModule(const Lua::StackValue& algorithm) {
    auto& registry = DistortionModuleFactory();
    auto it = registry.find(algorithm.GetField("name").ToString());
    // An unknown name returns empty without making a module or calling Load.
    if (it == registry.end()) return nullptr;
    DistortionModulePtr module = it->second();
    // Load sets every parameter from the table, so the class defaults hold only for modules made
    // directly.
    module->Load(algorithm);
    return module;
}

TextModulePtr CreateTextModule(const Lua::StackValue& algorithm) {
    auto& registry = TextModuleFactory();
    auto it = registry.find(algorithm.GetField("name").ToString());
    if (it == registry.end()) return nullptr;
    TextModulePtr module = it->second();
    module->Load(algorithm);
    return module;
}

}  // namespace p_engine
