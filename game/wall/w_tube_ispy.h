// The ispy tube: the hidden-object game's side panel with its four object
// slots, the flights of found parts into them, the abort button and the
// hint with its loading bar.
#pragma once

#include "engine/p_node.h"

namespace game {
namespace _W_TUBE_ISPY {

void Open();
void Show();
void Hide();
void Reset();
void Control();
void Update();
void Render();

// Flies a found part into its object's slot; queued while ten are flying.
void FlyPart(int object, int part);
void RemoveSlotTexts(int object);
// The tube's hover texts emptied (the end of a won game).
void ClearHoverTexts();
void OnAbort();
void OnHint();

// Per slot, written by the game.
p_engine::NodePtr& ObjectNode(int slot);
p_engine::NodePtr& DoneMark(int slot);
void SetCount(int slot, int count);
void SetSlotUsed(int slot);
void ClearHovered(int slot);
bool Complete(int slot);
bool SlotUsed(int slot);
// Parts waiting for a free flight.
int QueuedParts();
extern bool hintReady;
extern int hintUses;

}  // namespace _W_TUBE_ISPY
}  // namespace game
