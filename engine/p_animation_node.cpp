/*
 * Draws a picture as a grid of vertices. Load reads the sprite and the grid size, then SetGrid and
 * SetTextureRect run in that order: SetTextureRect needs the clamped rows and columns to space the
 * vertices and set their texture coordinates. Each update the distortion module, if there is one,
 * moves and tints vertices through SetDisplacement and SetVertexColor. OnRender places a copy of
 * the vertices by the node's world data and draws one quad per cell.
 */
#include "engine/p_animation_node.h"

#include <algorithm>
#include <cmath>

#include "engine/p_core.h"
#include "engine/p_data_readers.h"
#include "engine/p_log.h"
#include "engine/p_node_pool.h"
#include "engine/p_sprite.h"

namespace p_engine {

// The module is cloned, not shared, so copies animate apart; placed_ is not copied because
// OnRender refills it each frame.
AnimationNode::AnimationNode(const AnimationNode& other)
    : Node(other),
      module_(other.module_ ? other.module_->Clone() : nullptr),
      vertices_(other.vertices_),
      rows_(other.rows_),
      columns_(other.columns_),
      cellWidth_(other.cellWidth_),
      cellHeight_(other.cellHeight_),
      rectX_(other.rectX_),
      rectY_(other.rectY_),
      rectW_(other.rectW_),
      rectH_(other.rectH_),
      quad_(other.quad_) {}

NodePtr AnimationNode::Clone() const { return MakePooled<AnimationNode>(*this); }

void AnimationNode::Load(const Lua::StackValue& descriptor) {
    SpritePtr sprite = GetSprite(descriptor.GetField("image").ToString());
    int rows = descriptor.GetField("rows").ToInt();
    int columns = descriptor.GetField("columns").ToInt();
    // Out-of-range sizes are only logged here; SetGrid clamps them, so 300 rows become 256.
    if (rows < 0 || rows > kMaxGrid || columns < 0 || columns > kMaxGrid) {
        P_LOG(LOG_ERROR, "p_animation_node",
              boost::format("node [%1%]: grid of %2% rows and %3% columns; each is held to 0 to %4%") % GetName() %
                  rows % columns % kMaxGrid);
    }
    SetGrid(rows, columns);
    quad_.tex = sprite->GetTexture();
    float x, y, w, h;
    sprite->GetTextureRect(&x, &y, &w, &h);
    SetTextureRect(x, y, w, h);
    quad_.blend = sprite->GetBlendMode();
    Lua::StackValue algorithm = descriptor.GetField("algorithm");
    // Without an algorithm table the node has no module, and OnUpdate leaves the grid at rest.
    if (algorithm.IsTable()) module_ = CreateDistortionModule(algorithm);
}

void AnimationNode::OnUpdate() {
    if (module_) module_->Update(this, GetFrameDelta());
}

void AnimationNode::SetGrid(int rows, int columns) {
    rows_ = std::clamp(rows, 0, kMaxGrid);
    columns_ = std::clamp(columns, 0, kMaxGrid);
    platform::Vertex v;
    v.x = v.y = 0;
    v.z = 0.5f;
    v.col = 0xFFFFFFFF;
    v.tx = v.ty = 0;
    // The count is multiplied in size_t; the largest grid, 256 by 256, holds 65536 vertices.
    vertices_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(columns_), v);
}

