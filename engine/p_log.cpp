/*
 * Builds engine log lines from an elapsed-time stamp, a level word, the message and its source
 * location. Each line goes to the graphics layer's log output and then to an optional observer.
 * When no graphics layer exists, lines reach only the observer.
 */
#include "engine/p_log.h"

#include "engine/p_core.h"
#include "platform/graphics.h"

namespace p_engine {
namespace {

// Indexed by level 0..4; any other level prints "Unknown".
const char* const kLevelWords[] = {"Debug", "Notice", "Warning", "Error", "Critical"};
LogObserver g_observer = nullptr;

void Emit(const std::string& text) {
    if (platform::Graphics* gfx = GetGraphics()) gfx->Log(text);
}

}  // namespace

// Example: 3723004 ms stamps "01:02:03:0004", because hours are 3723004 / 3600000 = 1, minutes 62
// % 60 = 2, seconds 3723 % 60 = 3, and the remainder is 4 ms. Hours do not wrap. The level word is
// left-aligned in ten columns.
std::string FormatLogLine(long long ms, int level, const std::string& source, int line,
                          const std::string& message) {
    if (ms < 0) ms = 0;
    const char* word = (level >= 0 && level <= 4) ? kLevelWords[level] : "Unknown";
    // The message is bound as an argument, so "%" in it is never a directive.
    boost::format fmt("%1$'0'2d:%2$'0'2d:%3$'0'2d:%4$'0'4d | %5$-10s| %6%. | at %7%:%8%");
    fmt % (ms / 3600000) % ((ms / 60000) % 60) % ((ms / 1000) % 60) % (ms % 1000) % word % message
        % source % line;
    return fmt.str();
}

// Failures from formatting, output or the observer are all swallowed here.
void WriteLog(int level, const std::string& source, int line, const std::string& message) {
    try {
        std::string text = FormatLogLine(GetTimeMs(), level, source, line, message);
        Emit(text);
        if (g_observer) g_observer(level, text);
    } catch (...) {
        // The log never stops the program.
    }
}

// An argument mismatch in a caller's format still yields a line, carrying the format's error text
// instead.
void WriteLogFormat(int level, const std::string& source, int line, const boost::format& fmt) {
    std::string text;
    try {
        text = fmt.str();
    } catch (const std::exception& e) {
        text = std::string("bad log format: ") + e.what();
    }
    WriteLog(level, source, line, text);
}

// Raw text gets no stamp and is not passed to the observer.
void WriteLogRaw(const std::string& text) { Emit(text); }

void SetLogFile(const std::string& path) {
    platform::Graphics* gfx = GetGraphics();
    if (!gfx) return;
    const std::string note = gfx->SetLogFile(path);
    // A non-empty note from the layer is logged as an error.
    if (!note.empty()) WriteLog(LOG_ERROR, "p_log", __LINE__, "log file: " + note);
}

void SetLogObserver(LogObserver observer) { g_observer = observer; }
LogObserver GetLogObserver() { return g_observer; }

}  // namespace p_engine
