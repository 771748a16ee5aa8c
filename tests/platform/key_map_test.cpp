/*
 * Checks two input conversions: VirtualKeyFromSdl, which maps an SDL key code and scancode pair to
 * an integer virtual key, and DecodeTypedText, which turns UTF-8 typed text into UTF-16. Each test
 * walks a table of cases and checks every row with EXPECT_EQ. Each failure message carries the
 * row's inputs, so it identifies the case.
 */
#include "platform/sdl/key_map.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include "platform/graphics.h"

namespace {

using namespace platform;

// The mapping looks at both inputs. A key code the table treats as a letter decides alone: SDLK_a
// at the Q position still gives kKeyA. A key code outside ASCII falls back to the position, so the
// Q scancode gives kKeyA + 16. Left and right Shift, Ctrl and Alt collapse to one code each, while
// the two GUI keys stay distinct. Keys with no virtual code expect 0.
TEST(PlatformKeyMap, SdlKeysGiveVirtualKeyCodes) {
    struct Case {
        SDL_Keycode key;
        SDL_Scancode scancode;
        // Expected virtual key; 0 means the key has no code.
        int vk;
    };
    const Case cases[] = {
        {SDLK_a, SDL_SCANCODE_A, kKeyA},
        {SDLK_z, SDL_SCANCODE_Z, kKeyA + 25},
        {SDLK_0, SDL_SCANCODE_0, kKey0},
        {SDLK_9, SDL_SCANCODE_9, kKey0 + 9},
        {SDLK_F1, SDL_SCANCODE_F1, kKeyF1},
        {SDLK_F12, SDL_SCANCODE_F12, kKeyF12},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, kKeyNumpad0},
        {SDLK_KP_9, SDL_SCANCODE_KP_9, kKeyNumpad0 + 9},
        {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, 106},
        {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 107},
        {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, 109},
        {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 110},
        {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, 111},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, kKeyEnter},
        {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 186},
        {SDLK_EQUALS, SDL_SCANCODE_EQUALS, 187},
        {SDLK_COMMA, SDL_SCANCODE_COMMA, 188},
        {SDLK_MINUS, SDL_SCANCODE_MINUS, 189},
        {SDLK_PERIOD, SDL_SCANCODE_PERIOD, 190},
        {SDLK_SLASH, SDL_SCANCODE_SLASH, 191},
        {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, 192},
        {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, 219},
        {SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, 220},
        {SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 221},
        {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 222},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, kKeyLeft},
        {SDLK_UP, SDL_SCANCODE_UP, kKeyUp},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, kKeyRight},
        {SDLK_DOWN, SDL_SCANCODE_DOWN, kKeyDown},
        {SDLK_HOME, SDL_SCANCODE_HOME, kKeyHome},
        {SDLK_END, SDL_SCANCODE_END, kKeyEnd},
        {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, kKeyPageUp},
        {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, kKeyPageDown},
        {SDLK_INSERT, SDL_SCANCODE_INSERT, kKeyInsert},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, kKeyDelete},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, kKeyShift},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, kKeyShift},
        {SDLK_LCTRL, SDL_SCANCODE_LCTRL, kKeyCtrl},
        {SDLK_RCTRL, SDL_SCANCODE_RCTRL, kKeyCtrl},
        {SDLK_LALT, SDL_SCANCODE_LALT, kKeyAlt},
        {SDLK_RALT, SDL_SCANCODE_RALT, kKeyAlt},
        {SDLK_LGUI, SDL_SCANCODE_LGUI, kKeyLWin},
        {SDLK_RGUI, SDL_SCANCODE_RGUI, kKeyRWin},
        {SDLK_APPLICATION, SDL_SCANCODE_APPLICATION, kKeyApps},
        {SDLK_PAUSE, SDL_SCANCODE_PAUSE, kKeyPause},
        {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, kKeyCapsLock},
        {SDLK_NUMLOCKCLEAR, SDL_SCANCODE_NUMLOCKCLEAR, kKeyNumLock},
        {SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK, kKeyScrollLock},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, kKeyEnter},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, kKeyEscape},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, kKeyBackspace},
        {SDLK_TAB, SDL_SCANCODE_TAB, kKeyTab},
        {SDLK_SPACE, SDL_SCANCODE_SPACE, kKeySpace},
        // A French layout: the key code decides, not the position.
        {SDLK_a, SDL_SCANCODE_Q, kKeyA},
        // A Cyrillic layout gives letters the layout cannot name in ASCII:
        // the position decides.
        {0x0439, SDL_SCANCODE_Q, kKeyA + ('Q' - 'A')},
        {0x0436, SDL_SCANCODE_SEMICOLON, 186},
        {0x0451, SDL_SCANCODE_GRAVE, 192},
        // Keys without a code.
        {SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, 0},
        {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0},
    };
    // EXPECT_EQ keeps going after a mismatch, so one run reports every failing row, each tagged
    // with its key and scancode.
    for (const Case& c : cases) {
        EXPECT_EQ(VirtualKeyFromSdl(c.key, c.scancode), c.vk) << "key " << c.key << ", scancode " << c.scancode;
    }
}

// Only characters in the basic plane survive. The four-byte emoji sequence is dropped, but the 'x'
// after it is kept. Malformed input yields nothing for the bad bytes: a truncated lead, a stray
// continuation byte, an overlong form or an encoded surrogate. Decoding resumes at the next valid
// byte, so "\xC3(" gives "(".
TEST(PlatformKeyMap, TypedTextKeepsBasicPlaneCharacters) {
    struct Case {
        const char* utf8;
        // Expected UTF-16 code units; one per character here, since nothing outside the basic
        // plane is kept.
        std::u16string chars;
    };
    const Case cases[] = {
        {"a", u"a"},
        {"\xC3\xA9", u"\u00E9"},                        // e acute, Latin-1
        {"\xD0\x96\xD0\xB6", u"\u0416\u0436"},          // Cyrillic Zhe, zhe
        {"\xE2\x82\xAC", u"\u20AC"},                    // euro sign
        {"\xF0\x9F\x98\x80x", u"x"},                    // emoji outside the plane: dropped
        {"\xC3", u""},                                  // cut short
        {"\x80" "b", u"b"},                             // stray continuation byte
        {"\xC0\xAF", u""},                              // overlong slash
        {"\xED\xA0\x80", u""},                          // encoded surrogate
        {"\xC3(", u"("},                                // lead without continuation
    };
    // The UTF-8 input is streamed into the failure message to name the row.
    for (const Case& c : cases) EXPECT_EQ(DecodeTypedText(c.utf8), c.chars) << c.utf8;
}

}  // namespace
