// The jigsaw on the hero wall: its picture object and tube registered as the
// wall's jigsaw kind, and the wall's services handed to it.
#include "game/wall/w_minigame.h"

#include "game/wall/w_game_puzzle.h"
#include "game/wall/w_msg.h"
#include "game/wall/w_tube_hero.h"
#include "game/wall/w_tube_puzzle.h"
#include "game/wall/w_wall.h"

namespace game {
namespace {

PuzzleWallLink MakeLink() {
    PuzzleWallLink link;
    link.set_input = [](bool on) { _W_WALL::inputEnabled = on; };
    link.play_light = [] {
        if (_W_WALL::LightNode()) _W_WALL::LightNode()->StartFx("w_game_effect_light_1");
    };
    link.effect_pool = &_W_WALL::EffectPool();
    link.show_hero_tube = [] { _W_TUBE_HERO::Show(); };
    link.hide_hero_tube = [] { _W_TUBE_HERO::Hide(); };
    link.hero_opened = [](int slot) {
        _W_TUBE_HERO::RefreshSlotAnim(slot);
        _W_TUBE_HERO::ChangeHero();
    };
    link.popup_open = [] { return _W_WALL::popup; };
    link.ask_abort = [] { _W_MSG::Open(_W_MSG::kAbortJigsaw); };
    return link;
}

void OpenPuzzle() {
    _W_GAME_PUZZLE::SetWallLink(MakeLink());
    _W_GAME_PUZZLE::Open();
}

// A jigsaw that cannot be offered leaves the plain panel; the wall stays usable.
void BuildPuzzle() {
    if (!_W_GAME_PUZZLE::Build(_W_TUBE_HERO::currentSlot)) _W_NOT_BUILT::Show(kWallJigsaw);
}

const WallMiniGameRegistration kPuzzle(
    kWallJigsaw,
    WallMiniGame{OpenPuzzle, BuildPuzzle, _W_GAME_PUZZLE::Hide, _W_GAME_PUZZLE::Control, _W_GAME_PUZZLE::Update,
                 _W_GAME_PUZZLE::Render, _W_TUBE_PUZZLE::Open, _W_TUBE_PUZZLE::Hide, _W_TUBE_PUZZLE::Control,
                 _W_TUBE_PUZZLE::Update, _W_TUBE_PUZZLE::Render, _W_GAME_PUZZLE::Abort});

}  // namespace
}  // namespace game
