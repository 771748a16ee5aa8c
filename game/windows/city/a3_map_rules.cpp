/*
 * Holds the map interface's decisions as pure functions over plain values, so window 3 and tests
 * get the same answers. Most map numbers to node and key names, classes or flags. BarPosition is
 * shared by the bar width and the upgrade marks. TickChannel advances one animated counter by
 * mutating its channel and the shown value, and each frame must be called again until the channel
 * reports it is done.
 */
#include "game/windows/city/a3_map_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <boost/format.hpp>

namespace game {

// Only a strict rise counts. balance {5,3,2} against shown {4,3,1} gives food and culture, case 3.
int PurchaseCase(const int balance[3], const int shown[3]) {
    const bool food = balance[0] > shown[0];
    const bool defence = balance[1] > shown[1];
    const bool culture = balance[2] > shown[2];
    if (food && defence && culture) return 1;
    if (food && defence) return 2;
    if (food && culture) return 3;
    if (defence && culture) return 4;
    if (food) return 5;
    if (defence) return 6;
    if (culture) return 7;
    return 0;
}

bool PlayLocked(int levelType, bool medalLevelNext, bool anyAffordable) {
    if (levelType != 2 || medalLevelNext) return false;
    return anyAffordable;
}

int MenWidthClass(int men) {
    if (men <= 999) return 1;
    if (men <= 9999) return 2;
    if (men <= 99999) return 3;
    return 4;
}

bool Affordable(int priceGold, int pricePhoenix, int gold, int phoenix) {
    return priceGold <= gold && pricePhoenix <= phoenix;
}

int FirstMillGold(int chapter, int levelCommon, int gold, int millPrice) {
    // With a price of 500 and gold 200, the player gets 800. Gold that already covers the price is
    // left unchanged.
    if (chapter == 0 && levelCommon == 1 && gold < millPrice) return millPrice + 300;
    return gold;
}

std::string ShopIcon(int food, int defence, int culture) {
    // Two positive resources, such as food and defence, fall through every test and return "".
    if (food > 0 && defence > 0 && culture > 0) return "a3_shop_but_icon_multi";
    if (food > 0 && defence <= 0 && culture <= 0) return "a3_shop_but_icon_food";
    if (defence > 0 && food <= 0 && culture <= 0) return "a3_shop_but_icon_defence";
    if (culture > 0 && food <= 0 && defence <= 0) return "a3_shop_but_icon_culture";
    return std::string();
}

// For food and culture only, n is 2: ids are food, culture, "noimage", and positions are
// "bbwin_res_icon_pos_2_1" and "_2_2". The third position stays "".
PopupIcons BuildPopupIcons(int food, int defence, int culture) {
    static const char* const kIcons[3] = {"res_icon_food_big", "res_icon_defence_big", "res_icon_culture_big"};
    const bool flags[3] = {food > 0, defence > 0, culture > 0};
    const int n = static_cast<int>(flags[0]) + flags[1] + flags[2];
    PopupIcons out;
    int slot = 0;
    for (int r = 0; r < 3; ++r) {
        if (!flags[r]) continue;
        out.id[slot] = kIcons[r];
        out.pos[slot] = (boost::format("bbwin_res_icon_pos_%1%_%2%") % n % (slot + 1)).str();
        ++slot;
    }
    for (; slot < 3; ++slot) out.id[slot] = "noimage";
    return out;
}

std::string StarsNode(const std::string& kind, int level) {
    // Level 7 clamps to 4 and gives "_stars_5"; level -1 gives "_stars_1".
    return (boost::format("a3_res_%1%_stars_%2%") % kind % (std::clamp(level, 0, 4) + 1)).str();
}

int ClampTownStatus(int status) { return std::clamp(status, 0, kTownStatusMax); }

std::string StatusIcon(int townStatus, int which) {
    // Status 3 with which 1 gives icon 5. Status 7 with which 1 gives 9, which is above 8, so
    // "empty".
    const int number = ClampTownStatus(townStatus) + 1 + which;
    // Past the last status there is no next one to show.
    if (number > kTownStatusMax + 1) return "empty";
    return (boost::format("a3_up_status_%1%_open") % number).str();
}

namespace {
// The share of the way from start to next, in whole percent when `wholePercent`,
// as a width of `full`. Worked in double: counts up to 10^9 from a profile
// overflow int in the differences and products.
int BarPosition(double value, double startMen, double nextMen, int full, bool wholePercent) {
    // Equal thresholds would divide by zero, so the bar is shown full, at least 2.
    if (nextMen == startMen) return std::max(full, 2);
    double p = (value - startMen) * 100.0 / (nextMen - startMen);
    // Truncating makes the mark and the bar differ. With start 0, next 3, value 2 and full 300,
    // BarWidth is 200 but MarkX is 198.
    if (wholePercent) p = std::trunc(p);
    const double w = std::clamp(p * full * 0.01, 2.0, static_cast<double>(std::max(full, 2)));
    return std::max(std::min(static_cast<int>(w), full), 2);
}
}  // namespace

int BarWidth(int shown, int startMen, int nextMen, int full) {
    return BarPosition(shown, startMen, nextMen, full, false);
}

int MarkX(int need, int startMen, int nextMen, int full) { return BarPosition(need, startMen, nextMen, full, true); }

// A channel waits in state 0 until its accumulated clock passes the delay. It then fixes a step
// size, resets the clock, and steps once per elapsed stepMs until it sets state 2.
ChannelFrame TickChannel(ChangeChannel& c, int& shown, int target, int dt, int stepMs, int totalMs, bool canFall) {
    ChannelFrame out;
    if (c.state == 2) return out;
    c.clock += dt;
    if (c.state == 0) {
        if (c.clock <= c.delay) return out;
        // A negative delay ends the channel on its first frame without changing `shown`.
        if (c.delay < 0) {
            c.state = 2;
            return out;
        }
        const int diff = target - shown;
        c.falling = canFall && diff < 0;
        c.state = 1;
        c.clock = 0;
        // For the men channel a negative diff stays negative, so the step becomes 1. The first
        // step then meets shown >= target and snaps to it.
        const int size = canFall ? std::abs(diff) : diff;
        // Without a count time the values jump.
        const long long step = totalMs > 0 ? static_cast<long long>(size) * stepMs / totalMs : size;
        c.step = static_cast<int>(std::max<long long>(1, step));
        out.started = true;
        out.diff = diff;
    }
    // Without a count time the first step reaches the target.
    while (c.state == 1 && (c.clock > stepMs || totalMs <= 0)) {
        // Subtracting stepMs instead of zeroing keeps the remainder, and a long frame takes
        // several steps.
        if (totalMs > 0) c.clock -= stepMs;
        shown += c.falling ? -c.step : c.step;
        if (c.falling ? shown <= target : shown >= target) {
            shown = target;
            c.state = 2;
            out.finished = true;
        }
    }
    return out;
}

}  // namespace game
