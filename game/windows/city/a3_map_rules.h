// The map interface's rules as plain functions: which balances a purchase
// raised, when the play button is locked, the up panel's width class, bar
// and marks, what a buy place and the building pop-up show, and the steps
// of the change-text animation. Window 3 calls these; the tests call the
// same functions.
#pragma once

#include <string>

namespace game {

constexpr int kTownStatusMax = 7;

// The case of the change-text timings after a purchase, from the city's
// balances against the balances the info panel shows (food, defence,
// culture): 1 all three rose, 2 food and defence, 3 food and culture, 4
// defence and culture, 5 food, 6 defence, 7 culture; 0 when none rose
// (our data has an entry for that case too).
int PurchaseCase(const int balance[3], const int shown[3]);

// Level type 2 (an extra level is next) locks play while a building can be
// bought, unless a medal level is next.
bool PlayLocked(int levelType, bool medalLevelNext, bool anyAffordable);

// 1 up to 999 men, 2 up to 9999, 3 up to 99999, 4 beyond.
int MenWidthClass(int men);

// A place can be bought when the gold and the phoenix both cover it.
bool Affordable(int priceGold, int pricePhoenix, int gold, int phoenix);

// The gold after the first mill's top-up: a player at the very start of the
// game (chapter 0, first level done) always has enough for the mill.
int FirstMillGold(int chapter, int levelCommon, int gold, int millPrice);

// The sign's icon for a building's food, defence and culture: one of them
// alone or all three; "" for any other mix.
std::string ShopIcon(int food, int defence, int culture);

// The building pop-up's three resource icons and the `a3_map` key of each
// one's position ("" with "noimage").
struct PopupIcons {
    std::string id[3];
    std::string pos[3];
};
PopupIcons BuildPopupIcons(int food, int defence, int culture);

// The star node of a resource ("food", "defence", "culture") at a status
// level 0 to 4.
std::string StarsNode(const std::string& kind, int level);

// The town status within 0 to 7.
int ClampTownStatus(int status);
// The up panel's two status icons for a town status: the current one and
// the next ("empty" at the last status, which has none).
std::string StatusIcon(int townStatus, int which);

// Bar width of `shown` men between the start and the next status out of
// `full` pixels, 2 to full. Equal thresholds show the bar full.
int BarWidth(int shown, int startMen, int nextMen, int full);
// Where an upgrade needing `need` men sits on the bar, 2 to full.
int MarkX(int need, int startMen, int nextMen, int full);

// One channel of the change-text animation (men, food, defence, culture).
struct ChangeChannel {
    int delay = 0;  // below 0 the channel is off
    int state = 0;  // 0 waiting, 1 counting, 2 done
    int clock = 0;
    int step = 1;
    bool falling = false;
};
// What a frame did to a channel.
struct ChannelFrame {
    bool started = false;  // it began counting this frame
    int diff = 0;          // target - shown when it began
    bool finished = false; // it reached its target this frame
};
// Advances a channel by dt ms: after its delay it takes a step of about
// |diff| * stepMs / totalMs (at least 1) each stepMs until `shown` reaches
// `target`. The men channel (canFall false) only counts up; shown men above
// the total jump to it at the first step. totalMs 0 or less jumps at once.
ChannelFrame TickChannel(ChangeChannel& c, int& shown, int target, int dt, int stepMs, int totalMs, bool canFall);

}  // namespace game
