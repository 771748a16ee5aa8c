// The field's outline built on screen from text boards, with the real
// border nodes, effects and background files of the built content.
#include "game/field/g_border_nodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board_fixture.h"
#include "engine/p_fx.h"
#include "game/field/g_field_autoplay.h"
#include "game/field/g_field_borders.h"
#include "game/field/g_gamefield.h"
#include "game/shell/level_session.h"

using namespace game;
namespace F = _G_GAMEFIELD;

namespace {

// Side names in index order, where index 2 is d_r and index 4 is d_l. They are used both for the
// expected node names "border_<side>" and for trace labels.
const char* const kSides[6] = {"u", "u_r", "d_r", "d", "d_l", "u_l"};

// Each test loads a board with Use and then builds the borders. TearDown empties effect pool 4 so
// that fade copies left by one test are not counted in the next.
class BorderNodes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(env.started);
        ASSERT_TRUE(fieldplay::LoadContentTables());
        // The meadow's border_color is { 255, 200, 232, 170 }.
        _LEVEL_SESSION::background = "g_back_meadow";
    }
    void TearDown() override { F::State().effect_pool_4.RemoveAll(); }

    // The board comes from text, with a scripted random source. Pool 4 is emptied after the board
    // is placed, so the pool counts only fades caused by the test's own builds.
    void Use(const std::string& board) {
        fieldtest::ScriptedRandom random;
        level = fieldtest::LoadText(fieldtest::LevelText{board}, random.Source());
        ASSERT_TRUE(level->loaded) << board;
        fieldtest::PutInField(*level);
        F::State().effect_pool_4.RemoveAll();
    }
    static _G_FIELD_ELEMENT& Element(int x, int y) { return F::State().board.Element(x, y); }
    // Adds up the six border_shown flags of one cell, which is the number of pieces on that cell.
    // A lone open cell gives 6.
    static int Shown(int x, int y) {
        int n = 0;
        for (uint8_t s : Element(x, y).border_shown) n += s;
        return n;
    }
    static int ShownEverywhere() {
        int n = 0;
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < kColumns; ++x) n += Shown(x, y);
        return n;
    }

    fieldtest::AutoPlayEngine env;
    std::unique_ptr<fieldtest::LoadedLevel> level;
};

}  // namespace

// One open cell is surrounded by '#' cells. The build must give it all six pieces and log nothing.
// Each outer piece has one tinted inner child.
TEST_F(BorderNodes, ALoneCellGetsSixTintedPieces) {
    Use("# # #\n# . #\n# # #");
    fieldtest::LogWatch watch;
    F::BuildBorders(0, 0);
    EXPECT_TRUE(fieldtest::LogWatch::Lines().empty()) << fieldtest::LogWatch::Lines().front();
    EXPECT_EQ(6, ShownEverywhere());
    const _G_FIELD_ELEMENT& e = Element(1, 1);
    const _G_FIELD_CELL& c = F::State().board.Cell(1, 1);
    for (int side = 0; side < 6; ++side) {
        SCOPED_TRACE(kSides[side]);
        ASSERT_TRUE(e.border_nodes[side]);
        EXPECT_EQ(std::string("border_") + kSides[side], e.border_nodes[side]->GetName());
        // Every piece sits at its cell's pixel position, whatever its side.
        EXPECT_EQ(c.px, static_cast<int>(e.border_nodes[side]->GetPosition().x));
        EXPECT_EQ(c.py, static_cast<int>(e.border_nodes[side]->GetPosition().y));
        // The variant must be between 1 and 3. Together with the side, it chooses the inner node's
        // id.
        ASSERT_GE(e.border_variant[side], 1);
        ASSERT_LE(e.border_variant[side], 3);
        ASSERT_EQ(1, e.border_nodes[side]->GetChildCount());
        // border2_nodes holds the same node as the outer piece's only child.
        EXPECT_EQ(e.border2_nodes[side], e.border_nodes[side]->GetChild(0));
        EXPECT_EQ(field::BorderInnerNodeId(side, e.border_variant[side]), e.border2_nodes[side]->GetName());
        float r, g, b, a;
        e.border2_nodes[side]->GetColor(&r, &g, &b, &a);
        // Meadow's colour {255, 200, 232, 170} gives A FF, R C8, G E8 and B AA as ARGB, which is
        // 0xFFC8E8AA.
        EXPECT_EQ(p_engine::Color(r, g, b, a).ColorToARGB(), 0xFFC8E8AAu);
    }
}

// Every cell of the 16-column board is open, so pieces can appear only where a side faces out of
// the board.
TEST_F(BorderNodes, AFullBoardGetsPiecesOnlyFacingOutAndASecondBuildChangesNothing) {
    std::string board;
    for (int y = 0; y < kRows; ++y) board += ". . . . . . . . . . . . . . . .\n";
    Use(board);
    F::BuildBorders(0, 0);
    int pieces = 0;
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x)
            for (int s = 0; s < 6; ++s) {
                // A side shows a piece exactly when a step in its direction leaves the board.
                EXPECT_EQ(StepInDirection(x, y, s).IsNone(), Element(x, y).border_shown[s] == 1)
                    << x << ", " << y << " side " << kSides[s];
                pieces += Element(x, y).border_shown[s];
            }
    // Top row: even columns three sides out, odd ones one; the bottom row
    // the other way round; each side column two slanted sides a row, less
    // the one its corner already counted.
    EXPECT_EQ((8 * 3 + 8 * 1) * 2 + (2 * 11 - 1) * 2, pieces);

    // Records the variants and piece nodes from the first build, so they can be compared after the
    // second build.
    int variants[kCellCount][6];
    p_engine::NodePtr pieceNodes[kCellCount][6];
    for (int i = 0; i < kCellCount; ++i)
        for (int s = 0; s < 6; ++s) {
            variants[i][s] = F::State().board.elements[i].border_variant[s];
            pieceNodes[i][s] = F::State().board.elements[i].border_nodes[s];
        }
    // Building again over the same board must reuse every piece as it is, with the same variant
    // and node, and must start no fades.
    F::BuildBorders(0, 0);
    for (int i = 0; i < kCellCount; ++i)
        for (int s = 0; s < 6; ++s) {
            EXPECT_EQ(variants[i][s], F::State().board.elements[i].border_variant[s]);
            EXPECT_EQ(pieceNodes[i][s], F::State().board.elements[i].border_nodes[s]) << "no piece is built twice";
        }
    EXPECT_EQ(0, F::State().effect_pool_4.counter) << "nothing fades";
}

