/*
 * Writes the optional gameplay log, one line per call, appended to the log file in the storage
 * folder and only while the configuration's gamelog switch is on. Each call opens and closes the
 * file, so nothing stays buffered between calls. GameStartLine builds a run's header from a
 * broken-down local time, with month and weekday names and zero-padded clock fields, and
 * LogGameStart feeds it the current time.
 */
#include "game/shell/gameplay_log.h"

#include <cstdio>

#include <boost/format.hpp>

#include "engine/p_log.h"
#include "game/shell/game_config.h"
#include "game/shell/lua_text.h"
#include "platform/os.h"

namespace game {
namespace {

const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
const char* const kWeekdays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Pads to two digits: 9 gives "09", 14 gives "14".
std::string TwoDigits(int n) { return (boost::format(n < 10 ? "0%1%" : "%1%") % n).str(); }

template <size_t N>
const char* NameAt(const char* const (&names)[N], int i) {
    // An index outside the table gives an empty name instead of a read past its end.
    return i >= 0 && i < static_cast<int>(N) ? names[i] : "";
}

}  // namespace

std::string GameLogPath() { return StoragePath("gameplay.log"); }

void GameLog(const std::string& text) {
    if (!GameConfig().is_gamelog) return;
    const std::string path = platform::NativePath(GameLogPath());
    std::string note;
    std::FILE* file = platform::OpenAppendLog(path, &note);
    // The opener may leave a note even when it returns a file; the note is logged either way.
    if (!note.empty()) P_LOG_TEXT(p_engine::LOG_ERROR, "gameplay_log", note);
    if (!file) return;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fputc('\n', file);
    std::fclose(file);
}

std::string GameStartLine(const std::tm& local) {
    // tm_year counts from 1900 and tm_mon from 0, so the year is shifted and the month is looked
    // up by index.
    return (boost::format("\n\n\nSTART GAME ( %1% %2% %3% %4% %5%:%6%:%7% )\n\n") % (local.tm_year + 1900) %
            NameAt(kMonths, local.tm_mon) % local.tm_mday % NameAt(kWeekdays, local.tm_wday) %
            TwoDigits(local.tm_hour) % TwoDigits(local.tm_min) % TwoDigits(local.tm_sec))
        .str();
}

void LogGameStart() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    GameLog(GameStartLine(local));
}

}  // namespace game
