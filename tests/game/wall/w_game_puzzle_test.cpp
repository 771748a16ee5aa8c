// The jigsaw on the built content: the board laid out from the shuffle, the
// start sequence, swaps in flight and their landing, placement, the win that
// opens the hero, the abort back to the starting board, and the log lines.
#include "game/wall/w_game_puzzle.h"

#include <gtest/gtest.h>

#include "engine/p_image_node.h"
#include "engine/p_node_factory.h"
#include "game/shell/intersects.h"
#include "puzzle_fixture.h"

using namespace puzzletest;
using namespace game;
namespace P = _W_GAME_PUZZLE;

namespace {

const P::Board& B() { return P::GetBoard(); }
const P::Scene& S() { return P::GetScene(); }
// The piece on a cell is encoded as its home column times 10 plus its home row, for example 32 for
// column 3, row 2. This is the same index the scene's container arrays use.
int PieceOn(int c, int r) { return B().grid.At(c, r).piece_column * 10 + B().grid.At(c, r).piece_row; }

// Returns true only when every cell holds the same piece and both grids have the same size.
bool SameArrangement(const puzzle::Grid& a, const puzzle::Grid& b) {
    for (int c = 0; c < a.columns; ++c)
        for (int r = 0; r < a.rows; ++r)
            if (a.At(c, r).piece_column != b.At(c, r).piece_column || a.At(c, r).piece_row != b.At(c, r).piece_row)
                return false;
    return a.columns == b.columns && a.rows == b.rows;
}

// Both containers of every piece stand at the corner of the cell it lies on.
void ExpectPiecesAtTheirCells() {
    // For every cell, both the closed and the open container of the piece lying there must sit at
    // the cell's corner.
    for (int c = 0; c < B().grid.columns; ++c)
        for (int r = 0; r < B().grid.rows; ++r) {
            const hgeVector at = P::CellPosition(c, r);
            const int p = PieceOn(c, r);
            EXPECT_FLOAT_EQ(at.x, S().closed_container[p]->GetPosition().x) << c << "," << r;
            EXPECT_FLOAT_EQ(at.y, S().closed_container[p]->GetPosition().y) << c << "," << r;
            EXPECT_FLOAT_EQ(at.x, S().open_container[p]->GetPosition().x) << c << "," << r;
            EXPECT_FLOAT_EQ(at.y, S().open_container[p]->GetPosition().y) << c << "," << r;
        }
}

// The jigsaw takes a click only while the wall's input is on, the board has started, no swap is
// flying and the win is not finishing.
bool Ready(bool input) { return input && B().started && !B().flying && !B().finishing; }


}  // namespace

class JigsawBoard : public PuzzleTest {
protected:
    // Clicks the play button and waits for the start sequence to end.
    void StartPlaying(Clicker& clicks) {
        // The pointer moves to the play button at once, and the click there is queued as the first
        // point. The tests let it through on frame 3, before Ready can be true.
        const hgeVector play = P::GetConfig().play_button_pos;
        Mouse(play.x, play.y);
        clicks.Add(play);
    }
};

