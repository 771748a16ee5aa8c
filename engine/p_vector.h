// 2D vector and rectangle of the engine.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace p_engine {

// Fast approximate 1/sqrt(x); the 0.4999 factor is deliberate.
inline float InvSqrt(float x) {
    // The float's bits are moved into an integer by memcpy, which keeps the reinterpretation
    // defined where a pointer cast would not; the integer estimate is moved back the same way and
    // refined once by the return expression.
    int32_t i;
    std::memcpy(&i, &x, sizeof i);
    i = 0x5f3759df - (i >> 1);
    float y;
    std::memcpy(&y, &i, sizeof y);
    return y * (1.5f - 0.4999f * x * y * y);
}

}  // namespace p_engine

struct hgeVector {
    float x = 0, y = 0;
    hgeVector() = default;
    hgeVector(float px, float py) : x(px), y(py) {}

    hgeVector operator+(const hgeVector& v) const { return {x + v.x, y + v.y}; }
    hgeVector operator-(const hgeVector& v) const { return {x - v.x, y - v.y}; }
    hgeVector operator-() const { return {-x, -y}; }
    hgeVector operator*(float s) const { return {x * s, y * s}; }
    hgeVector& operator+=(const hgeVector& v) { x += v.x; y += v.y; return *this; }
    hgeVector& operator-=(const hgeVector& v) { x -= v.x; y -= v.y; return *this; }
    hgeVector& operator*=(float s) { x *= s; y *= s; return *this; }
    bool operator==(const hgeVector& v) const { return x == v.x && y == v.y; }
    bool operator!=(const hgeVector& v) const { return !(*this == v); }

    float Dot(const hgeVector& v) const { return x * v.x + y * v.y; }
    float Length() const { return std::sqrt(Dot(*this)); }
    // Scales by an approximate inverse length, so the result is only near unit length. A zero
    // vector stays zero: the estimate for 0 is finite, and 0 times it is 0.
    hgeVector& Normalize() {
        float r = p_engine::InvSqrt(Dot(*this));
        x *= r;
        y *= r;
        return *this;
    }
    float Angle() const { return std::atan2(y, x); }
    // The unsigned angle between the two directions, in 0 to π; both are normalized as copies, so
    // neither vector changes.
    float Angle(const hgeVector& other) const {
        hgeVector a = *this, b = other;
        a.Normalize();
        b.Normalize();
        return std::acos(a.Dot(b));
    }
    hgeVector& Rotate(float a) {
        // Most nodes hang from no turned parent: cos and sin of ±0 are 1
        // and ±0, without the library's calls.
        float c = 1, s = a;
        if (a != 0) {
            c = std::cos(a);
            s = std::sin(a);
        }
        // The new x waits in nx because the next line still needs the old x.
        float nx = x * c - y * s;
        y = x * s + y * c;
        x = nx;
        return *this;
    }
};

// clean marks an empty rectangle: Clear keeps the corners, and the next Encapsulate replaces them
// with its point. Clear, then Encapsulate(3, 4), then Encapsulate(1, 6) gives x1 1, x2 3, y1 4, y2
// 6.
struct hgeRect {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool clean = true;
    hgeRect() = default;
    hgeRect(float ax1, float ay1, float ax2, float ay2) : x1(ax1), y1(ay1), x2(ax2), y2(ay2), clean(false) {}

    void Clear() { clean = true; }
    void Set(float ax1, float ay1, float ax2, float ay2) {
        x1 = ax1; y1 = ay1; x2 = ax2; y2 = ay2; clean = false;
    }
    void Encapsulate(float x, float y) {
        if (clean) {
            x1 = x2 = x;
            y1 = y2 = y;
            clean = false;
        } else {
            if (x < x1) x1 = x;
            if (x > x2) x2 = x;
            if (y < y1) y1 = y;
            if (y > y2) y2 = y;
        }
    }
    // Left and top edges inside, right and bottom edges outside.
    bool TestPoint(float x, float y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }
};
