/*
 * Checks font loading from the Lua FONTS table: metrics, symbol widths and shifts, the character
 * map, caching by id, bounds on bad data, glyph images over one or two image sheets, and the
 * UTF-8/UTF-16 converters. The fixture defines two sheets and several fonts built from one base
 * descriptor with some keys overridden. Each test loads one id and compares getters and log lines.
 * FontLines counts only lines logged from the font code, so the expected counts ignore other
 * output.
 */
#include "engine/p_fnt.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/p_image_node.h"
#include "engine/p_lua.h"
#include "engine/p_texture.h"
#include "support/engine/engine_fixture.h"

using namespace p_engine;

namespace {

// Every test loads fonts of its own ids: the font table lives to program exit.
class FontTest : public ::testing::Test {
protected:
    FontTest() {
        InitTextures();
        // t_sheet gives four 8 by 10 frames on null_texture and t_more gives two on
        // default_texture. The font helper merges extra keys over a base of four symbols whose
        // char_map values mix a number, a string, a boolean and a fraction.
        Run(R"(
            IMAGES = {
                t_sheet = {tex = "null_texture", x = 0, y = 0, w = 8, h = 10, frames = 4, hot_spot = {0, 0}},
                t_more = {tex = "default_texture", x = 0, y = 2, w = 8, h = 10, frames = 2, hot_spot = {0, 0}},
            }
            FONTS = {}
            local function font(id, extra)
                local f = {num_symbols = 4, fw = 8, fh = 12, dh = 3, image = "t_sheet",
                           w = {5, 8, 9, 7}, k = {0, 1, 2, 0},
                           char_map = {[65] = 3, [66] = 0, [67] = "1", [68] = true, [69] = 1.75}}
                for key, value in pairs(extra or {}) do f[key] = value end
                FONTS[id] = f
            end
            font("t_plain")
            font("t_shared")
            font("t_glyphs")
            font("t_too_many", {num_symbols = 301})
            font("t_bad_map", {char_map = {[65] = 4, [66] = -1, [67] = 3, [0xFFFE] = 2}})
            font("t_paged", {more_image = "t_more", more_from = 2})
            for _, from in ipairs({0, 5}) do font("t_more_from_" .. from, {more_image = "t_more", more_from = from}) end
            font("t_huge", {fh = 2147483647, dh = -2147483648, w = {5, 2147483647, 9, 7}, k = {0, -2147483648, 4097, 0}})
        )");
    }
    static void Run(const std::string& code) { ASSERT_EQ(0, Lua::GetEngineLuaState()->DoString(code, "test")); }
    // Counts lines that hold part and also carry the font code's location tag.
    int FontLines(const std::string& part) const {
        int n = 0;
        for (const std::string& l : env.Lines())
            if (l.find(part) != std::string::npos && l.find("at p_fnt:") != std::string::npos) ++n;
        return n;
    }
    testsupport::EngineFixture env;
};

}  // namespace

TEST_F(FontTest, LoadsMetricsWidthsShiftsAndTheCharacterMap) {
    FontPtr f = LoadFont("t_plain");
    ASSERT_TRUE(f);
    EXPECT_EQ(12, f->GetLineHeight());
    EXPECT_EQ(3, f->GetLineSpacing());
    EXPECT_EQ(4, f->GetSymbolCount());
    EXPECT_EQ(9, f->GetSymbolWidth(2));
    EXPECT_EQ(2, f->GetSymbolShift(2));
    EXPECT_EQ(5, f->GetSpaceWidth());
    EXPECT_EQ(8.0f, f->GetSprite().GetWidth()) << "the sprite of the font's image";

    struct Case {
        char16_t code;
        int symbol;
        int advance;
        const char* why;
    };
    // Lua w and k are 1-based, while symbols count from 0, and an advance is width minus shift. A
    // maps to symbol 3, giving 7 - 0 = 7. E's 1.75 truncates to symbol 1, giving 8 - 1 = 7. A code
    // with no usable symbol gets symbol 0, giving 5 - 0 = 5.
    const Case cases[] = {
        {u'A', 3, 7, "mapped"},
        {u'B', 0, 5, "mapped to symbol 0: no symbol, advances by w[0]"},
        {u'C', 0, 5, "a string is not a number"},
        {u'D', 0, 5, "a truth value is not a number"},
        {u'E', 1, 7, "a number is truncated"},
        {u'F', 0, 5, "absent"},
        {0xFFFF, 0, 5, "the code past the table"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.symbol, f->GetSymbol(c.code)) << c.why;
        EXPECT_EQ(c.advance, f->GetAdvance(c.code)) << c.why;
    }
    EXPECT_TRUE(env.Errors().empty());
}

