// Draws the game's own art at build time: reads the picture lists (Lua files
// whose global ART lists pictures and the drawings, shapes and labels they
// are drawn from) and writes each picture as a PNG.
//
//   art <output folder> <font folder> <list.lua>...
//   art --sheet <art folder> <font folder> <sheet folder> [atlas...]
//
// Each ART entry: { file = "name.png", w = .., h = .., fill = colour,
// svg = "family/drawing.svg", id = "element", ops = { .. } }, all but the
// file and size optional, drawn in that order. `svg` names a drawing under
// the folder svg/ beside the first list; librsvg renders it to the picture's
// size, the whole document, or with `id` one slice of a sheet: the box of
// the element of that id (see svg.h).
// Each op is a table whose first element names the shape; colours are
// 0xAARRGGBB numbers or {a, r, g, b} tables. An entry with `atlas` and
// `name` in place of `file` is packed with the others of that atlas into
// "atlas_<atlas>.png"; "atlas_<atlas>.lua" then tells where each picture lies
// (ATLAS[<atlas>] = { file, w, h, pictures = { [name] = { x, y, w, h } } },
// followed by the hot spot when the entry gives one as `hot = { x, y }`),
// so that image descriptors can point into it. An atlas entry with
// `grid = { columns, rows }` is also cut into that grid: each cell gets a
// rectangle of its own named "<name>_<column>_<row>" (both from 1) over the
// same pixels. The output folder also gets
// "art.stamp", written last, which the build watches.
//
// --sheet writes, for each atlas named (or every atlas of the art folder),
// "sheet_<atlas>.png": its pictures at their own size on a checker, each
// with its name, for an eye to check the whole family at once.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <lua.hpp>

#include "atlas.h"
#include "canvas.h"
#include "svg.h"

namespace {

namespace fs = std::filesystem;

class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the fields of the table on top of the Lua stack.
class Table {
public:
    Table(lua_State* L, std::string where) : L_(L), where_(std::move(where)) {}

