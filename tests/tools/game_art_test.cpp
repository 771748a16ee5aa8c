// The game's own drawn atlases, read back as the build wrote them.
#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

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

// Pixels of the rectangle whose alpha is below opaque; -1 when the atlas
// could not be read.
long SeeThroughPixels(const std::string& atlas, const std::vector<int>& r) {
    SDL_Surface* loaded = IMG_Load((kArt + "atlas_" + atlas + ".png").c_str());
    if (!loaded) return -1;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    long n = 0;
    SDL_LockSurface(argb);
    for (int y = r[1]; y < r[1] + r[3] && y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const char*>(argb->pixels) + y * argb->pitch);
        for (int x = r[0]; x < r[0] + r[2] && x < argb->w; ++x) n += (row[x] >> 24) != 0xFF;
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return n;
}

}  // namespace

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
        std::vector<int> rect = PictureRect(f.atlas, f.picture);
        ASSERT_EQ(4u, rect.size()) << f.picture;
        rect[1] += f.rolled;
        rect[3] -= 2 * f.rolled;
        EXPECT_EQ(0, SeeThroughPixels(f.atlas, rect)) << f.picture;
    }
}
