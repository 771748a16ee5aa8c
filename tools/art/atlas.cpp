/*
 * Lays items out in shelves: sorts indices tallest first, then places items left to right,
 * starting a new shelf below the tallest item so far when the next would cross the right padding.
 */
#include "atlas.h"

#include <algorithm>
#include <numeric>

namespace art {

int PackAtlas(std::vector<AtlasItem>& items, int width, int padding) {
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (items[a].h != items[b].h) return items[a].h > items[b].h;
        // Names break height ties; items equal in both keep input order.
        return items[a].name < items[b].name;
    });
    int x = padding, y = padding, shelf = 0;
    for (size_t i : order) {
        AtlasItem& item = items[i];
        if (item.w + 2 * padding > width) return -1;
        if (x + item.w + padding > width) {
            y += shelf + padding;
            x = padding;
            shelf = 0;
        }
        item.x = x;
        item.y = y;
        x += item.w + padding;
        shelf = std::max(shelf, item.h);
    }
    // With no items this is 2 * padding.
    return y + shelf + padding;
}

}  // namespace art
