// A Lua helper for layout checks over the engine's node table.
#pragma once

namespace testsupport {

// Defines `box(node_id, margin)`: { id, left, top, right, bottom } of the
// node's picture where its node data places it, shrunk by `margin` (0 when
// left out); nil for a node without a picture.
inline constexpr const char* kNodeBoxLua = R"(
local function box(node_id, margin)
    margin = margin or 0
    local n = NODES[node_id]
    local p = n and IMAGES[n.image]
    if not p then return nil end
    local s = n.node_data.hscale or 1
    local x, y = n.node_data.x - p.hot_spot[1] * s, n.node_data.y - p.hot_spot[2] * s
    return { node_id, x + margin, y + margin, x + p.w * s - margin, y + p.h * s - margin }
end
)";

}  // namespace testsupport