    bool Has(const char* key) const {
        lua_getfield(L_, -1, key);
        const bool has = !lua_isnil(L_, -1);
        lua_pop(L_, 1);
        return has;
    }
    float Number(const char* key, float fallback) const {
        lua_getfield(L_, -1, key);
        float v = fallback;
        if (lua_isnumber(L_, -1)) {
            v = static_cast<float>(lua_tonumber(L_, -1));
        } else if (!lua_isnil(L_, -1)) {
            lua_pop(L_, 1);
            throw ArtError(where_ + ": [" + key + "] is not a number");
        }
        lua_pop(L_, 1);
        return v;
    }
    float Number(const char* key) const {
        if (!Has(key)) throw ArtError(where_ + ": [" + key + "] missing");
        return Number(key, 0.0f);
    }
    std::string String(const char* key, const std::string& fallback) const {
        lua_getfield(L_, -1, key);
        std::string v = lua_isstring(L_, -1) ? lua_tostring(L_, -1) : fallback;
        lua_pop(L_, 1);
        return v;
    }
    bool Bool(const char* key) const {
        lua_getfield(L_, -1, key);
        const bool v = lua_toboolean(L_, -1) != 0;
        lua_pop(L_, 1);
        return v;
    }
    uint32_t Colour(const char* key, uint32_t fallback) const {
        lua_getfield(L_, -1, key);
        uint32_t v = fallback;
        if (lua_isnumber(L_, -1)) {
            const double d = lua_tonumber(L_, -1);
            if (!(d >= 0 && d <= 4294967295.0)) {
                lua_pop(L_, 1);
                throw ArtError(where_ + ": [" + key + "] is not a colour 0xAARRGGBB");
            }
            v = static_cast<uint32_t>(d);
        } else if (lua_istable(L_, -1)) {
            v = 0;
            for (int i = 1; i <= 4; ++i) {
                lua_rawgeti(L_, -1, i);
                v = v << 8 | static_cast<uint32_t>(std::clamp(lua_tonumber(L_, -1), 0.0, 255.0));
                lua_pop(L_, 1);
            }
        } else if (!lua_isnil(L_, -1)) {
            lua_pop(L_, 1);
            throw ArtError(where_ + ": [" + key + "] is not a colour");
        }
        lua_pop(L_, 1);
        return v;
    }
    uint32_t Colour(const char* key) const {
        if (!Has(key)) throw ArtError(where_ + ": [" + key + "] missing");
        return Colour(key, 0);
    }
    std::vector<art::Point> Points(const char* key) const {
        lua_getfield(L_, -1, key);
        std::vector<art::Point> out;
        if (!lua_istable(L_, -1)) {
            lua_pop(L_, 1);
            throw ArtError(where_ + ": [" + key + "] is not a list of coordinates");
        }
        const int n = static_cast<int>(lua_objlen(L_, -1));
        for (int i = 1; i + 1 <= n; i += 2) {
            lua_rawgeti(L_, -1, i);
            lua_rawgeti(L_, -2, i + 1);
            out.push_back({static_cast<float>(lua_tonumber(L_, -2)), static_cast<float>(lua_tonumber(L_, -1))});
            lua_pop(L_, 2);
        }
        lua_pop(L_, 1);
        return out;
    }
    const std::string& Where() const { return where_; }

private:
    lua_State* L_;
    std::string where_;
};

class Fonts {
public:
    explicit Fonts(std::string folder) : folder_(std::move(folder)) {}
    ~Fonts() {
        for (auto& entry : fonts_) TTF_CloseFont(entry.second);
    }
    TTF_Font* Get(const std::string& file, int size, const std::string& where) {
        auto key = std::make_pair(file, size);
        auto found = fonts_.find(key);
        if (found != fonts_.end()) return found->second;
        TTF_Font* font = TTF_OpenFont((folder_ + "/" + file).c_str(), size);
        if (!font) throw ArtError(where + ": can't open font " + file + ": " + TTF_GetError());
        fonts_[key] = font;
        return font;
    }

private:
    std::string folder_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

// White glyphs of a text as an ARGB surface (free it), drawn with an outline
// of `border` pixels when above 0.
SDL_Surface* RenderGlyphs(TTF_Font* font, const std::string& text, int border, const std::string& where) {
    TTF_SetFontOutline(font, border);
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    TTF_SetFontOutline(font, 0);
    if (!glyphs) throw ArtError(where + ": can't render text: " + TTF_GetError());
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(glyphs);
    if (!argb) throw ArtError(where + ": " + SDL_GetError());
    return argb;
}

// Renders a white text and stamps it tinted; outline first when asked.
void DrawText(art::Canvas& canvas, Fonts& fonts, const Table& op) {
    const std::string text = op.String("text", "");
    if (text.empty()) return;
    const int size = static_cast<int>(op.Number("size", 16));
    TTF_Font* font = fonts.Get(op.String("font", "DejaVuSans-Bold.ttf"), size, op.Where());
    const int outline = static_cast<int>(op.Number("outline", 0));

    auto render = [&](int border) { return RenderGlyphs(font, text, border, op.Where()); };
    SDL_Surface* face = render(0);
    SDL_Surface* border = outline > 0 ? render(outline) : nullptr;

    const std::string align = op.String("align", "left");
    const std::string valign = op.String("valign", "top");
    float x = op.Number("x", 0);
    float y = op.Number("y", 0);
    if (align == "center") x -= face->w / 2.0f;
    if (align == "right") x -= face->w;
    if (valign == "middle") y -= face->h / 2.0f;
    if (valign == "bottom") y -= face->h;

    auto stamp = [&](SDL_Surface* s, int dx, int dy, uint32_t tint) {
        SDL_LockSurface(s);
        canvas.Stamp(static_cast<const uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4, static_cast<int>(x) + dx,
                     static_cast<int>(y) + dy, tint);
        SDL_UnlockSurface(s);
    };
    if (border) {
        stamp(border, -outline, -outline, op.Colour("outline_color", 0xFF000000));
        SDL_FreeSurface(border);
    }
    stamp(face, 0, 0, op.Colour("color", 0xFFFFFFFF));
    SDL_FreeSurface(face);
}

void DrawOp(art::Canvas& canvas, Fonts& fonts, lua_State* L, const std::string& where) {
    lua_rawgeti(L, -1, 1);
    const std::string kind = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
    lua_pop(L, 1);
    const Table op(L, where + " (" + kind + ")");
    const float W = static_cast<float>(canvas.Width());
    const float H = static_cast<float>(canvas.Height());

    if (kind == "fill") {
        canvas.Fill(op.Number("x", 0), op.Number("y", 0), op.Number("w", W), op.Number("h", H), op.Colour("color"));
    } else if (kind == "gradient") {
        canvas.Gradient(op.Number("x", 0), op.Number("y", 0), op.Number("w", W), op.Number("h", H),
                        op.Colour("from"), op.Colour("to"), !op.Bool("horizontal"));
    } else if (kind == "outline") {
        canvas.Outline(op.Number("x", 0), op.Number("y", 0), op.Number("w", W), op.Number("h", H),
                       op.Number("width", 1), op.Colour("color"));
    } else if (kind == "disc") {
        canvas.Disc(op.Number("cx"), op.Number("cy"), op.Number("r"), op.Colour("color"));
    } else if (kind == "radial") {
        canvas.Radial(op.Number("cx"), op.Number("cy"), op.Number("r"), op.Colour("from"), op.Colour("to"),
                      op.Number("inner", 0), op.Bool("smooth"));
    } else if (kind == "ring") {
        canvas.Ring(op.Number("cx"), op.Number("cy"), op.Number("r"), op.Number("width", 1), op.Colour("color"));
    } else if (kind == "polygon") {
        canvas.Polygon(op.Points("points"), op.Colour("color"));
    } else if (kind == "line") {
        canvas.Line(op.Number("x1"), op.Number("y1"), op.Number("x2"), op.Number("y2"), op.Number("width", 1),
                    op.Colour("color"));
    } else if (kind == "text") {
        DrawText(canvas, fonts, op);
    } else {
        throw ArtError(where + ": unknown shape \"" + kind + "\"");
    }
}

// Atlases are at most this wide; their height grows with what they hold.
constexpr int kAtlasWidth = 1024;
constexpr int kAtlasPadding = 2;

bool IsPlainName(const std::string& name) {
    return !name.empty() && name.find_first_of("\"\\/\n") == std::string::npos && name.find("..") == std::string::npos;
}

// A drawing's path under the svg folder: relative, inside it, an .svg file.
bool IsDrawingPath(const std::string& path) {
    const fs::path p(path);
    return !path.empty() && p.is_relative() && path.find("..") == std::string::npos && p.extension() == ".svg";
}

void SavePng(const art::Canvas& canvas, const fs::path& path) {
    std::vector<uint32_t> pixels = canvas.Pixels();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), canvas.Width(), canvas.Height(), 32,
                                                              canvas.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw ArtError(path.string() + ": " + SDL_GetError());
    // Written aside and renamed, so an interrupted build leaves no half picture.
    const fs::path temp = path.string() + ".new";
    const int failed = IMG_SavePNG(surface, temp.string().c_str());
    SDL_FreeSurface(surface);
    if (failed) throw ArtError("can't write " + temp.string() + ": " + IMG_GetError());
    fs::rename(temp, path);
}

struct AtlasPicture {
    std::string name;
    art::Canvas canvas;
    std::vector<art::Point> hot;  // the picture's hot spot in pixels, when it has one
    int columns = 0, rows = 0;    // cut into this grid when both are above 0
};

// Writes the atlas picture and its table of rectangles.
void SaveAtlas(const std::string& atlas, std::vector<AtlasPicture>& pictures, const fs::path& outDir,
               std::vector<std::string>& written) {
    std::vector<art::AtlasItem> items;
    for (const AtlasPicture& p : pictures) items.push_back({p.name, p.canvas.Width(), p.canvas.Height()});
    const int height = art::PackAtlas(items, kAtlasWidth, kAtlasPadding);
    if (height < 0 || height > 4096) throw ArtError("atlas " + atlas + ": its pictures do not fit 1024x4096");
    art::Canvas sheet(kAtlasWidth, height);
    for (size_t i = 0; i < items.size(); ++i) sheet.Put(pictures[i].canvas, items[i].x, items[i].y);
    const std::string png = "atlas_" + atlas + ".png";
    SavePng(sheet, outDir / png);
    written.push_back(png);

    std::string lua = "-- Written by tools/art: where each picture of the atlas lies.\nATLAS = ATLAS or {}\n";
    lua += "ATLAS[\"" + atlas + "\"] = { file = \"gen\\\\art\\\\" + png + "\", w = " + std::to_string(kAtlasWidth) +
           ", h = " + std::to_string(height) + ", pictures = {\n";
    for (size_t i = 0; i < items.size(); ++i) {
        const art::AtlasItem& item = items[i];
        lua += "    [\"" + item.name + "\"] = { " + std::to_string(item.x) + ", " + std::to_string(item.y) + ", " +
               std::to_string(item.w) + ", " + std::to_string(item.h);
        for (const art::Point& p : pictures[i].hot)
            lua += ", " + std::to_string(std::lround(p.x)) + ", " + std::to_string(std::lround(p.y));
        lua += " },\n";
        const AtlasPicture& p = pictures[i];
        for (int r = 0; r < p.rows; ++r)
            for (int c = 0; c < p.columns; ++c) {
                const int w = item.w / p.columns;
                const int h = item.h / p.rows;
                lua += "    [\"" + item.name + "_" + std::to_string(c + 1) + "_" + std::to_string(r + 1) + "\"] = { " +
                       std::to_string(item.x + c * w) + ", " + std::to_string(item.y + r * h) + ", " +
                       std::to_string(w) + ", " + std::to_string(h) + " },\n";
            }
    }
    lua += "} }\n";
    const std::string file = "atlas_" + atlas + ".lua";
    const fs::path temp = outDir / (file + ".new");
    {
        std::ofstream out(temp, std::ios::trunc);
        out << lua;
        if (!out) throw ArtError("can't write " + temp.string());
    }
    fs::rename(temp, outDir / file);
    written.push_back(file);
}

std::vector<std::string> DrawAll(lua_State* L, const fs::path& outDir, const fs::path& svgDir, Fonts& fonts) {
    art::SvgRenderer drawings;
    lua_getglobal(L, "ART");
    if (!lua_istable(L, -1)) throw ArtError("the list has no ART table");
    std::vector<std::string> written;
    std::map<std::string, std::vector<AtlasPicture>> atlases;
    const int count = static_cast<int>(lua_objlen(L, -1));
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(L, -1, i);
        const Table picture(L, "ART[" + std::to_string(i) + "]");
        const std::string atlas = picture.String("atlas", "");
        const std::string file = picture.String("file", "");
        const std::string name = picture.String("name", "");
        if (!atlas.empty()) {
            if (!IsPlainName(atlas) || !IsPlainName(name))
                throw ArtError(picture.Where() + ": an atlas picture needs a plain atlas and name");
        } else if (file.empty() || file.find("..") != std::string::npos || file[0] == '/') {
            throw ArtError(picture.Where() + ": bad or missing file name \"" + file + "\"");
        }
        const std::string where = atlas.empty() ? file : atlas + "/" + name;
        const int w = static_cast<int>(picture.Number("w"));
        const int h = static_cast<int>(picture.Number("h"));
        if (w <= 0 || h <= 0 || w > 4096 || h > 4096) throw ArtError(where + ": size out of 1..4096");
        art::Canvas canvas(w, h, picture.Colour("fill", 0));

        const std::string svg = picture.String("svg", "");
        const std::string id = picture.String("id", "");
        if (!svg.empty()) {
            if (!IsDrawingPath(svg)) throw ArtError(where + ": [svg] \"" + svg + "\" is not an .svg path under svg/");
            art::Canvas drawing = [&] {
                try {
                    return drawings.Render(svgDir / svg, id, w, h);
                } catch (const std::exception& e) {
                    throw ArtError(where + ": " + e.what());
                }
            }();
            // A large drawing (a wallpaper) on an empty picture is the picture:
            // blending it pixel by pixel would double the art step's time.
            if (picture.Colour("fill", 0) == 0 && static_cast<double>(w) * h > 1024.0 * 1024.0)
                canvas = std::move(drawing);
            else
                canvas.Stamp(drawing.Pixels().data(), w, h, w, 0, 0, 0xFFFFFFFF);
        } else if (!id.empty()) {
            throw ArtError(where + ": [id] without [svg]");
        }

        lua_getfield(L, -1, "ops");
        if (lua_istable(L, -1)) {
            const int ops = static_cast<int>(lua_objlen(L, -1));
            for (int k = 1; k <= ops; ++k) {
                lua_rawgeti(L, -1, k);
                if (!lua_istable(L, -1)) throw ArtError(where + ": op " + std::to_string(k) + " is not a table");
                DrawOp(canvas, fonts, L, where + ": op " + std::to_string(k));
                lua_pop(L, 1);
            }
        }
        lua_pop(L, 1);

        if (!atlas.empty()) {
            std::vector<AtlasPicture>& list = atlases[atlas];
            for (const AtlasPicture& p : list)
                if (p.name == name) throw ArtError(where + ": drawn twice");
            std::vector<art::Point> hot;
            if (picture.Has("hot")) hot = picture.Points("hot");
            if (hot.size() > 1) throw ArtError(where + ": [hot] is one point");
            int columns = 0, rows = 0;
            if (picture.Has("grid")) {
                const std::vector<art::Point> grid = picture.Points("grid");
                if (grid.size() != 1) throw ArtError(where + ": [grid] is { columns, rows }");
                columns = static_cast<int>(grid[0].x);
                rows = static_cast<int>(grid[0].y);
                if (columns < 1 || rows < 1 || w % columns != 0 || h % rows != 0)
                    throw ArtError(where + ": [grid] must cut the picture into whole cells");
            }
            list.push_back({name, std::move(canvas), hot, columns, rows});
        } else {
            const fs::path path = outDir / file;
            fs::create_directories(path.parent_path());
            SavePng(canvas, path);
            written.push_back(file);
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    for (auto& entry : atlases) SaveAtlas(entry.first, entry.second, outDir, written);
    return written;
}

// One picture of an atlas as its table tells it.
struct SheetPicture {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
};

// The pictures of ATLAS[atlas] in the table file, by name; the cells of a
// grid (rectangles inside another picture's) are left out, their picture
// shows them.
std::vector<SheetPicture> ReadAtlasTable(const fs::path& table, const std::string& atlas) {
    lua_State* L = luaL_newstate();
    std::vector<SheetPicture> all;
    std::string failed;
    if (luaL_dofile(L, table.c_str()) != 0) {
        failed = lua_tostring(L, -1);
    } else {
        lua_getglobal(L, "ATLAS");
        if (lua_istable(L, -1)) lua_getfield(L, -1, atlas.c_str());
        if (lua_istable(L, -1)) lua_getfield(L, -1, "pictures");
        if (!lua_istable(L, -1)) {
            failed = table.string() + ": no ATLAS[\"" + atlas + "\"].pictures";
        } else {
            lua_pushnil(L);
            while (lua_next(L, -2) != 0) {
                SheetPicture p;
                p.name = lua_isstring(L, -2) ? lua_tostring(L, -2) : "";
                int* fields[] = {&p.x, &p.y, &p.w, &p.h};
                for (int i = 0; i < 4; ++i) {
                    lua_rawgeti(L, -1, i + 1);
                    *fields[i] = static_cast<int>(lua_tonumber(L, -1));
                    lua_pop(L, 1);
                }
                all.push_back(p);
                lua_pop(L, 1);
            }
        }
    }
    lua_close(L);
    if (!failed.empty()) throw ArtError(failed);

    auto inside = [](const SheetPicture& a, const SheetPicture& b) {
        return &a != &b && a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h &&
               (a.w < b.w || a.h < b.h);
    };
    std::vector<SheetPicture> shown;
    for (const SheetPicture& p : all)
        if (std::none_of(all.begin(), all.end(), [&](const SheetPicture& q) { return inside(p, q); }))
            shown.push_back(p);
    std::sort(shown.begin(), shown.end(), [](const SheetPicture& a, const SheetPicture& b) { return a.name < b.name; });
    return shown;
}

void WriteSheet(const fs::path& artDir, const std::string& atlas, Fonts& fonts, const fs::path& sheetDir) {
    const std::vector<SheetPicture> pictures = ReadAtlasTable(artDir / ("atlas_" + atlas + ".lua"), atlas);
    const fs::path png = artDir / ("atlas_" + atlas + ".png");
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) throw ArtError("can't read " + png.string() + ": " + IMG_GetError());
    SDL_Surface* source = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!source) throw ArtError(png.string() + ": " + SDL_GetError());

