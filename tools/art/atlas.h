// Packs pictures into one atlas: rows ("shelves") filled left to right,
// tallest pictures first, with clear pixels between neighbours so that no
// picture bleeds into the next when it is drawn scaled.
#pragma once

#include <string>
#include <vector>

namespace art {

struct AtlasItem {
    std::string name;
    int w = 0, h = 0;
    int x = 0, y = 0;  // filled by PackAtlas
};

// Places every item inside `width` columns; returns the height used, or -1
// when an item is wider than the atlas. Equal inputs give equal layouts.
int PackAtlas(std::vector<AtlasItem>& items, int width, int padding);

}  // namespace art
