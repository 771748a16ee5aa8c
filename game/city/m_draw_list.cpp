/*
 * Keeps a singly linked chain per screen row inside one growable array of entries. Append links a
 * node at its row's tail, and Flush walks rows 0 to kTopRow, draws each chain in adding order,
 * then resets the rows and drops the node handles.
 */
#include "game/city/m_draw_list.h"

#include <cmath>

namespace game {

_M_DRAW_LIST::_M_DRAW_LIST() : entries_(kInitialRoom) {
    // -1 marks an empty row and ends a chain walk in Flush.
    for (int r = 0; r < kRows; ++r) head_[r] = tail_[r] = -1;
}

int _M_DRAW_LIST::RowOfY(float y) {
    if (!(y > 0)) return 0;  // NaN and anything above the screen's top edge
    // Example: y 123.9 gives row 123 and y 2000 gives 767, so row 768 is left to AddTop.
    if (y >= static_cast<float>(kTopRow - 1)) return kTopRow - 1;
    return static_cast<int>(y);
}

int _M_DRAW_LIST::RowOfRow(int row) {
    if (row < 0) return 0;
    return row > kTopRow ? kTopRow : row;
}

void _M_DRAW_LIST::AddByY(const p_engine::NodePtr& node) {
    if (node) Append(node, RowOfY(node->GetPosition().y));
}

bool _M_DRAW_LIST::AddByMode(const p_engine::NodePtr& node, int mode) {
    if (mode == 0) {
        AddBottom(node);
    } else if (mode == 1) {
        AddByY(node);
    } else if (mode == 2) {
        AddTop(node);
    } else if (mode >= 1000) {
        // Example: mode 1005 goes to row 5; modes 3 to 999 and negative modes return false.
        AddToRow(node, mode - 1000);
    } else {
        return false;
    }
    return true;
}

void _M_DRAW_LIST::Append(const p_engine::NodePtr& node, int row) {
    if (!node) return;
    // Entries link by index, not pointer, so doubling the array keeps every chain valid.
    if (used_ == static_cast<int>(entries_.size())) entries_.resize(entries_.size() * 2);
    Entry& e = entries_[static_cast<size_t>(used_)];
    e.node = node;
    e.next = -1;
    if (tail_[row] < 0)
        head_[row] = used_;
    else
        entries_[static_cast<size_t>(tail_[row])].next = used_;
    tail_[row] = used_;
    ++used_;
}

void _M_DRAW_LIST::Flush() { Flush(p_engine::UpdateAndRenderNode); }

void _M_DRAW_LIST::Flush(const std::function<void(const p_engine::NodePtr&)>& draw) {
    if (used_ == 0) return;
    for (int r = 0; r < kRows; ++r) {
        for (int i = head_[r]; i >= 0; i = entries_[static_cast<size_t>(i)].next) {
            draw(entries_[static_cast<size_t>(i)].node);
        }
        head_[r] = tail_[r] = -1;
    }
    // The handles go, so a node the city dropped is not kept alive by the list.
    for (int i = 0; i < used_; ++i) entries_[static_cast<size_t>(i)].node.reset();
    used_ = 0;
}

_M_DRAW_LIST& DrawList() {
    static _M_DRAW_LIST list;
    return list;
}

}  // namespace game