TEST_F(JigsawBoard, BuildLaysOutTheShuffledBoardClosed) {
    Begin(1);
    // Build for Poseidon lays out the shuffled 6 by 5 board of 121 by 124 pieces, all of them
    // closed.
    ASSERT_TRUE(P::Build(kPoseidon));
    EXPECT_TRUE(B().shown);
    EXPECT_EQ("poseidon", B().hero_name);
    EXPECT_EQ(6, B().grid.columns);
    EXPECT_EQ(5, B().grid.rows);
    EXPECT_EQ(121, B().layout.piece_width);
    EXPECT_EQ(124, B().layout.piece_height);
    EXPECT_EQ(P::GetConfig().origin_x, B().layout.origin_x);
    ExpectPiecesAtTheirCells();
    const p_engine::Color closed = P::GetConfig().closed_colour;
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 5; ++r) {
            // After the shuffle, no cell holds its own piece.
            EXPECT_FALSE(B().grid.HoldsOwnPiece(c, r));
            const int p = c * 10 + r;
            EXPECT_FALSE(S().open_container[p]->IsVisible());
            float red, green, blue, alpha;
            S().closed_picture[p]->GetColor(&red, &green, &blue, &alpha);
            EXPECT_FLOAT_EQ(closed.r, red);
            EXPECT_FLOAT_EQ(closed.a, alpha);
        }
    ASSERT_TRUE(S().play_button);
    EXPECT_TRUE(env.NewErrors().empty());

    // The hero tube back and forth in one visit: the same board, new nodes.
    const puzzle::Grid first = B().grid;
    // The old node is kept to prove that a rebuild makes new nodes while keeping the same
    // arrangement.
    const p_engine::NodePtr oldNode = S().closed_container[0];
    ASSERT_TRUE(P::Build(kPoseidon));
    EXPECT_TRUE(SameArrangement(first, B().grid));
    EXPECT_NE(oldNode, S().closed_container[0]);
    // A new visit to the wall: a new shuffle.
    P::Open();
    ASSERT_TRUE(P::Build(kPoseidon));
    EXPECT_FALSE(SameArrangement(first, B().grid));
}

// Each jigsaw hero's pieces are pictures of the piece's size, cut from one
// picture: neighbours lie side by side in the same texture.
TEST_F(JigsawBoard, EveryJigsawHeroHasItsPieces) {
    Begin(1);
    // Slots 2, 4 and 7 are the jigsaw heroes checked here.
    for (int slot : {2, 4, 7}) {
        ASSERT_TRUE(P::Build(slot));
        float x0, y0, w0, h0;
        auto image = std::dynamic_pointer_cast<p_engine::ImageNode>(S().closed_picture[0]);
        ASSERT_TRUE(image) << slot;
        image->GetSprite().GetTextureRect(&x0, &y0, &w0, &h0);
        for (int c = 0; c < B().grid.columns; ++c)
            for (int r = 0; r < B().grid.rows; ++r) {
                auto piece = std::dynamic_pointer_cast<p_engine::ImageNode>(S().closed_picture[c * 10 + r]);
                ASSERT_TRUE(piece) << slot << ": " << c << "," << r;
                float x, y, w, h;
                piece->GetSprite().GetTextureRect(&x, &y, &w, &h);
                EXPECT_FLOAT_EQ(static_cast<float>(B().layout.piece_width), w);
                EXPECT_FLOAT_EQ(static_cast<float>(B().layout.piece_height), h);
                // Each piece's texture rectangle is offset from piece 0's by whole piece sizes:
                // column times width and row times height.
                EXPECT_FLOAT_EQ(x0 + c * w, x) << slot << ": " << c << "," << r;
                EXPECT_FLOAT_EQ(y0 + r * h, y) << slot << ": " << c << "," << r;
            }
    }
    const std::vector<std::string> errors = env.NewErrors();
    // The message reads errors[0] only when the check fails, so an empty list is never indexed.
    EXPECT_TRUE(errors.empty()) << errors[0];
}

// Every jigsaw board lies wholly between the wall frame's side columns, so
// no column covers a piece.
TEST_F(JigsawBoard, EveryBoardFitsBetweenTheWallsColumns) {
    Begin(1);
    // inner[0] is the right edge of the left column and inner[1] is the left edge of the right
    // column. Each left edge is the position minus the hot spot.
    float inner[2];
    const char* const columns[] = {"w_back_left", "w_back_right"};
    for (int i = 0; i < 2; ++i) {
        auto column = std::dynamic_pointer_cast<p_engine::ImageNode>(p_engine::GetNode(columns[i]));
        ASSERT_TRUE(column) << columns[i];
        float hx, hy;
        column->GetSprite().GetHotSpot(&hx, &hy);
        const float left = column->GetPosition().x - hx;
        inner[i] = i == 0 ? left + column->GetSprite().GetWidth() : left;
    }
    for (int slot : {2, 4, 7}) {
        ASSERT_TRUE(P::Build(slot));
        const float x = static_cast<float>(B().layout.origin_x);
        const float width = static_cast<float>(B().grid.columns * B().layout.piece_width);
        EXPECT_LE(inner[0], x) << slot;
        EXPECT_GE(inner[1], x + width) << slot;
    }
}

