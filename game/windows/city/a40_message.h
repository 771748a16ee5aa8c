// Window 40: a message of the city map.
#pragma once

namespace game {
namespace _A40_MESSAGE {

bool Control();
bool Update();
bool Render();

void Open();
void Close();
// The message has been read; a message shown before play then starts the
// level (transition 14).
void OnClosed();

// The message was posted by the play button, in place of the level.
extern bool beforePlay;

}  // namespace _A40_MESSAGE
}  // namespace game
