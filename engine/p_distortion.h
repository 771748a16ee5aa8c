// Distortion modules: mesh modules bend and shade the vertex grid of an
// animation node (ripples, swirls, flags); text modules move and scale the
// letters of a text node one after another. A node's descriptor names its
// module in the table `algorithm` by `name`; the other keys are parameters.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/p_lua.h"
#include "engine/p_node.h"

namespace p_engine {

class AnimationNode;

// What a text module needs of its node; the text node provides it.
class TextModuleTarget {
public:
    virtual int GetGlyphCount() const = 0;
    // Local data of letter `index`; an index outside the letters is ignored.
    virtual void SetGlyphData(int index, const NodeData& data) = 0;

protected:
    ~TextModuleTarget() = default;
};

// ---- mesh modules ----

class CFXDistortionModule {
public:
    virtual ~CFXDistortionModule() = default;
    // The parameters as a one-line descriptor table (the clock is not written).
    virtual std::string Serialize() const = 0;
    // Reads every parameter key; an absent key reads as 0.
    virtual void Load(const Lua::StackValue& table) = 0;
    // Advances the clock by dt seconds and reshapes the node's mesh.
    virtual void Update(AnimationNode* node, float dt) = 0;
    virtual std::shared_ptr<CFXDistortionModule> Clone() const = 0;

    float GetTime() const { return time_; }

protected:
    float time_ = 0;
};

using DistortionModulePtr = std::shared_ptr<CFXDistortionModule>;

class CFXWaveDistortion : public CFXDistortionModule {
public:
    std::string Serialize() const override;
    void Load(const Lua::StackValue& table) override;
    void Update(AnimationNode* node, float dt) override;
    DistortionModulePtr Clone() const override { return std::make_shared<CFXWaveDistortion>(*this); }

    float amplitude = 10, frequency = 5, velocity = 100, darkness = 0.1f;
    int border = 1;
};

class CFXRectDistortion : public CFXDistortionModule {
public:
    std::string Serialize() const override;
    void Load(const Lua::StackValue& table) override;
    void Update(AnimationNode* node, float dt) override;
    DistortionModulePtr Clone() const override { return std::make_shared<CFXRectDistortion>(*this); }

    float amplitude = 0.4f, frequency = 7;
    int border = 0;
};

class CFXTwistDistortion : public CFXDistortionModule {
public:
    std::string Serialize() const override;
    void Load(const Lua::StackValue& table) override;
    void Update(AnimationNode* node, float dt) override;
    DistortionModulePtr Clone() const override { return std::make_shared<CFXTwistDistortion>(*this); }

    float amplitude = 2, frequency = 5, twist = 0.003f;
    int border = 0;
};

class CFXFlagDistortion : public CFXDistortionModule {
public:
    std::string Serialize() const override;
    void Load(const Lua::StackValue& table) override;
    void Update(AnimationNode* node, float dt) override;
    DistortionModulePtr Clone() const override { return std::make_shared<CFXFlagDistortion>(*this); }

    float amplitude = 10, frequency = 5, velocity = 200, darkness = 0.1f;
    int border = 0;
    float angle = 0;  // radians; degrees in the table
};

// ---- text modules ----

class CFXTextModule {
public:
    virtual ~CFXTextModule() = default;
    virtual std::string Serialize() const = 0;
    virtual void Load(const Lua::StackValue& table) = 0;
    // Advances the clock by dt seconds and places every letter.
    virtual void Update(TextModuleTarget* node, float dt) = 0;
    virtual std::shared_ptr<CFXTextModule> Clone() const = 0;

    float GetTime() const { return time_; }

protected:
    float time_ = 0;
};

using TextModulePtr = std::shared_ptr<CFXTextModule>;

class CFXWaveText : public CFXTextModule {
public:
    std::string Serialize() const override;
    void Load(const Lua::StackValue& table) override;
    void Update(TextModuleTarget* node, float dt) override;
    TextModulePtr Clone() const override { return std::make_shared<CFXWaveText>(*this); }

    float amplitude = 10, frequency = 5, velocity = 200;
};

class CFXZoomText : public CFXTextModule {
public:
    std::string Serialize() const override;
    void Load(const Lua::StackValue& table) override;
    void Update(TextModuleTarget* node, float dt) override;
    TextModulePtr Clone() const override { return std::make_shared<CFXZoomText>(*this); }

    float scale = 3, velocity = 1, delay = 0.5f;
};

class CFXMoveText : public CFXTextModule {
public:
    std::string Serialize() const override;
    void Load(const Lua::StackValue& table) override;
    void Update(TextModuleTarget* node, float dt) override;
    TextModulePtr Clone() const override { return std::make_shared<CFXMoveText>(*this); }

    float dx = 0, dy = -300;
    int mode = 0;
    float delay = 0.2f, velocity = 200;
};

// ---- registries ----

using DistortionModuleCreator = std::function<DistortionModulePtr()>;
using TextModuleCreator = std::function<TextModulePtr()>;

std::unordered_map<std::string, DistortionModuleCreator>& DistortionModuleFactory();
std::unordered_map<std::string, TextModuleCreator>& TextModuleFactory();

// Fills both registries; run once by engine start.
void RegisterDistortionModules();
// A module named by the table's `name`, loaded from the table; empty when
// the registry has no such name.
DistortionModulePtr CreateDistortionModule(const Lua::StackValue& algorithm);
TextModulePtr CreateTextModule(const Lua::StackValue& algorithm);

}  // namespace p_engine