TEST_F(JigsawBoard, DamagedSettingsOfferNoJigsaw) {
    // A number where a point is expected makes Build refuse, with one error naming the key and one
    // naming the hero. Update and Render must still run on the unbuilt board.
    Begin(1, "a21_wall.play_button_pos = 4");
    P::Open();
    EXPECT_FALSE(P::Build(kPoseidon));
    EXPECT_FALSE(B().shown);
    const std::vector<std::string> errors = env.NewErrors();
    ASSERT_EQ(2u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("[play_button_pos]")) << errors[0];
    EXPECT_NE(std::string::npos, errors[1].find("[poseidon]")) << errors[1];
    P::Update();
    P::Render();
}

// The play button, 800 + 1000 ms without input, then play; swaps fly and
// land exactly on the corners of their new cells.
TEST_F(JigsawBoard, StartThenASwapFliesAndSnaps) {
    Begin(400);
    GameConfig().is_gamelog = true;
    ASSERT_TRUE(P::Build(kPoseidon));
    Clicker clicks;
    StartPlaying(clicks);
    clicks.Add(CellCentre(0, 0));
    clicks.Add(CellCentre(5, 4));
    int startedAt = -1, landedAt = -1, inputOffFrames = 0;
    bool between = false;
    int first = -1, second = -1;
    puzzle::Grid before;
    Play([&](long f) {
        // This counts the frames before the start during which the wall's input is off.
        if (!input && !B().started) ++inputOffFrames;
        // On the first started frame, the pieces at the two corner cells and the board are
        // recorded.
        if (B().started && startedAt < 0) {
            startedAt = static_cast<int>(f);
            first = PieceOn(0, 0);
            second = PieceOn(5, 4);
            before = B().grid;
        }
        if (B().flying) {
            const hgeVector at = S().closed_container[first]->GetPosition();
            const hgeVector a = P::CellPosition(0, 0), b = P::CellPosition(5, 4);
            // The first piece counts as in flight between the cells only when it lies more than 1
            // px inside the rectangle between the two corners.
            between = between || (at.x > a.x + 1 && at.x < b.x - 1 && at.y > a.y + 1 && at.y < b.y - 1);
        }
        // The swap has landed once cell (0,0) holds the piece that (5,4) held before.
        if (startedAt >= 0 && !B().flying && B().grid.At(0, 0).piece_column == before.At(5, 4).piece_column &&
            B().grid.At(0, 0).piece_row == before.At(5, 4).piece_row && landedAt < 0)
            landedAt = static_cast<int>(f);
        clicks.Step(f == 3 || Ready(input));
        if (landedAt >= 0 && f > landedAt + 2) p_engine::RequestQuit();
    });
    EXPECT_EQ(std::vector<std::string>{"hide hero tube"}, calls);
    ASSERT_GE(startedAt, 0);
    // 1800 ms of 20-ms frames pass before play.
    EXPECT_GE(inputOffFrames, 89);
    EXPECT_LE(inputOffFrames, 93);
    EXPECT_EQ(1, lights) << "the start's light and nothing else";
    ASSERT_GE(landedAt, 0);
    EXPECT_TRUE(between) << "the first piece passed between the two cells";
    EXPECT_TRUE(input);
    EXPECT_FALSE(B().picks.picked[0] || B().picks.picked[1]);
    ExpectPiecesAtTheirCells();
    const hgeVector a = P::CellPosition(0, 0), b = P::CellPosition(5, 4);
    // flight_k must equal the factor worked out from the distance between the two corners and the
    // configured lengths and factors.
    EXPECT_FLOAT_EQ(puzzle::FlightTimeFactor(IntDistanceF(a.x, a.y, b.x, b.y), P::GetConfig().move_len[0],
                                             P::GetConfig().move_len[1], P::GetConfig().move_k[0],
                                             P::GetConfig().move_k[1]),
                    B().flight_k);
    EXPECT_NE(std::string::npos, ReadGameplayLog().find("========== hero puzzle START - poseidon =========="));
    EXPECT_TRUE(env.NewErrors().empty());
}