    TTF_Font* font = fonts.Get("DejaVuSans.ttf", 11, atlas);
    constexpr int kMargin = 6, kLabel = 16, kSquare = 8;
    std::vector<SDL_Surface*> labels;
    std::vector<art::AtlasItem> cells;
    int width = kAtlasWidth;
    for (const SheetPicture& p : pictures) {
        labels.push_back(RenderGlyphs(font, p.name, 0, atlas));
        cells.push_back({p.name, std::max(p.w, labels.back()->w) + 2 * kMargin, p.h + kLabel + 2 * kMargin});
        width = std::max(width, cells.back().w + 2 * kAtlasPadding);
    }
    const int height = art::PackAtlas(cells, width, 4);
    art::Canvas sheet(width, std::max(height, 1), 0xFF303030);
    SDL_LockSurface(source);
    const auto* texels = static_cast<const uint32_t*>(source->pixels);
    const int pitch = source->pitch / 4;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const SheetPicture& p = pictures[i];
        const art::AtlasItem& cell = cells[i];
        sheet.Fill(cell.x, cell.y, cell.w, cell.h, 0xFFF4F4F4);
        const int px = cell.x + (cell.w - p.w) / 2, py = cell.y + kMargin;
        // The checker shows which pixels are see-through.
        for (int y = 0; y < p.h; ++y)
            for (int x = 0; x < p.w; ++x)
                sheet.Blend(px + x, py + y, ((x / kSquare + y / kSquare) % 2) ? 0xFF8C8C8C : 0xFFBEBEBE);
        if (p.x >= 0 && p.y >= 0 && p.x + p.w <= source->w && p.y + p.h <= source->h)
            sheet.Stamp(texels + static_cast<size_t>(p.y) * pitch + p.x, p.w, p.h, pitch, px, py, 0xFFFFFFFF);
        SDL_Surface* label = labels[i];
        SDL_LockSurface(label);
        sheet.Stamp(static_cast<const uint32_t*>(label->pixels), label->w, label->h, label->pitch / 4,
                    cell.x + (cell.w - label->w) / 2, py + p.h + 2, 0xFF000000);
        SDL_UnlockSurface(label);
        SDL_FreeSurface(label);
    }
    SDL_UnlockSurface(source);
    SDL_FreeSurface(source);
    fs::create_directories(sheetDir);
    SavePng(sheet, sheetDir / ("sheet_" + atlas + ".png"));
}

