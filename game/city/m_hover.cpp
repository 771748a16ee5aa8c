/*
 * Drives one map element's hover highlight through the city's control, update and render steps.
 * Control claims the shared hover_taken flag and plays the cover's appear or leave effect on each
 * change, and Update ends the leaving state once that effect finishes.
 */
#include "game/city/m_hover.h"

#include "engine/p_input.h"
#include "engine/p_node_factory.h"
#include "engine/p_particle_node.h"
#include "game/city/m_draw_list.h"
#include "game/city/m_map.h"
#include "game/shell/intersects.h"
#include "game/shell/window_state.h"

namespace game {

void _M_HOVER::MakeSparkle() {
    sparkle = std::dynamic_pointer_cast<p_engine::ParticleSystemNode>(p_engine::GetNode("m_mousecover_in"));
    if (sparkle) sparkle->Stop(false);
}

bool _M_HOVER::Control(const std::string& shape) {
    // Only the first element in a step whose shape holds the mouse wins. An element losing the
    // mouse to another one is treated as left.
    if (MouseInIntersect("map", shape, kNoAnchor, kNoAnchor) && !_M_MAP::hover_taken) {
        _M_MAP::hover_taken = true;
        if (!hovered) {
            hovered = true;
            unhovering = false;
            if (cover) cover->StartFx("m_mousecover_cover");
            if (sparkle) sparkle->Fire();
        }
        return true;
    }
    if (hovered) {
        hovered = false;
        unhovering = true;
        if (cover) cover->StartFx("m_mousecover_uncover");
        if (sparkle) sparkle->Stop(false);
    }
    return false;
}

void _M_HOVER::Update() {
    if (unhovering && IsNodeFxFinished(cover)) unhovering = false;
}

void _M_HOVER::Render() {
    if ((hovered || unhovering) && cover) DrawList().AddTop(cover);
    if (sparkle) {
        const hgeVector m = p_engine::GetMousePos();
        sparkle->SetPosition(m.x, m.y, true);
        DrawList().AddTop(sparkle);
    }
}

void _M_HOVER::Clear() {
    hovered = unhovering = false;
    if (sparkle) sparkle->Stop(true);
}

}  // namespace game
