/*
 * Runs the side tube of a running jigsaw, with all its state in one Tube. Open builds the node
 * tree out of sight. Show slides the tube in, swaps in the hero's atlant and small picture, and
 * resets the hint. Update ends slides and fills the hint bar, pausing while a wall popup is open.
 * Control handles Escape, the abort button and the hint button, and the hint button wins the
 * jigsaw at once. Abort requests go through the wall link's callbacks.
 */
#include "game/wall/w_tube_puzzle.h"

#include <boost/format.hpp>

#include "engine/p_core.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/hero_ids.h"
#include "game/shell/key_bindings.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_state.h"
#include "game/wall/w_game_puzzle.h"
#include "game/windows/level/a8_tips.h"

namespace game {
namespace _W_TUBE_PUZZLE {

namespace {

constexpr int kWallContext = 2;
// Room kept between a caption and the tube's edges.
constexpr float kCaptionMargin = 8.0f;

Tube tube;
_COVERTEXT hover_texts;

const puzzle::PuzzleConfig& Config() { return _W_GAME_PUZZLE::GetConfig(); }

// An unset popup_open callback counts as no popup.
bool WallPopupOpen() {
    const PuzzleWallLink& link = _W_GAME_PUZZLE::WallLink();
    return link.popup_open && link.popup_open();
}

// An unset ask_abort callback makes abort a no-op.
void AskAbort() {
    const PuzzleWallLink& link = _W_GAME_PUZZLE::WallLink();
    if (link.ask_abort) link.ask_abort();
}

// Quiet means no wall tip is queued and none is open.
bool TipsQuiet() { return !_A8_TIPS::HasQueuedFor(kWallContext) && !_A8_TIPS::IsOpen(); }

// Grows the fill from the left by the share of the loading time gone.
void FillBar() {
    // A loading time of 0 or less has nothing to wait for.
    tube.hint_percent = tube.hint_loading_ms > 0 ? tube.hint_elapsed_ms * 100.0f / tube.hint_loading_ms : 100.0f;
    // Example: full_width 200 with 1500 of 3000 ms gone gives 50 %, so width 100. The clamps keep
    // the width within 2..full_width, so even 0 % shows 2 pixels.
    int width = static_cast<int>(tube.full_width * tube.hint_percent * 0.01f);
    if (width > tube.full_width) width = tube.full_width;
    if (width < 2) width = 2;
    tube.fill_width = width;
    if (tube.fill_image)
        tube.fill_image->GetSprite().SetTextureRect(tube.fill_rect[0], tube.fill_rect[1], static_cast<float>(width),
                                                    tube.fill_rect[3], true);
}

}  // namespace

const Tube& GetTube() { return tube; }

// Starts hidden at the hide position with no hero pictures; ResetHint then replaces hint_enabled
// with the config value.
void Open() {
    tube.open = true;
    tube.hide_target = true;
    tube.hidden = true;
    tube.sliding = false;
    tube.hero = -1;
    tube.hero_name.clear();
    tube.hint_enabled = true;
    tube.abort_button = GetButton("w_tube_puzzle_back");
    if (tube.abort_button) tube.abort_button->SetOnClick([](p_engine::Gui::Button*) { OnAbort(); });
    tube.root = p_engine::GetNode("empty");
    tube.back = p_engine::GetNode("w_tube_jigsaw_back");
    tube.picture_frame = p_engine::GetNode("w_tube_puzzle_picture");
    tube.hint_holder = p_engine::GetNode("empty");
    tube.atlant.reset();
    tube.small_picture.reset();
    tube.root->AddChild(tube.back, false);
    tube.root->AddChild(tube.picture_frame, false);
    if (tube.abort_button) tube.root->AddChild(tube.abort_button, false);
    tube.root->AddChild(tube.hint_holder, false);
    tube.root->SetPosition(Config().tube_hide_pos.x, Config().tube_hide_pos.y, true);
    ResetHint();
}

// The hint always starts not ready, so the bar must fill first. The loading time and the enable
// switch come from config again. The button is added hidden, and the bar and fill are hidden too
// when the hint is disabled.
void ResetHint() {
    tube.hint_enabled = Config().hint_enabled;
    hover_texts.Load("a21_wall");
    hover_texts.Add("help_puzzle_loading");
    // Drops the previous button, bar and fill before the ones fetched below are added.
    tube.hint_holder->RemoveAllChildren(false);
    tube.hint_ready = false;
    tube.hint_loading_ms = Config().hint_loading_ms;
    tube.hint_elapsed_ms = 0;
    tube.hint_percent = 0;
    tube.fill_width = 0;
    tube.hint_button = GetButton("w_tube_puzzle_help");
    if (tube.hint_button) tube.hint_button->SetOnClick([](p_engine::Gui::Button*) { OnHint(); });
    tube.bar_image = GetImageNode("w_button_phelp_loading_1");
    tube.fill_image = GetImageNode("w_button_phelp_loading_2");
    float x = 0, y = 0, w = 0, h = 0;
    if (tube.fill_image) tube.fill_image->GetSprite().GetTextureRect(&x, &y, &w, &h);
    tube.fill_rect[0] = x;
    tube.fill_rect[1] = y;
    tube.fill_rect[2] = w;
    tube.fill_rect[3] = h;
    tube.full_width = static_cast<int>(w);
    if (tube.hint_button) {
        tube.hint_holder->AddChild(tube.hint_button, false);
        tube.hint_button->SetVisible(false);
    }
    for (const auto& image : {tube.bar_image, tube.fill_image}) {
        if (!image) continue;
        tube.hint_holder->AddChild(image, false);
        if (!tube.hint_enabled) image->SetVisible(false);
    }
}

// The root fx carries the slide from the hide point to the show point. The old picture and atlant
// come off before the current hero's nodes go on.
void Show(int slot) {
    tube.sliding = true;
    tube.hide_target = false;
    tube.hidden = false;
    tube.root->StartFx("w_tube_show");
    const puzzle::PuzzleConfig& c = Config();
    tube.root->GetFx()->StartFromTo(c.tube_hide_pos.x, c.tube_hide_pos.y, c.tube_show_pos.x, c.tube_show_pos.y);
    ResetHint();
    if (tube.small_picture) tube.root->RemoveChild(tube.small_picture, false);
    if (tube.atlant) tube.root->RemoveChild(tube.atlant, false);
    tube.hero = slot;
    tube.hero_name = HeroNameByIndex(slot + 1);
    // The hero whose picture this is stands under it.
    tube.atlant = p_engine::GetNode("w_game_puzzle_atlant_" + tube.hero_name);
    tube.root->AddChild(tube.atlant, false);
    tube.small_picture = p_engine::GetNode((boost::format("w_game_puzzle_pic_small_%1%") % tube.hero_name).str());
    tube.small_picture->SetPosition(c.tube_picture_pos.x, c.tube_picture_pos.y, true);
    tube.root->AddChild(tube.small_picture, false);
    p_engine::PlaySound("w_tube_show");
}

// hidden turns true only when Update sees the slide end, and the small picture is dropped then;
// the atlant stays until the next Show.
void Hide() {
    tube.sliding = true;
    tube.hide_target = true;
    tube.hidden = false;
    tube.root->StartFx("w_tube_hide");
    const puzzle::PuzzleConfig& c = Config();
    tube.root->GetFx()->StartFromTo(c.tube_show_pos.x, c.tube_show_pos.y, c.tube_hide_pos.x, c.tube_hide_pos.y);
    p_engine::PlaySound("w_tube_hide");
}

void Update() {
    if (!tube.open || tube.hidden) return;
    if (tube.sliding && IsNodeFxFinished(tube.root)) {
        tube.sliding = false;
        if (tube.hide_target) {
            tube.hidden = true;
            if (tube.small_picture) tube.root->RemoveChild(tube.small_picture, false);
            tube.small_picture.reset();
        }
    }
    // The timer is frozen while disabled, while ready and while a wall popup is open.
    if (!tube.hint_enabled || tube.hint_ready || WallPopupOpen()) return;
    tube.hint_elapsed_ms += p_engine::GetFrameDeltaMs();
    FillBar();
    // With a loading time of 0 or less, FillBar shows a full bar and the hint is ready on the
    // first frame.
    if (tube.hint_elapsed_ms >= tube.hint_loading_ms) {
        tube.hint_ready = true;
        if (tube.hint_button) tube.hint_button->SetVisible(true);
        if (tube.bar_image) tube.bar_image->SetVisible(false);
        if (tube.fill_image) tube.fill_image->SetVisible(false);
        hover_texts.Remove("help_puzzle_loading");
        hover_texts.Add("help_puzzle_ready");
    }
}

// Input only while fully in. Escape asks to abort and ends the frame's input. The abort button
// works even while tips are up; the hint button needs quiet tips, no finishing board, a ready hint
// and the hint switch on.
void Control() {
    if (!IsIn()) return;
    if (_KEY_ESCAPE.IsReleased()) {
        AskAbort();
        return;
    }
    if (TipsQuiet() && tube.hint_enabled) hover_texts.Update();
    if (tube.abort_button) tube.abort_button->Control();
    const bool finishing = _W_GAME_PUZZLE::GetBoard().finishing;
    if (TipsQuiet() && !finishing && tube.hint_ready && tube.hint_enabled && tube.hint_button)
        tube.hint_button->Control();
}

void Render() {
    if (!tube.open || tube.hidden) return;
    p_engine::UpdateAndRenderNode(tube.root);
    if (!tube.hint_enabled) return;
    // The hint's captions stay on the tube.
    hover_texts.RenderOn(tube.back, tube.root->GetPosition().x, kCaptionMargin);
}

void OnAbort() { AskAbort(); }

// Works only on a started board that is not finishing; a win ends the jigsaw at once.
void OnHint() {
    const _W_GAME_PUZZLE::Board& board = _W_GAME_PUZZLE::GetBoard();
    if (!board.started || board.finishing || !tube.hint_ready) return;
    _W_GAME_PUZZLE::Win();
    hover_texts.Remove("help_puzzle_ready");
    GameLog("*** puzzle skipped ***");
}

bool IsIn() { return tube.open && !tube.hidden && !tube.sliding; }

}  // namespace _W_TUBE_PUZZLE
}  // namespace game