// Solving by clicks as a player would: pick a piece that is not home, then
// its home cell. The last swap wins; 1200 + 1400 ms later the hero is open.
TEST_F(JigsawBoard, SolvingOpensTheHero) {
    Begin(4000);
    GameConfig().is_gamelog = true;
    ASSERT_TRUE(P::Build(kPoseidon));
    Clicker clicks;
    StartPlaying(clicks);
    int placedCopies = 0, finishingAt = -1, wonAt = -1;
    Play([&](long f) {
        // One swap is queued only when no click is pending: the first unplaced cell in row order,
        // then the home cell of the piece lying there. The loop conditions stop after one pair is
        // added.
        if (Ready(input) && clicks.Done()) {
            for (int r = 0; r < 5 && clicks.Done(); ++r)
                for (int c = 0; c < 6 && clicks.Done(); ++c) {
                    const puzzle::Cell& cell = B().grid.At(c, r);
                    if (cell.placed) continue;
                    clicks.Add(CellCentre(c, r));
                    clicks.Add(CellCentre(cell.piece_column, cell.piece_row));
                }
        }
        clicks.Step(f == 3 || Ready(input));
        int active = 0;
        // This keeps the largest number of pool copies active in any frame.
        for (bool a : pool.active) active += a ? 1 : 0;
        placedCopies = std::max(placedCopies, active);
        if (B().finishing && finishingAt < 0) finishingAt = static_cast<int>(f);
        if (P::IsWon() && wonAt < 0) {
            wonAt = static_cast<int>(f);
            p_engine::RequestQuit();
        }
    });
    ASSERT_GE(finishingAt, 0);
    ASSERT_GE(wonAt, 0);
    // The 1200 + 1400 ms make 130 frames of 20 ms, and the range 129..133 allows for the frames at
    // the edges.
    EXPECT_GE(wonAt - finishingAt, 129);
    EXPECT_LE(wonAt - finishingAt, 133);
    EXPECT_TRUE(puzzle::AllPlaced(B().grid));
    // The hero's state goes from the 1 set in Begin to 3.
    EXPECT_EQ(3, Profile().heroinfo_state[kPoseidon]);
    EXPECT_FALSE(B().shown) << "the wall shows the opened hero";
    EXPECT_TRUE(input);
    EXPECT_GE(placedCopies, 1);
    const std::vector<std::string> expected = {"hide hero tube", "show hero tube", "hero opened 2"};
    EXPECT_EQ(expected, calls);
    EXPECT_TRUE(_W_TUBE_PUZZLE::GetTube().hide_target);
    // Pieces 0, 11 and 54 cover the first and last cells and one between them; 54 is column 5, row
    // 4.
    for (int p : {0, 11, 54}) EXPECT_TRUE(S().open_container[p]->IsVisible()) << p;
    const std::string log = ReadGameplayLog();
    EXPECT_NE(std::string::npos, log.find("========== hero puzzle WIN - poseidon (time = 00:")) << log;
    EXPECT_EQ(std::string::npos, log.find("puzzle skipped"));
    EXPECT_TRUE(env.NewErrors().empty());
}

