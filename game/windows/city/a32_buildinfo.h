// Window 32: information on a building: its picture, name, description and
// the resources it yields.
#pragma once

#include <string>
#include <vector>

namespace game {
namespace _A32_BUILDINFO {

bool Control();
bool Update();
bool Render();

// Over the city: its input off and the panels of the screen below slid out
// (view mode's alone when it is open); all of it given back at the end.
void Open(int buildIndex);
// The building shown.
extern int buildIndex;
// The animated closing (OK and Escape).
void Disappear();
// At once, as a transition closes it.
void Close();
void OnOk();

// The resource kinds a building shows, in the order food, defence,
// culture: those whose total is above 0.
std::vector<std::string> IconKinds(int food, int defence, int culture);
// The a32_buildinfo key of icon i (from 1) of n shown.
std::string IconPosKey(int i, int n);

// The icon node ids in their three places ("noimage" where none shows).
const std::vector<std::string>& ShownIcons();

}  // namespace _A32_BUILDINFO
}  // namespace game