TEST_F(BorderNodes, PiecesFacingARevivedCellFadeInOrderOfDistance) {
    // A row with a hole at (3, 0) that a trigger at (0, 0) brings back.
    Use(". . . _ . . .");
    F::FieldState& f = F::State();
    // Cell (3, 0) is removed before the first build, so its two neighbours on the row build pieces
    // facing it.
    f.board.Cell(3, 0).exists = 0;
    F::BuildBorders(0, 0);
    ASSERT_TRUE(Element(2, 0).border_shown[2]);  // d_r of (2, 0) is (3, 0)
    ASSERT_TRUE(Element(4, 0).border_shown[4]);  // d_l of (4, 0) is (3, 0)
    const int before = ShownEverywhere();

    f.board.Cell(3, 0).exists = 1;
    F::RebuildBordersAfterRevive(0, 0, {{3, 0, 700}});
    EXPECT_FALSE(Element(2, 0).border_shown[2]);
    EXPECT_FALSE(Element(4, 0).border_shown[4]);
    // The revived cell builds its own pieces where it faces nothing: all
    // but its two neighbours on the row.
    EXPECT_EQ(4, Shown(3, 0));
    // The revive removes two pieces, the ones facing the hole, and adds four on the revived cell.
    EXPECT_EQ(before - 2 + 4, ShownEverywhere());
    for (int s = 0; s < 6; ++s)
        if (Element(3, 0).border_shown[s]) {
            ASSERT_TRUE(Element(3, 0).border_nodes[s]->GetFx());
            EXPECT_EQ("poyavlenie_el_trigera", Element(3, 0).border_nodes[s]->GetFx()->GetId());
        }

    // Two copies fade out of effect pool 4: each stands still for 2500 ms
    // and 1.95 ms a pixel from the trigger's cell, the nearer first.
    std::vector<std::pair<int, p_engine::NodePtr>> fading;
    // Collects the active fade nodes by their effect's start X. Sorting by X puts the copy nearer
    // the trigger's column first.
    for (int i = 0; i < _NODE_POOL_1000::kSize; ++i)
        if (f.effect_pool_4.active[i]) fading.emplace_back(static_cast<int>(f.effect_pool_4.node[i]->GetFx()->GetStartX()), f.effect_pool_4.node[i]);
    ASSERT_EQ(2u, fading.size());
    std::sort(fading.begin(), fading.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const int origin = f.board.Cell(0, 0).px;
    int started[2] = {-1, -1};
    // Steps each fade in 10 ms ticks for up to 4000 ms. The first tick at which its alpha drops
    // below 255 is taken as its start time.
    for (int ms = 0; ms <= 4000 && (started[0] < 0 || started[1] < 0); ms += 10) {
        for (int k = 0; k < 2; ++k) {
            const p_engine::FxPtr& fx = fading[static_cast<size_t>(k)].second->GetFx();
            ASSERT_EQ("ugasanie_bordyura", fx->GetId());
            if (started[k] < 0 && fx->GetAlpha() < 255) started[k] = ms;
            fx->Update(0.010f);
        }
    }
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const int dx = fading[static_cast<size_t>(k)].first - origin;
        const int expected = field::BorderFadeDelayMs(dx);  // same row: the distance is dx
        // The 30 ms window above the expected delay allows for the 10 ms ticks.
        EXPECT_GE(started[k], expected);
        EXPECT_LE(started[k], expected + 30);
        ASSERT_EQ(1, fading[static_cast<size_t>(k)].second->GetChildCount()) << "the tinted inner node goes along";
    }
    // The nearer copy must start before the farther one.
    EXPECT_LT(started[0], started[1]);
}

TEST_F(BorderNodes, ABackgroundWithoutBorderColourIsOneErrorLineForTheWholeBuild) {
    Use(". . .\n. . .");
    _LEVEL_SESSION::background = "no_such_background";
    fieldtest::LogWatch watch;
    // A single direct read measures how many log lines one failed read writes. The last of those
    // lines must name the missing background.
    field::ReadBorderColor("no_such_background");
    const size_t oneRead = fieldtest::LogWatch::Lines().size();
    ASSERT_GT(oneRead, 0u);
    EXPECT_NE(std::string::npos, fieldtest::LogWatch::Lines().back().find("no_such_background"));
    fieldtest::LogWatch::Lines().clear();
    F::BuildBorders(0, 0);
    // After clearing the log, a whole build must log exactly as many lines as a single read did.
    EXPECT_EQ(oneRead, fieldtest::LogWatch::Lines().size()) << "the file is read once a build, not once a cell";
    EXPECT_GT(ShownEverywhere(), 0) << "the borders are built all the same";
    float r, g, b, a;
    // With no colour read, the inner node of cell (0, 0) on side 0 stays white.
    Element(0, 0).border2_nodes[0]->GetColor(&r, &g, &b, &a);
    EXPECT_EQ(0xFFFFFFFFu, p_engine::Color(r, g, b, a).ColorToARGB()) << "untinted";
}
