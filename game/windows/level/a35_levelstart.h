// Window 35: the start of a level. It shows the level's title and, by mode,
// the rank times and prizes, the bonus time and the task rows; play begins
// when its closing effect has ended.
#pragma once

#include <string>

namespace game {
namespace _A35_LEVELSTART {

bool Control();
bool Update();
bool Render();

// The launcher's last step of a level start. A "normal" or "med" level
// without a `levels_timer` row is refused: an Error line, and the level is
// left for the main menu.
bool Open();
// Starts the closing effect (OK button or Escape, once fully shown).
void Close();

// The level time as MM:SS: whole seconds, minutes unbounded.
std::string TimeText(int ms);

// The times shown for the ranks hero, expert and master of a level time T:
// T - expert, T - master and T, with master and expert the truncated
// percentages of T.
struct RankTimes {
    int hero, expert, master;
};
RankTimes ComputeRankTimes(int timeTotal, int expertPercent, int masterPercent);

// The volume the level music slides to when the window goes: a sixth of the
// level's music volume, at least 3; 0 for a silent level (no slide).
int MusicDimVolume(int levelMusicVolume);

// One task row as the level data states it.
struct TaskRowIds {
    std::string taskIcon;
    std::string descKey;  // in texts.g_int_task_desc; empty when none fits
    std::string prizeIcon;
    std::string prizeNumber;
    std::string prizeKey;  // in texts.a35_levelstart; empty when none fits
};
// The ids and texts of a task {type, num, param} paying {kind, amount}.
// `levelType` is the profile's: a man prize of a level that is not a basic
// one pays score, and shows so.
TaskRowIds TaskRow(int type, int num, int param, int prizeKind, int prizeAmount, int levelType);

// The rows shown: at most four.
constexpr int kMaxTaskRows = 4;
// Task rows of the last build that are in its window; for tests.
int ShownTaskRows();
// The description a task row shows; for tests.
std::string TaskRowText(int row);

}  // namespace _A35_LEVELSTART
}  // namespace game
