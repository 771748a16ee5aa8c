// The hero opening: the closed-hero back in the picture area, and the
// medal sequence that opens a hero after the level that completed its
// chapter's medal.
#pragma once

#include "engine/p_node.h"

namespace game {
namespace _W_OPEN_HERO {

void Open();
void Update();
void Render();
void Show();
void Hide();
// Starts the sequence for the slot; the wall takes no input until it ends.
void MedalOpen(int slot);
// The sequence runs: the wall draws the medal above everything else.
bool MedalRunning();
const p_engine::NodePtr& MedalNode();
int Step();

}  // namespace _W_OPEN_HERO
}  // namespace game
