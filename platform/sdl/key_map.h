// Translation of SDL keyboard input into the layer's virtual-key codes and
// UTF-16 characters.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Virtual-key code of an SDL key (SDL_Keycode, SDL_Scancode); 0 when the key
// has none. The key code decides where the layout gives a known key; the
// physical position decides otherwise (letters of a Cyrillic layout still
// report A to Z).
int VirtualKeyFromSdl(int32_t keycode, int scancode);

// The code points of UTF-8 text that fit in one UTF-16 unit; code points
// outside the Basic Multilingual Plane and malformed bytes are dropped.
std::u16string DecodeTypedText(const std::string& utf8);

}  // namespace platform
