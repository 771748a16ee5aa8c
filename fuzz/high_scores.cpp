// The high-score file ("high_scores.lua") as the window reads it, and a
// result entered into what it read. Whatever the bytes, the table read is
// best first, its scores in the profile's range and its names within the
// name field; a result entered keeps it so; the text written reads back as
// the same table.
//
// Seeds (the file as the game writes it, damaged tables) and crashers:
// tests/data/game/high_scores/. Run from that folder, with the player
// files' dictionary (-dict=../../engine/player_file/player_file.dict):
//   fuzz_high_scores -max_len=8192 corpus seeds -artifact_prefix=crashers/
// and keep what it finds under crashers/ (tests/game/fuzz_cases_test.cpp
// replays every file of the folder through this body).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/p_lua.h"
#include "engine/p_lua_data.h"
#include "game/shell/profile.h"
#include "game/windows/front/a6_highscores.h"

namespace {

namespace H = game::_A6_HIGHSCORES;

void Fail(const char* what, const H::Table& t, int row) {
    std::fprintf(stderr, "high scores: %s at row %d (score %d, name of %zu bytes)\n", what, row, t[row].score,
                 t[row].name.size());
    std::abort();
}

void CheckTable(const H::Table& t) {
    for (int i = 0; i < H::kRows; ++i) {
        if (t[i].score < 0 || t[i].score > game::kCounterMax) Fail("score out of range", t, i);
        if (t[i].name.size() > H::kMaxName) Fail("name too long", t, i);
        if (i > 0 && t[i].score > t[i - 1].score) Fail("rows out of order", t, i);
    }
}

H::Table Read(const std::string& bytes, bool* ok) {
    using namespace p_engine::Lua;
    H::Table table;
    H::SetDefaults(table, "Player");
    const DataFile file = ParseData(bytes);
    *ok = file.Ok();
    if (!file.Ok()) return table;
    State state(Sandbox::DataOnly);
    PushData(state, file);
    H::ReadFrom(state, table);
    return table;
}

}  // namespace

int FuzzHighScores(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    bool ok = false;
    H::Table table = Read(bytes, &ok);
    if (!ok) return 0;
    CheckTable(table);

    // A result from the input's own bytes: a score from its first four, a
    // name from its second half (cut anywhere, as a damaged name might be).
    int score = 0;
    if (size >= sizeof score) std::memcpy(&score, data, sizeof score);
    score = score < 0 ? 0 : score % (game::kCounterMax + 1);
    const std::string name = bytes.substr(size / 2, 300);
    H::AddResult(table, name, score);
    CheckTable(table);

    const H::Table back = Read(H::ToText(table), &ok);
    if (!ok) std::abort();
    for (int i = 0; i < H::kRows; ++i)
        if (back[i].name != table[i].name || back[i].score != table[i].score) Fail("changed by a save", back, i);
    return 0;
}

#ifndef TOLLAMIR_FUZZ_REPLAY
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return FuzzHighScores(data, size); }
#endif
