// The art tool run on small lists of its own: SVG drawings named by list
// entries, the errors a content author must hear of, and the contact sheet.
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <lua.hpp>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testsupport::WriteFile;

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;

// A sheet of three slices (unpainted rects named by their id): "dot" a
// red disc (with a turned square, whose bounds reach past the slice) in the
// middle of a 40x40 slice, "bar" a 40x40 slice further right with a blue
// band across its top half, and "wide" an 80x20 green slice. The sheet is
// 160x40 units shown at twice that size.
const char* kSheet = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="320" height="80" viewBox="0 0 160 40">
  <rect id="dot" width="40" height="40" fill="none"/><circle cx="20" cy="20" r="10" fill="#ff0000"/>
  <g transform="translate(20 20) rotate(45)"><rect x="-12" y="-2" width="24" height="4" fill="#ff0000"/></g>
  <g transform="translate(40,0)"><rect id="bar" width="40" height="40" fill="none"/>
    <rect width="40" height="20" fill="#0000ff"/></g>
  <rect id="wide" x="80" width="80" height="20" fill="#00ff00"/>
</svg>)svg";

struct Picture {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * w + x]; }
    long Count(uint32_t argb) const {
        long n = 0;
        for (uint32_t p : pixels) n += p == argb;
        return n;
    }
};

Picture Load(const std::string& file) {
    Picture p;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return p;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    p.w = argb->w;
    p.h = argb->h;
    SDL_LockSurface(argb);
    for (int y = 0; y < p.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const char*>(argb->pixels) + y * argb->pitch);
        p.pixels.insert(p.pixels.end(), row, row + p.w);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return p;
}

Picture Cut(const Picture& from, int x, int y, int w, int h) {
    Picture p{w, h, {}};
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) p.pixels.push_back(from.At(x + c, y + r));
    return p;
}

struct ToolRun {
    int status = -1;
    std::string output;
};

ToolRun RunArt(const std::string& arguments) {
    ToolRun run;
    FILE* pipe = popen((std::string(TOLLAMIR_ART_TOOL) + " " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    run.status = pclose(pipe);
    return run;
}

// A list folder with the sheet under svg/town/, and an output folder.
class ArtToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir.File("list/svg/town"));
        WriteFile(dir.File("list/svg/town/sheet.svg"), kSheet);
    }

    ToolRun Draw(const std::string& entries) {
        WriteFile(dir.File("list/art.lua"), "ART = {\n" + entries + "\n}\n");
        return RunArt(dir.File("out") + " " TOLLAMIR_ART_FONTS " " + dir.File("list/art.lua"));
    }

    // Rectangles of ATLAS[atlas].pictures as written beside the atlas.
    std::map<std::string, std::vector<int>> Table(const std::string& atlas) {
        std::map<std::string, std::vector<int>> out;
        lua_State* L = luaL_newstate();
        if (luaL_dofile(L, dir.File("out/atlas_" + atlas + ".lua").c_str()) == 0) {
            lua_getglobal(L, "ATLAS");
            lua_getfield(L, -1, atlas.c_str());
            lua_getfield(L, -1, "pictures");
            lua_pushnil(L);
            while (lua_next(L, -2) != 0) {
                std::vector<int>& rect = out[lua_tostring(L, -2)];
                for (int i = 1; i <= 4; ++i) {
                    lua_rawgeti(L, -1, i);
                    rect.push_back(static_cast<int>(lua_tonumber(L, -1)));
                    lua_pop(L, 1);
                }
                lua_pop(L, 1);
            }
        }
        lua_close(L);
        return out;
    }

    testsupport::TempDir dir;
};

TEST_F(ArtToolTest, DrawsSheetElementsAndWholeDrawingsAtTheirSize) {
    const ToolRun run = Draw(R"(
        { atlas = "town", name = "dot", w = 20, h = 20, svg = "town/sheet.svg", id = "dot" },
        { atlas = "town", name = "bar", w = 64, h = 64, svg = "town/sheet.svg", id = "bar", hot = { 32, 60 } },
        { atlas = "town", name = "wide", w = 40, h = 10, svg = "town/sheet.svg", id = "wide" },
        { file = "whole.png", w = 320, h = 80, svg = "town/sheet.svg",
          ops = { { "fill", x = 0, y = 0, w = 4, h = 4, color = 0xFF00FFFF } } },
    )");
    ASSERT_EQ(0, run.status) << run.output;

    const auto table = Table("town");
    ASSERT_EQ(3u, table.size());
    const Picture atlas = Load(dir.File("out/atlas_town.png"));
    ASSERT_GT(atlas.w, 0);
    auto picture = [&](const std::string& name) {
        const std::vector<int>& r = table.at(name);
        return Cut(atlas, r[0], r[1], r[2], r[3]);
    };

    // Each slice alone scaled to the picture: the dot's disc in the middle
    // with clear corners, the bar's band over the top half only.
    const Picture dot = picture("dot");
    ASSERT_EQ(20, dot.w);
    ASSERT_EQ(20, dot.h);
    EXPECT_EQ(kRed, dot.At(10, 10));
    EXPECT_EQ(0u, dot.At(1, 1) >> 24);
    EXPECT_EQ(0, dot.Count(kBlue));
    const Picture bar = picture("bar");
    ASSERT_EQ(64, bar.w);
    EXPECT_EQ(kBlue, bar.At(32, 10));
    EXPECT_EQ(0u, bar.At(32, 50) >> 24);
    EXPECT_EQ(0, bar.Count(kRed));
    EXPECT_EQ(40 * 10, picture("wide").Count(0xFF00FF00));

    // The whole document fitted to the file's size, the ops drawn over it.
    const Picture whole = Load(dir.File("out/whole.png"));
    ASSERT_EQ(320, whole.w);
    ASSERT_EQ(80, whole.h);
    EXPECT_EQ(kRed, whole.At(40, 40));
    EXPECT_EQ(kBlue, whole.At(120, 10));
    EXPECT_EQ(0xFF00FFFFu, whole.At(1, 1));
}