TEST_F(FontTest, LoadedFontsAreSharedAndMissingOnesAreNotKept) {
    // GetFont with false only looks among loaded fonts and logs a Warning on a miss. With true it
    // loads, and LoadFont then returns the same shared font.
    EXPECT_FALSE(GetFont("t_shared", false)) << "not loaded yet";
    EXPECT_EQ(1, FontLines("| Warning   | font [t_shared] not loaded."));
    FontPtr first = GetFont("t_shared", true);
    EXPECT_EQ(first, LoadFont("t_shared"));
    EXPECT_EQ(first, GetFont("t_shared", false));
    EXPECT_EQ(1, FontLines("not loaded"));

    // An unknown id is not kept, so each request builds a new empty font and logs another Error.
    FontPtr missing = GetFont("t_absent", true);
    ASSERT_TRUE(missing) << "a font without symbols stands in";
    EXPECT_EQ(0, missing->GetSymbolCount());
    EXPECT_EQ(0, missing->GetSymbol(u'A'));
    EXPECT_EQ(0, missing->GetAdvance(u'A'));
    EXPECT_EQ(1, FontLines("| Error     | font descriptor [t_absent] not found."));
    EXPECT_NE(missing, GetFont("t_absent", true)) << "a later request tries again";
    EXPECT_EQ(2, FontLines("font descriptor [t_absent] not found"));
}

TEST_F(FontTest, RefusesMoreSymbolsThanAFontHolds) {
    FontPtr f = LoadFont("t_too_many");
    ASSERT_TRUE(f);
    EXPECT_EQ(0, f->GetSymbolCount());
    EXPECT_EQ(0, f->GetSymbol(u'A'));
    // 301 exceeds the limit of 300, so the whole font is refused: it has no symbols, and each load
    // returns a new object.
    EXPECT_EQ(1, FontLines("| Error     | font [t_too_many] has 301 symbols, a font holds 0 to 300."));
    EXPECT_NE(f, LoadFont("t_too_many")) << "not kept";
}

TEST_F(FontTest, RefusesSymbolsOutsideTheFont) {
    FontPtr f = LoadFont("t_bad_map");
    // Only the mappings to 4 and -1 fall outside 0 to 3 and are logged. The mappings to 3 and 2
    // stay, and 0xFFFE is the last code the map holds.
    EXPECT_EQ(3, f->GetSymbol(u'C'));
    EXPECT_EQ(2, f->GetSymbol(0xFFFE)) << "the last code of the table";
    EXPECT_EQ(0, f->GetSymbol(u'A'));
    EXPECT_EQ(5, f->GetAdvance(u'A')) << "a refused code advances like one without a symbol";
    EXPECT_EQ(0, f->GetSymbol(u'B'));
    EXPECT_EQ(1, FontLines("font [t_bad_map]: code 65 maps to symbol 4 outside its 4 symbols"));
    EXPECT_EQ(1, FontLines("font [t_bad_map]: code 66 maps to symbol -1 outside its 4 symbols"));
    EXPECT_EQ(2u, env.Errors().size());
}

// Metrics out of range are held at the bound with an Error line each, so
// no advance or text height overflows.
TEST_F(FontTest, MetricsAreBoundAtLoad) {
    // t_huge puts INT_MAX or INT_MIN into fh, dh, w[2] and k[2], and 4097 into k[3]. Each becomes
    // ±4096 with one Error line, five in all, while w[1] = 5 stays.
    FontPtr f = LoadFont("t_huge");
    struct Case {
        const char* name;
        int got, want;
    } cases[] = {
        {"fh", f->GetLineHeight(), 4096},
        {"dh", f->GetLineSpacing(), -4096},
        {"w[2]", f->GetSymbolWidth(1), 4096},
        {"k[2]", f->GetSymbolShift(1), -4096},
        {"k[3]", f->GetSymbolShift(2), 4096},
        {"w[1]", f->GetSymbolWidth(0), 5},
    };
    for (const Case& c : cases) EXPECT_EQ(c.want, c.got) << c.name;
    EXPECT_EQ(5u, env.Errors().size());
    EXPECT_EQ(1, FontLines("font [t_huge]: w[2] = 2147483647 is outside -4096 to 4096; 4096 used"));
    // Symbol 1 now has width 4096 and shift -4096, so its advance is 4096 - (-4096) = 8192.
    EXPECT_EQ(8192, f->GetAdvance(u'E')) << "E maps to symbol 1: w - k";
}

TEST_F(FontTest, GlyphImagesKeepTheirOwnFrames) {
    FontPtr f = LoadFont("t_glyphs");
    std::shared_ptr<ImageNode> a = f->CreateGlyphImage(u'A');
    std::shared_ptr<ImageNode> e = f->CreateGlyphImage(u'E');
    std::shared_ptr<ImageNode> none = f->CreateGlyphImage(u'Z');
    // a is read after e and none were made, so a frame shared between them would show here.
    EXPECT_EQ(3, a->GetSprite().GetFrame()) << "made first, not changed by the later ones";
    EXPECT_EQ(1, e->GetSprite().GetFrame());
    EXPECT_EQ(0, none->GetSprite().GetFrame());
    auto corner = [](const ImageNode& n) {
        const platform::Vertex& v = n.GetSprite().GetQuad().v[0];
        return std::make_pair(v.tx, v.ty);
    };
    EXPECT_NE(corner(*a), corner(*e)) << "different frames show different parts of the sheet";
}

