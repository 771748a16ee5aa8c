/*
 * Runs a cloud layer on a fixed pool of slots. Load reads the layer table and fills slots through
 * AddCloud. Each frame, Render calls Update, which clips every used cloud's sprite at
 * limit_border_max. Update also starts a copy in a free slot when a cloud crosses the border line
 * or ends its path without crossing, and it frees slots whose FX has finished. A copy takes its
 * original's rank, and Render draws rank by rank, so each configured cloud's line of copies keeps
 * its place in the drawing order.
 */
#include "game/shell/cloud_layer.h"

#include "game/shell/game_time.h"
#include "game/shell/intersects.h"
#include "game/shell/typed_lookups.h"

namespace game {

using p_engine::RectData;

namespace {

// The rectangle's four values are passed as two corners to RandomPointBetween.
hgeVector RandomPointOf(const RectData& r) { return RandomPointBetween(r.v[0], r.v[1], r.v[2], r.v[3]); }

// The free type picks a random point anywhere in the end area. The horizontal type picks a random
// x within the end area and keeps the start's y, so the cloud moves straight across; the vertical
// type does the same with y. Any other type ends at the origin.
hgeVector EndPoint(int moveType, const RectData& end, const hgeVector& start) {
    switch (moveType) {
        case _CLOUDS::kMoveFree:
            return RandomPointOf(end);
        case _CLOUDS::kMoveHorizontal:
            // The bounds are truncated before the pick, so an end area from 10.7 to 50.2 gives a
            // whole-number x from 10 to 50.
            return hgeVector(static_cast<float>(EffectRandomInt(TruncToInt(end.v[0]), TruncToInt(end.v[2]))), start.y);
        case _CLOUDS::kMoveVertical:
            return hgeVector(start.x, static_cast<float>(EffectRandomInt(TruncToInt(end.v[1]), TruncToInt(end.v[3]))));
        default:
            return hgeVector(0, 0);
    }
}

}  // namespace

void _CLOUDS::Load(const p_engine::Lua::StackValue& table) {
    dir_border = table.GetField("dir_border").ToInt();
    limit_border_min = table.GetField("limit_border_min").ToInt();
    limit_border_max = table.GetField("limit_border_max").ToInt();
    // Every slot is freed and the ranks are reset before new clouds go in, so a reload replaces
    // the layer instead of adding to it.
    ranks = 0;
    for (Cloud& c : clouds) c.used = false;
    active = true;

    const int n = table.GetField("num_clouds").ToInt();
    // A count of zero or less leaves the layer active but empty.
    if (n <= 0) return;
    p_engine::Lua::StackValue list = table.GetField("clouds");
    for (int i = 1; i <= n; ++i) {
        p_engine::Lua::StackValue c = list.GetIndex(i);
        RectData startArea, endArea, fullArea;
        hgeVector start;
        p_engine::ReadRect(c.GetField("rect_start_area"), startArea);
        p_engine::ReadRect(c.GetField("rect_end_area"), endArea);
        p_engine::ReadRect(c.GetField("rect_full_area"), fullArea);
        p_engine::ReadPoint(c.GetField("pos_start"), start);
        AddCloud(c.GetField("node").ToString(), c.GetField("fx").ToString(), startArea, endArea, fullArea,
                 c.GetField("is_random_appear").ToBool(), start, c.GetField("move_type").ToInt());
    }
}

void _CLOUDS::AddCloud(const std::string& nodeId, const std::string& fxId, const RectData& startArea,
                       const RectData& endArea, const RectData& fullArea, bool randomAppear,
                       const hgeVector& startPoint, int moveType) {
    Cloud* slot = nullptr;
    for (Cloud& c : clouds) {
        if (!c.used) {
            slot = &c;
            break;
        }
    }
    // When all kSlots slots are used, the cloud is dropped without a log, and it takes no rank.
    if (!slot) return;
    Cloud& c = *slot;
    c.node_id = nodeId;
    c.fx_id = fxId;
    c.start_area = startArea;
    c.end_area = endArea;
    c.move_type = moveType;
    // With random appearance the cloud starts anywhere in the full area, so it is already on
    // screen at load; otherwise it starts at the fixed pos_start.
    const hgeVector start = randomAppear ? RandomPointOf(fullArea) : startPoint;
    const hgeVector end = EndPoint(moveType, endArea, start);
    c.node = GetImageNode(nodeId);
    // The unclipped texture rectangle and hot spot are recorded here. Update clips from these
    // values every frame, and copies take them over.
    c.node->GetSprite().GetTextureRect(&c.tex_x, &c.tex_y, &c.width, &c.height);
    c.node->GetSprite().GetHotSpot(&c.hot_x, &c.hot_y);
    c.node->StartFx(fxId);
    c.node->GetFx()->StartFromTo(start.x, start.y, end.x, end.y);
    c.node->GetFx()->SetPause(0, 0);
    // The rank is the cloud's place among the configured clouds that got a slot.
    c.rank = ranks++;
    c.crossed = false;
    c.used = true;
}

// left and top are the sprite's top-left corner in screen coordinates. Rules 2 and 4 test the far
// edge by adding the width or height.
bool _CLOUDS::HasCrossed(const Cloud& c, float left, float top) const {
    switch (dir_border) {
        case kLeftPastMin:
            return left < static_cast<float>(limit_border_min);
        case kRightPastMax:
            return left + c.width > static_cast<float>(limit_border_max);
        case kTopPastMin:
            return top < static_cast<float>(limit_border_min);
        case kBottomPastMax:
            return top + c.height > static_cast<float>(limit_border_max);
        default:
            return false;
    }
}

// Fills the lowest free slot and does nothing when none is free. The copy starts from the start
// area rather than the full area, and it reuses the recorded texture rectangle, not the clipped
// one.
void _CLOUDS::StartCopy(const Cloud& from) {
    for (Cloud& c : clouds) {
        if (c.used) continue;
        c.node_id = from.node_id;
        c.fx_id = from.fx_id;
        c.tex_x = from.tex_x;
        c.tex_y = from.tex_y;
        c.width = from.width;
        c.height = from.height;
        c.hot_x = from.hot_x;
        c.hot_y = from.hot_y;
        c.move_type = from.move_type;
        c.start_area = from.start_area;
        c.end_area = from.end_area;
        c.rank = from.rank;
        const hgeVector start = RandomPointOf(c.start_area);
        const hgeVector end = EndPoint(c.move_type, c.end_area, start);
        c.node = GetImageNode(c.node_id);
        // Unlike AddCloud, this does not clear the FX's pause, so a copy keeps whatever start
        // pause its FX describes.
        c.node->StartFx(c.fx_id);
        c.node->GetFx()->StartFromTo(start.x, start.y, end.x, end.y);
        c.crossed = false;
        c.used = true;
        return;
    }
}

void _CLOUDS::Update() {
    const float limit = static_cast<float>(limit_border_max);
    for (Cloud& c : clouds) {
        if (!c.used) continue;
        const p_engine::Fx& fx = *c.node->GetFx();
        const bool finished = fx.IsFinished();
        // A cloud that finishes its path without crossing still spawns a copy, which keeps the
        // procession going.
        bool copy = finished && !c.crossed;

        const hgeVector pos = fx.GetPosition();
        const float left = pos.x - c.hot_x, top = pos.y - c.hot_y;
        const float right = left + c.width, bottom = top + c.height;
        float visibleWidth = c.width, visibleHeight = c.height;
        // Clipping always happens at limit_border_max, whatever the rule. For example, with a
        // width of 100, a right edge at 650 and a limit of 600, 50 pixels stay visible.
        if ((dir_border == kLeftPastMin || dir_border == kRightPastMax) && right > limit)
            visibleWidth -= right - limit;
        if ((dir_border == kTopPastMin || dir_border == kBottomPastMax) && bottom > limit)
            visibleHeight -= bottom - limit;
        // Anything narrower or shorter than 2 pixels is drawn as a 1×1 rectangle instead of a zero
        // or negative size.
        if (visibleWidth > 1 && visibleHeight > 1)
            c.node->GetSprite().SetTextureRect(c.tex_x, c.tex_y, visibleWidth, visibleHeight, true);
        else
            c.node->GetSprite().SetTextureRect(c.tex_x, c.tex_y, 1, 1, true);

        // crossed is set only once, so crossing spawns at most one copy. A cloud that finishes
        // after crossing spawns none.
        if (!c.crossed && HasCrossed(c, left, top)) {
            c.crossed = true;
            copy = true;
        }
        if (copy) StartCopy(c);
        // The slot is freed only after StartCopy has run, so the copy lands in another free slot.
        // If that slot comes later in the array, the copy is updated in this same pass.
        if (finished) c.used = false;
    }
}

void _CLOUDS::Render() {
    // An inactive layer neither moves nor draws. Because Update runs inside Render, clouds move
    // only while they are being rendered.
    if (!active) return;
    Update();
    // Every rank takes a full pass over the slots, and clouds that share a rank (copies) are drawn
    // in slot order.
    for (int r = 0; r < ranks; ++r)
        for (const Cloud& c : clouds)
            if (c.used && c.rank == r) p_engine::UpdateAndRenderNode(c.node);
}

}  // namespace game
