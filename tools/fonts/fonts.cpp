// Renders the game's bitmap fonts at build time: each font becomes a glyph
// sheet (a PNG grid of equal cells, white glyphs on transparent) and its
// TEXTURES, IMAGES and FONTS entries in one generated Lua file.
//
//   fonts <output folder> <font folder> <id>=<file>:<size>[:<outline>] ...
//
// Symbol 0 is an empty cell whose width is the space's advance: the engine
// advances by it for every character the font lacks (the space included).
// Each other symbol's cell holds the glyph with its pen origin k pixels from
// the cell's left edge, and w - k is its advance. Every cell ends in empty
// columns on its right and empty rows at its bottom, so a glyph drawn between
// pixels or scaled samples nothing of its neighbours (an underscore's foot
// showed as a mark above the "o" below it); the glyph keeps its place at the
// cell's top left.
//
// The sheet is cut in two at the row boundary after the plain ASCII symbols:
// the rest (Latin-1, Cyrillic, marks) is a second picture the font draws
// only those symbols from, so a screen of plain ASCII texts keeps only the
// small first one in the renderer. The second begins with the empty rows a
// cell ends in, so its first row has the neighbourhood it had in one sheet.
// Each page may end in empty rows too (see PageHeight), so that text drawn
// from the pages is the very picture it was from one sheet.
// "fonts.lua" is written last, so a failed run renders again at the next
// build.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kMaxSymbols = 300;  // what the engine's font holds
constexpr int kColumns = 16;
constexpr int kCellPadding = 2;  // empty columns right, empty rows below each cell

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FontEntry {
    std::string id;
    std::string file;
    int size = 0;
    int outline = 0;
};

// "<id>=<file>:<size>[:<outline>]"
FontEntry ParseEntry(const std::string& arg) {
    FontEntry entry;
    const size_t eq = arg.find('=');
    if (eq == std::string::npos || eq == 0) throw FontError("bad font \"" + arg + "\"");
    entry.id = arg.substr(0, eq);
    std::vector<std::string> parts;
    std::stringstream rest(arg.substr(eq + 1));
    for (std::string part; std::getline(rest, part, ':');) parts.push_back(part);
    if (parts.size() < 2 || parts.size() > 3) throw FontError("bad font \"" + arg + "\"");
    entry.file = parts[0];
    try {
        entry.size = std::stoi(parts[1]);
        if (parts.size() == 3) entry.outline = std::stoi(parts[2]);
    } catch (const std::exception&) {
        throw FontError("bad numbers in \"" + arg + "\"");
    }
    if (entry.size < 4 || entry.size > 200 || entry.outline < 0 || entry.outline > 10)
        throw FontError("size or outline out of range in \"" + arg + "\"");
    return entry;
}

// The characters every font covers: ASCII, Latin-1, Cyrillic and the
// typographic marks of Russian and English texts. The space has a symbol of
// its own (an empty cell), so an edit field that types only what the font
// can draw accepts it in player names.
std::vector<Uint32> CharacterSet() {
    std::vector<Uint32> codes;
    for (Uint32 c = 0x20; c <= 0x7E; ++c) codes.push_back(c);
    for (Uint32 c = 0xA1; c <= 0xFF; ++c)
        if (c != 0xAD) codes.push_back(c);  // the soft hyphen is not drawn
    for (Uint32 c = 0x400; c <= 0x45F; ++c) codes.push_back(c);
    for (Uint32 c : {0x2013u, 0x2014u, 0x2018u, 0x2019u, 0x201Au, 0x201Cu, 0x201Du, 0x201Eu, 0x2022u, 0x2026u,
                     0x20ACu, 0x2116u})
        codes.push_back(c);
    return codes;
}

// One rendered glyph: alpha coverage with its pen origin at x = originX.
struct Glyph {
    Uint32 code = 0;
    int width = 0, height = 0;
    int originX = 0;
    int advance = 0;
    std::vector<Uint8> alpha;
};

