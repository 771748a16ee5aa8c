/*
 * Shows the picture of the hero tube's current slot in the picture area. Open hides it and reads
 * its position from the wall configuration, Show loads the slot's picture there, and Render draws
 * it only while it is shown.
 */
#include "game/wall/w_pic.h"

#include "engine/p_node_factory.h"
#include "game/shell/hero_ids.h"
#include "game/wall/w_tube_hero.h"
#include "game/wall/w_wall.h"

namespace game {
namespace _W_PIC {
namespace {
bool g_shown = false;
hgeVector g_pos;
p_engine::NodePtr g_picture;
}  // namespace

void Open() {
    g_shown = false;
    const hgeVector p = _W_WALL::ConfigPoint("ispy_init_draw_pos");
    // Each coordinate is truncated toward zero to whole pixels, so 40.9 becomes 40.
    g_pos = hgeVector(static_cast<float>(static_cast<int>(p.x)), static_cast<float>(static_cast<int>(p.y)));
    g_picture = p_engine::GetNode("empty");
}

void Show() {
    g_shown = true;
    g_picture = p_engine::GetNode("w_pic_open_" + HeroNameByIndex(_W_TUBE_HERO::currentSlot + 1));
    g_picture->SetPosition(g_pos.x, g_pos.y, true);
}

void Hide() { g_shown = false; }
bool IsShown() { return g_shown; }

void Render() {
    if (g_shown && g_picture) p_engine::UpdateAndRenderNode(g_picture);
}

}  // namespace _W_PIC
}  // namespace game
