// Animation node: a picture cut into a grid of rows by columns of vertices
// that a distortion module bends and shades every frame.
#pragma once

#include <vector>

#include "engine/p_distortion.h"
#include "engine/p_node.h"
#include "platform/graphics.h"

namespace p_engine {

class AnimationNode : public Node {
public:
    AnimationNode() = default;
    AnimationNode(const AnimationNode& other);

    // The copy gets its own copy of the module, so the two animate apart.
    NodePtr Clone() const override;
    // Keys `image`, `rows`, `columns`, `algorithm`.
    void Load(const Lua::StackValue& descriptor) override;
    void OnUpdate() override;
    void OnRender() override;

    // Rows and columns of a grid, at most (a descriptor's beyond are held here).
    static constexpr int kMaxGrid = 256;

    // rows x columns vertices at the origin, each held to 0 .. kMaxGrid;
    // call SetTextureRect next.
    void SetGrid(int rows, int columns);
    // Spreads the vertices evenly over the rectangle (texture pixels).
    void SetTextureRect(float x, float y, float w, float h);
    int GetRows() const { return rows_; }
    int GetColumns() const { return columns_; }
    void GetTextureRect(float* x, float* y, float* w, float* h) const;
    // reference 0: from the vertex's rest place; 1: from the grid's centre;
    // any other: from the grid's top-left corner.
    void SetDisplacement(int column, int row, float dx, float dy, int reference);
    void SetVertexColor(int column, int row, float r, float g, float b, float a);

    // Vertex (column i, row j) is element j * columns + i; positions are
    // offsets from the node's origin before its rotation and scale.
    const std::vector<platform::Vertex>& GetVertices() const { return vertices_; }
    const DistortionModulePtr& GetModule() const { return module_; }
    void SetModule(const DistortionModulePtr& module) { module_ = module; }
    platform::Quad& GetQuad() { return quad_; }

private:
    platform::Vertex* At(int column, int row);

    DistortionModulePtr module_;
    std::vector<platform::Vertex> vertices_;
    std::vector<platform::Vertex> placed_;  // this frame's vertices, kept to draw the next
    int rows_ = 0, columns_ = 0;
    float cellWidth_ = 0, cellHeight_ = 0;
    float rectX_ = 0, rectY_ = 0, rectW_ = 0, rectH_ = 0;
    platform::Quad quad_;
};

NodePtr CreateAnimationNode();

}  // namespace p_engine
