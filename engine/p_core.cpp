#include "engine/p_core.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/p_config.h"
#include "engine/p_cursor.h"
#include "engine/p_distortion.h"
#include "engine/p_fnt.h"
#include "engine/p_fstreams.h"
#include "engine/p_input.h"
#include "engine/p_log.h"
#include "engine/p_lua.h"
#include "engine/p_random_stream.h"
#include "engine/p_scene_manager.h"
#include "engine/p_sound.h"
#include "engine/p_texture.h"
#include "engine/p_wallpaper.h"
#include "platform/graphics.h"
#include "platform/os.h"

namespace p_engine {
namespace {

std::unique_ptr<platform::Graphics> g_gfx;
platform::InstanceLock g_lock;
int g_textureStatPeriod = -1;  // ms of frame time between statistics lines; -1 off
int g_textureStatCountdown = 0;

void LogNotice(const boost::format& f) { P_LOG(LOG_NOTICE, "p_core", f); }

// Runs "p_title.lua" and takes the title, version and notice line.
void ReadTitle(std::string& version, std::string& notice) {
    Lua::State* lua = Lua::GetEngineLuaState();
    if (lua->DoFile("p_title.lua") != 0) return;
    Lua::StackValue title = lua->GetGlobal("TITLE");
    if (!title.IsTable()) return;
    Settings().title = title.GetField("title").ToString();
    version = title.GetField("version").ToString();
    notice = title.GetField("copyright").ToString();
}

}  // namespace

EngineSettings& Settings() {
    static EngineSettings settings;
    return settings;
}

void SetFrameCallback(GameCallback f) { Settings().frameFunc = std::move(f); }
void SetRenderCallback(GameCallback f) { Settings().renderFunc = std::move(f); }
void SetFocusLostCallback(GameCallback f) { Settings().focusLostFunc = std::move(f); }
void SetFocusGainCallback(GameCallback f) { Settings().focusGainFunc = std::move(f); }
void SetExitCallback(GameCallback f) { Settings().exitFunc = std::move(f); }
void SetLocalStorage(bool local) { Settings().localStorage = local; }
void SetAppName(const std::string& name) { Settings().appName = name; }
void SetIconResource(int id) { Settings().iconResource = id; }

void SetDefaultSettings() {
    EngineSettings& s = Settings();
    s.screenWidth = 800;
    s.screenHeight = 600;
    s.screenDepth = 32;
    s.fullscreen = false;
    s.customCursor = false;
    s.soundVolume = 0;
    s.musicVolume = 0;
}

platform::Graphics* GetGraphics() { return g_gfx.get(); }

namespace {

bool g_gfxStarted = false;  // the window (or headless screen) was made

bool StartEngine() {
    EngineSettings& s = Settings();
    // First of all: a signal from here on ends the run through its exit
    // saves, and the window and sound libraries, told to keep out, never
    // take it over. A signal that came before stays pending.
    platform::InstallQuitSignals();

    std::string folderError;
    if (s.localStorage) {
        s.storageDir = "./userdata";
        if (!platform::MakeFolder(s.storageDir)) folderError = "[./userdata] can't be made";
    } else {
        s.storageDir = platform::ChooseStorageFolder(s.appName, &folderError);
    }
    // The lock lives with the files it protects, and is taken before the
    // log, which belongs to the instance already running. Without a lock we
    // hold, this run must not touch the player's files: another run may
    // write them too, or nothing could be kept at all.
    platform::InstanceLock::Result lock = platform::InstanceLock::Result::kFailed;
    if (folderError.empty()) {
        lock = g_lock.Acquire(s.storageDir, s.appName);
        folderError = g_lock.Error();
    }
    if (lock == platform::InstanceLock::Result::kBusy) {
        platform::ShowMessageBox(s.appName, s.appName + " is already running.", platform::MessageIcon::Info);
        return false;
    }
    if (lock != platform::InstanceLock::Result::kAcquired) {
        platform::ShowMessageBox(s.appName,
                                 s.appName + " can't use its storage folder [" + s.storageDir + "]: " + folderError +
                                     ". Nothing could be saved there, so the game does not start.",
                                 platform::MessageIcon::Error);
        return false;
    }
    g_gfx = platform::CreateGraphics();
    if (!g_gfx) {
        platform::ShowMessageBox("", "Can't create hge", platform::MessageIcon::Error);
        return false;
    }
    SetLogFile(s.storageDir + "/game.log");

    LoadConfig();

    std::string version, notice;
    ReadTitle(version, notice);
    WriteLogRaw((boost::format("%1% v.%2%\npowered by p_engine v.%3%\n%4%") % s.title % version %
                 s.engineVersion % notice)
                    .str());

    if (!s.frameFunc) {
        P_LOG_TEXT(LOG_CRITICAL, "p_core", "frame function not set");
        return false;
    }
    if (Lua::GetEngineLuaState()->DoFile(s.engineScript) != 0) {
        FailStart("engine start", "the game's data is damaged: " + Lua::State::LastFailure());
        return false;
    }
    P_LOG_TEXT(LOG_DEBUG, "p_core", "storage dir : " + s.storageDir);

    platform::SystemStates& st = g_gfx->States();
    st.title = s.title;
    st.icon = s.iconResource;
    st.frameFunc = FrameFunc;
    st.renderFunc = RenderFunc;
    st.focusLostFunc = FocusLostFunc;
    st.focusGainFunc = FocusGainFunc;
    st.gfxRestoreFunc = GfxRestoreFunc;
    st.exitFunc = ExitFunc;
    st.screenWidth = s.screenWidth;
    st.screenHeight = s.screenHeight;
    st.screenBpp = s.screenDepth;
    st.windowed = !s.fullscreen;
    st.hideMouse = false;

    if (!g_gfx->Initiate()) {
        P_LOG_TEXT(LOG_CRITICAL, "p_core", "window not opened: " + g_gfx->ErrorMessage());
        platform::ShowMessageBox("Error", g_gfx->ErrorMessage(), platform::MessageIcon::Error);
        return false;
    }
    g_gfxStarted = true;

    InitTextures();
    InitCursor();
    // Setting one class writes both volumes back into the settings.
    const int soundVolume = s.soundVolume, musicVolume = s.musicVolume;
    InitSound();
    SetSoundClassVolume(0, soundVolume);
    SetSoundClassVolume(1, musicVolume);
    RegisterDistortionModules();
    return true;
}

}  // namespace

namespace {
bool g_startFailed = false;
}

bool EngineInit(void* parentWindow) {
    (void)parentWindow;  // no parent windows on this platform
    g_gfxStarted = false;
    g_startFailed = false;
    ForgetUnsavedFiles();
    return GuardStart("engine start", StartEngine);
}

bool GuardStart(const std::string& what, const std::function<bool()>& step) {
    std::string failure;
    try {
        return step();
    } catch (const Lua::Error& e) {
        failure = std::string("lua error: ") + e.what();
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "unknown exception";
    }
    FailStart(what, failure);
    return false;
}

void FailStart(const std::string& what, const std::string& why) {
    g_startFailed = true;
    P_LOG(LOG_CRITICAL, "p_core", boost::format("%1% failed: %2%") % what % why);
    platform::ShowMessageBox(Settings().appName, "The game could not start (" + what + ": " + why + ").",
                             platform::MessageIcon::Error);
}

bool StartFailed() { return g_startFailed; }

bool QuitSignalled() { return platform::QuitSignalled(); }

void RunMainLoop() {
    if (g_gfx) g_gfx->Start();
}

void RequestQuit() { Settings().quit = true; }

bool FrameFunc() {
    EngineSettings& s = Settings();
    if (!s.hasFocus) g_gfx->Pause(50);
    uint32_t start = platform::SystemMs();
    UpdateInput();
    UpdateCursor();
    UpdateSoundSlides();
    s.fullscreen = !g_gfx->IsWindowed();
    if (s.frameFunc) s.frameFunc();
    // The game saves on its way out; without a game the loop still ends.
    if (platform::QuitSignalled()) s.quit = true;
    s.totalUpdateMs += platform::SystemMs() - start;
    ++s.frameCount;
    LogTextureGroupsOnChange();
    ReleaseIdleTextures(GetFrameDeltaMs());
    if (g_textureStatPeriod > 0) {
        g_textureStatCountdown -= GetFrameDeltaMs();
        if (g_textureStatCountdown <= 0) {
            g_textureStatCountdown = g_textureStatPeriod;
            LogTextureStatistics();
        }
    }
    return s.quit;
}

bool RenderFunc() {
    EngineSettings& s = Settings();
    uint32_t start = platform::SystemMs();
    g_gfx->BeginScene();
    if (s.renderFunc) s.renderFunc();
    g_gfx->EndScene();
    s.totalRenderMs += platform::SystemMs() - start;
    return false;
}

bool FocusLostFunc() {
    PauseSound();
    Settings().hasFocus = false;
    if (Settings().focusLostFunc) Settings().focusLostFunc();
    return false;
}

bool FocusGainFunc() {
    ResumeSound();
    Settings().hasFocus = true;
    if (Settings().focusGainFunc) Settings().focusGainFunc();
    return false;
}

bool GfxRestoreFunc() { return true; }

bool ExitFunc() { return Settings().exitFunc ? Settings().exitFunc() : true; }

void EngineShutdown() {
    EngineSettings& s = Settings();
    // A start that failed before its window was made keeps the settings file
    // as it was: what it read may be what made the start fail.
    if (g_gfxStarted) SaveConfig();
    // Told again at the very end, while the window still stands.
    TellUnsavedFiles();
    g_gfxStarted = false;
    g_lock.Release();
    // The scene and the pointer outlive the window in the process: an engine
    // started again must not draw the last run's nodes.
    ClearScene();
    ShutdownCursor();
    ForgetFonts();
    FreeAllTextures();
    ShutdownSound();  // the audio device closes with the engine, not at static exit
    if (g_gfx) {
        // No frame run: report zeros rather than divide by zero.
        double frames = static_cast<double>(s.frameCount);
        double total = static_cast<double>(s.totalUpdateMs + s.totalRenderMs);
        double avgUpdate = frames > 0 ? s.totalUpdateMs / frames : 0.0;
        double avgRender = frames > 0 ? s.totalRenderMs / frames : 0.0;
        double fps = total > 0 ? frames * 1000.0 / total : 0.0;
        LogNotice(boost::format("average update time: %1%") % static_cast<float>(avgUpdate));
        LogNotice(boost::format("average render time: %1%") % static_cast<float>(avgRender));
        LogNotice(boost::format("average FPS: %1%") % static_cast<float>(fps));
        g_gfx->Shutdown();
        g_gfx.reset();
    }
    // This run has acted on it; a run started again in the process must not.
    platform::ClearQuitSignal();
}

std::string GetStorageDir() { return Settings().storageDir; }

void SetFullscreen(bool fullscreen) {
    Settings().fullscreen = fullscreen;
    if (g_gfx) g_gfx->SetWindowed(!fullscreen);  // the layer centres a new window itself
}

namespace {
// The first "shot%03d.png" of the storage folder that nothing takes (a
// link or a pipe of that name is passed by like a picture); empty when all
// are taken. The working folder may be the installed content, which the
// player cannot write.
std::string FreeShotPath() {
    char name[32];
    for (int i = 0; i < 1000; ++i) {
        std::snprintf(name, sizeof name, "shot%03d.png", i);
        const std::string path = GetStorageDir() + "/" + name;
        if (!platform::PathTaken(path)) return path;
    }
    return std::string();
}
}  // namespace

void TakeScreenshot(const std::string& file) {
    if (!g_gfx) return;
    if (!file.empty()) return g_gfx->Snapshot(file);
    const std::string path = FreeShotPath();
    if (path.empty()) {
        P_LOG_TEXT(LOG_ERROR, "p_core", "no screenshot taken: shot000.png to shot999.png are all taken");
        return;
    }
    P_LOG_TEXT(LOG_NOTICE, "p_core", "screenshot saved to " + path);
    g_gfx->Snapshot(path);
}

void SetDesktopWallpaper(const std::string& bmpPath, int style) { SetDesktopWallpaperChecked(bmpPath, style); }

std::string EncodeBmp24(const uint32_t* pixels, int width, int height, int pitch) {
    const int rowBytes = (width * 3 + 3) & ~3;
    const uint32_t dataSize = static_cast<uint32_t>(rowBytes) * static_cast<uint32_t>(height);
    std::string out;
    out.reserve(54 + dataSize);
    auto put16 = [&](uint16_t v) { out.push_back(char(v & 255)); out.push_back(char(v >> 8)); };
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 255)); };
    out += "BM";
    put32(54 + dataSize);
    put16(0);
    put16(0);
    put32(54);
    put32(40);
    put32(static_cast<uint32_t>(width));
    put32(static_cast<uint32_t>(height));
    put16(1);
    put16(24);
    for (int i = 0; i < 6; ++i) put32(0);
    for (int y = height - 1; y >= 0; --y) {
        const uint32_t* row = pixels + static_cast<size_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            out.push_back(char(row[x] & 255));
            out.push_back(char((row[x] >> 8) & 255));
            out.push_back(char((row[x] >> 16) & 255));
        }
        for (int pad = width * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    return out;
}