void AnimationNode::SetTextureRect(float x, float y, float w, float h) {
    rectX_ = x;
    rectY_ = y;
    rectW_ = w;
    rectH_ = h;
    // A grid of one column or row has no cells; keep its spacing finite.
    cellWidth_ = columns_ > 1 ? w / static_cast<float>(columns_ - 1) : 0.0f;
    cellHeight_ = rows_ > 1 ? h / static_cast<float>(rows_ - 1) : 0.0f;
    // Texture coordinates are divided by the whole texture's size when there is a texture and
    // graphics, else by the rectangle's size; a zero size becomes 1. With 5 columns and w 100,
    // cells are 25 wide and vertex 2 sits at x 50.
    float tw = w, th = h;
    platform::Graphics* gfx = GetGraphics();
    if (quad_.tex && gfx) {
        tw = static_cast<float>(gfx->TextureWidth(quad_.tex, false));
        th = static_cast<float>(gfx->TextureHeight(quad_.tex, false));
    }
    if (tw <= 0) tw = 1;
    if (th <= 0) th = 1;
    for (int j = 0; j < rows_; ++j) {
        for (int i = 0; i < columns_; ++i) {
            platform::Vertex& v = *At(i, j);
            v.x = static_cast<float>(i) * cellWidth_;
            v.y = static_cast<float>(j) * cellHeight_;
            v.tx = (x + static_cast<float>(i) * cellWidth_) / tw;
            v.ty = (y + static_cast<float>(j) * cellHeight_) / th;
        }
    }
}

void AnimationNode::GetTextureRect(float* x, float* y, float* w, float* h) const {
    *x = rectX_;
    *y = rectY_;
    *w = rectW_;
    *h = rectH_;
}

platform::Vertex* AnimationNode::At(int column, int row) {
    // Indices outside the grid give null, so SetDisplacement and SetVertexColor ignore them.
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return nullptr;
    return &vertices_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)];
}

void AnimationNode::SetDisplacement(int column, int row, float dx, float dy, int reference) {
    platform::Vertex* v = At(column, row);
    if (!v) return;
    if (reference == 0) {
        v->x = dx + static_cast<float>(column) * cellWidth_;
        v->y = dy + static_cast<float>(row) * cellHeight_;
    } else if (reference == 1) {
        // On a 3 by 3 grid with 10-wide cells, the centre is at 10, 10.
        v->x = dx + static_cast<float>(columns_ - 1) * cellWidth_ / 2;
        v->y = dy + static_cast<float>(rows_ - 1) * cellHeight_ / 2;
    } else {
        v->x = dx;
        v->y = dy;
    }
}

void AnimationNode::SetVertexColor(int column, int row, float r, float g, float b, float a) {
    if (platform::Vertex* v = At(column, row)) v->col = ColorToARGB(r, g, b, a);
}

void AnimationNode::OnRender() {
    // A grid with fewer than two rows or columns has no cells, so nothing is drawn.
    if (rows_ < 2 || columns_ < 2) return;
    platform::Graphics* gfx = GetGraphics();
    const NodeData& w = GetWorldData();
    const float s = std::sin(w.angle), c = std::cos(w.angle);
    // Each vertex is shared by up to four cells: place and tint it once.
    std::vector<platform::Vertex>& placed = placed_;
    // The module's offsets stay in vertices_ untouched: each frame starts from a fresh copy, which
    // is scaled, rotated and then moved to the world position.
    placed.assign(vertices_.begin(), vertices_.end());
    for (platform::Vertex& v : placed) {
        const float a = v.x * w.hscale, b = v.y * w.vscale;
        v.x = a * c - b * s + w.x;
        v.y = a * s + b * c + w.y;
        Color k;
        k.ColorFromARGB(v.col);
        // The vertex's own tint is multiplied by the node's world colour.
        v.col = ColorToARGB(k.r * w.r, k.g * w.g, k.b * w.b, k.a * w.a);
    }
    auto at = [&](int i, int j) -> const platform::Vertex& {
        return placed[static_cast<size_t>(j) * static_cast<size_t>(columns_) + static_cast<size_t>(i)];
    };
    // Each quad takes its corners in the order top-left, top-right, bottom-right, bottom-left; a
    // grid of 3 rows and 4 columns draws 6 quads.
    for (int j = 0; j + 1 < rows_; ++j) {
        for (int i = 0; i + 1 < columns_; ++i) {
            quad_.v[0] = at(i, j);
            quad_.v[1] = at(i + 1, j);
            quad_.v[2] = at(i + 1, j + 1);
            quad_.v[3] = at(i, j + 1);
            if (gfx) gfx->RenderQuad(quad_);
        }
    }
}

NodePtr CreateAnimationNode() { return MakePooled<AnimationNode>(); }

}  // namespace p_engine
