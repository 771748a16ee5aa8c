// The engine log: one stamped line a message in "game.log".
#pragma once

#include <boost/format.hpp>
#include <string>

namespace p_engine {

enum LogLevel { LOG_DEBUG = 0, LOG_NOTICE = 1, LOG_WARNING = 2, LOG_ERROR = 3, LOG_CRITICAL = 4 };

// Formats one line for a running time in milliseconds; WriteLog stamps it
// with the graphics layer's clock.
std::string FormatLogLine(long long ms, int level, const std::string& source, int line,
                          const std::string& message);

void WriteLog(int level, const std::string& source, int line, const std::string& message);
void WriteLogFormat(int level, const std::string& source, int line, const boost::format& fmt);
void WriteLogRaw(const std::string& text);
void SetLogFile(const std::string& path);

// Called for every line written; tests and the scenario runner watch for
// Error lines through it. Null to stop.
using LogObserver = void (*)(int level, const std::string& line);
void SetLogObserver(LogObserver observer);
LogObserver GetLogObserver();

}  // namespace p_engine

// Logs from the calling unit: LOG_AT(p_engine::LOG_ERROR, "p_lua", boost::format("...") % x)
#define P_LOG(level, source, fmt) ::p_engine::WriteLogFormat((level), (source), __LINE__, (fmt))
#define P_LOG_TEXT(level, source, text) ::p_engine::WriteLog((level), (source), __LINE__, (text))
