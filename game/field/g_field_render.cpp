/*
 * Draws the field each frame in a fixed layer order: tiles, then resting elements with monoliths
 * and borders, then gems and medallions, then falling elements, then overlays such as feathers,
 * locks and arrows, then falling prizes, with the field's effect pools drawn between these layers.
 * Every pass walks only cells that exist and have appeared, row by row. Draw skips null nodes, so
 * a cell whose node slot is empty simply draws nothing in that layer.
 */
#include "game/field/g_field_render.h"

#include "game/field/g_element_kind.h"
#include "game/field/g_gamefield.h"
#include "game/field/g_hero_powers.h"

namespace game {
namespace _G_GAMEFIELD {
namespace {

// The null check lets every pass hand over any node slot, whether or not it has been filled.
void Draw(const p_engine::NodePtr& node) {
    if (node) p_engine::UpdateAndRenderNode(node);
}

// Gems and medallions are the kinds held back from the common pass and drawn in a later one, so
// they sit above the chips beside them.
bool DrawnApart(int kind) { return kind == EL_GEM || kind == EL_MEDALLION; }

// Calls `step` for every cell of the field that has appeared, rows first.
template <typename Step>
void ForAppearedCells(Step step) {
    FieldBoard& b = State().board;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            _G_FIELD_CELL& c = b.Cell(x, y);
            // Both flags are needed: a cell that exists but has not yet been reached by the
            // appearance wave stays invisible.
            if (c.exists && c.appeared) step(x, y, c, b.Element(x, y));
        }
}

}  // namespace

// The call order is the drawing order: each pass or pool covers everything drawn before it, so
// moving a line changes which effects lie over the chips.
void Render() {
    FieldState& f = State();
    RenderTiles();
    f.effect_pool_3.Update();
    f.effect_pool_6.Update();
    RenderElements();
    f.effect_pool_8.Update();
    RenderOverlays();
    f.effect_pool_4.Update();
    f.effect_pool_7.Update();
    RenderFallingPrizes();
    f.node_pool_100.Render();
    f.effect_pool_1.Update();
    f.effect_pool_2.Update();
    f.effect_pool_5.Update();
    // Hero strikes fly over the whole field.
    InterfacePool().Update();
}

void RenderTiles() {
    const int phase = State().turn_phase;
    ForAppearedCells([phase](int, int, _G_FIELD_CELL& c, _G_FIELD_ELEMENT&) {
        Draw(c.tile_node);
        // The selection tile shows only when turn_phase is above 2, for example 3 as set by
        // EndTurn and at level set-up; during phases 0 to 2, chain cells show only their plain
        // tile.
        if (c.in_chain && phase > 2) Draw(c.tile_select_node);
    });
}

void RenderRestingElement(int x, int y) {
    const FieldState& f = State();
    const _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    // Gems and medallions are skipped here and drawn by the second pass of RenderElements; the aim
    // mark also needs the field-wide aim_shown flag, which RenderMovingElement does not check.
    if (!DrawnApart(e.kind)) Draw(e.node);
    if (e.hero_aimed && f.aim_shown) Draw(e.aim_mark_node);
}

void RenderMovingElement(int x, int y) {
    const FieldBoard& b = State().board;
    const _G_FIELD_ELEMENT& e = b.Element(x, y);
    Draw(e.node);
    if (e.hero_aimed) Draw(e.aim_mark_node);
    // The lock of a moving element is drawn right after it, so the lock stays above the falling
    // chip.
    if (b.Cell(x, y).lock > 0) Draw(b.Cell(x, y).lock_node);
}

void RenderElements() {
    ForAppearedCells([](int x, int y, _G_FIELD_CELL& c, _G_FIELD_ELEMENT& e) {
        if (e.present && !e.falling) RenderRestingElement(x, y);
        // The monolith shows only in a cell with no element present.
        if (!e.present && c.monolith >= 0) Draw(c.monolith_node);
        // Border segments are drawn in this first pass, so the gems and medallions of the next
        // pass cover them.
        for (int i = 0; i < 6; ++i)
            if (e.border_shown[i]) Draw(e.border_nodes[i]);
    });
    ForAppearedCells([](int, int, _G_FIELD_CELL&, _G_FIELD_ELEMENT& e) {
        if (e.present && !e.falling && DrawnApart(e.kind)) Draw(e.node);
    });
    // Falling elements come after all resting ones so they cover the cells they pass, and falling
    // gems and medallions come after all other falling elements.
    ForAppearedCells([](int x, int y, _G_FIELD_CELL&, _G_FIELD_ELEMENT& e) {
        if (e.present && e.falling && !DrawnApart(e.kind)) RenderMovingElement(x, y);
    });
    ForAppearedCells([](int x, int y, _G_FIELD_CELL&, _G_FIELD_ELEMENT& e) {
        if (e.present && e.falling && DrawnApart(e.kind)) RenderMovingElement(x, y);
    });
}

void RenderOverlays() {
    ForAppearedCells([](int, int, _G_FIELD_CELL& c, _G_FIELD_ELEMENT& e) {
        if (e.present && !e.falling) {
            // A resting feather is moved to its element node's current position before each draw,
            // so it follows any shift of that node.
            if (e.has_feather && e.feather_node && e.node) {
                const hgeVector at = e.node->GetPosition();
                e.feather_node->SetPosition(at.x, at.y, false);
                Draw(e.feather_node);
            }
            if (c.lock > 0) Draw(c.lock_node);
        } else if (e.present) {
            const p_engine::FxPtr fx = e.node ? e.node->GetFx() : nullptr;
            if (e.has_feather && e.feather_node && fx) {
                // While the element falls, its feather follows the element's effect position, cut
                // to whole pixels by the int cast; for example, 12.7 becomes 12.
                e.feather_node->SetPosition(static_cast<float>(static_cast<int>(fx->GetX())),
                                            static_cast<float>(static_cast<int>(fx->GetY())), true);
                Draw(e.feather_node);
            }
        } else {
            // With no element present, a feather is drawn only in a cell with zeus_marked set, at
            // the cell's own pixel position.
            if (e.zeus_marked && e.has_feather && e.feather_node) {
                e.feather_node->SetPosition(static_cast<float>(c.px), static_cast<float>(c.py), false);
                Draw(e.feather_node);
            }
            if (c.lock > 0) Draw(c.lock_node);
        }
    });
    // Arrows are drawn in a pass of their own, so every chain arrow lies above all feathers and
    // locks.
    ForAppearedCells([](int, int, _G_FIELD_CELL&, _G_FIELD_ELEMENT& e) {
        if (e.present && !e.falling && e.arrow_shown) Draw(e.arrow_node);
    });
}

void RenderFallingPrizes() {
    // Prizes sit in fixed slots; only slots marked in_use are drawn.
    for (const _G_FALLING_PRIZE& p : State().falling_prizes)
        if (p.in_use) Draw(p.node);
}

}  // namespace _G_GAMEFIELD
}  // namespace game