// A picture too large to cut from its sheet drawn at its scale (a
// wallpaper from a tall sheet of scenes) is drawn on its own: only its
// slice, wherever that lies in the sheet, at the picture's size.
TEST_F(ArtToolTest, ALargePictureIsItsSliceDrawnAlone) {
    WriteFile(dir.File("list/svg/town/scenes.svg"), R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20000" viewBox="0 0 40 20000">
  <rect width="40" height="40" fill="#ff0000"/>
  <g transform="translate(0 19960)"><rect id="last" width="40" height="40" fill="none"/>
    <rect width="40" height="20" fill="#0000ff"/></g>
</svg>)svg");
    const ToolRun run = Draw(R"(
        { file = "scene.png", w = 1200, h = 1200, svg = "town/scenes.svg", id = "last" },
        { file = "bar.png", w = 1100, h = 1100, svg = "town/sheet.svg", id = "bar" },
    )");
    ASSERT_EQ(0, run.status) << run.output;
    const struct {
        const char* file;
        int size;
    } cases[] = {{"scene.png", 1200}, {"bar.png", 1100}};
    for (const auto& c : cases) {
        const Picture p = Load(dir.File(std::string("out/") + c.file));
        ASSERT_EQ(c.size, p.w) << c.file;
        ASSERT_EQ(c.size, p.h) << c.file;
        const int half = c.size / 2;
        EXPECT_EQ(kBlue, p.At(2, 2)) << c.file;
        EXPECT_EQ(kBlue, p.At(c.size - 3, half - 10)) << c.file;
        EXPECT_EQ(0u, p.At(half, half + 10) >> 24) << c.file;
        EXPECT_EQ(0u, p.At(c.size - 3, c.size - 3) >> 24) << c.file;
        EXPECT_EQ(0, p.Count(kRed)) << c.file;  // what lies beside the slice stays out
    }
}

// Damaged entries stop the run with a message naming the picture and what
// is wrong with it.
TEST_F(ArtToolTest, BadDrawingEntriesFailNamingWhatIsWrong) {
    WriteFile(dir.File("list/svg/town/broken.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\"><g>");
    const struct {
        const char* entry;
        std::vector<std::string> said;
    } cases[] = {
        {R"({ atlas = "town", name = "mill", w = 20, h = 20, svg = "town/gone.svg", id = "dot" })",
         {"town/mill", "town/gone.svg", "can't read"}},
        {R"({ atlas = "town", name = "mill", w = 20, h = 20, svg = "town/sheet.svg", id = "mill" })",
         {"town/mill", "sheet.svg", "no element with id \"mill\""}},
        {R"({ atlas = "town", name = "mill", w = 20, h = 20, svg = "town/broken.svg" })",
         {"town/mill", "broken.svg"}},
        {R"({ atlas = "town", name = "mill", w = 30, h = 20, svg = "town/sheet.svg", id = "dot" })",
         {"town/mill", "#dot", "80x80", "30x20"}},
        {R"({ atlas = "town", name = "mill", w = 20, h = 20, svg = "../list/svg/town/sheet.svg" })",
         {"town/mill", "../list"}},
        {R"({ atlas = "town", name = "mill", w = 20, h = 20, svg = "town/sheet.png" })", {"town/mill", "sheet.png"}},
        {R"({ atlas = "town", name = "mill", w = 20, h = 20, id = "dot" })", {"town/mill", "[id] without [svg]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        const ToolRun run = Draw(c.entry);
        EXPECT_NE(0, run.status);
        for (const std::string& part : c.said) EXPECT_NE(std::string::npos, run.output.find(part)) << run.output;
        EXPECT_FALSE(fs::exists(dir.File("out/art.stamp")));
    }
}

// The sheet shows every picture once at its own size: the grid's cells are
// not shown again beside their picture.
TEST_F(ArtToolTest, ContactSheetShowsEachPictureOnceAtItsSize) {
    const ToolRun drawn = Draw(R"(
        { atlas = "town", name = "dot", w = 40, h = 40, svg = "town/sheet.svg", id = "dot" },
        { atlas = "town", name = "strip", w = 40, h = 10, fill = 0xFF0000FF, grid = { 4, 1 } },
    )");
    ASSERT_EQ(0, drawn.status) << drawn.output;
    const Picture atlas = Load(dir.File("out/atlas_town.png"));

    const ToolRun run = RunArt("--sheet " + dir.File("out") + " " TOLLAMIR_ART_FONTS " " + dir.File("sheets"));
    ASSERT_EQ(0, run.status) << run.output;
    const Picture sheet = Load(dir.File("sheets/sheet_town.png"));
    ASSERT_GT(sheet.w, 0);
    EXPECT_GT(atlas.Count(kRed), 0);
    EXPECT_EQ(atlas.Count(kRed), sheet.Count(kRed));
    EXPECT_EQ(400, sheet.Count(kBlue));

    const ToolRun missing = RunArt("--sheet " + dir.File("out") + " " TOLLAMIR_ART_FONTS " " + dir.File("sheets") + " fort");
    EXPECT_NE(0, missing.status);
    EXPECT_NE(std::string::npos, missing.output.find("atlas_fort.lua")) << missing.output;
}

}  // namespace
