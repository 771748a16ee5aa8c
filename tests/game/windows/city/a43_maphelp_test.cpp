/*
 * Tests the map help window opened over the city map interface: page turning that wraps at both
 * ends and restarts on reopen, a single page that stays put, the arrow buttons clicked with the
 * simulated mouse, oversized configuration cut with error lines, and Escape ignored until the
 * scroll has unrolled. The fixture opens the map and its interface before the help, and its
 * teardown resets every build slot before the base teardown runs.
 */
#include "game/windows/city/a43_maphelp.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "engine/p_gui_button.h"

#include "game/city/m_build.h"
#include "game/city/m_map.h"
#include "game/windows/city/a3_map.h"
#include "game/windows/level/flow_window_fixture.h"

using namespace game;

namespace {

// The city with the map interface; the help opened over it as its button does.
class A43MapHelpTest : public flowtest::FlowWindowTest {
protected:
    // Errors are marked only after the map and its interface are open, so NewErrors counts just
    // what opening the help and later steps report.
    void OpenHelpOverMap(long frames, const std::string& config = "") {
        Begin(frames, config);
        _M_MAP::Init();
        _M_MAP::Start();
        _M_MAP::Open();
        _A3_MAP::Open();
        env.MarkErrors();
        _A43_MAPHELP::Open();
    }
    void TearDown() override {
        // Every slot is assigned a default-constructed building, so prices or other changes made
        // in one test do not carry into the next.
        for (int i = 0; i < kBuildSlots; ++i) BuildSlot(i) = _M_BUILD();
        FlowWindowTest::TearDown();
    }
};

}  // namespace

TEST_F(A43MapHelpTest, PagesWrapAtBothEndsAndReopenOnTheFirst) {
    // Three pages holding 1, 0 and 2 node ids; the nodes column of the turns below matches these
    // counts.
    OpenHelpOverMap(60, "a43_maphelp = { max_pages = 3, page = { { 'empty' }, {}, { 'empty', 'empty' } } }");
    EXPECT_EQ(0, _A43_MAPHELP::CurrentPage());
    EXPECT_EQ("Page 1 of 3", _A43_MAPHELP::CounterText());
    // Turns in this order, each with the page it leads to.
    struct Turn {
        void (*turn)();
        int page;
        const char* counter;
        size_t nodes;
    } turns[] = {
        {_A43_MAPHELP::PrevPage, 2, "Page 3 of 3", 2},  // the first page leads to the last
        {_A43_MAPHELP::NextPage, 0, "Page 1 of 3", 1},  // the last to the first
        {_A43_MAPHELP::NextPage, 1, "Page 2 of 3", 0},  // a page without nodes is still a page
        {_A43_MAPHELP::NextPage, 2, "Page 3 of 3", 2},
        {_A43_MAPHELP::PrevPage, 1, "Page 2 of 3", 0},
    };
    // Turns are made by direct calls, not clicks. Each one checks the page index, the counter text
    // and how many node ids are shown.
    for (const Turn& t : turns) {
        t.turn();
        EXPECT_EQ(t.page, _A43_MAPHELP::CurrentPage());
        EXPECT_EQ(t.counter, _A43_MAPHELP::CounterText());
        EXPECT_EQ(t.nodes, _A43_MAPHELP::ShownIds().size()) << t.counter;
    }

    // Read while the help is open, so it is expected true; after the close it must be false again.
    const bool modalBefore = ModalByte();
    long closedAt = -1;
    bool reopened = false;
    Play([&](long frame) {
        if (frame == 20) _A43_MAPHELP::Close();
        if (closedAt < 0 && frame > 20 && IsWindowClosed(43)) closedAt = frame;
        // On the first frame the help is seen closed, the restored state is checked and the help
        // is opened once more. It was left on page 1, and the final checks expect it back on page
        // 0.
        if (closedAt >= 0 && !reopened) {
            // What the help took is given back.
            EXPECT_FALSE(_A3_MAP::popupFlag);
            EXPECT_TRUE(_M_MAP::IsInputEnabled());
            EXPECT_EQ(false, ModalByte());
            _A43_MAPHELP::Open();
            reopened = true;
        }
    });
    EXPECT_TRUE(modalBefore);
    ASSERT_GT(closedAt, 0);
    EXPECT_TRUE(IsWindowOpen(43));
    EXPECT_EQ(0, _A43_MAPHELP::CurrentPage());
    EXPECT_TRUE(env.NewErrors().empty());
}

