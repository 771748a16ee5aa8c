// A cloud layer: a steady procession of pictures (clouds, fog banks)
// drifting across part of the screen. Each cloud is an image node carried by
// an FX from a start point to an end point; when it crosses a border line, or
// ends its path without crossing it, a copy starts again from a start area.
// At one limit line the clouds are cut off by shrinking their sprite's
// texture rectangle, as if passing behind a horizon or a frame. Level
// backgrounds load layers from their "effect_cloud_" tables.
#pragma once

#include <memory>
#include <string>

#include "engine/p_data_readers.h"
#include "engine/p_image_node.h"
#include "engine/p_lua.h"

namespace game {

struct _CLOUDS {
    static constexpr int kSlots = 30;

    // Border rules: which edge crosses which line. Every rule cuts at
    // limit_border_max (rules 1 and 2 on the right, 3 and 4 at the bottom).
    enum Border { kLeftPastMin = 1, kRightPastMax = 2, kTopPastMin = 3, kBottomPastMax = 4 };
    // How a path's end point comes from the end area.
    enum Move { kMoveFree = 0, kMoveHorizontal = 1, kMoveVertical = 2 };

    struct Cloud {
        bool used = false;
        std::string node_id, fx_id;
        std::shared_ptr<p_engine::ImageNode> node;
        // The sprite's texture rectangle and hot spot when the node was made.
        float tex_x = 0, tex_y = 0, width = 0, height = 0;
        float hot_x = 0, hot_y = 0;
        int move_type = 0;
        p_engine::RectData start_area, end_area;
        bool crossed = false;
        // Drawing order: the configured cloud's place in its table.
        int rank = 0;
    };

    bool active = false;
    int dir_border = 0;
    int limit_border_min = 0, limit_border_max = 0;
    // Clouds set up by the last load.
    int ranks = 0;
    Cloud clouds[kSlots];

    // Keys `dir_border`, `limit_border_min`, `limit_border_max`, `num_clouds`
    // and `clouds`; empties the layer and sets up every configured cloud. A
    // `num_clouds` beyond the array or a missing area or point throws the Lua
    // wrapper's error.
    void Load(const p_engine::Lua::StackValue& table);
    // One configured cloud in the lowest free slot, moving at once whatever
    // start pause its FX describes; nothing when every slot is used.
    void AddCloud(const std::string& nodeId, const std::string& fxId, const p_engine::RectData& startArea,
                  const p_engine::RectData& endArea, const p_engine::RectData& fullArea, bool randomAppear,
                  const hgeVector& startPoint, int moveType);
    // Clipping, border tests, copies and expiry.
    void Update();
    // Once a frame from the owner's render step: Update, then the clouds rank
    // by rank.
    void Render();

private:
    bool HasCrossed(const Cloud& c, float left, float top) const;
    void StartCopy(const Cloud& from);
};

}  // namespace game
