// FX: a scripted animation of one node from an entry of the table FX. Once
// started it runs on its own clock and yields a position, an angle, two
// scales and a colour at any moment.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/p_anim_param.h"
#include "engine/p_data_readers.h"
#include "engine/p_vector.h"

namespace p_engine {

class CFXMotionModule;

// Marks a coordinate that was not given (start point: take it from `pos`;
// end point: the FX has no target).
constexpr float kFxNoCoord = -1000.0f;

class Fx {
public:
    // Bits of `stopflags`.
    enum StopFlag { kStopOnLifetime = 1, kStopOnMotionEnd = 2 };
    // Channel slots in descriptor order.
    enum Channel {
        kVelocity = 0, kAngle, kHScale, kVScale, kColorA, kColorR, kColorG, kColorB, kChannelCount
    };

    // Stopped, empty, every number 0; allocates nothing. Game records embed these.
    Fx();
    // Sets the id, the start and end point and loads the descriptor.
    Fx(const std::string& fxId, float x, float y, float ex = kFxNoCoord, float ey = kFxNoCoord);
    Fx(const Fx& other);  // deep copy, the motion module by Clone
    Fx& operator=(const Fx& other);
    Fx(Fx&& other) noexcept;
    Fx& operator=(Fx&& other) noexcept;
    ~Fx();

    void Start(const std::string& fxId, float x, float y, float ex = kFxNoCoord,
               float ey = kFxNoCoord);
    void StartAt(float x, float y);
    void StartFromTo(float x, float y, float ex, float ey);
    // Mode 1 reloads, mode 2 restarts, any other mode only moves the points.
    void SetCoords(float x, float y, float ex, float ey, int mode);
    // Stores the points, filling -1000 values from the descriptor's `pos`.
    void SetStartEnd(float x, float y, float ex, float ey);
    // Reads the descriptor and starts anew; a missing one is logged and
    // leaves the FX not restarted.
    void Load();
    // Starts anew with the curves already drawn.
    void Restart();
    // Advances by dt seconds; -1 takes this frame's delta.
    void Update(float dt = -1.0f);
    void Stop();
    bool IsFinished() const;
    bool IsStopped() const { return stopped_; }
    // Runs at `rate` until the raw clock reaches ms / 1000 s, then at 1.
    void SetPause(float ms, float rate);
    // Runs at the rate of a curve over the raw clock: points of (ms, rate),
    // straight between them, the last rate held; in place of any pause.
    void SetPace(const std::vector<std::pair<float, float>>& msRates);

    float GetX() const;
    float GetY() const;
    hgeVector GetPosition() const;
    float GetMotionAngle() const;  // radians
    float GetVelocity() const;
    float GetAngle() const { return ChannelValue(kAngle, 0) * 0.017453292f; }  // radians
    float GetHScale() const { return ChannelValue(kHScale, 1); }
    float GetVScale() const { return ChannelValue(channels_[kVScale].IsSet() ? kVScale : kHScale, 1); }
    int GetAlpha() const;
    Color GetColor() const;
    Color& GetColor(Color& out) const;

    const std::string& GetId() const { return id_; }
    float GetTime() const { return time_; }
    float GetLifetime() const { return lifetime_; }
    int GetRestarts() const { return restarts_; }
    int GetRestartsLeft() const { return restartsLeft_; }
    int GetStopFlags() const { return stopFlags_; }
    float GetStartX() const { return x_; }
    float GetStartY() const { return y_; }
    float GetEndX() const { return ex_; }
    float GetEndY() const { return ey_; }
    CFXMotionModule* GetMotionModule() const { return motion_.get(); }
    const FxChannel& GetChannel(Channel c) const { return channels_[c]; }
    // Named extra channels from `additional_modules`; no engine code reads them.
    const std::map<std::string, FxChannel>& GetAdditionalModules() const { return additional_; }
    // The argument a channel's curve is evaluated at.
    float GetChannelArgument(const FxChannel& channel) const;

private:
    // Every node with an FX reads its channels each frame: inline.
    float ChannelValue(Channel c, float absent) const {
        const FxChannel& channel = channels_[c];
        if (!channel.function) return absent;
        return channel.function(GetChannelArgument(channel));
    }
    float MotionProgress() const;

    // What a frame reads first, together.
    float time_ = 0;
    float rawClock_ = 0;
    float lifetime_ = 0;
    int restartsLeft_ = 0;
    int stopFlags_ = 0;
    bool stopped_ = true;
    std::unique_ptr<CFXMotionModule> motion_;
    std::function<float(float)> pause_;
    FxChannel channels_[kChannelCount];
    std::map<std::string, FxChannel> additional_;
    std::string id_;
    int restarts_ = 0;
    float x_ = 0, y_ = 0;
    float ex_ = 0, ey_ = 0;
};

inline float Fx::GetChannelArgument(const FxChannel& channel) const {
    float arg = 0;
    if (channel.param == FxChannel::kParamTime)
        arg = time_;
    else if (channel.param == FxChannel::kParamProgress)
        arg = MotionProgress();
    // Within the first period the remainder is the argument itself.
    if (channel.period > 0 && !(arg >= 0 && arg < channel.period)) arg = WrapToPeriod(arg, channel.period);
    return arg;
}

// FX shared by nodes and their owners.
using FxPtr = std::shared_ptr<Fx>;

// How an effect runs out when left to itself for two minutes at 30 frames
// a second over a 300-pixel path: it finishes, it restarts without end and
// really starts over (a loop by its own say), or it stands still for ever.
enum class FxEnding { kFinishes, kStartsOver, kNeverEnds };
FxEnding RunFxToItsEnd(const std::string& fxId);

}  // namespace p_engine
