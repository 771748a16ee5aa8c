/*
 * Holds the break table, with one DebrisBreak row per kind of broken thing giving its fragment
 * count, picture pattern, burst and sound. DrawDebris turns a row into pairs of node and flight
 * ids. The monolith rows have their sound rationed through MonolithBreakSounds.
 */
#include "game/field/g_debris.h"

#include <boost/format.hpp>

namespace game {
namespace field {

namespace {

const DebrisBreak kStone{"stone", 40, "oskolok_kam_%1%", 6, nullptr, "g_stone_destroy", false};
const DebrisBreak kLock{"lock", 20, "oskolok_zam_%1%", 6, nullptr, "g_lock_destroy", false};
const DebrisBreak kMonolith[3] = {
    {"monolith 0", 27, "oskolok_mono_0_%1%", 13, "g_monolith_expl", "g_monolith_1_destroy", true},
    {"monolith 1", 36, "oskolok_mono_1_%1%", 4, nullptr, "g_monolith_2_destroy", true},
    {"monolith 2", 36, "oskolok_mono_2_%1%", 8, nullptr, "g_monolith_2_destroy", true},
};
const DebrisBreak kMegaMonolith{"megamonolith", 27, "oskolok_megamono_%1%", 17, "g_monolith_expl",
                                "g_megamonolith_destroy", false};
const DebrisBreak kBlackChip{"black coat", 60, "oskolok_ch_f_%1%", 14, "g_blackchip_dis", "g_black_chip_destroy",
                             false};

constexpr int kPlainMonolithSounds = 3;

}  // namespace

const DebrisBreak& StoneBreak() { return kStone; }
const DebrisBreak& LockBreak() { return kLock; }
const DebrisBreak* MonolithBreak(int level) { return level >= 0 && level < 3 ? &kMonolith[level] : nullptr; }
const DebrisBreak& MegaMonolithBreak() { return kMegaMonolith; }
const DebrisBreak& BlackChipBreak() { return kBlackChip; }

std::string DebrisFragmentNodeId(const DebrisBreak& row, int n) {
    // For example, the stone row with n = 4 gives "oskolok_kam_4".
    return (boost::format(row.fragmentPattern) % n).str();
}

std::string DebrisFlightFxId(int m) { return (boost::format("g_debris_lock_%1%") % m).str(); }

std::vector<DebrisFragment> DrawDebris(const DebrisBreak& row, const std::function<int(int, int)>& randomInt) {
    std::vector<DebrisFragment> out;
    out.reserve(static_cast<size_t>(row.fragments));
    for (int i = 0; i < row.fragments; ++i) {
        // randomInt(0, variants) yields 0..variants-1, which is shifted to 1..variants. The
        // picture is drawn before the flight for each fragment, so the order of calls to randomInt
        // stays fixed.
        const int n = randomInt(0, row.variants) + 1;
        const int m = randomInt(0, kDebrisFlights) + 1;
        out.push_back({DebrisFragmentNodeId(row, n), DebrisFlightFxId(m)});
    }
    return out;
}

bool MonolithBreakSounds(int firstHitTime, bool heroPowerActive, int& soundsSinceRelease) {
    // The counter is raised only for rationed breaks that do sound; nothing here lowers it.
    if (firstHitTime > 0 || heroPowerActive) return true;
    if (soundsSinceRelease >= kPlainMonolithSounds) return false;
    ++soundsSinceRelease;
    return true;
}

}  // namespace field
}  // namespace game