// A font in two sheets: the symbols from more_from on are the second
// sheet's frames from its first on; widths and the map stay the font's.
TEST_F(FontTest, SymbolsPastMoreFromAreDrawnFromTheSecondImage) {
    FontPtr f = LoadFont("t_paged");
    EXPECT_EQ(2, f->GetMoreFrom());
    struct Case {
        char16_t code;
        bool more;
        int frame;
    };
    // With more_from 2, A's symbol 3 is frame 3 - 2 = 1 of t_more on the default texture. E's
    // symbol 1 is frame 1 of t_sheet, whose texture reads as 0. Unmapped Z is frame 0.
    const Case cases[] = {{u'E', false, 1}, {u'A', true, 1}, {u'Z', false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<char>(c.code));
        std::shared_ptr<ImageNode> glyph = f->CreateGlyphImage(c.code);
        EXPECT_EQ(c.more ? GetDefaultTexture() : 0u, glyph->GetSprite().GetTexture());
        EXPECT_EQ(c.frame, glyph->GetSprite().GetFrame());
    }
    EXPECT_EQ(9 - 2, f->GetAdvance(u'A')) << "symbol 3's own width and shift";
    EXPECT_EQ(0u, env.Errors().size());
}

// A second sheet that would leave symbols out of both is not used.
TEST_F(FontTest, MoreFromOutsideTheSymbolsIsAnError) {
    for (int from : {0, 5}) {
        SCOPED_TRACE(from);
        const std::string id = "t_more_from_" + std::to_string(from);
        FontPtr f = LoadFont(id);
        // A refused more_from falls back to 4, the symbol count, so no symbol is drawn from the
        // second sheet.
        EXPECT_EQ(4, f->GetMoreFrom());
        EXPECT_EQ(0u, f->CreateGlyphImage(u'A')->GetSprite().GetTexture()) << "from the first sheet";
        EXPECT_EQ(1, FontLines("font [" + id + "]: more_from = " + std::to_string(from) + " is outside 1 to 4"));
    }
}

TEST(Utf, ConvertsBothWays) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // Pairs each UTF-8 byte string with its UTF-16 text. Both directions and the round trip must
    // match.
    const Case cases[] = {
        {"", u""},
        {"Level 7", u"Level 7"},
        {"caf\xC3\xA9 \xC3\x85ngstr\xC3\xB6m", u"caf\u00E9 \u00C5ngstr\u00F6m"},
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\x81\xD0\xB6", u"\u041F\u0440\u0438\u0432\u0435\u0442, \u0401\u0436"},
        {"\xE2\x80\x94\xE2\x84\x96\xE2\x82\xAC", u"\u2014\u2116\u20AC"},
        {"\xF0\x9F\x99\x82", u"\U0001F642"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.utf16, Utf8ToUtf16(c.utf8)) << c.utf8;
        EXPECT_EQ(c.utf8, Utf16ToUtf8(c.utf16)) << c.utf8;
        EXPECT_EQ(c.utf8, Utf16ToUtf8(Utf8ToUtf16(c.utf8)));
    }
}

TEST(Utf, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
        const char* why;
    };
    // One U+FFFD appears for each byte that cannot start or continue a valid sequence, which gives
    // two, three or four for the longer rejected forms. A zero unit ends the text in both
    // directions.
    const Case cases[] = {
        {"a\xFF" "b", u"a\uFFFDb", "a byte that starts nothing"},
        {"a\xC3", u"a\uFFFD", "a sequence cut by the end"},
        {"\xC3" "b", u"\uFFFDb", "a continuation missing"},
        {"\xC0\xAF", u"\uFFFD\uFFFD", "an overlong form"},
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", "a surrogate written in UTF-8"},
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", "past U+10FFFF"},
        {std::string("ab\0cd", 5), u"ab", "the text ends at its first zero"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.utf16, Utf8ToUtf16(c.utf8)) << c.why;

    EXPECT_EQ("a\xEF\xBF\xBD" "b", Utf16ToUtf8(u"a\xD800" u"b")) << "a lone high surrogate";
    EXPECT_EQ("\xEF\xBF\xBD", Utf16ToUtf8(u"\xDC00")) << "a lone low surrogate";
    EXPECT_EQ("ab", Utf16ToUtf8(std::u16string(u"ab\0cd", 5)));
}

TEST(Utf, LongTextsAreNotCut) {
    // 5000 characters must come through whole in both directions.
    const std::string text(5000, 'x');
    EXPECT_EQ(5000u, Utf8ToUtf16(text).size());
    EXPECT_EQ(text, Utf16ToUtf8(Utf8ToUtf16(text)));
}
