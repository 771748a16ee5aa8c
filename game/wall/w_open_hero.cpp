/*
 * Shows the closed-hero backdrop in the picture area and runs the medal opening. MedalOpen
 * assembles the medal from three nodes, turns wall input off and starts the first effect. Update
 * feeds StepMedal whether the medal's and the backdrop's effects have ended, plus the frame time,
 * and acts on each returned step: a second effect with two pool effects, then the reveal that
 * builds the current slot's mini-game, then the finish that restores input and tells the hero
 * tube. Open must run first to place the backdrop, and Update does nothing unless Show has made it
 * visible.
 */
#include "game/wall/w_open_hero.h"

#include <boost/format.hpp>

#include "engine/p_core.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "game/shell/gameplay_log.h"
#include "game/shell/hero_ids.h"
#include "game/shell/profile.h"
#include "game/shell/window_state.h"
#include "game/wall/w_minigame.h"
#include "game/wall/w_tube_hero.h"
#include "game/wall/w_wall.h"
#include "game/wall/w_wall_rules.h"

namespace game {
namespace _W_OPEN_HERO {
namespace {
bool g_shown = false;
int g_slot = -1;
hgeVector g_pos;
p_engine::NodePtr g_back;
p_engine::NodePtr g_medal;
_W_RULES::MedalSequence g_seq;
}  // namespace

void Open() {
    g_shown = false;
    g_slot = -1;
    const hgeVector p = _W_WALL::ConfigPoint("ispy_init_draw_pos");
    // The configured point is cut to whole pixels, e.g. 312.7 becomes 312.
    g_pos = hgeVector(static_cast<float>(static_cast<int>(p.x)), static_cast<float>(static_cast<int>(p.y)));
    g_back = p_engine::GetNode("w_game_closed_back");
    g_back->SetPosition(g_pos.x, g_pos.y, true);
}

void Show() { g_shown = true; }
void Hide() { g_shown = false; }

void Render() {
    if (g_shown && g_back) p_engine::UpdateAndRenderNode(g_back);
}

void MedalOpen(int slot) {
    g_slot = slot;
    const std::string hero = HeroNameByIndex(slot + 1);
    g_medal = p_engine::GetNode("empty");
    for (const std::string& id : {std::string("g_med_back"), "g_med_" + hero + "_full", std::string("g_med_ring")})
        g_medal->AddChild(p_engine::GetNode(id), false);
    // A fresh sequence for each opening, so steps from an earlier medal do not carry over.
    g_seq = _W_RULES::MedalSequence();
    g_seq.running = true;
    _W_WALL::inputEnabled = false;
    const hgeVector start = _W_WALL::ConfigPoint("open_hero_med_start_pos");
    g_medal->SetPosition(start.x, start.y, true);
    g_medal->StartFx("w_med_open_1");
    _W_TUBE_HERO::BeginMedalOpen(slot);
    p_engine::PlaySound("w_med_open", -1000);
    GameLog((boost::format("========== hero med open - %1% ==========") % hero).str());
}

void Update() {
    if (!g_shown || !g_seq.running) return;
    using _W_RULES::MedalAction;
    // One frame may return several steps, handled in order.
    for (MedalAction a : _W_RULES::StepMedal(g_seq, IsNodeFxFinished(g_medal), IsNodeFxFinished(g_back),
                                             p_engine::GetFrameDeltaMs())) {
        switch (a) {
            case MedalAction::kSecondFx:
                g_medal->StartFx("w_med_open_2");
                _W_WALL::EffectPool().AddSimple("w_open_hero_effect_1", "w_open_hero_effect_1");
                _W_WALL::EffectPool().AddSimple("w_open_hero_effect_2", "w_open_hero_effect_2");
                break;
            case MedalAction::kPause:
                break;
            case MedalAction::kReveal: {
                if (_W_WALL::LightNode()) _W_WALL::LightNode()->StartFx("w_game_effect_light_1");
                g_medal->StartFx("w_open_hero_closed_dis");
                g_back->StartFx("w_open_hero_closed_dis");
                // The mini-game is chosen from the hero tube's current slot's state; only the
                // jigsaw and hidden-object states build one.
                const int state = Profile().heroinfo_state[_W_TUBE_HERO::currentSlot];
                if (state == _W_RULES::kJigsaw || state == _W_RULES::kHiddenObject) BuildWallMiniGame(state);
                break;
            }
            case MedalAction::kFinish:
                // Step reads 0 again once the opening has finished.
                g_seq.step = 0;
                _W_WALL::inputEnabled = true;
                g_back->StartFx("nofx");
                g_shown = false;
                _W_TUBE_HERO::OnMedalOpened();
                break;
        }
    }
}

bool MedalRunning() { return g_seq.running; }
const p_engine::NodePtr& MedalNode() { return g_medal; }
int Step() { return g_seq.step; }

}  // namespace _W_OPEN_HERO
}  // namespace game
