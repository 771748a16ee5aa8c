// Window 33: the city's income after a won level, gold per resource by how
// well the city is supplied, shown in staged rows before the map returns.
#pragma once

#include <functional>
#include <string>

#include "engine/p_lua.h"

namespace game {
namespace _A33_MAPRESULT {

constexpr int kKinds = 3;   // food, defence, culture
constexpr int kLevels = 5;  // the city's supply levels 0 to 4
constexpr int kStages = 5;  // title, three rows, the OK row

struct GoldRange {
    int low = 0, high = 0;
};
// A chapter's table: per kind, the gold range of each supply level.
struct IncomeTable {
    GoldRange range[kKinds][kLevels];
};

// The chapter's table "chapter_<chapter + 1>_res_n" of `a33_mapresult`;
// false (one Error line) when it or one of its pairs is missing.
bool ReadIncomeTable(const p_engine::Lua::StackValue& mapresult, int chapter, IncomeTable* table);
// The three profits, drawn in the order food, defence, culture from the
// range of each kind's level (a level outside 0..4 is held to it).
struct Income {
    int profit[kKinds] = {0, 0, 0};
    int Sum() const { return profit[0] + profit[1] + profit[2]; }
};
Income DrawIncome(const IncomeTable& table, const int levels[kKinds], const std::function<int(int, int)>& randomInt);
// The purse after the income: a loss takes it down to 0, never below.
int GoldAfter(int gold, int income);
// A row's amount: "+n", "0" or "-n".
std::string AmountText(int profit);

// The stages that come up this frame: one whose delay has run out (a
// stage's delay is the time since the one before).
struct Staging {
    int stage = 0;
    int elapsed = 0;
    int delay[kStages] = {0, 0, 0, 0, 0};
    // Adds the frame time; the stage that comes up now, or -1.
    int Advance(int frameMs);
};

bool Control();
bool Update();
bool Render();

// Opens the window with the income ComputeResult booked last.
void Open();
void Close();
void OnOk();
// Called after a won level: draws the income and books it into the
// profile (only with the configuration's is_mapresult).
void ComputeResult();

const Income& LastIncome();
int Stage();
bool Closing();

}  // namespace _A33_MAPRESULT
}  // namespace game
