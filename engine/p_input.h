// Keyboard and mouse state, sampled once a frame, and named groups of keys.
#pragma once

#include <string>
#include <vector>

#include "engine/p_vector.h"

namespace platform {
class Graphics;
}

namespace p_engine {

// Samples the tracked keys and the typed characters from the engine's
// graphics layer; called once a frame by the frame wrapper only.
void UpdateInput();
// The same from a given layer.
void UpdateInput(platform::Graphics& gfx);
// Forgets every key state and the typed characters.
void ResetInput();

// Key codes are the layer's virtual-key codes 0..254; others read as false.
bool IsKeyDown(int key);
bool WasKeyPressed(int key);
bool WasKeyReleased(int key);
// Every character typed in this frame, in typing order: on a slow frame a
// quick typist's keys fall together, and none of them may be lost.
// Key-downs without a character add nothing.
const std::u16string& GetTypedChars();
hgeVector GetMousePos();

// Key codes asked together: "did any of them go up, go down, is one held".
class KeyBinding {
public:
    void AddKey(int key) { keys_.push_back(key); }
    bool IsReleased() const;
    bool IsPressed() const;
    bool IsDown() const;

    const std::vector<int>& Keys() const { return keys_; }

private:
    std::vector<int> keys_;
};

}  // namespace p_engine