Glyph RenderGlyph(TTF_Font* font, Uint32 code) {
    Glyph g;
    g.code = code;
    int minx = 0, maxx = 0, miny = 0, maxy = 0;
    if (TTF_GlyphMetrics32(font, code, &minx, &maxx, &miny, &maxy, &g.advance) != 0)
        throw FontError("no metrics for code " + std::to_string(code) + ": " + TTF_GetError());
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, code, SDL_Color{255, 255, 255, 255});
    if (!rendered) throw FontError("can't render code " + std::to_string(code) + ": " + TTF_GetError());
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) throw FontError(SDL_GetError());
    // The renderer shifts a glyph that reaches left of its origin into view.
    g.originX = std::max(0, -minx);
    g.width = argb->w;
    g.height = argb->h;
    g.alpha.resize(static_cast<size_t>(g.width) * g.height);
    SDL_LockSurface(argb);
    for (int y = 0; y < g.height; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < g.width; ++x) g.alpha[static_cast<size_t>(y) * g.width + x] = row[x] >> 24;
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return g;
}

struct Sheet {
    int cellW = 0, cellH = 0;
    int width = 0, height = 0;
    std::vector<Uint32> pixels;  // ARGB, straight alpha
};

// Puts glyph i into cell i + 1 (cell 0 stays empty for symbol 0), white
// over a dark outline of the given radius when one is asked for.
Sheet DrawSheet(const std::vector<Glyph>& glyphs, int lineHeight, int outline) {
    Sheet s;
    for (const Glyph& g : glyphs) s.cellW = std::max(s.cellW, g.width);
    s.cellW += 2 * outline + kCellPadding;
    s.cellH = lineHeight + 2 * outline + kCellPadding;
    const int cells = static_cast<int>(glyphs.size()) + 1;
    const int rows = (cells + kColumns - 1) / kColumns;
    s.width = kColumns * s.cellW;
    s.height = rows * s.cellH;
    s.pixels.assign(static_cast<size_t>(s.width) * s.height, 0);

    const float radius = static_cast<float>(outline);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        const int cell = static_cast<int>(i) + 1;
        const int left = (cell % kColumns) * s.cellW;
        const int top = (cell / kColumns) * s.cellH;
        auto face = [&](int x, int y) -> float {
            if (x < 0 || y < 0 || x >= g.width || y >= g.height) return 0.0f;
            return g.alpha[static_cast<size_t>(y) * g.width + x] / 255.0f;
        };
        for (int cy = 0; cy < s.cellH - kCellPadding; ++cy) {
            for (int cx = 0; cx < s.cellW - kCellPadding; ++cx) {
                const int gx = cx - outline, gy = cy - outline;
                const float fa = face(gx, gy);
                float oa = 0;
                for (int dy = -outline; dy <= outline && outline > 0; ++dy)
                    for (int dx = -outline; dx <= outline; ++dx) {
                        const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                        const float reach = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
                        oa = std::max(oa, face(gx + dx, gy + dy) * reach);
                    }
                // White face over the black outline.
                const float a = fa + oa * (1.0f - fa);
                if (a <= 0) continue;
                const float white = fa / a;
                const Uint32 A = static_cast<Uint32>(std::lround(a * 255));
                const Uint32 C = static_cast<Uint32>(std::lround(white * 255));
                s.pixels[static_cast<size_t>(top + cy) * s.width + left + cx] = (A << 24) | (C << 16) | (C << 8) | C;
            }
        }
    }
    return s;
}

// The texel row the software renderer (the one the tests' pictures come
// from) reads at a cell edge `y` of a picture `height` rows tall: the sprite
// divides, the renderer multiplies back in single precision and truncates,
// so some edges land one row up.
int TexelRow(int y, int height) {
    const float v = static_cast<float>(y) / static_cast<float>(height);
    return static_cast<int>(v * static_cast<float>(height));
}

