// The city's inhabitants: up to 200 records, one per entry of the
// inhabitant script's list, each playing the steps of its kind's modes
// (hide, wait, walk a path, walk to a point, stand and play), showing its
// mood icon now and then within the city's limit, drawn into the city's
// depth-sorted list, named in a hover panel and opening the info window on
// a click.
#pragma once

#include <string>
#include <vector>

#include "engine/p_fx.h"
#include "engine/p_node.h"
#include "game/city/m_man_rules.h"

namespace game {

class _M_MAN {
public:
    const ManKind* kind = nullptr;
    bool present = false;
    bool has_mode = false;
    std::vector<bool> mode_allowed;
    int mode = 0;
    const ManMode* current = nullptr;
    std::string mode_key;
    int step = 0;
    int step_count = 0;
    StepType step_type = StepType::kPause;
    bool drawn = false;
    p_engine::Fx step_fx;
    p_engine::NodePtr step_nodes[2];
    int facing = 0;
    int pause_time = 0;
    int stay_time = 0;
    int elapsed = 0;
    int dirx = 0;
    float dest_rect[4] = {0, 0, 0, 0};
    int alpha = 255;
    bool cover_shown = false;
    int covertext_time = 0;
    int cover_timer = 0;
    bool has_action_all = false;
    std::string action_all;
    std::string name;
    std::string action_text;
    std::string prop_text;
    p_engine::NodePtr icon;
    p_engine::NodePtr icon_holder;
    p_engine::NodePtr arrow;
    bool selected = false;
    bool icon_shown = false;
    int icon_period = 0;
    int icon_timer = 0;
    bool happy = false;
    int mood = 0;

    const std::string& Kind() const;
    const std::string& ManType() const;
    // Fills the record from its kind; not present until assigned.
    void Init(const ManKind& manKind, int coverTextTime, const int iconTime[2]);
    // Presence by the kind's groups; on entry the allowed modes, the start
    // point and the first mode; then the mood.
    void AssignWork(const CityFacts& facts);
    void Restart(const CityFacts& facts);
    // -1: by weight among the allowed modes.
    void ChooseMode(int requested);
    void LoadStep();
    void UpdateStep();
    void Update(int iconsShowing, int iconsAllowed);
    void Render();
    void RenderIfPresent();
    void CountMood();
    // Hover panel and click; true when this inhabitant took the mouse.
    void Control();
    // Where the inhabitant is drawn.
    hgeVector Position() const;
};

namespace _M_MEN {

// Runs the inhabitant script once and fills the records (the city's Init).
void Load();
// No inhabitants and no panel, as before the first Load (the city's Shutdown).
void Unload();
int Count();
_M_MAN& Man(int index);
const ManScript& Script();
// The facts the terms test, from the city now.
CityFacts Facts();
void AssignAll();
void RestartAll();
void CountMoodAll();
int Present();
int IconsShowing();
void UpdateAll();
void RenderAll();
// The inhabitants' part of the city's control step.
void ControlAll();
// The hover panel, drawn at the mouse while shown.
void RenderPanel();
// The city's input went off: no panel, no hover timers.
void ResetHover();
bool PanelShown();
void ClearSelection();

}  // namespace _M_MEN
}  // namespace game
