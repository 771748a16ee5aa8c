// Animated parameters: curves of one float read from small data tables, as
// value curves or as rate curves whose running integral is the value.
#pragma once

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace p_engine {

namespace Lua {
class StackValue;
}

// Value curve through key points; points are sorted on the first evaluation.
template <typename K, typename V>
class PieceLinearFuntion {
public:
    using Point = std::pair<K, V>;

    PieceLinearFuntion() = default;
    explicit PieceLinearFuntion(std::vector<Point> points) : points_(std::move(points)) {}

    V operator()(K x);
    void Sort();
    // Only once sorted.
    V Evaluate(K x) const;

    const std::vector<Point>& Points() const { return points_; }

private:
    bool sorted_ = false;
    std::vector<Point> points_;
};

// Rate curve: the value is the start value plus the integral of the
// piecewise-linear rate from the first key.
template <typename K, typename V>
class PieceLinearDerivateFuntion {
public:
    using Point = std::pair<K, V>;

    PieceLinearDerivateFuntion() = default;
    PieceLinearDerivateFuntion(std::vector<Point> points, V startValue)
        : points_(std::move(points)), startValue_(startValue) {}

    V operator()(K x);
    void Prepare();
    // Only once prepared.
    V Evaluate(K x) const;

private:
    bool prepared_ = false;
    std::vector<Point> points_;
    std::vector<V> integral_;
    V startValue_ = V();
};

// The curve of an FX channel, made once and shared by the copies of the FX:
// it is sorted when made, so reading it changes nothing and every node
// duplicated from one model reads the same points. Empty: no curve.
class FxCurve {
public:
    FxCurve() = default;
    FxCurve(std::nullptr_t) {}
    FxCurve(PieceLinearFuntion<float, float> f);
    FxCurve(PieceLinearDerivateFuntion<float, float> f);

    explicit operator bool() const { return static_cast<bool>(shape_); }
    // 0 when empty.
    float operator()(float x) const {
        if (!shape_) return 0.0f;
        return shape_->isRate ? shape_->rate.Evaluate(x) : shape_->value.Evaluate(x);
    }

private:
    struct Shape {
        bool isRate = false;
        PieceLinearFuntion<float, float> value;
        PieceLinearDerivateFuntion<float, float> rate;
    };
    std::shared_ptr<const Shape> shape_;
};

// One animated channel of an FX: what it is applied to, how it wraps and the
// curve itself. An empty curve means the channel is absent.
class FxChannel {
public:
    enum Param { kParamTime = 0, kParamProgress = 1 };

    bool IsSet() const { return static_cast<bool>(function); }

    int param = 0;
    float period = 0;
    FxCurve function;
};

// std::fmod(arg, period), bit for bit. A channel past its first period wraps
// every frame: while the quotient of two floats is below 2^20, a double holds
// the whole periods and the remainder exactly, so no long division is needed.
// The quotient's fraction, unless 0, stays above 2^-25 from the next whole
// number, far more than a double's step there: it never rounds up to it.
inline float WrapToPeriod(float arg, float period) {
    // An endless period leaves the argument as it is; inf * 0 would not.
    if (arg >= 0 && period > 0 && period <= FLT_MAX && arg < period * 1048576.0f) {
        const double x = arg, y = period;
        return static_cast<float>(x - static_cast<double>(static_cast<long long>(x / y)) * y);
    }
    return std::fmod(arg, period);
}

// Reads a parameter table {type, param, period, data, start_value}. The
// caller makes sure the value is a table. Random point values are drawn here.
FxChannel ParseFxParameter(const Lua::StackValue& table);

template <typename K, typename V>
V PieceLinearFuntion<K, V>::operator()(K x) {
    Sort();
    return Evaluate(x);
}

template <typename K, typename V>
void PieceLinearFuntion<K, V>::Sort() {
    if (sorted_) return;
    std::stable_sort(points_.begin(), points_.end(), [](const Point& a, const Point& b) { return a.first < b.first; });
    sorted_ = true;
}

template <typename K, typename V>
V PieceLinearFuntion<K, V>::Evaluate(K x) const {
    if (points_.empty()) return V();
    auto it = std::upper_bound(points_.begin(), points_.end(), x,
                               [](K key, const Point& p) { return key < p.first; });
    if (it == points_.begin()) return points_.front().second;
    if (it == points_.end()) return points_.back().second;
    const Point& p0 = *(it - 1);
    const Point& p1 = *it;
    return p0.second + (x - p0.first) / (p1.first - p0.first) * (p1.second - p0.second);
}

template <typename K, typename V>
void PieceLinearDerivateFuntion<K, V>::Prepare() {
    std::stable_sort(points_.begin(), points_.end(),
                     [](const Point& a, const Point& b) { return a.first < b.first; });
    integral_.assign(points_.size(), V());
    if (!points_.empty()) integral_[0] = startValue_;
    for (size_t i = 1; i < points_.size(); ++i) {
        integral_[i] = integral_[i - 1] + (points_[i - 1].second + points_[i].second) *
                                              (points_[i].first - points_[i - 1].first) * V(0.5);
    }
    prepared_ = true;
}

template <typename K, typename V>
V PieceLinearDerivateFuntion<K, V>::operator()(K x) {
    if (!prepared_) Prepare();
    return Evaluate(x);
}

template <typename K, typename V>
V PieceLinearDerivateFuntion<K, V>::Evaluate(K x) const {
    if (points_.empty()) return startValue_;
    auto it = std::upper_bound(points_.begin(), points_.end(), x,
                               [](K key, const Point& p) { return key < p.first; });
    if (it == points_.begin()) return startValue_;
    if (it == points_.end()) {
        const Point& last = points_.back();
        return integral_.back() + (x - last.first) * last.second;
    }
    size_t i = static_cast<size_t>(it - points_.begin());
    const Point& p0 = points_[i - 1];
    const Point& p1 = points_[i];
    K d = x - p0.first;
    V r = p0.second + d / (p1.first - p0.first) * (p1.second - p0.second);
    return integral_[i - 1] + (r + p0.second) * d * V(0.5);
}

}  // namespace p_engine