// The height of a page holding rows [firstRow, endRow) of the sheet's cells
// below `emptyRows` empty ones: the least, with empty rows added at its foot,
// at which every cell edge lands on the row it landed on in the sheet; 0 when
// a few cells more do not find one.
int PageHeight(const Sheet& sheet, int firstRow, int endRow, int emptyRows) {
    const int least = emptyRows + (endRow - firstRow) * sheet.cellH;
    for (int height = least; height <= least + 4 * sheet.cellH; ++height) {
        bool same = true;
        for (int row = firstRow; row <= endRow && same; ++row) {
            const int y = emptyRows + (row - firstRow) * sheet.cellH;
            same = TexelRow(y, height) - y == TexelRow(row * sheet.cellH, sheet.height) - row * sheet.cellH;
        }
        if (same) return height;
    }
    return 0;
}

// Rows [firstRow, endRow) of cells, below `emptyRows` empty ones, in a page
// `height` rows tall.
Sheet CutRows(const Sheet& sheet, int firstRow, int endRow, int emptyRows, int height) {
    Sheet page = sheet;
    page.height = height;
    page.pixels.assign(static_cast<size_t>(sheet.width) * emptyRows, 0);
    const auto from = sheet.pixels.begin() + static_cast<std::ptrdiff_t>(firstRow) * sheet.cellH * sheet.width;
    page.pixels.insert(page.pixels.end(), from,
                       from + static_cast<std::ptrdiff_t>(endRow - firstRow) * sheet.cellH * sheet.width);
    page.pixels.resize(static_cast<size_t>(sheet.width) * height, 0);
    return page;
}

void SavePng(const Sheet& sheet, const fs::path& path) {
    std::vector<Uint32> pixels = sheet.pixels;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), sheet.width, sheet.height, 32,
                                                              sheet.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw FontError(path.string() + ": " + SDL_GetError());
    const fs::path temp = path.string() + ".new";
    const int failed = IMG_SavePNG(surface, temp.string().c_str());
    SDL_FreeSurface(surface);
    if (failed) throw FontError("can't write " + temp.string() + ": " + IMG_GetError());
    fs::rename(temp, path);
}