// Two swaps, then window 42's yes: the board the hero started from on this
// visit, every piece closed, the wall's input back after 500 ms.
TEST_F(JigsawBoard, AbortBringsBackTheStartingBoard) {
    Begin(600);
    GameConfig().is_gamelog = true;
    ASSERT_TRUE(P::Build(kPoseidon));
    const puzzle::Grid start = B().grid;
    Clicker clicks;
    StartPlaying(clicks);
    int swaps = 0, landings = 0;
    bool wasFlying = false;
    int abortedAt = -1, unlockedAt = -1;
    Play([&](long f) {
        // A landing is counted on the frame when flying turns off.
        if (wasFlying && !B().flying) ++landings;
        wasFlying = B().flying;
        // Two swaps, each putting a piece home.
        if (Ready(input) && clicks.Done() && swaps < 2) {
            ++swaps;
            // The loop scans the 30 cells in row order and queues the first unplaced cell with its
            // piece's home cell.
            for (int k = 0; k < 30; ++k) {
                const puzzle::Cell& cell = B().grid.At(k % 6, k / 6);
                if (cell.placed) continue;
                clicks.Add(CellCentre(k % 6, k / 6));
                clicks.Add(CellCentre(cell.piece_column, cell.piece_row));
                break;
            }
        }
        clicks.Step(f == 3 || Ready(input));
        // The abort comes once both swaps have landed and the board takes input again.
        if (landings == 2 && Ready(input) && abortedAt < 0) {
            abortedAt = static_cast<int>(f);
            EXPECT_FALSE(SameArrangement(start, B().grid));
            P::Abort();
            EXPECT_FALSE(input);
        }
        if (abortedAt >= 0 && input && unlockedAt < 0) {
            unlockedAt = static_cast<int>(f);
            p_engine::RequestQuit();
        }
    });
    ASSERT_GE(abortedAt, 0);
    ASSERT_GE(unlockedAt, 0);
    // The 500 ms make 25 frames, and 27 allows for the frames at the edges.
    EXPECT_GE(unlockedAt - abortedAt, 25);
    EXPECT_LE(unlockedAt - abortedAt, 27);
    EXPECT_FALSE(B().started);
    EXPECT_TRUE(SameArrangement(start, B().grid));
    ExpectPiecesAtTheirCells();
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 5; ++r) {
            const int p = c * 10 + r;
            EXPECT_FALSE(S().open_container[p]->IsVisible()) << p;
            EXPECT_FALSE(B().grid.At(c, r).placed);
            float red, green, blue, alpha;
            S().closed_container[p]->GetColor(&red, &green, &blue, &alpha);
            // The closed containers are fully opaque again after the abort.
            EXPECT_FLOAT_EQ(1, alpha) << "closed look back for " << p;
        }
    const std::string log = ReadGameplayLog();
    EXPECT_NE(std::string::npos, log.find("========== hero puzzle ABORT - poseidon (time = 00:")) << log;
    // The hero tube back and forth: still the same board.
    ASSERT_TRUE(P::Build(kPoseidon));
    EXPECT_TRUE(SameArrangement(start, B().grid));
}

// Without the flight's time factors: one Error line, and a swap still flies
// and lands.
TEST_F(JigsawBoard, MissingFlightFactorStillLands) {
    Begin(400, "a21_wall.puzzle_piece_move_pause_k = nil");
    P::Open();
    int mentions = 0;
    // The missing key is reported once when the jigsaw opens.
    for (const std::string& e : env.NewErrors())
        if (e.find("puzzle_piece_move_pause_k") != std::string::npos) ++mentions;
    EXPECT_EQ(1, mentions);
    // The marker is reset so that the final check sees only errors raised by the swap.
    env.MarkErrors();
    ASSERT_TRUE(P::Build(kPoseidon));
    Clicker clicks;
    StartPlaying(clicks);
    clicks.Add(CellCentre(1, 1));
    clicks.Add(CellCentre(4, 3));
    bool flew = false;
    Play([&](long f) {
        flew = flew || B().flying;
        clicks.Step(f == 3 || Ready(input));
        if (clicks.Done() && flew && Ready(input)) p_engine::RequestQuit();
    });
    EXPECT_TRUE(flew);
    EXPECT_FALSE(B().flying);
    EXPECT_TRUE(input);
    // Without the factors, the flight time factor falls back to 1.
    EXPECT_FLOAT_EQ(1, B().flight_k);
    ExpectPiecesAtTheirCells();
    EXPECT_TRUE(env.NewErrors().empty());
}
