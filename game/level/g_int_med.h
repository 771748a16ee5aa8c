// The medal panel of the level screen: a medal level's piece collected at
// the bottom of the field flies into the panel, and once the level is won
// the medal show sets the new part into the medal before the summary.
#pragma once

#include <string>

#include "engine/p_input.h"
#include "engine/p_node.h"
#include "game/shell/game_time.h"
#include "game/shell/node_pool.h"

namespace game {
namespace _G_INT_MED {

// Parts already placed that the medal can show.
constexpr int kMaxPlacedParts = 20;
// The piece's flight enters from the right of this x, else from the left.
constexpr float kAddSideX = 550.0f;

// The node id of the level's medallion piece ("g_med_%1%_%2%_gf") and
// whether the piece is still under way on the field.
extern std::string pieceNodeId;
extern bool medalUnderWay;
// The piece has reached the panel (the medal task is done).
extern bool partCollected;
// The level awards a medal part; every operation does nothing otherwise.
extern bool active;
// The level's row of `levels_med` gives the piece a cell (`pos`): the panel
// drops it onto the field once play has gone quiet and its wait is over.
extern bool dropPending;

struct Record {
    bool show_running = false;
    std::string name;
    int part_number = 0;
    int texture_group = -1;
    _COUNTDOWN_TIMER step_timer;
    int show_step = 0;
    bool completes = false;
    int num_parts = 0;
    p_engine::KeyBinding click;
    int start_text_id = -1;
    _COUNTDOWN_TIMER drop_timer;
    _NODE_POOL_1000 pool;
    std::string add_id, place_id, start_id, full_id;
    p_engine::NodePtr placed[kMaxPlacedParts];
    p_engine::NodePtr main_node, ring_node, full_node, add_node, place_node;
    p_engine::NodePtr title_holder[2], title_text[2], desc_text[2], continue_text;
};
Record& Panel();

// A piece left the field at (x, y).
void AddPart(float x, float y);
// The won level's show, in place of opening the level summary at once.
void StartMedalShow();

// The medal sequence of a won medal level; it opens the level summary
// when it ends.
void StartMedalShow();

// Per frame of play: drops the pending piece (`_G_GAMEFIELD::DropMedallion`)
// in the first frame in which `levelIdle` holds after the drop wait
// (`g_interface`.med_drop_time, ms) has run out.
void UpdateDrop(bool levelIdle, int frameMs);

// The level screen's passes over the panel.
bool Init();
void Control();
void Update();
// The same for a given frame time.
void Update(int frameMs);
void Render();
void Close();

}  // namespace _G_INT_MED
}  // namespace game
