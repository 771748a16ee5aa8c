/*
 * Keeps one KeyState per virtual-key code and refreshes only the codes in kTrackedKeys, once per
 * frame. Press and release edges come from comparing each new sample with last frame's held flag.
 * Typed characters are collected from the layer's event queue in the same pass. Every query made
 * between two UpdateInput calls sees the same snapshot.
 */
#include "engine/p_input.h"

#include <algorithm>

#include "engine/p_core.h"
#include "platform/graphics.h"

namespace p_engine {

namespace {

struct KeyState {
    bool pressed = false;   // went down in this frame
    bool released = false;  // went up in this frame
    bool down = false;      // held
};

// Codes 0..254 have a slot; Find turns every other code away.
constexpr int kKeyCount = 255;

// Every key of the layer's key list, in sampling order.
constexpr int kTrackedKeys[] = {
    1, 2, 4, 27, 8, 9, 13, 32, 16, 17, 18, 91, 92, 93, 19, 20, 144, 145, 33, 34, 36, 35, 45, 46,
    37, 38, 39, 40,
    48, 49, 50, 51, 52, 53, 54, 55, 56, 57,
    65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90,
    192, 189, 187, 220, 219, 221, 186, 222, 188, 190, 191,
    96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 111, 107, 109, 110,
    112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123,
};
// Adding or removing a tracked key means changing this count as well.
static_assert(sizeof kTrackedKeys / sizeof kTrackedKeys[0] == 102, "every key of the layer's list");

KeyState g_keys[kKeyCount];
std::u16string g_typedChars;

// Codes outside 0..254 get null, which every query reads as false. Codes in range that are not
// tracked keep their reset state.
const KeyState* Find(int key) { return key >= 0 && key < kKeyCount ? &g_keys[key] : nullptr; }

}  // namespace

void UpdateInput() {
    if (platform::Graphics* gfx = GetGraphics()) UpdateInput(*gfx);
}

// A key held in both the last frame and this one is neither pressed nor released, so a press or a
// release is reported for exactly one frame.
void UpdateInput(platform::Graphics& gfx) {
    for (int key : kTrackedKeys) {
        KeyState& k = g_keys[key];
        bool now = gfx.KeyState(key);
        k.pressed = now && !k.down;
        k.released = !now && k.down;
        k.down = now;
    }
    // Events are drained after the key sample. Each frame's characters replace the last frame's,
    // and key-downs whose character is zero add nothing.
    gfx.InputSampled();
    g_typedChars.clear();
    platform::InputEvent e;
    while (gfx.GetEvent(&e))
        if (e.type == platform::kEventKeyDown && e.chr != 0) g_typedChars.push_back(e.chr);
}

// After a reset, a key that is still held reads as newly pressed on the next UpdateInput.
void ResetInput() {
    std::fill(std::begin(g_keys), std::end(g_keys), KeyState());
    g_typedChars.clear();
}

bool IsKeyDown(int key) {
    const KeyState* k = Find(key);
    return k && k->down;
}

bool WasKeyPressed(int key) {
    const KeyState* k = Find(key);
    return k && k->pressed;
}

bool WasKeyReleased(int key) {
    const KeyState* k = Find(key);
    return k && k->released;
}

const std::u16string& GetTypedChars() { return g_typedChars; }

hgeVector GetMousePos() {
    hgeVector p;
    if (platform::Graphics* gfx = GetGraphics()) gfx->MousePos(&p.x, &p.y);
    return p;
}

// True if any bound key went up this frame; a binding with no keys is never released, pressed or
// down.
bool KeyBinding::IsReleased() const {
    return std::any_of(keys_.begin(), keys_.end(), WasKeyReleased);
}

bool KeyBinding::IsPressed() const {
    return std::any_of(keys_.begin(), keys_.end(), WasKeyPressed);
}

bool KeyBinding::IsDown() const { return std::any_of(keys_.begin(), keys_.end(), IsKeyDown); }

}  // namespace p_engine
