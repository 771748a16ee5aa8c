// Window 6: the ten best final scores, kept in "high_scores.lua". At the end
// of a game the player's score is entered and the window shows it marked.
#pragma once

#include <array>
#include <string>

#include "game/windows/front/window_frame.h"

namespace p_engine {
namespace Lua {
class State;
}
}  // namespace p_engine

namespace game {
namespace _A6_HIGHSCORES {

constexpr int kRows = 10;
constexpr size_t kMaxName = 199;

struct _A6_RESULT {
    std::string name;
    int score = 0;
};
using Table = std::array<_A6_RESULT, kRows>;

// Plain rules of the table, over a table of their own.
void SetDefaults(Table& table, const std::string& defaultName);
// Enters a final score: a name already in the table keeps its better row;
// a new score goes below every equal one. The row it took, or -1 when the
// table is unchanged.
int AddResult(Table& table, const std::string& name, int score);
// The file's ten lines, names as Lua string literals.
std::string ToText(const Table& table);
// The rows a file's state holds; a missing or misshapen row keeps its value.
void ReadFrom(p_engine::Lua::State& state, Table& table);

bool Control();
bool Update();
bool Render();

bool Open();
// Starts the animated closing ("a6_ok" and Escape).
void Close();
// The active player's final score into the table, then the layout.
void RecordGameResult();

// The table and its file. A refused file is set aside; defaults are shown.
void Load();
bool Save();
// The window's table in memory.
Table& Rows();
// The new-result mark: its row, -1 for none.
int MarkedRow();
// "<storage folder>/high_scores.lua".
std::string Path();

WindowFrame& Frame();

}  // namespace _A6_HIGHSCORES
}  // namespace game
