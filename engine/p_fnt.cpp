/*
 * Loads bitmap fonts from the Lua table FONTS into a process-wide cache keyed by id, and converts
 * text between UTF-8 and UTF-16. LoadFont fills a Font's metrics, sprites and code-to-symbol table
 * from the descriptor, and stores the font in the cache only after every check has passed. GetFont
 * returns a cached font or loads one on request, and ForgetFonts empties the cache. Font then maps
 * a UTF-16 code to a symbol, an advance and a glyph image, drawing symbols below moreFrom_ from
 * the main sprite and the rest from the second one.
 */
#include "engine/p_fnt.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/p_image_node.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_node_pool.h"

namespace p_engine {
namespace {

constexpr int kCodes = 0xFFFF;  // codes 0 .. 65534 have a table entry
constexpr int kLuaNumber = 3;   // LUA_TNUMBER
constexpr char32_t kReplacement = 0xFFFD;

// A function-local static, built on the first call, so the cache exists whenever a load or a
// lookup runs.
std::unordered_map<std::string, FontPtr>& FontTable() {
    static std::unordered_map<std::string, FontPtr> table;
    return table;
}

// Encodes one code point in one to four bytes, chosen by its range. For example, U+00E9 gives
// 0xC0|(0xE9>>6) = 0xC3, then 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A code above U+FFFF becomes a surrogate pair. U+1F600 minus 0x10000 is 0xF600; its top ten bits,
// 0x3D, give 0xD83D, and its low ten bits, 0x200, give 0xDE00.
void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 | (c >> 10));
        out += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
    }
}

// One code point from s at i, advancing i; a malformed sequence (bad lead,
// missing continuation, overlong form, surrogate, past U+10FFFF) yields
// U+FFFD and consumes only its first byte.
char32_t DecodeUtf8(const std::string& s, size_t& i) {
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    ++i;
    if (lead < 0x80) return lead;
    int extra = 0;
    char32_t c = 0, min = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
        min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
        min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
        min = 0x10000;
    } else {
        return kReplacement;
    }
    // Continuation bytes are read through j, so i moves past them only when the whole sequence is
    // valid. On any failure i stays one past the lead byte, and the next call decodes the
    // following byte afresh.
    size_t j = i;
    for (int n = 0; n < extra; ++n, ++j) {
        if (j >= s.size()) return kReplacement;
        const unsigned char b = static_cast<unsigned char>(s[j]);
        if ((b & 0xC0) != 0x80) return kReplacement;
        c = (c << 6) | (b & 0x3F);
    }
    // The min bound rejects overlong forms. For example, C0 80 decodes to 0, which is below 0x80,
    // so it gives U+FFFD instead of a second spelling of NUL.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacement;
    i = j;
    return c;
}

}  // namespace

// symbols_ holds 65535 entries, all kNoSymbol, so no code has a symbol until a char_map entry sets
// it.
Font::Font() : sprite_(0, 0, 0, 1, 1), more_(0, 0, 0, 1, 1), symbols_(kCodes, kNoSymbol) {}

int Font::GetSymbol(char16_t code) const {
    if (code >= kCodes) return 0;
    const uint16_t s = symbols_[code];
    return s == kNoSymbol ? 0 : s;
}

// Symbols from moreFrom_ on are counted as frames of more_ from its start: with moreFrom_ 96,
// symbol 100 is frame 4 of more_. Without a second sprite, moreFrom_ equals the symbol count, so
// every valid symbol uses sprite_.
std::shared_ptr<ImageNode> Font::CreateGlyphImage(char16_t code) {
    const int symbol = GetSymbol(code);
    if (symbol >= moreFrom_) {
        more_.SetFrame(symbol - moreFrom_);
        return MakePooled<ImageNode>(more_);
    }
    sprite_.SetFrame(symbol);
    return MakePooled<ImageNode>(sprite_);
}

int Font::GetSymbolWidth(int symbol) const { return symbol >= 0 && symbol < kMaxSymbols ? w_[symbol] : 0; }

int Font::GetSymbolShift(int symbol) const { return symbol >= 0 && symbol < kMaxSymbols ? k_[symbol] : 0; }

// A code without a symbol advances by the width of symbol 0. Any other code advances by its width
// less its shift; for example, w 10 and k 2 give 8.
int Font::GetAdvance(char16_t code) const {
    const int s = GetSymbol(code);
    return s == 0 ? GetSpaceWidth() : w_[s] - k_[s];
}

