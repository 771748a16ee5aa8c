/*
 * Runs the city map's input step and the hidden click sequence of view mode. While a tip points at
 * a map message, only the signs take input. Otherwise, with input enabled and no trophy notice or
 * tip waiting, the messages, castle, inhabitants, building slots, museum and houses take the mouse
 * in that order, and the first one hit claims hover_taken. A left release in view mode then feeds
 * the hidden sequence.
 */
#include "game/city/m_map_input.h"

#include "engine/p_sound.h"
#include "game/city/m_build.h"
#include "game/city/m_castle.h"
#include "game/city/m_houses.h"
#include "game/city/m_man.h"
#include "game/city/m_map.h"
#include "game/city/m_messages.h"
#include "game/city/m_museum.h"
#include "game/shell/intersects.h"
#include "game/shell/key_bindings.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_state.h"
#include "game/windows/city/a47_end.h"
#include "game/windows/level/a8_tips.h"

namespace game {

namespace {
// Tips that point at a map message: only the message signs take input then.
constexpr int kTipMillMessage = 74;
constexpr int kTipCustomMessage = 76;
}  // namespace

const char* HiddenSpot(int step) {
    static const char* const spots[kHiddenSpots] = {"s_step_1", "s_step_2", "s_step_3", "s_step_4", "s_step_5"};
    // Any step outside 0 to 4 asks for the first spot, "s_step_1".
    return step >= 0 && step < kHiddenSpots ? spots[step] : spots[0];
}

HiddenClick HiddenSequenceClick(int step, bool hit) {
    HiddenClick r;
    // From step 4 on, the step returns to 0 whatever was hit; only opens_end tells whether it was
    // a hit.
    if (step >= kHiddenSpots - 1) {
        r.opens_end = hit;
        return r;
    }
    // Step 2 with a hit gives 3; any miss, or a negative step, gives 0.
    r.step = hit && step >= 0 ? step + 1 : 0;
    return r;
}

namespace _M_MAP {

bool CaptionsShown() { return IsWindowClosed(window_id::kMainMenu) || IsWindowOpen(window_id::kView); }

bool Control() {
    p_engine::RandomStreamScope randoms(Randoms());
    if (_A8_TIPS::IsShowing(kTipMillMessage) || _A8_TIPS::IsShowing(kTipCustomMessage)) {
        hover_taken = false;
        _M_MESSAGES::Control();
        return true;
    }
    if (!IsInputEnabled() || TrophyNoticePending() || _A8_TIPS::HasQueued() || _A8_TIPS::IsOpen()) return true;
    hover_taken = false;
    _M_MESSAGES::Control();
    CityCastle().Control();
    _M_MEN::ControlAll();
    for (int i = 0; i < kBuildSlots; ++i) BuildSlot(i).Control();
    CityMuseum().Control();
    if (CaptionsShown()) {
        CoverTexts().Update();
        CityHouses().Control();
    } else {
        HideCaptions();
    }
    if (IsWindowOpen(window_id::kView) && _KEY_MOUSE_LEFT.IsReleased()) {
        const HiddenClick r =
            HiddenSequenceClick(hidden_step, MouseInIntersect("map", HiddenSpot(hidden_step), kNoAnchor, kNoAnchor));
        // Clicks outside view mode leave hidden_step untouched.
        hidden_step = r.step;
        if (r.opens_end) {
            p_engine::PlaySound("g_hero_rank_1", -1000);
            _A47_END::Open();
        }
    }
    return true;
}

}  // namespace _M_MAP
}  // namespace game