void ConvertImageToBmp(const std::string& image, const std::string& bmpPath) { ConvertImageToBmpChecked(image, bmpPath); }

bool ConvertImageToBmpChecked(const std::string& image, const std::string& bmpPath) {
    if (!g_gfx) return false;
    platform::TextureHandle tex = g_gfx->TextureLoad(image);
    if (!tex) return false;
    int pitch = g_gfx->TextureWidth(tex, false);
    int width = g_gfx->TextureWidth(tex, true);
    int height = g_gfx->TextureHeight(tex, true);
    std::string bmp;
    if (const uint32_t* px = g_gfx->TextureLock(tex, true)) {
        bmp = EncodeBmp24(px, width, height, pitch);
        g_gfx->TextureUnlock(tex);
    }
    g_gfx->TextureFree(tex);
    if (bmp.empty()) return false;
    OutputFile out(bmpPath);
    out.Write(bmp);
    return out.Commit();
}

float GetFrameDelta() { return g_gfx ? g_gfx->TimerDelta() : 0.0f; }
int GetFrameDeltaMs() { return static_cast<int>(GetFrameDelta() * 1000.0f); }
int GetTimeMs() { return g_gfx ? static_cast<int>(g_gfx->TimerTime() * 1000.0f) : 0; }

namespace {
constexpr uint32_t kRandomFactor = 214013u;
constexpr uint32_t kRandomIncrement = 2531011u;

uint32_t NextRandom() {
    uint32_t& x = Settings().randomState;
    x = x * kRandomFactor + kRandomIncrement;
    return x;
}

// The state `steps` draws after `x`, by squaring the step (x -> a x + c).
uint32_t RandomStateAfter(uint32_t x, uint32_t steps) {
    uint32_t a = kRandomFactor, c = kRandomIncrement;
    while (steps != 0) {
        if (steps & 1u) x = a * x + c;
        c = a * c + c;
        a *= a;
        steps >>= 1;
    }
    return x;
}

// RandomBetween's value for the generator's state after its draw.
int BetweenFromState(uint32_t x, int min, int max) {
    if (max < min) return min;  // empty range: nothing to draw from
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min + 1);
    uint32_t r = (x >> 15) ^ x;
    return span == 0 ? static_cast<int>(min + r) : static_cast<int>(static_cast<int64_t>(min) + r % span);
}
}  // namespace

