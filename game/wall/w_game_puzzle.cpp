/*
 * Runs the hero wall's jigsaw from the file-level board, scene, config and link. Open reads the
 * settings, Build lays out a hero's pieces from that hero's shuffle for this visit, and Start runs
 * two timed phases before picks count. Control turns mouse releases into picks, and a second pick
 * starts a swap flight that UpdateSwap lands by swapping the two grid cells and checking which
 * pieces are home. When every piece is home, Win runs two more timed phases that open the hero and
 * tell the wall through link. Open must run before Build, and Build before Start.
 */
#include "game/wall/w_game_puzzle.h"

#include <boost/format.hpp>

#include "engine/p_core.h"
#include "engine/p_input.h"
#include "engine/p_log.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/hero_ids.h"
#include "game/shell/intersects.h"
#include "game/shell/key_bindings.h"
#include "game/shell/profile.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_state.h"
#include "game/wall/w_tube_puzzle.h"
#include "game/windows/front/a25_trophies.h"
#include "game/windows/level/a8_tips.h"

namespace game {
namespace _W_GAME_PUZZLE {

namespace {

constexpr const char* kSource = "w_game_puzzle.cpp";
// Start phases: after 800 ms the start effect and sound play, and 1000 ms later picks are
// accepted.
constexpr int kStartMs[2] = {800, 1000};
// Win phases: after 1200 ms the win effect and sound play, and 1400 ms later the hero opens.
constexpr int kWinMs[2] = {1200, 1400};
// After an abort, the wall's input comes back on only when this much time has passed.
constexpr int kUnlockMs = 500;
constexpr int kWallContext = 2;
constexpr int kTipPuzzle = 101;
constexpr int kTipWallpaper = 104;
constexpr int kTrophyAllHeroes = 1;
constexpr int kHeroOpened = 3;

Board board;
Scene scene;
puzzle::PuzzleConfig config;
PuzzleWallLink link;

// The piece whose home is this cell, e.g. column 2, row 3 gives 23; this stays inside kPieceSlots
// only while the grid has at most 10 columns and 10 rows.
int PieceIndex(int column, int row) { return column * 10 + row; }
int PieceIndex(const puzzle::CellRef& piece) { return PieceIndex(piece.column, piece.row); }
// Unlike PieceIndex(column, row), this gives the piece lying on the cell now, taken from the home
// column and row stored in the cell.
int PieceOn(int column, int row) {
    const puzzle::Cell& cell = board.grid.At(column, row);
    return PieceIndex(cell.piece_column, cell.piece_row);
}

void SetInput(bool on) {
    if (link.set_input) link.set_input(on);
}
void PlayLight() {
    if (link.play_light) link.play_light();
}
void AddToPool(const std::string& nodeId) {
    // The node is added to the wall's effect pool by its id alone; nothing happens when no pool is
    // linked.
    if (link.effect_pool) link.effect_pool->AddSimple(nodeId, "");
}

void Tint(const p_engine::NodePtr& node, const p_engine::Color& c) { node->SetColor(c.r, c.g, c.b, c.a); }

// Both containers of a piece at a cell's corner, effects restarted there.
void PlacePiece(int piece, int column, int row) {
    const hgeVector at = CellPosition(column, row);
    scene.open_container[piece]->SetPosition(at.x, at.y, true);
    scene.closed_container[piece]->SetPosition(at.x, at.y, true);
}

// Only the picked flags are cleared; the picked cells and pieces stay, and UpdateSwap reads them
// to land a flight that StartSwap began after calling this.
void ClearPicks() {
    board.picks.picked[0] = board.picks.picked[1] = false;
}

// The pieces that lie home and were not yet counted: their open look under
// the closing closed look, a mark at the cell's centre; all home wins.
void CheckPlaced() {
    const puzzle::Layout& l = board.layout;
    for (const puzzle::CellRef& cell : puzzle::MarkPlaced(board.grid)) {
        // The mark goes at the cell's centre, e.g. a piece 80 wide adds 40 to the cell's x.
        const int x = puzzle::CellX(l, cell.column) + l.piece_width / 2;
        const int y = puzzle::CellY(l, cell.row) + l.piece_height / 2;
        if (link.effect_pool)
            link.effect_pool->AddCopyFromTo(scene.placement_node, "", static_cast<float>(x), static_cast<float>(y),
                                            0, 0);
        const int piece = PieceIndex(cell);
        scene.open_container[piece]->SetVisible(true);
        scene.closed_container[piece]->StartFx("w_puzzle_piece_close_dis");
        p_engine::PlaySound("w_puzzle_placed");
    }
    // Tested after every landing; Win sets finishing, which stops UpdateSwap and any further
    // picks.
    if (puzzle::AllPlaced(board.grid)) Win();
}

void StartSwap() {
    // Flying and input off come before the flight starts, so Control makes no new pick until
    // UpdateSwap lands it.
    board.flying = true;
    ClearPicks();
    scene.selection_marker->StartFx("noalpha");
    SetInput(false);
    const puzzle::Picks& p = board.picks;
    const hgeVector a = CellPosition(p.cell[0].column, p.cell[0].row);
    const hgeVector b = CellPosition(p.cell[1].column, p.cell[1].row);
    // The corner-to-corner distance chooses the flight's time factor from the config's two move
    // lengths and factors.
    const int d = IntDistanceF(a.x, a.y, b.x, b.y);
    board.flight_k = puzzle::FlightTimeFactor(d, config.move_len[0], config.move_len[1], config.move_k[0],
                                              config.move_k[1]);
    struct Leg {
        int piece;
        hgeVector from, to;
    } legs[2] = {{PieceIndex(p.piece[0]), a, b}, {PieceIndex(p.piece[1]), b, a}};
    for (const Leg& leg : legs) {
        const p_engine::NodePtr& node = scene.closed_container[leg.piece];
        node->StartFx("w_puzzle_piece_move");
        node->GetFx()->StartFromTo(leg.from.x, leg.from.y, leg.to.x, leg.to.y);
        // The clock runs at k for far longer than any flight.
        node->GetFx()->SetPause(1000000, board.flight_k);
    }
    p_engine::PlaySound("w_puzzle_fly");
}

// Each frame outside the win sequence: the play time, and a landing once the
// first piece's flight has ended (the second's lasts as long).
void UpdateSwap() {
    // Counted from Start's reset, countdown included, until Win sets finishing.
    board.play_time_ms += p_engine::GetFrameDeltaMs();
    if (!board.flying) return;
    const puzzle::Picks& p = board.picks;
    const int first = PieceIndex(p.piece[0]);
    const int second = PieceIndex(p.piece[1]);
    if (!IsNodeFxFinished(scene.closed_container[first])) return;
    board.flying = false;
    SetInput(true);
    // Both snap to the exact corners, wherever the flight ended.
    scene.closed_container[first]->StartFx("nofx");
    PlacePiece(first, p.cell[1].column, p.cell[1].row);
    scene.closed_container[second]->StartFx("nofx");
    PlacePiece(second, p.cell[0].column, p.cell[0].row);
    // The grid is swapped only after the nodes are placed, and it must be swapped before
    // CheckPlaced, which reads the grid.
    puzzle::SwapPieces(board.grid, p.cell[0], p.cell[1]);
    CheckPlaced();
}

void Pick() {
    const hgeVector mouse = p_engine::GetMousePos();
    // Pick decides from the cursor and the picks so far; on kNothing no select sound plays.
    switch (puzzle::Pick(board.grid, board.layout, board.picks, mouse.x, mouse.y)) {
        case puzzle::PickResult::kNothing:
            return;
        case puzzle::PickResult::kFirst: {
            const hgeVector at = CellPosition(board.picks.cell[0].column, board.picks.cell[0].row);
            scene.selection_marker->SetPosition(at.x, at.y, true);
            scene.selection_marker->StartFx("w_puzzle_piece_select");
            break;
        }
        // A second click on the first picked piece takes the pick back and hides the marker.
        case puzzle::PickResult::kUnpicked:
            scene.selection_marker->StartFx("noalpha");
            break;
        case puzzle::PickResult::kSecond:
            StartSwap();
            break;
    }
    p_engine::PlaySound("w_puzzle_select");
}

// Rows are drawn in order, each piece's open look under its closed look.
void RenderPieces() {
    const puzzle::Grid& g = board.grid;
    const puzzle::Picks& p = board.picks;
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.columns; ++c) {
            const int piece = PieceOn(c, r);
            p_engine::UpdateAndRenderNode(scene.open_container[piece]);
            // The grid is not swapped until landing, so the two picked cells still hold the flying
            // pieces; these are skipped here and drawn last.
            const bool inFlight = board.flying && (p.cell[0] == puzzle::CellRef{c, r} ||
                                                   p.cell[1] == puzzle::CellRef{c, r});
            if (!inFlight) p_engine::UpdateAndRenderNode(scene.closed_container[piece]);
        }
    // Pieces in flight pass over every other piece.
    if (board.flying) {
        p_engine::UpdateAndRenderNode(scene.closed_container[PieceIndex(p.piece[0])]);
        p_engine::UpdateAndRenderNode(scene.closed_container[PieceIndex(p.piece[1])]);
    }
    // The marker is drawn over all pieces.
    p_engine::UpdateAndRenderNode(scene.selection_marker);
}

// Back to the arrangement the hero got on this visit, every piece closed.
void ResetScene() {
    // The saved grid was shuffled for this hero on this visit; Build and this function both
    // restore it.
    const puzzle::Grid& saved = board.saved_grids[board.hero];
    for (int r = 0; r < saved.rows; ++r)
        for (int c = 0; c < saved.columns; ++c) {
            board.grid.At(c, r) = saved.At(c, r);
            PlacePiece(PieceOn(c, r), c, r);
            // PlacePiece moves the piece lying on the cell, while the reset goes to the piece
            // whose home is the cell; over the whole loop each piece gets both.
            const int home = PieceIndex(c, r);
            scene.closed_container[home]->StartFx("nofx");
            scene.open_container[home]->SetVisible(false);
        }
}

// The pattern takes a single argument, the hero name, e.g. w_game_puzzle_frame_%1% becomes
// w_game_puzzle_frame_<name>.
std::string Id(const char* pattern, const std::string& name) { return (boost::format(pattern) % name).str(); }

}  // namespace

const Board& GetBoard() { return board; }
const Scene& GetScene() { return scene; }
const puzzle::PuzzleConfig& GetConfig() { return config; }
void SetWallLink(const PuzzleWallLink& l) { link = l; }
const PuzzleWallLink& WallLink() { return link; }

hgeVector CellPosition(int column, int row) {
    return hgeVector(static_cast<float>(puzzle::CellX(board.layout, column)),
                     static_cast<float>(puzzle::CellY(board.layout, row)));
}

void Open() {
    board.shown = false;
    board.hero = -1;
    board.hero_name.clear();
    config = puzzle::ReadPuzzleConfig();
    board.layout.origin_x = config.origin_x;
    board.layout.origin_y = config.origin_y;
    // Clearing these flags makes each hero's next Build shuffle again; the saved grids are
    // overwritten then.
    for (bool& s : board.shuffled) s = false;
}

bool Build(int slot) {
    const puzzle::GridSize size = puzzle::GridSizeForSlot(slot);
    // A grid size with zero columns means the slot has no jigsaw.
    if (size.columns == 0) {
        P_LOG(p_engine::LOG_ERROR, kSource, boost::format("no jigsaw for hero slot [%1%]") % slot);
        return false;
    }
    if (!config.ok) {
        P_LOG(p_engine::LOG_ERROR, kSource,
              boost::format("jigsaw of [%1%] not offered: its settings in a21_wall are damaged") %
                  HeroNameByIndex(slot + 1));
        return false;
    }
    board.shown = true;
    board.started = false;
    board.finishing = false;
    board.flying = false;
    board.win_phase = 0;
    board.start_timer = _COUNTDOWN_TIMER();
    board.win_timer = _COUNTDOWN_TIMER();
    ClearPicks();
    board.hero = slot;
    board.hero_name = HeroNameByIndex(slot + 1);
    const std::string& name = board.hero_name;

    scene.back = p_engine::GetNode("w_game_puzzle_back");
    scene.back->SetPosition(static_cast<float>(config.origin_x), static_cast<float>(config.origin_y), true);

    board.layout.piece_width = size.piece_width;
    board.layout.piece_height = size.piece_height;
    board.grid.columns = size.columns;
    board.grid.rows = size.rows;

    for (int r = 0; r < size.rows; ++r)
        for (int c = 0; c < size.columns; ++c) {
            const int p = PieceIndex(c, r);
            // Picture ids count columns and rows from 1, e.g. column 0, row 2 gives
            // w_game_puzzle_pic_<name>_1_3.
            const std::string picture = (boost::format("w_game_puzzle_pic_%1%_%2%_%3%") % name % (c + 1) % (r + 1)).str();
            scene.closed_picture[p] = p_engine::GetNode(picture);
            // The same picture id gives two nodes, tinted differently for the closed and the open
            // look.
            scene.open_picture[p] = p_engine::GetNode(picture);
            scene.frame[p] = p_engine::GetNode(Id("w_game_puzzle_frame_%1%", name));
            Tint(scene.closed_picture[p], config.closed_colour);
            Tint(scene.open_picture[p], config.open_colour);
            scene.closed_container[p] = p_engine::GetNode("empty");
            scene.closed_container[p]->AddChild(scene.closed_picture[p], false);
            scene.closed_container[p]->AddChild(scene.frame[p], false);
            scene.open_container[p] = p_engine::GetNode("empty");
            scene.open_container[p]->AddChild(scene.open_picture[p], false);
            // The open look stays hidden until CheckPlaced finds the piece home.
            scene.open_container[p]->SetVisible(false);
        }

    scene.selection_marker = p_engine::GetNode(Id("w_game_puzzle_select_%1%", name));
    scene.placement_node = p_engine::GetNode(Id("w_game_puzzle_place_%1%", name));
    scene.full_picture = p_engine::GetNode(Id("w_game_puzzle_pic_full_%1%", name));
    scene.full_picture->SetPosition(static_cast<float>(config.origin_x), static_cast<float>(config.origin_y), true);

    // Only the first Build for a hero on a visit shuffles; later builds, after a switch of hero,
    // reuse the saved arrangement.
    if (!board.shuffled[slot]) {
        board.shuffled[slot] = true;
        board.saved_grids[slot] = puzzle::Shuffle(size.columns, size.rows, RandomInt);
    }
    const puzzle::Grid& saved = board.saved_grids[slot];
    for (int r = 0; r < size.rows; ++r)
        for (int c = 0; c < size.columns; ++c) {
            board.grid.At(c, r) = saved.At(c, r);
            PlacePiece(PieceOn(c, r), c, r);
        }

    scene.play_holder = p_engine::GetNode("empty");
    scene.play_image = p_engine::GetNode("w_button_play_ch");
    scene.play_button = GetButton("w_game_puzzle_start");
    scene.play_holder->AddChild(scene.play_image, false);
    // Without the button the image still shows, but nothing can start the game.
    if (scene.play_button) {
        scene.play_button->SetOnClick([](p_engine::Gui::Button*) { Start(); });
        scene.play_holder->AddChild(scene.play_button, false);
    }
    scene.play_holder->SetPosition(config.play_button_pos.x, config.play_button_pos.y, true);
    return true;
}

void Hide() { board.shown = false; }

void Control() {
    if (!board.shown) return;
    // While playing, the debug key wins at once.
    if (board.started && _KEY_DEBUG_A_RIGHT.Fired()) {
        Win();
        return;
    }
    // The button only answers before the start and while no countdown runs, so a second click
    // cannot restart it.
    if (!board.started && !board.start_timer.running && scene.play_button) scene.play_button->Control();
    // No pick during a flight or the win sequence.
    if (board.started && !board.finishing && !board.flying && _KEY_MOUSE_LEFT.IsReleased()) Pick();
}

void Update() {
    if (!board.shown) return;
    // This is the unlock that Abort starts.
    if (board.unlock_timer.running && board.unlock_timer.Update()) SetInput(true);

    if (!board.started && board.start_timer.running) {
        if (board.start_phase == 0 && board.start_timer.Update()) {
            board.start_phase = 1;
            board.start_timer.Start(kStartMs[1]);
            AddToPool("nt_w_puzzle_start");
            p_engine::PlaySound("w_puzzle_start");
        }
        if (board.start_phase == 1 && board.start_timer.Update()) {
            board.started = true;
            SetInput(true);
            // The puzzle tip is asked for only on this hero's jigsaw.
            if (board.hero_name == "poseidon") _A8_TIPS::RequestTip(kTipPuzzle, kWallContext);
        }
    }

    // Before the win, only the play time and flights move, and the win phases below are skipped.
    if (!board.finishing) {
        UpdateSwap();
        return;
    }
    if (board.win_phase == 0 && board.win_timer.Update()) {
        board.win_phase = 1;
        board.win_timer.Start(kWinMs[1]);
        AddToPool("nt_w_puzzle_win");
        p_engine::PlaySound("w_puzzle_win");
    }
    // Phase 2 stops both phase tests and makes IsWon true; the wall's hero_opened hides the board.
    if (board.win_phase == 1 && board.win_timer.Update()) {
        board.win_phase = 2;
        _W_TUBE_PUZZLE::Hide();
        if (link.show_hero_tube) link.show_hero_tube();
        Profile().heroinfo_state[board.hero] = kHeroOpened;
        if (link.hero_opened) link.hero_opened(board.hero);
        _A8_TIPS::RequestTip(kTipWallpaper, kWallContext);
        _A25_TROPHIES::Check(kTrophyAllHeroes, kWallContext);
        SetInput(true);
        PlayLight();
    }
}

void Render() {
    if (!board.shown) return;
    p_engine::UpdateAndRenderNode(scene.back);
    RenderPieces();
    p_engine::UpdateAndRenderNode(scene.play_holder);
    // The full picture covers the pieces during the win, appearing with the effect Win started.
    if (board.finishing) p_engine::UpdateAndRenderNode(scene.full_picture);
}

void Start() {
    if (link.hide_hero_tube) link.hide_hero_tube();
    _W_TUBE_PUZZLE::Show(board.hero);
    // Phase 0 of the countdown that Update runs; input stays off until phase 1 ends.
    board.start_timer.Start(kStartMs[0]);
    board.start_phase = 0;
    scene.selection_marker->StartFx("noalpha");
    ClearPicks();
    board.flying = false;
    // The button fades out, and Control ignores it while the countdown runs.
    scene.play_holder->StartFx("w_puzzle_button_dis");
    SetInput(false);
    PlayLight();
    board.play_time_ms = 0;
    GameLog((boost::format("========== hero puzzle START - %1% ==========") % board.hero_name).str());
}

void Abort() {
    // Clearing started stops picking and lets Control offer the play button again.
    board.started = false;
    ClearPicks();
    board.flying = false;
    scene.selection_marker->StartFx("noalpha");
    // The button's effect is reset before its appearing effect starts.
    scene.play_holder->StartFx("nofx");
    ResetScene();
    scene.play_holder->StartFx("w_puzzle_button_app");
    board.unlock_timer.Start(kUnlockMs);
    SetInput(false);
    PlayLight();
    // The log shows the play time since Start as "mm:ss" text.
    GameLog((boost::format("========== hero puzzle ABORT - %1% (time = %2%) ==========") % board.hero_name %
             puzzle::PlayTimeText(board.play_time_ms))
                .str());
}

void Win() {
    // Setting finishing stops flights, picks and the play time, and turns Update over to the win
    // phases.
    board.finishing = true;
    scene.full_picture->StartFx("w_puzzle_win_full_app");
    board.win_timer.Start(kWinMs[0]);
    board.win_phase = 0;
    SetInput(false);
    GameLog((boost::format("========== hero puzzle WIN - %1% (time = %2%) ==========") % board.hero_name %
             puzzle::PlayTimeText(board.play_time_ms))
                .str());
}

bool IsWon() { return board.win_phase == 2; }

}  // namespace _W_GAME_PUZZLE
}  // namespace game
