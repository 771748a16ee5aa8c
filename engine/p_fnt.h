// Bitmap fonts from the descriptor table FONTS: a sprite whose frames are the
// symbols, a width and a left shift per symbol, line metrics, and a map from
// UTF-16 codes to symbols. The symbols from `more_from` on may be the frames
// of a second sprite, `more_image`: a screen whose texts need only the first
// ones (plain ASCII) keeps only the first sheet in the renderer. Fonts load
// on first request and stay to program exit. Also the UTF-8 <-> UTF-16
// conversions used by texts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/p_sprite.h"

namespace p_engine {

class ImageNode;

class Font {
public:
    static constexpr int kMaxSymbols = 300;
    // Bound of every metric (line height, spacing, widths, shifts) in pixels.
    static constexpr int kMaxMetric = 4096;
    // Symbol-table entry of a code without a symbol.
    static constexpr uint16_t kNoSymbol = 0xFFFF;

    // Empty: no symbols, every metric 0, a one-pixel untextured sprite.
    Font();

    // 0 for 0xFFFF and for codes without a symbol (symbol 0 doubles as the
    // mark of a missing one), else the symbol number.
    int GetSymbol(char16_t code) const;
    // Advance of a character without a symbol: the width of symbol 0.
    int GetSpaceWidth() const { return w_[0]; }
    // A new image node showing the code's symbol; the font's own sprite is
    // left on that frame, nodes made before keep theirs.
    std::shared_ptr<ImageNode> CreateGlyphImage(char16_t code);

    int GetLineHeight() const { return fh_; }   // fh
    int GetLineSpacing() const { return dh_; }  // dh: extra space between lines
    int GetSymbolCount() const { return numSymbols_; }
    // Width and left shift of a symbol; 0 outside 0 .. kMaxSymbols - 1.
    int GetSymbolWidth(int symbol) const;
    int GetSymbolShift(int symbol) const;
    // Advance of a code: w - k of its symbol, or the space width without one.
    int GetAdvance(char16_t code) const;
    const Sprite& GetSprite() const { return sprite_; }
    // The first symbol drawn from the second sprite; past every symbol when
    // there is none.
    int GetMoreFrom() const { return moreFrom_; }

private:
    friend std::shared_ptr<Font> LoadFont(const std::string& id);

    int fh_ = 0;
    int dh_ = 0;
    int numSymbols_ = 0;
    int w_[kMaxSymbols] = {};
    int k_[kMaxSymbols] = {};
    Sprite sprite_;
    Sprite more_;
    int moreFrom_ = kMaxSymbols;
    std::vector<uint16_t> symbols_;  // one entry per code 0 .. 65534
};

using FontPtr = std::shared_ptr<Font>;

// The loaded font, or a newly loaded one. A descriptor that is missing or
// holds more symbols than a font can hold gives an empty font, logged and
// not kept (a later request tries again).
FontPtr LoadFont(const std::string& id);
// The loaded font; if missing, loaded when loadIfMissing, else a Warning
// and an empty reference.
FontPtr GetFont(const std::string& id, bool loadIfMissing);
// Drops every loaded font: their sprites point into textures that are being
// freed, and a later start must load them anew.
void ForgetFonts();

// Conversions up to the first zero; malformed input becomes U+FFFD.
std::string Utf16ToUtf8(const std::u16string& text);
std::u16string Utf8ToUtf16(const std::string& text);

}  // namespace p_engine
