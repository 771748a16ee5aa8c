// Hero wall benchmark: the wall entered from the main menu on the founder's
// 7x6 jigsaw (42 pieces), its frame, clouds and hero tube, the puzzle tube
// slid in with its hint bar running. The play button is clicked through the
// headless mouse, then one pair of cells is swapped back and forth, so a
// flight of two pieces runs nearly all the time and no piece ever comes
// home. Only the frames whose update starts during a flight are measured:
// the CPU time of window 21's passes (control, update, and render
// submission up to the backend) and the geometry calls per frame.
// Targets: 1.0 ms and 60 geometry calls.
//
// Usage: bench_wall [content folder]   (default: "content" beside the program)
// Last line: "wall: <ms> ms CPU per frame, <n> geometry calls per frame".
#include <cstdio>

#include "bench/content_folder.h"
#include "bench/cpu_time.h"
#include "bench/game_start.h"
#include "bench/private_storage.h"
#include "engine/p_core.h"
#include "game/shell/entry.h"
#include "game/shell/init_game.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/window_state.h"
#include "game/wall/w_game_puzzle.h"
#include "game/wall/w_tube_puzzle.h"
#include "game/wall/w_wall.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"

using namespace game;
namespace J = game::_W_GAME_PUZZLE;

namespace {

constexpr long kFrames = 2400;
constexpr long kWarmUp = 150;
constexpr int kMouseLeft = 1;
constexpr int kPlayerSlot = 7;

void PointAt(float x, float y) { platform::CurrentHeadless()->MoveMouse(x, y); }

void PointAtCell(const puzzle::CellRef& cell) {
    const puzzle::Layout& l = J::GetBoard().layout;
    PointAt(static_cast<float>(puzzle::CellX(l, cell.column) + l.piece_width / 2),
            static_cast<float>(puzzle::CellY(l, cell.row) + l.piece_height / 2));
}

// Two cells whose pieces are neither home nor each other's: swapping them
// back and forth never places a piece.
bool ChoosePair(puzzle::CellRef* a, puzzle::CellRef* b) {
    const puzzle::Grid& g = J::GetBoard().grid;
    for (int c1 = 0; c1 < g.columns; ++c1)
        for (int r1 = 0; r1 < g.rows; ++r1)
            for (int c2 = 0; c2 < g.columns; ++c2)
                for (int r2 = 0; r2 < g.rows; ++r2) {
                    if ((c1 == c2 && r1 == r2) || g.HoldsOwnPiece(c1, r1) || g.HoldsOwnPiece(c2, r2)) continue;
                    const puzzle::Cell& x = g.At(c1, r1);
                    const puzzle::Cell& y = g.At(c2, r2);
                    if ((x.piece_column == c2 && x.piece_row == r2) || (y.piece_column == c1 && y.piece_row == r1))
                        continue;
                    *a = {c1, r1};
                    *b = {c2, r2};
                    return true;
                }
    return false;
}

// The player's hand: the play button first, then the pair, each click down
// in one frame and up in the next, the next swap as soon as a flight ends.
struct Hand {
    int step = 0;
    puzzle::CellRef a, b;
    long swaps = 0;
    long waited = 0;

    void Frame() {
        platform::HeadlessGraphics* h = platform::CurrentHeadless();
        const J::Board& board = J::GetBoard();
        switch (step) {
            case 0: {
                const hgeVector play = J::GetConfig().play_button_pos;
                PointAt(play.x, play.y);
                h->SetKey(kMouseLeft, true);
                step = 1;
                return;
            }
            case 1:
                h->SetKey(kMouseLeft, false);
                step = 2;
                return;
            case 2:
                // A play click not taken (the wall still sliding in) is made again.
                if (!board.started && ++waited % 30 == 0) step = 0;
                if (!board.started || board.flying) return;
                if (swaps == 0 && !ChoosePair(&a, &b)) return;
                PointAtCell(a);
                h->SetKey(kMouseLeft, true);
                step = 3;
                return;
            case 3:
                h->SetKey(kMouseLeft, false);
                step = 4;
                return;
            case 4:
                PointAtCell(b);
                h->SetKey(kMouseLeft, true);
                step = 5;
                return;
            default:
                h->SetKey(kMouseLeft, false);
                ++swaps;
                step = 2;
                return;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (!bench::EnterContentFolder(argc, argv)) return 1;

    platform::HeadlessOptions opt;
    opt.frameSeconds = 1.0f / 60;
    opt.maxFrames = kFrames + kWarmUp;
    platform::UseHeadless(opt);
    p_engine::SetAppName("Tollamir 2 bench");
    bench::PrivateStorage storage;
    if (!storage.Use("bench_wall")) {
        std::fprintf(stderr, "no temporary folder for the bench's files\n");
        return 2;
    }
    p_engine::Settings().screenWidth = 1024;
    p_engine::Settings().screenHeight = 768;

    Hand hand;
    double cpu = 0;
    long drawCalls = 0, measured = 0, frame = 0;
    bool measuring = false;
    p_engine::SetFrameCallback([&] {
        if (measuring) {
            drawCalls += p_engine::GetGraphics()->DrawCallsLastFrame();
            ++measured;
        }
        hand.Frame();
        measuring = frame >= kWarmUp && J::GetBoard().flying;
        const double a = bench::ThreadCpuMs();
        _W_WALL::Control();
        _W_WALL::Update();
        if (measuring) cpu += bench::ThreadCpuMs() - a;
        ++frame;
        return false;
    });
    p_engine::SetRenderCallback([&] {
        const double a = bench::ThreadCpuMs();
        _W_WALL::Render();
        if (measuring) cpu += bench::ThreadCpuMs() - a;
        return false;
    });
    if (!bench::StartGame()) return 1;
    _PROFILE& p = Profile();
    p.is_show_tips = false;
    for (int i = 0; i < kHeroCount; ++i) p.heroinfo_state[i] = 3;
    p.heroinfo_state[kPlayerSlot] = 1;
    _W_WALL::entryMode = _W_WALL::kFromMainMenu;
    _W_WALL::Open(-1);

    p_engine::RunMainLoop();
    // The last frame's draw calls.
    if (measuring) {
        drawCalls += p_engine::GetGraphics()->DrawCallsLastFrame();
        ++measured;
    }
    const J::Board& b = J::GetBoard();
    const bool tubeIn = _W_TUBE_PUZZLE::IsIn();
    p_engine::EngineShutdown();

    if (measured == 0 || b.grid.columns != 7 || b.grid.rows != 6) {
        std::fprintf(stderr, "no flight of the 7x6 jigsaw was measured\n");
        return 1;
    }
    std::printf("wall benchmark: %ld frames (headless, 1024x768), a %dx%d jigsaw of %s, puzzle tube %s, %ld swaps, "
                "%ld frames in flight measured\n",
                kFrames, b.grid.columns, b.grid.rows, b.hero_name.c_str(), tubeIn ? "in" : "out", hand.swaps,
                measured);
    std::printf("wall: %.3f ms CPU per frame, %.1f geometry calls per frame\n", cpu / static_cast<double>(measured),
                static_cast<double>(drawCalls) / static_cast<double>(measured));
    return 0;
}
