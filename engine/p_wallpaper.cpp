#include "engine/p_wallpaper.h"

#include <boost/format.hpp>
#include <cstdlib>

#include "engine/p_log.h"
#include "platform/os.h"

namespace p_engine {

namespace {
struct Runner {
    bool replaced = false;
    platform::CommandRunner run;
    std::string desktop;
};
Runner& TheRunner() {
    static Runner runner;
    return runner;
}
}  // namespace

void SetWallpaperRunner(platform::CommandRunner runner, const std::string& desktop) {
    TheRunner().replaced = static_cast<bool>(runner);
    TheRunner().run = std::move(runner);
    TheRunner().desktop = desktop;
}

void ClearWallpaperRunner() { SetWallpaperRunner(nullptr, std::string()); }

bool SetDesktopWallpaperChecked(const std::string& bmpPath, int style) {
    const Runner& r = TheRunner();
    const char* env = std::getenv("XDG_CURRENT_DESKTOP");
    const std::string desktop = r.replaced ? r.desktop : std::string(env ? env : "");
    const platform::CommandRunner run = r.replaced ? r.run : platform::CommandRunner(platform::RunCommand);
    std::string error;
    if (platform::SetWallpaper(desktop, platform::NativePath(bmpPath), style, run, &error)) {
        P_LOG(LOG_NOTICE, "p_core", boost::format("desktop wallpaper set [%1%] style %2%") % bmpPath % style);
        return true;
    }
    P_LOG(LOG_WARNING, "p_core", boost::format("desktop wallpaper not set [%1%]: %2%") % bmpPath % error);
    return false;
}

}  // namespace p_engine
