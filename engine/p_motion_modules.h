// Motion modules: how an FX moves from its start point toward its end point.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace p_engine {

namespace Lua {
class StackValue;
}

class CFXMotionModule {
public:
    virtual ~CFXMotionModule() = default;

    virtual std::unique_ptr<CFXMotionModule> Clone() const = 0;
    // -1000 end coordinates are taken as plain coordinates.
    virtual void Start(float x, float y, float ex, float ey) = 0;
    virtual void Update(float dt, float velocity) = 0;
    virtual bool IsRunning() const = 0;
    virtual float GetX() const = 0;
    virtual float GetY() const = 0;
    virtual float GetAngle() const = 0;  // direction of motion, radians
    virtual float GetProgress() const = 0;  // 0..1
};

// Kind 1: a straight line at the given velocity.
class CFXLinearMotion : public CFXMotionModule {
public:
    static std::unique_ptr<CFXMotionModule> Create(const Lua::StackValue& data);

    std::unique_ptr<CFXMotionModule> Clone() const override;
    void Start(float x, float y, float ex, float ey) override;
    void Update(float dt, float velocity) override;
    bool IsRunning() const override;
    float GetX() const override;
    float GetY() const override;
    float GetAngle() const override;
    float GetProgress() const override;

private:
    float x_ = 0, y_ = 0, ex_ = 0, ey_ = 0;
    float ux_ = 0, uy_ = 0;
    float angle_ = 0;
    float distance_ = 0;
    float travelled_ = 0;
};

// Kind 2: heading steered by a curve of degrees over time; never "running".
class CFXHeadingMotion : public CFXMotionModule {
public:
    explicit CFXHeadingMotion(std::function<float(float)> heading) : heading_(std::move(heading)) {}
    static std::unique_ptr<CFXMotionModule> Create(const Lua::StackValue& data);

    std::unique_ptr<CFXMotionModule> Clone() const override;
    void Start(float x, float y, float ex, float ey) override;
    void Update(float dt, float velocity) override;
    bool IsRunning() const override { return false; }
    float GetX() const override { return x_; }
    float GetY() const override { return y_; }
    float GetAngle() const override;
    float GetProgress() const override { return 0; }

private:
    float Heading() const;

    float x_ = 0, y_ = 0;
    float clock_ = 0;
    std::function<float(float)> heading_;
};

// A Catmull-Rom curve through control points, walked by distance.
class CFXSplineMotion : public CFXMotionModule {
public:
    using Point = std::pair<float, float>;

    void Update(float dt, float velocity) override;
    bool IsRunning() const override { return !finished_; }
    float GetX() const override;
    float GetY() const override;
    float GetAngle() const override;
    float GetProgress() const override;
    virtual void Rewind();

    const std::vector<Point>& GetPoints() const { return points_; }

protected:
    void SetPoints(const std::vector<Point>& points);

private:
    Point PositionAt(float t) const;
    float SegmentLength(size_t i) const;

    std::vector<Point> points_;
    std::vector<float> lengths_;
    size_t segment_ = 0;
    float total_ = 0;
    float t_ = 0;
    bool finished_ = true;
};

// Kind 3: through offsets from the start, then straight on to the end.
class CFXPathMotion : public CFXSplineMotion {
public:
    explicit CFXPathMotion(std::vector<Point> offsets) : offsets_(std::move(offsets)) {}
    static std::unique_ptr<CFXMotionModule> Create(const Lua::StackValue& data);

    std::unique_ptr<CFXMotionModule> Clone() const override;
    void Start(float x, float y, float ex, float ey) override;

private:
    std::vector<Point> offsets_;
};

// Kind 4: a curve through one bend point drawn at creation.
class CFXRandomMotion : public CFXSplineMotion {
public:
    static std::unique_ptr<CFXMotionModule> Create(const Lua::StackValue& data);

    std::unique_ptr<CFXMotionModule> Clone() const override;
    void Start(float x, float y, float ex, float ey) override;

    float GetBendRatio() const { return r_; }
    float GetBend() const { return bend_; }

private:
    float r_ = 0;
    float bend_ = 0;
    float angleDir_ = 0, angleSpread_ = 0;
    float rmax_ = 0, rmin_ = 0;
};

class MotionModuleFactory {
public:
    using Creator = std::function<std::unique_ptr<CFXMotionModule>(const Lua::StackValue&)>;

    static MotionModuleFactory& Instance();
    void Register(int kind, Creator creator);
    // The module of a `motion` table {type, data}, or null for an unknown kind.
    std::unique_ptr<CFXMotionModule> CreateMotionModule(const Lua::StackValue& motion) const;

private:
    MotionModuleFactory();
    std::map<int, Creator> creators_;
};

inline std::unique_ptr<CFXMotionModule> CreateMotionModule(const Lua::StackValue& motion) {
    return MotionModuleFactory::Instance().CreateMotionModule(motion);
}

}  // namespace p_engine
