/*
 * Turns SDL keyboard input into the layer's virtual-key codes and typed UTF-8 text into UTF-16
 * units. VirtualKeyFromSdl tries the layout's key code first and, only when that gives 0, maps the
 * physical scancode to the key code a US layout would give and tries again through the same table.
 * DecodeTypedText walks the bytes once and keeps no state between calls.
 */
#include "platform/sdl/key_map.h"

#include <SDL.h>

#include "platform/graphics.h"

namespace platform {

namespace {

// The ranges rely on SDL's key codes and the layer's kKey constants running in the same order,
// e.g. SDLK_c gives kKeyA + 2. In SDL the keypad's 0 comes after its 9, not before its 1, so KP_1
// to KP_9 map to kKeyNumpad0 + 1 onward and KP_0 is a case of its own.
int FromKeycode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return kKeyA + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return kKey0 + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return kKeyF1 + (key - SDLK_F1);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return kKeyNumpad0 + 1 + (key - SDLK_KP_1);
    switch (key) {
        case SDLK_BACKSPACE: return kKeyBackspace;
        case SDLK_TAB: return kKeyTab;
        case SDLK_RETURN: case SDLK_KP_ENTER: return kKeyEnter;
        case SDLK_LSHIFT: case SDLK_RSHIFT: return kKeyShift;
        case SDLK_LCTRL: case SDLK_RCTRL: return kKeyCtrl;
        case SDLK_LALT: case SDLK_RALT: return kKeyAlt;
        case SDLK_PAUSE: return kKeyPause;
        case SDLK_CAPSLOCK: return kKeyCapsLock;
        case SDLK_ESCAPE: return kKeyEscape;
        case SDLK_SPACE: return kKeySpace;
        case SDLK_PAGEUP: return kKeyPageUp;
        case SDLK_PAGEDOWN: return kKeyPageDown;
        case SDLK_END: return kKeyEnd;
        case SDLK_HOME: return kKeyHome;
        case SDLK_LEFT: return kKeyLeft;
        case SDLK_UP: return kKeyUp;
        case SDLK_RIGHT: return kKeyRight;
        case SDLK_DOWN: return kKeyDown;
        case SDLK_INSERT: return kKeyInsert;
        case SDLK_DELETE: return kKeyDelete;
        case SDLK_LGUI: return kKeyLWin;
        case SDLK_RGUI: return kKeyRWin;
        case SDLK_APPLICATION: return kKeyApps;
        case SDLK_KP_0: return kKeyNumpad0;
        case SDLK_KP_MULTIPLY: return kKeyMultiply;
        case SDLK_KP_PLUS: return kKeyAdd;
        case SDLK_KP_MINUS: return kKeySubtract;
        case SDLK_KP_PERIOD: return kKeyDecimal;
        case SDLK_KP_DIVIDE: return kKeyDivide;
        case SDLK_NUMLOCKCLEAR: return kKeyNumLock;
        case SDLK_SCROLLLOCK: return kKeyScrollLock;
        case SDLK_SEMICOLON: return kKeySemicolon;
        case SDLK_EQUALS: return kKeyEquals;
        case SDLK_COMMA: return kKeyComma;
        case SDLK_MINUS: return kKeyMinus;
        case SDLK_PERIOD: return kKeyPeriod;
        case SDLK_SLASH: return kKeySlash;
        case SDLK_BACKQUOTE: return kKeyGrave;
        case SDLK_LEFTBRACKET: return kKeyLBracket;
        case SDLK_BACKSLASH: return kKeyBackslash;
        case SDLK_RIGHTBRACKET: return kKeyRBracket;
        case SDLK_QUOTE: return kKeyApostrophe;
        // 0 means no virtual key, which makes VirtualKeyFromSdl fall back to the scancode.
        default: return 0;
    }
}

// The key code a US layout gives the key at this position.
SDL_Keycode UsKeycode(int scancode) {
    // The scancodes for the digit row also put 0 after 9, so 0 is a case of its own below.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return SDLK_a + (scancode - SDL_SCANCODE_A);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return SDLK_1 + (scancode - SDL_SCANCODE_1);
    switch (scancode) {
        case SDL_SCANCODE_0: return SDLK_0;
        case SDL_SCANCODE_MINUS: return SDLK_MINUS;
        case SDL_SCANCODE_EQUALS: return SDLK_EQUALS;
        case SDL_SCANCODE_LEFTBRACKET: return SDLK_LEFTBRACKET;
        case SDL_SCANCODE_RIGHTBRACKET: return SDLK_RIGHTBRACKET;
        case SDL_SCANCODE_BACKSLASH: return SDLK_BACKSLASH;
        case SDL_SCANCODE_SEMICOLON: return SDLK_SEMICOLON;
        case SDL_SCANCODE_APOSTROPHE: return SDLK_QUOTE;
        case SDL_SCANCODE_GRAVE: return SDLK_BACKQUOTE;
        case SDL_SCANCODE_COMMA: return SDLK_COMMA;
        case SDL_SCANCODE_PERIOD: return SDLK_PERIOD;
        case SDL_SCANCODE_SLASH: return SDLK_SLASH;
        // 0 matches no range or case in FromKeycode, so a key with no known code at either step
        // yields 0.
        default: return 0;
    }
}

}  // namespace

int VirtualKeyFromSdl(int32_t keycode, int scancode) {
    const int vk = FromKeycode(keycode);
    // Example: a non-Latin letter at the A position gives 0 first, then scancode A gives SDLK_a
    // and so kKeyA.
    return vk != 0 ? vk : FromKeycode(UsKeycode(scancode));
}

std::u16string DecodeTypedText(const std::string& utf8) {
    std::u16string out;
    size_t i = 0;
    while (i < utf8.size()) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        int extra;
        uint32_t cp;
        uint32_t min;
        // The lead byte's high bits give the number of continuation bytes; `min` is the smallest
        // code point that length may encode, so overlong forms such as C0 80 (decoding to 0) are
        // dropped.
        if (lead < 0x80) {
            extra = 0, cp = lead, min = 0;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, cp = lead & 0x1F, min = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F, min = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, cp = lead & 0x07, min = 0x10000;
        } else {
            ++i;  // stray continuation byte or invalid lead
            continue;
        }
        size_t j = i + 1;
        // At most `extra` continuation bytes are taken. A byte that is not a continuation stops
        // the loop unconsumed, because `i` is set to `j`, so it is decoded as the next lead.
        for (; j < utf8.size() && j <= i + extra; ++j) {
            const unsigned char c = static_cast<unsigned char>(utf8[j]);
            if ((c & 0xC0) != 0x80) break;
            cp = (cp << 6) | (c & 0x3F);
        }
        const bool complete = j == i + 1 + extra;
        i = j;
        // Surrogate values are dropped because a lone UTF-16 surrogate unit is not a character.
        // Anything above 0xFFFF is dropped too, so every four-byte sequence is discarded.
        if (!complete || cp < min || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0xFFFF) continue;
        out.push_back(static_cast<char16_t>(cp));
    }
    return out;
}

}  // namespace platform
