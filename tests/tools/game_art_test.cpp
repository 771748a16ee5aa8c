// The game's own drawn atlases, read back as the build wrote them.
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <lua.hpp>

namespace {

const std::string kArt = std::string(TOLLAMIR_TEST_CONTENT) + "/gen/art/";

// {x, y, w, h} of a picture in ATLAS[atlas].pictures, empty when missing.
std::vector<int> PictureRect(const std::string& atlas, const std::string& picture) {
    std::vector<int> rect;
    lua_State* L = luaL_newstate();
    if (luaL_dofile(L, (kArt + "atlas_" + atlas + ".lua").c_str()) == 0) {
        lua_getglobal(L, "ATLAS");
        if (lua_istable(L, -1)) lua_getfield(L, -1, atlas.c_str());
        if (lua_istable(L, -1)) lua_getfield(L, -1, "pictures");
        if (lua_istable(L, -1)) lua_getfield(L, -1, picture.c_str());
        if (lua_istable(L, -1))
            for (int i = 1; i <= 4; ++i) {
                lua_rawgeti(L, -1, i);
                rect.push_back(static_cast<int>(lua_tonumber(L, -1)));
                lua_pop(L, 1);
            }
    }
    lua_close(L);
    return rect;
}

// The alpha of every pixel of a picture, row by row: of the rectangle `r`
// of an atlas, or of a whole file when `atlas` is empty (r then gets its
// size). Empty when the picture could not be read.
std::vector<int> Alphas(const std::string& atlas, const std::string& picture, std::vector<int>* r) {
    std::vector<int> alphas;
    const std::string file = atlas.empty() ? picture : "atlas_" + atlas + ".png";
    if (!atlas.empty()) *r = PictureRect(atlas, picture);
    SDL_Surface* loaded = IMG_Load((kArt + file).c_str());
    if (!loaded) return alphas;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (atlas.empty()) *r = {0, 0, argb->w, argb->h};
    if (r->size() == 4 && (*r)[0] + (*r)[2] <= argb->w && (*r)[1] + (*r)[3] <= argb->h) {
        SDL_LockSurface(argb);
        for (int y = (*r)[1]; y < (*r)[1] + (*r)[3]; ++y) {
            const auto* row =
                reinterpret_cast<const uint32_t*>(static_cast<const char*>(argb->pixels) + y * argb->pitch);
            for (int x = (*r)[0]; x < (*r)[0] + (*r)[2]; ++x) alphas.push_back(static_cast<int>(row[x] >> 24));
        }
        SDL_UnlockSurface(argb);
    }
    SDL_FreeSurface(argb);
    return alphas;
}

}  // namespace

// Haze and clouds drift over the scenes: a picture still visible at its
// border shows a straight cut there. Each fades out before its edges; a
// strip that scrolls round shows its two ends side by side instead, so
// they must meet.
TEST(GameArt, HazeAndCloudsFadeOutBeforeTheirEdges) {
    const struct {
        const char* atlas;  // empty: a picture file of its own
        const char* picture;
        bool wraps;
    } soft[] = {
        {"", "gb9_cloudbig.png", true},  // the coast's haze
        {"", "gbx_fog.png", true},       // fog bands
        {"a26", "a26_cloud", false},     // the castle screen's clouds
        {"", "trans_cloud_1.png", false},
        {"", "trans_cloud_2.png", false},
        {"", "trans_cloud_3.png", false},
    };
    // Below this an edge does not show over the sky.
    constexpr int kFaint = 8;
    for (const auto& s : soft) {
        SCOPED_TRACE(s.picture);
        std::vector<int> r;
        const std::vector<int> a = Alphas(s.atlas, s.picture, &r);
        ASSERT_EQ(4u, r.size());
        const int w = r[2], h = r[3];
        ASSERT_EQ(static_cast<size_t>(w * h), a.size());
        int top = 0, bottom = 0, left = 0, right = 0, seam = 0;
        for (int x = 0; x < w; ++x) {
            top = std::max(top, a[x]);
            bottom = std::max(bottom, a[(h - 1) * w + x]);
        }
        for (int y = 0; y < h; ++y) {
            left = std::max(left, a[y * w]);
            right = std::max(right, a[y * w + w - 1]);
            seam = std::max(seam, std::abs(a[y * w] - a[y * w + w - 1]));
        }
        EXPECT_LE(top, kFaint);
        EXPECT_LE(bottom, kFaint);
        if (s.wraps) {
            EXPECT_LE(seam, kFaint);
        } else {
            EXPECT_LE(left, kFaint);
            EXPECT_LE(right, kFaint);
        }
    }
}

// A window over the city map carries text: the map must not show through it.
TEST(GameArt, WindowParchmentsOverTheCityAreOpaque) {
    const struct {
        const char* atlas;
        const char* picture;
        int rolled;  // rows above and below the sheet, where its rolls lie
    } frames[] = {
        {"a40", "a40_frame", 0},          // map messages
        {"a27", "a27_frame", 0},          // the castle's upgrade choice
        {"a34", "a34_frame", 0},          // happy people
        {"a3_map", "a3_bbwin_frame", 0},  // a building's pop-up
        {"a45", "a45_scroll", 10},        // the town status
    };
    for (const auto& f : frames) {
        std::vector<int> rect;
        const std::vector<int> a = Alphas(f.atlas, f.picture, &rect);
        ASSERT_EQ(4u, rect.size()) << f.picture;
        const int w = rect[2], h = rect[3];
        ASSERT_EQ(static_cast<size_t>(w * h), a.size()) << f.picture;
        const long seeThrough = std::count_if(a.begin() + f.rolled * w, a.end() - f.rolled * w,
                                              [](int alpha) { return alpha != 0xFF; });
        EXPECT_EQ(0, seeThrough) << f.picture;
    }
}