TEST_F(A43MapHelpTest, OnePageStaysAndTheMapWaitsUnderIt) {
    // With one page, both NextPage and PrevPage wrap to page 0, and the map stays held under the
    // help: popup flag set, input off.
    OpenHelpOverMap(5, "a43_maphelp = { max_pages = 1, page = { { 'empty' } } }");
    _A43_MAPHELP::NextPage();
    _A43_MAPHELP::PrevPage();
    EXPECT_EQ(0, _A43_MAPHELP::CurrentPage());
    EXPECT_EQ("Page 1 of 1", _A43_MAPHELP::CounterText());
    EXPECT_TRUE(_A3_MAP::popupFlag);
    EXPECT_FALSE(_M_MAP::IsInputEnabled());
}

// The player's clicks on the arrows: both take input on the first page and
// on the last, and turning wraps both ways.
TEST_F(A43MapHelpTest, BothArrowsTurnOnTheFirstAndLastPage) {
    OpenHelpOverMap(80, "a43_maphelp = { max_pages = 3, page = { { 'empty' }, {}, { 'empty', 'empty' } } }");
    auto arrow = [](const char* name) {
        for (const p_engine::NodePtr& child : _A43_MAPHELP::Frame().window->GetChildren())
            if (auto b = std::dynamic_pointer_cast<p_engine::Gui::Button>(child); b && b->GetName() == name) return b;
        return p_engine::Gui::ButtonPtr();
    };
    ASSERT_TRUE(_A43_MAPHELP::Frame().window);
    const p_engine::Gui::ButtonPtr prev = arrow("a43_prev"), next = arrow("a43_next");
    ASSERT_TRUE(prev && next);
    const struct {
        const p_engine::Gui::ButtonPtr& arrow;
        int page;  // the page it leads to
    } clicks[] = {{prev, 2}, {prev, 1}, {next, 2}, {next, 0}, {next, 1}};
    constexpr long kFirstClick = 40;  // the scroll has unrolled
    std::vector<int> pages;
    Play([&](long frame) {
        // Each click takes four frames from frame 40: step 0 moves the mouse onto the arrow, step
        // 1 presses, step 2 releases. At the next step 0 the page reached is recorded; for
        // example, frame 44 gives k = 1 and records page 2 from the first prev click. When k
        // equals the number of clicks, only that last page is recorded.
        const long k = (frame - kFirstClick) / 4, step = (frame - kFirstClick) % 4;
        if (frame < kFirstClick || k > static_cast<long>(std::size(clicks))) return;
        if (step == 0 && k > 0) pages.push_back(_A43_MAPHELP::CurrentPage());
        if (k == static_cast<long>(std::size(clicks))) return;
        const p_engine::NodeData& at = clicks[k].arrow->GetWorldData();
        if (step == 0) Mouse(at.x, at.y);
        if (step == 1) Key(flowtest::kLeftButton, true);
        if (step == 2) Key(flowtest::kLeftButton, false);
    });
    std::vector<int> wanted;
    for (const auto& c : clicks) wanted.push_back(c.page);
    EXPECT_EQ(wanted, pages);
}

TEST_F(A43MapHelpTest, TooManyPagesOrNodesAreCutWithAnErrorLine) {
    OpenHelpOverMap(5, R"(
        a43_maphelp = { max_pages = 25, page = {} }
        for p = 1, 25 do a43_maphelp.page[p] = { 'empty' } end
        a43_maphelp.page[2] = { 'empty', 'empty', 'empty', 'empty', 'empty', 'empty',
                                'empty', 'empty', 'empty', 'empty', 'empty', 'empty' }
    )");
    // The config asks for 25 pages, but only 20 are kept. Page 2's twelve nodes are cut to ten,
    // and each cut adds one error line, two in all.
    EXPECT_EQ(20, _A43_MAPHELP::PageCount());
    _A43_MAPHELP::NextPage();
    EXPECT_EQ(10u, _A43_MAPHELP::ShownIds().size());
    EXPECT_EQ(2u, env.NewErrors().size());
}

TEST_F(A43MapHelpTest, EscapeWaitsForTheScrollToUnroll) {
    OpenHelpOverMap(80);
    long closedAt = -1;
    Play([&](long frame) {
        // Escape pressed and let go every other frame.
        Key(flowtest::kEscape, frame % 2 == 0);
        if (closedAt < 0 && IsWindowClosed(43)) closedAt = frame;
    });
    // Both appear steps last over 300 ms, the closing 300 ms more.
    EXPECT_GT(closedAt, 30);
    EXPECT_TRUE(IsWindowClosed(43));
}
