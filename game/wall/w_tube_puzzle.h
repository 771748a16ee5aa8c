// `_W_TUBE_PUZZLE`: the side panel of a running jigsaw. It slides in when the
// jigsaw starts and out when it ends, shows the hero's small picture, asks
// (window 42, mode 0) before an abort, and carries a hint bar that fills over
// a set time; once full, its button finishes the jigsaw at once.
#pragma once

#include <string>

#include "engine/p_gui_button.h"
#include "engine/p_image_node.h"
#include "engine/p_node.h"
#include "game/shell/cover_text.h"

namespace game {
namespace _W_TUBE_PUZZLE {

struct Tube {
    bool open = false;
    bool hide_target = true;  // the current or last slide goes out
    bool hidden = true;       // out of sight: no drawing, input or hint
    bool sliding = false;
    int hero = -1;
    std::string hero_name;
    bool hint_enabled = false;
    bool hint_ready = false;
    int hint_elapsed_ms = 0;
    int hint_loading_ms = 0;
    float hint_percent = 0;
    int fill_width = 0;
    int full_width = 0;
    float fill_rect[4] = {0, 0, 0, 0};

    p_engine::Gui::ButtonPtr abort_button, hint_button;
    p_engine::NodePtr root, back, atlant, picture_frame, small_picture, hint_holder;
    std::shared_ptr<p_engine::ImageNode> bar_image, fill_image;
};

const Tube& GetTube();

// The wall's Open: built out of sight.
void Open();
// Slides in for the jigsaw of a hero slot, the bar empty again.
void Show(int slot);
// Slides out.
void Hide();
// The bar back to empty; the hint's switch and time read again.
void ResetHint();

void Control();
void Update();
void Render();

void OnAbort();
void OnHint();

// The tube is fully in: Escape and its buttons act.
bool IsIn();

}  // namespace _W_TUBE_PUZZLE
}  // namespace game