// The atlases written into the art folder, by name.
std::vector<std::string> AtlasesIn(const fs::path& artDir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(artDir)) {
        const std::string file = entry.path().filename().string();
        if (file.rfind("atlas_", 0) == 0 && entry.path().extension() == ".lua")
            names.push_back(file.substr(6, file.size() - 6 - 4));
    }
    std::sort(names.begin(), names.end());
    return names;
}

int Sheets(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: art --sheet <art folder> <font folder> <sheet folder> [atlas...]\n");
        return 2;
    }
    try {
        if (TTF_Init() != 0) throw ArtError(std::string("can't start the font renderer: ") + TTF_GetError());
        std::vector<std::string> atlases(argv + 5, argv + argc);
        if (atlases.empty()) atlases = AtlasesIn(argv[2]);
        {
            Fonts fonts(argv[3]);
            for (const std::string& atlas : atlases) {
                if (!IsPlainName(atlas)) throw ArtError("bad atlas name \"" + atlas + "\"");
                WriteSheet(argv[2], atlas, fonts, argv[4]);
            }
        }
        TTF_Quit();
        std::printf("art: %zu sheets in %s\n", atlases.size(), argv[4]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "art: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "--sheet") return Sheets(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: art <output folder> <font folder> <list.lua>...\n"
                     "       art --sheet <art folder> <font folder> <sheet folder> [atlas...]\n");
        return 2;
    }
    const fs::path outDir = argv[1];
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    int rc = 0;
    try {
        // Every list adds its pictures to the one table ART.
        for (int i = 3; i < argc; ++i)
            if (luaL_dofile(L, argv[i]) != 0) throw ArtError(lua_tostring(L, -1));
        if (TTF_Init() != 0) throw ArtError(std::string("can't start the font renderer: ") + TTF_GetError());
        std::vector<std::string> written;
        {
            Fonts fonts(argv[2]);
            fs::create_directories(outDir);
            written = DrawAll(L, outDir, fs::path(argv[3]).parent_path() / "svg", fonts);
        }
        TTF_Quit();
        std::ofstream stamp(outDir / "art.stamp", std::ios::trunc);
        for (const std::string& file : written) stamp << file << '\n';
        if (!stamp) throw ArtError("can't write art.stamp");
        std::printf("art: %zu pictures in %s\n", written.size(), outDir.string().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "art: %s\n", e.what());
        rc = 1;
    }
    lua_close(L);
    return rc;
}
