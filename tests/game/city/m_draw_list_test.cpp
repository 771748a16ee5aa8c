/*
 * Tests _M_DRAW_LIST. The list gathers nodes into numbered rows; its flush hands each node to a
 * callback by row, then by the order of adding within a row, and then empties the list and drops
 * its references. The Fixture makes named plain nodes at a given y and records the names in draw
 * order. RowOfY truncates y and clamps it to 0 to 767, while RowOfRow clamps to 0 to 768, one past
 * what any y reaches.
 */
#include "game/city/m_draw_list.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace game;

namespace {

// Named plain nodes at given y; the flush reports the names in draw order.
struct Fixture {
    _M_DRAW_LIST list;
    std::vector<std::string> drawn;

    p_engine::NodePtr At(const std::string& name, float y) {
        p_engine::NodePtr n = p_engine::CreatePlainNode();
        n->SetName(name);
        n->SetPosition(0, y, false);
        return n;
    }
    std::vector<std::string> Flush() {
        drawn.clear();
        list.Flush([this](const p_engine::NodePtr& n) { drawn.push_back(n->GetName()); });
        return drawn;
    }
};

using Names = std::vector<std::string>;

}  // namespace

TEST(MDrawList, RowsOfYAndOfRow) {
    const struct {
        float y;
        int row;
    } byY[] = {{0, 0}, {0.9f, 0}, {1, 1}, {300.1f, 300}, {300.9f, 300}, {767.5f, 767}, {1000, 767}, {-5, 0}, {-0.5f, 0}};
    for (const auto& c : byY) EXPECT_EQ(c.row, _M_DRAW_LIST::RowOfY(c.y)) << c.y;
    const struct {
        int in, row;
    } byRow[] = {{0, 0}, {413, 413}, {768, 768}, {5000, 768}, {-3, 0}};
    for (const auto& c : byRow) EXPECT_EQ(c.row, _M_DRAW_LIST::RowOfRow(c.in)) << c.in;
}

TEST(MDrawList, FlushDrawsByRowThenByOrderOfAdding) {
    Fixture f;
    f.list.AddTop(f.At("top", 10));
    f.list.AddByY(f.At("y300.9", 300.9f));
    f.list.AddToRow(f.At("row5000", 0), 5000);
    f.list.AddByY(f.At("y1000", 1000));
    f.list.AddByY(f.At("y300.1", 300.1f));
    f.list.AddBottom(f.At("bottom", 700));
    f.list.AddByY(f.At("above", -40));
    f.list.AddToRow(f.At("row413", 0), 413);
    // Rows trace as: above (y -40) to 0, both y300s to 300, y1000 to 767, and row5000 to 768. The
    // order puts bottom with row 0 and top with row 768, each placed by when it was added.
    EXPECT_EQ((Names{"bottom", "above", "y300.9", "y300.1", "row413", "y1000", "top", "row5000"}), f.Flush());
    // The flush emptied the list: a second one draws nothing.
    EXPECT_EQ(0, f.list.Pending());
    EXPECT_TRUE(f.Flush().empty());
}

TEST(MDrawList, ModesOfConfiguredNodes) {
    Fixture f;
    const struct {
        int mode;
        bool drawn;
    } cases[] = {{0, true}, {1, true}, {2, true}, {1000, true}, {1768, true}, {3, false}, {999, false}, {-1, false}};
    // AddByMode returns false for a mode it refuses. Modes 1000 to 1768 put the node straight into
    // rows 0 to 768, so 1000 joins mode 0 in row 0 and 1768 comes last.
    for (const auto& c : cases) EXPECT_EQ(c.drawn, f.list.AddByMode(f.At(std::to_string(c.mode), 50), c.mode)) << c.mode;
    EXPECT_EQ((Names{"0", "1000", "1", "2", "1768"}), f.Flush());
}

// A crowded row keeps every node, in order, and the room it grew stays.
TEST(MDrawList, ACrowdedRowDropsNothing) {
    Fixture f;
    Names expected;
    for (int i = 0; i < 150; ++i) {
        f.list.AddToRow(f.At("n" + std::to_string(i), 0), 200);
        expected.push_back("n" + std::to_string(i));
    }
    for (int i = 0; i < _M_DRAW_LIST::kInitialRoom; ++i) f.list.AddBottom(f.At("b", 0));
    Names drawn = f.Flush();
    ASSERT_EQ(150u + _M_DRAW_LIST::kInitialRoom, drawn.size());
    // The bottom nodes flush first from row 0, so the last 150 names must be row 200's nodes in
    // the order they were added.
    EXPECT_EQ(expected, Names(drawn.end() - 150, drawn.end()));
}

// The list lets go of what it drew.
TEST(MDrawList, FlushReleasesTheNodes) {
    Fixture f;
    std::weak_ptr<p_engine::Node> weak;
    {
        p_engine::NodePtr n = f.At("gone", 10);
        weak = n;
        f.list.AddByY(n);
    }
    // Until the flush, the list alone keeps the node alive.
    EXPECT_FALSE(weak.expired());
    f.Flush();
    EXPECT_TRUE(weak.expired());
}
