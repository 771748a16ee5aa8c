// The hidden-object game of the hero wall: four objects to assemble from
// parts found in the picture, each used on its hidden place; all four
// places used wins the hero. The rules are in w_game_ispy_rules.h; this
// object holds the scene, its sequences, its drawing and its input.
#pragma once

#include <memory>
#include <string>

#include "engine/p_gui_button.h"
#include "engine/p_node.h"
#include "engine/p_text_node.h"
#include "game/shell/cover_text.h"
#include "game/shell/game_time.h"
#include "game/wall/w_game_ispy_rules.h"

namespace game {

struct _W_ISPY_PART {
    bool found = false;
    std::string name;
    p_engine::NodePtr spy_node, slot_node, fly_node;
    int depend = -1;
};

struct _W_ISPY_HIDDEN {
    bool used = false;
    bool hovered = false;
    std::string name;
    p_engine::NodePtr before_node, after_node, cover_node;
    int depend = -1;
};

namespace _W_GAME_ISPY {

constexpr int kObjects = _W_ISPY_RULES::kObjects;
constexpr int kMaxParts = _W_ISPY_RULES::kMaxParts;

void Open();
// The scene of the hero tube's current slot: picture, places, play button.
// A hero whose table cannot be played gets no scene (one Error line) and
// the stand-in panel instead.
void BuildScene();
void Hide();
void Control();
void Update();
void Render();

void OnPlay();
void Start();
void TakePart(int object, int part);
void SelectObject(int object);
void DeselectObject();
void UseObject(int place);
void Win();
void Abort();
void ResetHiddenPlaces();

// Fields the ispy tube reads and writes.
extern bool shown, running, win_running, win_done, object_selected;
extern int win_step, selected_object;
extern int num_parts[kObjects];
extern int object_to_hidden[kObjects];
extern _W_ISPY_PART parts[kObjects][kMaxParts];
extern _W_ISPY_HIDDEN hidden[kObjects];
extern p_engine::NodePtr carried, win_object;
extern p_engine::NodePtr object_icons[kObjects];
extern std::string hero;
_COVERTEXT& HoverTexts();
// The rules' view of the play state.
_W_ISPY_RULES::State RulesState();

}  // namespace _W_GAME_ISPY
}  // namespace game
