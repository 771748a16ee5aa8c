// The city's depth-sorted draw list: the city's objects add their nodes
// while they render, and one flush draws them row by row (screen y), each
// row in the order of adding, so that whatever stands lower on the screen
// covers what stands above it.
#pragma once

#include <functional>
#include <vector>

#include "engine/p_node.h"

namespace game {

class _M_DRAW_LIST {
public:
    static constexpr int kRows = 769;
    static constexpr int kTopRow = kRows - 1;
    // Room kept from the start; a frame with more nodes grows the list once
    // and keeps the room.
    static constexpr int kInitialRoom = 4096;

    _M_DRAW_LIST();

    void AddBottom(const p_engine::NodePtr& node) { Append(node, 0); }
    void AddTop(const p_engine::NodePtr& node) { Append(node, kTopRow); }
    // Rows past the top land on the top row, negative rows on row 0.
    void AddToRow(const p_engine::NodePtr& node, int row) { Append(node, RowOfRow(row)); }
    // By the node's local y, truncated; never the top row.
    void AddByY(const p_engine::NodePtr& node);
    // A configured draw mode: 0 bottom, 1 by y, 2 top, 1000 + r row r; any
    // other mode draws nothing. False when the mode drew nothing.
    bool AddByMode(const p_engine::NodePtr& node, int mode);

    // Draws every node added since the last flush, row 0 first, and empties
    // the list. Nothing when nothing was added.
    void Flush();
    // The same with another drawing step (tests, the benchmark's counts).
    void Flush(const std::function<void(const p_engine::NodePtr&)>& draw);
    // Nodes waiting for the next flush.
    int Pending() const { return used_; }

    static int RowOfY(float y);
    static int RowOfRow(int row);

private:
    struct Entry {
        p_engine::NodePtr node;
        int next = -1;
    };
    void Append(const p_engine::NodePtr& node, int row);

    std::vector<Entry> entries_;
    int used_ = 0;
    int head_[kRows];
    int tail_[kRows];
};

// The one list of the city and the castle screen.
_M_DRAW_LIST& DrawList();

}  // namespace game
