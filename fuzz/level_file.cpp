// A level as the loader reads it: a level file (Lua, as shipped levels are)
// and the level's rows of `levels_startxy`, `levels_chips`, `levels_ver`,
// `levels_chests` and `levels_hints_time` under the level id "level_fuzz",
// run in one state with a bound on the instructions it may take. Whatever
// the values, the loader refuses or holds them and the board it leaves can
// be filled, refilled and paid from without a crash, a hang or an overflow.
//
// Seeds (the shipped levels with their rows), crashers and dictionary:
// tests/data/game/level_file/. Run from that folder:
//   fuzz_level_file -dict=level_file.dict -max_len=16384 corpus seeds \
//       -artifact_prefix=crashers/
// and make what it finds under crashers/ a case of
// tests/game/field/g_level_loader_test.cpp.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <lua.hpp>

#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "game/field/g_field_board.h"
#include "game/field/g_level_loader.h"
#include "game/field/g_prize_roll.h"
#include "game/field/g_spawn_schedule.h"

namespace {

// A script that runs too long is stopped: the loader is under test, not Lua.
void StopLongRuns(lua_State* L, lua_Debug*) { luaL_error(L, "too many instructions"); }

// What a script may allocate, so that a doubling string ends in an error.
constexpr size_t kMaxScriptBytes = 64u << 20;
struct Allocator {
    lua_Alloc inner = nullptr;
    void* ud = nullptr;
    long long used = 0;
};
void* BoundedAlloc(void* ud, void* ptr, size_t osize, size_t nsize) {
    Allocator& a = *static_cast<Allocator*>(ud);
    const long long grow = static_cast<long long>(nsize) - static_cast<long long>(ptr ? osize : 0);
    if (grow > 0 && a.used + grow > static_cast<long long>(kMaxScriptBytes)) return nullptr;
    void* p = a.inner(a.ud, ptr, osize, nsize);
    if (p || nsize == 0) a.used += grow;
    return p;
}

constexpr const char* kNoOutsideWorld =
    "os, io, require, dofile, loadfile, loadstring, load, package, debug, collectgarbage, string.rep = nil";

// The refills a level sees: every schedule slot advanced, a cell drawn, and
// the black-chip and feather tries made.
void Refill(game::FieldBoard& b, const game::RandomSource& random) {
    game::_G_SPAWN_SCHEDULE& s = b.schedule;
    for (int n = 0; n < 30; ++n) {
        s.AdvanceAll(random);
        int weights[20];
        for (int slot = 0; slot < 20; ++slot) weights[slot] = s.Weight(slot);
        game::DrawSpawnSlot(weights, random);
        for (int slot : {game::kSlotBlackChip, game::kSlotFeather})
            for (int tries = s.Attempts(slot); tries > 0; --tries) random(0, 101);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace p_engine::Lua;
    static const bool quiet = [] {
        p_engine::SetLogObserver([](int, const std::string&) {});
        return true;
    }();
    (void)quiet;
    Allocator alloc;  // outlives the state, which frees through it
    State state;
    alloc.inner = lua_getallocf(state.Raw(), &alloc.ud);
    alloc.used = static_cast<long long>(lua_gc(state.Raw(), LUA_GCCOUNT, 0)) * 1024;
    lua_setallocf(state.Raw(), BoundedAlloc, &alloc);
    if (state.DoString(kNoOutsideWorld, "fuzz") != 0) return 0;
    lua_sethook(state.Raw(), StopLongRuns, LUA_MASKCOUNT, 200000);
    if (state.DoString(std::string(reinterpret_cast<const char*>(data), size), "level_fuzz") != 0) return 0;
    lua_sethook(state.Raw(), nullptr, 0, 0);

    auto board = std::make_unique<game::FieldBoard>();
    const game::RandomSource random = game::SeededRandomSource(static_cast<unsigned>(size));
    if (!game::LoadLevel(state, state, "level_fuzz", *board, random)) return 0;
    game::FillChips(*board, random);
    Refill(*board, random);
    long long paid = 0;
    for (const game::_G_FIELD_ELEMENT& e : board->elements) paid += game::DrawPrize(e, random).amount;
    for (const game::PrizeTriple& p : board->chest_prizes) paid += p.max;
    // Held amounts never add up past a counter's range.
    if (paid < 0 || paid > INT32_MAX) __builtin_trap();
    return 0;
}
