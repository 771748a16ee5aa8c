/*
 * Runs an FX from its descriptor FX[id]. Load reads the stop flags, restarts, lifetime, motion
 * module, pause curve and channel curves, then Restart zeroes the clocks and starts the motion.
 * Update advances a raw clock by real time and the FX clock by that time scaled by the pause
 * curve. It also feeds the motion the current velocity and reloads when a restart is due. Getters
 * evaluate the channel curves at the FX time or the motion progress. The start methods call
 * SetStartEnd before Load, because Restart hands those points to the motion.
 */
#include "engine/p_fx.h"

#include <algorithm>
#include <cmath>

#include "engine/p_core.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_motion_modules.h"

namespace p_engine {

namespace {

// The order matches the Channel enum, so channels_[i] is read from the key kChannelKeys[i].
const char* const kChannelKeys[Fx::kChannelCount] = {
    "velocity", "angle", "hscale", "vscale", "color_a", "color_r", "color_g", "color_b",
};

// The descriptor FX[id] in the engine state; nil when FX itself is missing.
Lua::StackValue FindDescriptor(const std::string& id) {
    Lua::StackValue table = Lua::GetEngineLuaState()->GetGlobal("FX");
    if (!table.IsTable()) return table;
    return table.GetField(id);
}

// For example, 300.7 gives 255, 12.9 gives 12, and both -3 and NaN give 0.
uint32_t ColorByte(float v) {
    // Clamped so an out-of-range curve never spills into the next channel.
    if (!(v > 0)) return 0;  // NaN included
    return static_cast<uint32_t>(std::min(v, 255.0f));
}

}  // namespace

Fx::Fx() = default;

Fx::Fx(const std::string& fxId, float x, float y, float ex, float ey) : id_(fxId) {
    SetStartEnd(x, y, ex, ey);
    Load();
}

Fx::Fx(const Fx& other)
    : time_(other.time_),
      rawClock_(other.rawClock_),
      lifetime_(other.lifetime_),
      restartsLeft_(other.restartsLeft_),
      stopFlags_(other.stopFlags_),
      stopped_(other.stopped_),
      motion_(other.motion_ ? other.motion_->Clone() : nullptr),
      pause_(other.pause_),
      additional_(other.additional_),
      id_(other.id_),
      restarts_(other.restarts_),
      x_(other.x_),
      y_(other.y_),
      ex_(other.ex_),
      ey_(other.ey_) {
    std::copy(std::begin(other.channels_), std::end(other.channels_), std::begin(channels_));
}

Fx& Fx::operator=(const Fx& other) {
    if (this != &other) {
        // Copy, then move: the clone is complete before *this is touched.
        Fx copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Fx::Fx(Fx&& other) noexcept = default;
Fx& Fx::operator=(Fx&& other) noexcept = default;
Fx::~Fx() = default;

void Fx::Start(const std::string& fxId, float x, float y, float ex, float ey) {
    id_ = fxId;
    SetStartEnd(x, y, ex, ey);
    Load();
}

void Fx::StartAt(float x, float y) {
    SetStartEnd(x, y, kFxNoCoord, kFxNoCoord);
    Load();
}

void Fx::StartFromTo(float x, float y, float ex, float ey) {
    SetStartEnd(x, y, ex, ey);
    Load();
}

void Fx::SetCoords(float x, float y, float ex, float ey, int mode) {
    SetStartEnd(x, y, ex, ey);
    if (mode == 1)
        Load();
    else if (mode == 2)
        Restart();
}

void Fx::SetStartEnd(float x, float y, float ex, float ey) {
    x_ = x;
    y_ = y;
    ex_ = ex;
    ey_ = ey;
    // Only missing points are looked up. Each -1000 coordinate takes pos[1..4] in the order x, y,
    // ex, ey, so StartAt(10, 20) takes its end point from pos[3] and pos[4]. The lookup reads
    // FX[id_], so id_ must be set before this call.
    if (x != kFxNoCoord && y != kFxNoCoord && ex != kFxNoCoord && ey != kFxNoCoord) return;
    Lua::StackValue desc = FindDescriptor(id_);
    if (!desc.IsTable()) return;
    Lua::StackValue pos = desc.GetField("pos");
    if (!pos.IsTable()) return;
    float* coords[4] = {&x_, &y_, &ex_, &ey_};
    for (int i = 0; i < 4; ++i) {
        if (*coords[i] == kFxNoCoord) *coords[i] = static_cast<float>(pos.GetIndex(i + 1).ToNumber());
    }
}

void Fx::Load() {
    // These are cleared first so that a reload keeps no curve the descriptor no longer sets.
    pause_ = nullptr;
    for (FxChannel& c : channels_) c.function = nullptr;
    additional_.clear();

    Lua::StackValue desc = FindDescriptor(id_);
    if (!desc.IsTable()) {
        P_LOG(LOG_ERROR, "p_fx", boost::format("fx descriptor [%1%] not found") % id_);
        // Finished for good, so whatever waits on it (a dying node, a pool
        // slot, an endless restart) does not wait forever.
        stopped_ = true;
        restartsLeft_ = 0;
        return;
    }

    stopFlags_ = desc.GetField("stopflags").ToInt();
    restarts_ = desc.GetField("restarts").ToInt();
    // Converts milliseconds to seconds; for example, 1500 gives 1.5.
    lifetime_ = static_cast<float>(desc.GetField("lifetime").ToNumber()) * 0.001f;

    Lua::StackValue motion = desc.GetField("motion");
    if (motion.IsTable()) motion_ = CreateMotionModule(motion);

    Lua::StackValue pause = desc.GetField("pause");
    if (pause.IsTable()) pause_ = ParseFxParameter(pause).function;

    for (int i = 0; i < kChannelCount; ++i) {
        Lua::StackValue p = desc.GetField(kChannelKeys[i]);
        if (p.IsTable()) channels_[i] = ParseFxParameter(p);
    }

    Lua::StackValue extra = desc.GetField("additional_modules");
    if (extra.IsTable()) {
        int n = extra.Length();
        for (int i = 1; i <= n; ++i) {
            Lua::StackValue entry = extra.GetIndex(i);
            if (!entry.IsTable()) continue;
            Lua::StackValue func = entry.GetField("func");
            if (!func.IsTable()) continue;
            std::string name = entry.GetField("name").ToString();
            // When a name repeats, the first entry is kept.
            if (additional_.count(name) == 0) additional_.emplace(name, ParseFxParameter(func));
        }
    }

    Restart();
}

void Fx::Restart() {
    time_ = 0;
    rawClock_ = 0;
    restartsLeft_ = restarts_;
    if (motion_) motion_->Start(x_, y_, ex_, ey_);
    stopped_ = false;
}

void Fx::Update(float dt) {
    if (dt == -1.0f) dt = GetFrameDelta();
    // A finished FX with no restarts left stays frozen, and its clocks stop.
    if (restartsLeft_ == 0 && IsFinished()) return;

    rawClock_ += dt;
    // The pause curve is read at the raw clock, which counts unscaled time, so a rate of 0 cannot
    // freeze its own end. For example, SetPause(500, 0) holds time_ for the first 0.5 s, after
    // which time runs at full rate.
    if (pause_) dt *= pause_(rawClock_);
    time_ += dt;
    if (motion_) motion_->Update(dt, ChannelValue(kVelocity, 0));

    if (restartsLeft_ != 0 && IsFinished()) {
        // Load ends in Restart, which resets restartsLeft_ to restarts_, so the saved count is
        // reduced afterwards. With restarts 2 the FX runs three times; a negative count stays
        // negative and restarts without end.
        int n = restartsLeft_;
        Load();
        if (stopped_) return;  // the descriptor went away
        restartsLeft_ = n > 0 ? n - 1 : n;
    }
}

void Fx::Stop() {
    stopped_ = true;
    restartsLeft_ = 0;
}

bool Fx::IsFinished() const {
    if (stopped_) return true;
    if ((stopFlags_ & kStopOnLifetime) && time_ >= lifetime_) return true;
    if ((stopFlags_ & kStopOnMotionEnd) && motion_ && !motion_->IsRunning()) return true;
    return false;
}

void Fx::SetPause(float ms, float rate) {
    float end = ms * 0.001f;
    // A step curve: rate until end seconds, then 1. For example, SetPause(200, 0.5) runs at half
    // speed for the first 0.2 s of raw clock.
    pause_ = PieceLinearFuntion<float, float>({{0.0f, rate}, {end, rate}, {end, 1.0f}});
}

void Fx::SetPace(const std::vector<std::pair<float, float>>& msRates) {
    std::vector<std::pair<float, float>> points;
    points.reserve(msRates.size());
    // Points are given in milliseconds and stored in seconds, the unit of the raw clock.
    for (const auto& [ms, rate] : msRates) points.emplace_back(ms * 0.001f, rate);
    pause_ = PieceLinearFuntion<float, float>(std::move(points));
}

float Fx::GetX() const { return motion_ ? motion_->GetX() : x_; }
float Fx::GetY() const { return motion_ ? motion_->GetY() : y_; }
hgeVector Fx::GetPosition() const { return hgeVector(GetX(), GetY()); }
float Fx::GetMotionAngle() const { return motion_ ? motion_->GetAngle() : 0.0f; }
float Fx::GetVelocity() const { return ChannelValue(kVelocity, 0); }

// Truncated to a byte as the colour is: a curve out of range would not fit an int.
int Fx::GetAlpha() const { return static_cast<int>(ColorByte(ChannelValue(kColorA, 255))); }

Color Fx::GetColor() const {
    Color c;
    return GetColor(c);
}

Color& Fx::GetColor(Color& out) const {
    // Each absent channel counts as 255, so an FX without colour curves gives 0xFFFFFFFF. Each
    // byte is clamped before it is shifted.
    uint32_t w = ColorByte(ChannelValue(kColorA, 255)) << 24 | ColorByte(ChannelValue(kColorR, 255)) << 16 |
                 ColorByte(ChannelValue(kColorG, 255)) << 8 | ColorByte(ChannelValue(kColorB, 255));
    out.ColorFromARGB(w);
    return out;
}

float Fx::MotionProgress() const { return motion_ ? motion_->GetProgress() : 0.0f; }

FxEnding RunFxToItsEnd(const std::string& fxId) {
    // All four points are given, so pos is not read. The 3600 steps of 1/30 s make the two
    // minutes.
    Fx fx(fxId, 0, 0, 300, 200);
    const bool loops = fx.GetRestarts() < 0;
    int steps = 0, startsOver = 0;
    // Slow ambient drifts take their time over a 300-pixel path.
    while (!fx.IsFinished() && steps < 3600 && !(loops && startsOver >= 2)) {
        const float before = fx.GetTime();
        fx.Update(1.0f / 30);
        // Time falls only when Update reloaded for a restart. An endless loop is judged after two
        // such returns.
        if (fx.GetTime() < before) ++startsOver;
        ++steps;
    }
    if (fx.IsFinished()) return FxEnding::kFinishes;
    return loops && startsOver >= 2 ? FxEnding::kStartsOver : FxEnding::kNeverEnds;
}

}  // namespace p_engine
