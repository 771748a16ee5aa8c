// Window 40: a message of the city map. It flies out of the message's place
// on the map to the middle of the screen and shows the message's content;
// a message shown before play starts the level when it closes.
#pragma once

#include <string>

namespace game {

class WindowFrame;

// The content a message shows: a building's "med" message shows the medal
// part of that building ("med_<building id>"), any other the message name.
std::string MessageContentName(int kind, int place, const std::string& messageName);

namespace _A40_MESSAGE {

constexpr int kBuildKind = 0;
constexpr int kHouseKind = 1;

bool Control();
bool Update();
bool Render();

// kind: kHouseKind or kBuildKind; place: house or building index.
bool Open(int kind, int place, const std::string& messageName, bool beforePlay);
void Close();

WindowFrame& Frame();
// What the open window shows (tests).
const std::string& ContentName();
bool BeforePlay();

}  // namespace _A40_MESSAGE
}  // namespace game
