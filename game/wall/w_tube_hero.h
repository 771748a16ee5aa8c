// The hero tube: the wall's side panel with the eight hero slots, the exit
// button, the wallpaper button and its style list. It chooses the current
// hero and makes the picture area show what the hero's state asks for.
#pragma once

namespace game {
namespace _W_TUBE_HERO {

void Open();
void Control();
void Update();
void Render();

// Slide in (a won game, an abort) and out (a game starts).
void Show();
void Hide();
// A won game has opened the slot: its to-play mark goes.
void RefreshSlotAnim(int slot);
// The picture area shows what the current hero's state asks for.
void ChangeHero();
// The medal opening's start and end.
void BeginMedalOpen(int slot);
void OnMedalOpened();

// The exit: by the wall's entry mode. Escape in the tube too.
void OnBack();
void OnSet();
void OnMode(int index);

// The hero shown in the picture area, -1 before the first choice.
extern int currentSlot;
// A medal opening runs for pendingSlot; until it ends the slot looks closed.
extern bool pendingMedal;
extern int pendingSlot;
// Slide state.
extern bool hidden;
extern bool moving;

}  // namespace _W_TUBE_HERO
}  // namespace game