void SeedRandom(uint32_t seed) {
    Settings().randomState = seed ? seed : platform::SystemMs();
    SeedEffectRandoms();
}

int RandomBetween(int min, int max) { return BetweenFromState(NextRandom(), min, max); }

uint32_t ReserveRandomDraws(uint32_t count) {
    uint32_t& x = Settings().randomState;
    const uint32_t start = x;
    x = RandomStateAfter(x, count);
    return start;
}

int ReservedRandomBetween(uint32_t start, uint32_t index, int min, int max) {
    return BetweenFromState(RandomStateAfter(start, index + 1), min, max);
}

uint32_t RandomBelow(uint32_t n) {
    uint32_t x = NextRandom();
    return n == 0 ? 0 : ((x >> 15) ^ x) % n;
}

float RandomFloat(float min, float max) {
    uint32_t x = NextRandom();
    return min + (max - min) * static_cast<float>(x >> 16) * (1.0f / 65535.0f);
}

float RoundHalfUp(float v) {
    float f = std::floor(v);
    return (v - f >= 0.5f) ? f + 1.0f : f;
}

int RoundToInt(float v) { return static_cast<int>(RoundHalfUp(v)); }

float DegToRad(float degrees) { return degrees * 0.0174532924f; }

}  // namespace p_engine