// Renders one font into its sheet and returns its Lua entries.
std::string MakeFont(const FontEntry& entry, const fs::path& fontDir, const fs::path& outDir) {
    TTF_Font* font = TTF_OpenFont((fontDir / entry.file).string().c_str(), entry.size);
    if (!font) throw FontError("can't open " + entry.file + ": " + TTF_GetError());
    std::vector<Glyph> glyphs;
    int spaceAdvance = 0;
    try {
        for (Uint32 code : CharacterSet()) {
            if (!TTF_GlyphIsProvided32(font, code)) {
                std::fprintf(stderr, "fonts: %s has no glyph for U+%04X, left out\n", entry.file.c_str(), code);
                continue;
            }
            glyphs.push_back(RenderGlyph(font, code));
        }
        int minx, maxx, miny, maxy;
        TTF_GlyphMetrics32(font, ' ', &minx, &maxx, &miny, &maxy, &spaceAdvance);
    } catch (...) {
        TTF_CloseFont(font);
        throw;
    }
    const int lineHeight = TTF_FontHeight(font);
    const int lineSkip = TTF_FontLineSkip(font);
    TTF_CloseFont(font);

    const int symbols = static_cast<int>(glyphs.size()) + 1;
    if (symbols > kMaxSymbols)
        throw FontError(entry.id + ": " + std::to_string(symbols) + " symbols, a font holds " +
                        std::to_string(kMaxSymbols));
    const Sheet sheet = DrawSheet(glyphs, lineHeight, entry.outline);
    const int rows = sheet.height / sheet.cellH;
    // Cell 0 and the ASCII glyphs, which come first, up to the end of their row.
    const int ascii = 1 + static_cast<int>(std::count_if(glyphs.begin(), glyphs.end(),
                                                         [](const Glyph& g) { return g.code < 0x80; }));
    const int splitRow = (ascii + kColumns - 1) / kColumns;
    const int firstHeight = PageHeight(sheet, 0, splitRow, 0);
    const int moreHeight = PageHeight(sheet, splitRow, rows, kCellPadding);
    // In one sheet when it cannot be cut without moving a texel.
    const bool cut = splitRow < rows && firstHeight > 0 && moreHeight > 0;
    const int split = cut ? splitRow * kColumns : symbols;
    const std::string id = "font_" + entry.id;
    const std::string picture = id + ".png", more = id + "_more";
    SavePng(cut ? CutRows(sheet, 0, splitRow, 0, firstHeight) : sheet, outDir / picture);
    if (cut) SavePng(CutRows(sheet, splitRow, rows, kCellPadding, moreHeight), outDir / (more + ".png"));

    // An outline widens every letter; the advance makes room for it.
    std::ostringstream w, k, map;
    w << spaceAdvance + entry.outline;
    k << 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        const int shift = entry.outline + g.originX;
        w << ", " << shift + g.advance + entry.outline;
        k << ", " << shift;
        map << (i % 8 == 0 ? "\n        " : " ") << "[" << g.code << "] = " << i + 1 << ",";
    }
    std::ostringstream lua;
    lua << "\n-- " << entry.file << ", " << entry.size << " px";
    if (entry.outline) lua << ", outline " << entry.outline;
    lua << ".\n"
        << "TEXTURES." << id << " = { file = \"gen\\\\fonts\\\\" << picture << "\", id = 0 }\n"
        << "IMAGES." << id << " = {\n    name = \"" << id << "\", tex = \"" << id << "\", x = 0, y = 0, w = "
        << sheet.cellW << ", h = " << sheet.cellH << ", frames = " << split
        << ",\n    hot_spot = { 0, 0 }, blend_mode = 2,\n}\n";
    if (split < symbols) {
        lua << "TEXTURES." << more << " = { file = \"gen\\\\fonts\\\\" << more << ".png\", id = 0 }\n"
            << "IMAGES." << more << " = {\n    name = \"" << more << "\", tex = \"" << more << "\", x = 0, y = "
            << kCellPadding << ", w = " << sheet.cellW << ", h = " << sheet.cellH << ", frames = " << symbols - split
            << ",\n    hot_spot = { 0, 0 }, blend_mode = 2,\n}\n";
    }
    lua << "FONTS." << id << " = {\n    num_symbols = " << symbols << ", fw = " << sheet.cellW
        << ", fh = " << lineSkip << ", dh = 0, image = \"" << id << "\",\n";
    if (split < symbols) lua << "    more_image = \"" << more << "\", more_from = " << split << ",\n";
    lua
        << "    w = { " << w.str() << " },\n"
        << "    k = { " << k.str() << " },\n"
        << "    char_map = {" << map.str() << "\n    },\n}\n";
    std::printf("fonts: %s, %d symbols in %dx%d cells\n", id.c_str(), symbols, sheet.cellW, sheet.cellH);
    return lua.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: fonts <output folder> <font folder> <id>=<file>:<size>[:<outline>] ...\n");
        return 2;
    }
    const fs::path outDir = argv[1];
    const fs::path fontDir = argv[2];
    int rc = 0;
    try {
        std::vector<FontEntry> entries;
        for (int i = 3; i < argc; ++i) entries.push_back(ParseEntry(argv[i]));
        if (TTF_Init() != 0) throw FontError(std::string("can't start the font renderer: ") + TTF_GetError());
        fs::create_directories(outDir);
        std::string lua =
            "-- Generated at build time by tools/fonts from the DejaVu fonts: the glyph\n"
            "-- sheets' TEXTURES and IMAGES entries and the FONTS entries. Do not edit.\n";
        try {
            for (const FontEntry& entry : entries) lua += MakeFont(entry, fontDir, outDir);
        } catch (...) {
            TTF_Quit();
            throw;
        }
        TTF_Quit();
        const fs::path out = outDir / "fonts.lua";
        const fs::path temp = out.string() + ".new";
        {
            std::ofstream file(temp, std::ios::trunc);
            file << lua;
            if (!file.flush()) throw FontError("can't write " + temp.string());
        }
        fs::rename(temp, out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fonts: %s\n", e.what());
        rc = 1;
    }
    return rc;
}
