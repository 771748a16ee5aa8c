/*
 * Sets up, steps and draws a scrolling strip. Load reads a background table and hands the values
 * to Init, which saves the sprite's texture rectangle. Each Render calls Step, which turns elapsed
 * frame time into fixed kScrollStepMs steps of the offset. Render then draws the saved texture cut
 * at that offset as two swapped pieces, so the picture wraps while its frame stays put.
 */
#include "game/shell/scroll_strip.h"

#include "engine/p_core.h"
#include "engine/p_data_readers.h"
#include "game/shell/typed_lookups.h"

namespace game {

void _G_BACK_SCROLLER::Load(const p_engine::Lua::StackValue& table) {
    const std::string nodeId = table.GetField("node").ToString();
    hgeVector pos;
    p_engine::ReadPoint(table.GetField("start_pos"), pos);
    const float velocity = static_cast<float>(table.GetField("vel").ToNumber());
    const int direction = table.GetField("dir").ToInt();
    Init(nodeId, pos.x, pos.y, velocity, direction);
}

void _G_BACK_SCROLLER::Init(const std::string& nodeId, float px, float py, float velocity, int direction) {
    node = GetImageNode(nodeId);
    x = px;
    y = py;
    vel = velocity;
    dir = direction;
    accumulator = 0;
    offset = 0;
    // The texture rectangle is read only here. Render overwrites the sprite's rectangle every
    // frame, so tx, ty, width and height are the whole picture that every cut is taken from.
    node->GetSprite().GetTextureRect(&tx, &ty, &width, &height);
    active = true;
}

void _G_BACK_SCROLLER::Step() { Step(p_engine::GetFrameDeltaMs()); }

void _G_BACK_SCROLLER::Step(int frameMs) {
    accumulator += frameMs;
    // Time is spent in whole steps and the remainder is kept. The speed in pixels per step
    // therefore does not depend on frame rate: a 25 ms frame gives two steps and carries 5 ms to
    // the next frame.
    while (accumulator >= kScrollStepMs) {
        accumulator -= kScrollStepMs;
        switch (dir) {
            case kDown:
                offset += vel;
                if (offset >= height) offset -= height;
                break;
            case kUp:
                offset -= vel;
                if (offset <= 0) offset += height;
                break;
            case kRight:
                offset += vel;
                if (offset >= width) offset -= width;
                break;
            case kLeft:
                offset -= vel;
                if (offset <= 0) offset += width;
                break;
            default:
                break;
        }
    }
}

void _G_BACK_SCROLLER::Render() {
    if (!active) return;
    Step();
    p_engine::Sprite& sprite = node->GetSprite();
    const auto piece = [&](float rx, float ry, float rw, float rh, float px, float py) {
        sprite.SetTextureRect(rx, ry, rw, rh, true);
        node->SetPosition(px, py, true);
        p_engine::UpdateAndRenderNode(node);
    };
    // Vertical example with height 100 and offset 30: the texture's top 70 rows are drawn 30
    // pixels lower, and its bottom 30 rows at the strip's top. When offset equals the size, only
    // the second piece is drawn, and it is the whole picture.
    if (dir == kUp || dir == kDown) {
        if (offset < height) piece(tx, ty, width, height - offset, x, y + offset);
        if (offset > 0) piece(tx, ty + height - offset, width, offset, x, y);
    } else if (dir == kLeft || dir == kRight) {
        if (offset < width) piece(tx, ty, width - offset, height, x + offset, y);
        if (offset > 0) piece(tx + width - offset, ty, offset, height, x, y);
    }
}

// Dropping the node releases this strip's hold on it; Render does nothing until Init runs again.
void _G_BACK_SCROLLER::Reset() {
    active = false;
    node.reset();
    x = 0;
    y = 0;
}

}  // namespace game
