/*
 * Builds FX channel curves. Each FxCurve constructor puts a value curve or a rate curve into a
 * shared shape and sorts or integrates it once, so the const reads that follow change nothing.
 * ParseFxParameter reads a Lua table into an FxChannel holding one of those two kinds.
 */
#include "engine/p_anim_param.h"

#include "engine/p_core.h"
#include "engine/p_lua.h"
#include "engine/p_random_stream.h"

namespace p_engine {

namespace {

// Marks a point that repeats the value of the point before it.
constexpr float kSameAsPrevious = -10000.0f;

}  // namespace

FxCurve::FxCurve(PieceLinearFuntion<float, float> f) {
    auto shape = std::make_shared<Shape>();
    shape->value = std::move(f);
    shape->value.Sort();
    shape_ = std::move(shape);
}

FxCurve::FxCurve(PieceLinearDerivateFuntion<float, float> f) {
    auto shape = std::make_shared<Shape>();
    shape->isRate = true;
    shape->rate = std::move(f);
    shape->rate.Prepare();
    shape_ = std::move(shape);
}

FxChannel ParseFxParameter(const Lua::StackValue& table) {
    FxChannel channel;
    int type = table.GetField("type").ToInt();
    channel.param = table.GetField("param").ToInt();
    channel.period = static_cast<float>(table.GetField("period").ToNumber());
    // Keys and a positive period are scaled by 0.01 on progress channels and by 0.001 on time
    // channels; a key of 250 becomes 2.5 or 0.25.
    float unit = channel.param == FxChannel::kParamProgress ? 0.01f : 0.001f;
    if (channel.period > 0) channel.period *= unit;

    std::vector<std::pair<float, float>> points;
    Lua::StackValue data = table.GetField("data");
    if (data.IsTable()) {
        // Data is flat triples of key, low and high, so a trailing partial triple is dropped: a
        // length of 7 gives 2 points.
        int n = data.Length() / 3;
        points.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            float key = static_cast<float>(data.GetIndex(3 * i + 1).ToNumber());
            float low = static_cast<float>(data.GetIndex(3 * i + 2).ToNumber());
            float high = static_cast<float>(data.GetIndex(3 * i + 3).ToNumber());
            // The marker pair reuses the previous point's drawn value instead of drawing a new
            // one; the first point has nothing to repeat.
            if (i > 0 && low == kSameAsPrevious && high == kSameAsPrevious) {
                low = high = points.back().second;
            }
            points.emplace_back(key * unit, EffectRandomFloat(low, high));
        }
    }

    // Any other type leaves the curve empty, so IsSet reports the channel absent.
    if (type == 1) {
        channel.function = PieceLinearFuntion<float, float>(std::move(points));
    } else if (type == 2) {
        float start = static_cast<float>(table.GetField("start_value").ToNumber());
        channel.function = PieceLinearDerivateFuntion<float, float>(std::move(points), start);
    }
    return channel;
}

}  // namespace p_engine