// A cache hit returns at once. The new font is stored only at the end, so each early return hands
// back an empty font that is not kept.
FontPtr LoadFont(const std::string& id) {
    auto found = FontTable().find(id);
    if (found != FontTable().end()) return found->second;

    auto font = std::make_shared<Font>();
    Lua::StackValue fonts = Lua::GetEngineLuaState()->GetGlobal("FONTS");
    // When FONTS is not a table, desc is that same non-table value, so the single check below
    // catches both a missing FONTS and a missing entry.
    Lua::StackValue desc = fonts.IsTable() ? fonts.GetField(id) : fonts;
    if (!desc.IsTable()) {
        P_LOG(LOG_ERROR, "p_fnt", boost::format("font descriptor [%1%] not found") % id);
        return font;
    }

    // The per-symbol arrays have room for kMaxSymbols; more would be read
    // past them.
    const int numSymbols = desc.GetField("num_symbols").ToInt();
    if (numSymbols < 0 || numSymbols > Font::kMaxSymbols) {
        P_LOG(LOG_ERROR, "p_fnt",
              boost::format("font [%1%] has %2% symbols, a font holds 0 to %3%") % id % numSymbols %
                  Font::kMaxSymbols);
        return font;
    }
    font->numSymbols_ = numSymbols;
    // Metrics are pixel sizes that texts add and multiply: out of any
    // sensible range they are held at its end, so no sum overflows.
    auto metric = [&id](const std::string& name, int value) {
        // A value in range is returned untouched. Otherwise it is held at the nearer end and
        // logged; for example, 5000 becomes 4096.
        if (value >= -Font::kMaxMetric && value <= Font::kMaxMetric) return value;
        const int held = std::clamp(value, -Font::kMaxMetric, Font::kMaxMetric);
        P_LOG(LOG_ERROR, "p_fnt",
              boost::format("font [%1%]: %2% = %3% is outside %4% to %5%; %6% used") % id % name % value %
                  -Font::kMaxMetric % Font::kMaxMetric % held);
        return held;
    };
    desc.GetField("fw").ToInt();  // read, not used
    font->fh_ = metric("fh", desc.GetField("fh").ToInt());
    font->dh_ = metric("dh", desc.GetField("dh").ToInt());
    font->sprite_ = *GetSprite(desc.GetField("image").ToString());
    font->moreFrom_ = numSymbols;
    Lua::StackValue more = desc.GetField("more_image");
    if (!more.IsNil()) {
        const int from = desc.GetField("more_from").ToInt();
        // A more_from outside 1 .. numSymbols leaves moreFrom_ at numSymbols and more_ unloaded,
        // so every symbol is drawn from image.
        if (from >= 1 && from <= numSymbols) {
            font->more_ = *GetSprite(more.ToString());
            font->moreFrom_ = from;
        } else {
            P_LOG(LOG_ERROR, "p_fnt",
                  boost::format("font [%1%]: more_from = %2% is outside 1 to %3%; every symbol drawn from [%4%]") %
                      id % from % numSymbols % desc.GetField("image").ToString());
        }
    }

    Lua::StackValue w = desc.GetField("w");
    // Lua arrays start at 1, so symbol s reads w[s + 1]. Without a w table every width is 0; k is
    // read the same way below.
    for (int s = 0; s < numSymbols; ++s)
        font->w_[s] = metric("w[" + std::to_string(s + 1) + "]", w.IsTable() ? w.GetIndex(s + 1).ToInt() : 0);
    Lua::StackValue k = desc.GetField("k");
    for (int s = 0; s < numSymbols; ++s)
        font->k_[s] = metric("k[" + std::to_string(s + 1) + "]", k.IsTable() ? k.GetIndex(s + 1).ToInt() : 0);

    Lua::StackValue map = desc.GetField("char_map");
    if (map.IsTable()) {
        // char_map is indexed by the code itself, index 0 included, for each code 0 .. 65534. An
        // entry that is not a number leaves its code without a symbol.
        for (int c = 0; c < kCodes; ++c) {
            Lua::StackValue entry = map.GetIndex(c);
            if (entry.Type() != kLuaNumber) continue;
            const int symbol = entry.ToInt();
            // 0 is the mark of a missing symbol; anything else must be one
            // of the font's symbols, or its width would be read from
            // outside the font.
            if (symbol != 0 && (symbol < 0 || symbol >= numSymbols)) {
                P_LOG(LOG_ERROR, "p_fnt",
                      boost::format("font [%1%]: code %2% maps to symbol %3% outside its %4% symbols") % id % c %
                          symbol % numSymbols);
                continue;
            }
            // Symbol 0 is stored as 0 rather than kNoSymbol, and GetSymbol returns 0 for both.
            font->symbols_[static_cast<size_t>(c)] = static_cast<uint16_t>(symbol);
        }
    }

    FontTable()[id] = font;
    return font;
}

void ForgetFonts() { FontTable().clear(); }

// Unlike LoadFont, a miss without loadIfMissing gives a null pointer rather than an empty font.
FontPtr GetFont(const std::string& id, bool loadIfMissing) {
    auto found = FontTable().find(id);
    if (found != FontTable().end()) return found->second;
    if (loadIfMissing) return LoadFont(id);
    P_LOG(LOG_WARNING, "p_fnt", boost::format("font [%1%] not loaded.") % id);
    return FontPtr();
}

std::string Utf16ToUtf8(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size() && text[i] != 0; ++i) {
        const char16_t u = text[i];
        // A high half followed by a low half joins into one code point. For example, 0xD83D 0xDE00
        // gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600, and i then skips the low half.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            AppendUtf8(out, kReplacement);  // a lone half of a pair
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

std::u16string Utf8ToUtf16(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size() && text[i] != 0) AppendUtf16(out, DecodeUtf8(text, i));
    return out;
}

}  // namespace p_engine
