/*
 * Builds and fades the outline pieces of the field's cells. For each cell, LoadBorders gathers its
 * neighbours and which sides already show, then asks field::PlanCellBorders what changes. It
 * creates tinted pieces for sides to build, and plays a delayed fade on a fresh copy for sides to
 * remove. The element's border arrays (shown, variant, nodes) carry this state from one call to
 * the next.
 */
#include "game/field/g_border_nodes.h"

#include "engine/p_fx.h"
#include "engine/p_node_factory.h"
#include "game/field/g_field_borders.h"
#include "game/field/g_gamefield.h"
#include "game/shell/level_session.h"

namespace game {
namespace _G_GAMEFIELD {
namespace {

constexpr const char* kFadeFx = "ugasanie_bordyura";
constexpr const char* kReviveFx = "poyavlenie_el_trigera";

// A piece of side `side` with its tinted inner node of `variant` as child.
p_engine::NodePtr MakePiece(int side, int variant, const p_engine::Color& tint, p_engine::NodePtr* innerOut) {
    p_engine::NodePtr piece = p_engine::GetNode(field::BorderNodeId(side));
    p_engine::NodePtr inner = p_engine::GetNode(field::BorderInnerNodeId(side, variant));
    piece->AddChild(inner, false);
    // Only the inner node is tinted, not the piece; innerOut may be null when the caller keeps no
    // handle.
    inner->SetColor(tint.r, tint.g, tint.b, tint.a);
    if (innerOut) *innerOut = inner;
    return piece;
}

// A snapshot of existence for every cell, passed to the planner on each call.
field::CellFlags ExistingCells(const FieldBoard& b) {
    field::CellFlags exists{};
    for (int i = 0; i < kCellCount; ++i) exists[static_cast<size_t>(i)] = b.cells[i].exists;
    return exists;
}

void StartHeld(const p_engine::NodePtr& node, const char* fxId, int delayMs) {
    if (!node) return;
    node->StartFx(fxId);
    // The pause holds the effect for delayMs before it plays.
    if (node->GetFx()) node->GetFx()->SetPause(static_cast<float>(delayMs), 0);
}

void BuildWithTint(int fromX, int fromY, const p_engine::Color& tint) {
    const FieldBoard& b = State().board;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x)
            if (b.Cell(x, y).exists) LoadBorders(x, y, fromX, fromY, tint);
}

}  // namespace

void BuildBorders(int fromX, int fromY) {
    BuildWithTint(fromX, fromY, field::ReadBorderColor(_LEVEL_SESSION::background));
}

void LoadBorders(int x, int y, int fromX, int fromY, const p_engine::Color& tint) {
    if (!InGrid(x, y)) return;
    FieldState& f = State();
    _G_FIELD_CELL& c = f.board.Cell(x, y);
    _G_FIELD_ELEMENT& e = f.board.Element(x, y);
    GetNeighbours(x, y, 0, NB_EXISTING);
    std::array<int, 6> neighbours{};
    std::array<uint8_t, 6> shown{};
    for (int i = 0; i < kDirections; ++i) {
        const CellXY& n = f.neighbours[i];
        // A missing neighbour is passed as index -1.
        neighbours[static_cast<size_t>(i)] = n.IsNone() ? -1 : CellIndex(n.x, n.y);
        shown[static_cast<size_t>(i)] = e.border_shown[i];
    }
    // When (fromX, fromY) is off the grid, the delay is measured from the cell itself.
    const field::PixelPoint from = InGrid(fromX, fromY)
                                       ? field::PixelPoint{f.board.Cell(fromX, fromY).px, f.board.Cell(fromX, fromY).py}
                                       : field::PixelPoint{c.px, c.py};
    const auto plan = field::PlanCellBorders(neighbours, ExistingCells(f.board), shown, from, {c.px, c.py});
    for (int i = 0; i < kDirections; ++i) {
        const field::BorderSidePlan& side = plan[static_cast<size_t>(i)];
        if (side.change == field::BorderChange::kBuild) {
            e.border_shown[i] = 1;
            // A fresh variant is drawn on every build, and the inner node goes to border2_nodes.
            e.border_variant[i] = field::DrawBorderVariant();
            e.border_nodes[i] = MakePiece(i, e.border_variant[i], tint, &e.border2_nodes[i]);
            PlaceNode(e.border_nodes[i], c.px, c.py);
        } else if (side.change == field::BorderChange::kFade) {
            e.border_shown[i] = 0;
            // The record keeps its old piece; a copy of a fresh one fades.
            const p_engine::NodePtr piece = MakePiece(i, e.border_variant[i], tint, nullptr);
            const int id = f.effect_pool_4.AddCopyFromTo(piece, kFadeFx, static_cast<float>(c.px),
                                                          static_cast<float>(c.py), 0, 0);
            const int slot = f.effect_pool_4.Find(id);
            // A missing pool slot or effect leaves the fade unpaused.
            if (slot >= 0 && f.effect_pool_4.node[slot]->GetFx())
                f.effect_pool_4.node[slot]->GetFx()->SetPause(static_cast<float>(side.fadeDelayMs), 0);
        }
    }
}

void RebuildBordersAfterRevive(int x, int y, const std::vector<RevivedCell>& revived) {
    // The rebuild comes first, so border_shown is current when the revived pieces are started.
    BuildBorders(x, y);
    FieldBoard& b = State().board;
    for (const RevivedCell& r : revived) {
        if (!InGrid(r.x, r.y)) continue;
        _G_FIELD_ELEMENT& e = b.Element(r.x, r.y);
        for (int i = 0; i < kDirections; ++i)
            if (e.border_shown[i]) StartHeld(e.border_nodes[i], kReviveFx, r.delayMs);
    }
}

}  // namespace _G_GAMEFIELD
}  // namespace game
