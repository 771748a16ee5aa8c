#include "platform/sdl/sdl_graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/sdl/gl_device.h"
#include "platform/sdl/key_map.h"

namespace platform {

namespace {

// A frame lasts at least this long, so that the frame time is never a
// millisecond count truncated to 0 when vsync is missing.
constexpr double kMinFrameSeconds = 0.008;

// Pixels the GL viewport reaches past each side of the window: a sprite
// half off screen draws without the driver's clipping (on Mesa's software
// GL a tenth of the main thread's instructions at 1,000 sprites). Small
// enough that a 4K desktop's viewport stays within any GPU's limits.
constexpr int kGuardBand = 1024;

// Shift, Ctrl and Alt report one code for both sides: letting go of one side
// keeps the code held while the other side is down. Index of the side in
// SdlGraphics::sidesHeld_ (the other side is index ^ 1), or -1.
int ModifierSide(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_LSHIFT: return 0;
        case SDL_SCANCODE_RSHIFT: return 1;
        case SDL_SCANCODE_LCTRL: return 2;
        case SDL_SCANCODE_RCTRL: return 3;
        case SDL_SCANCODE_LALT: return 4;
        case SDL_SCANCODE_RALT: return 5;
        default: return -1;
    }
}

// True unless SDL fell back on its own to a driver that shows nothing; a
// driver the user named (SDL_VIDEODRIVER) is taken as asked.
bool DisplayAvailable() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return true;
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    return name != "offscreen" && name != "dummy";
}

int MouseButtonKey(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return kKeyLButton;
        case SDL_BUTTON_RIGHT: return kKeyRButton;
        case SDL_BUTTON_MIDDLE: return kKeyMButton;
        default: return 0;
    }
}

}  // namespace

SdlGraphics::~SdlGraphics() { Shutdown(); }

bool SdlGraphics::Fail() {
    error_ = SDL_GetError();
    Shutdown();
    return false;
}

// states_.screenBpp is ignored: the desktop's colour depth is used, and the
// window icon (a resource id) has no meaning here.
bool SdlGraphics::Initiate() {
    if (window_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail();
    videoStarted_ = true;
    if (!DisplayAvailable()) {
        // Left alone SDL would run the game invisible, at full speed.
        error_ = "no display found: neither X11 (DISPLAY) nor Wayland (WAYLAND_DISPLAY) could be opened; "
                 "the game needs a desktop session";
        Shutdown();
        return false;
    }

    // Full screen keeps the desktop's mode. The window is made the desktop's
    // size itself: without a window manager nobody else resizes it, and SDL
    // would take the size it asked for as granted.
    SDL_Rect area{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, states_.screenWidth, states_.screenHeight};
    if (!states_.windowed) SDL_GetDisplayBounds(0, &area);
    const Uint32 flags = states_.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    // A window for GL where the video driver has GL; the renderer's
    // software path draws into any.
    window_ = SDL_CreateWindow(states_.title.c_str(), area.x, area.y, area.w, area.h, flags | SDL_WINDOW_OPENGL);
    if (!window_) window_ = SDL_CreateWindow(states_.title.c_str(), area.x, area.y, area.w, area.h, flags);
    if (!window_) return Fail();

#ifdef __GLIBC__
    // The GL driver takes and gives back megabytes for its vertices at every
    // draw: trimmed each time, the heap's top would be handed back to the
    // system and faulted in afresh every frame. Screen changes still trim
    // (ReleaseUndrawnTextures).
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
    std::string why = "the video driver has no GL";
    std::unique_ptr<GlDevice> gl =
        (SDL_GetWindowFlags(window_) & SDL_WINDOW_OPENGL) ? GlDevice::Create(window_, &why) : nullptr;
    if (gl) {
        AttachGl(std::move(gl));
        SetGuardBand(kGuardBand);
    } else {
        Log("drawing through SDL's renderer, not GL: " + why);
        SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) return Fail();
        AttachRenderer(renderer);
        // SDL's software renderer clips by itself, at no cost.
        SDL_RendererInfo info;
        const bool software = SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE);
        SetGuardBand(software ? 0 : kGuardBand);
    }
    ReadDrawableSize();

    // The renderer keeps its own copy of every picture; ours are unpacked
    // only to upload them.
    SetLazyLoads(true);
    SetDropUploadedPixels(true);
    redraw_ = true;
    presented_ = 0;

    SDL_ShowCursor(states_.hideMouse ? SDL_DISABLE : SDL_ENABLE);
    SDL_StartTextInput();
    startTicks_ = frameStartTicks_ = SDL_GetPerformanceCounter();
    delta_ = time_ = 0;
    return true;
}

void SdlGraphics::Shutdown() {
    FreeAllTextures();
    AttachGl(nullptr);
    if (Renderer()) {
        SDL_DestroyRenderer(Renderer());
        AttachRenderer(nullptr);
    }
    if (window_) {
        SDL_StopTextInput();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoStarted_ = false;
    }
}

void SdlGraphics::DesktopSize(int* w, int* h) const {
    Graphics::DesktopSize(w, h);
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    SDL_DisplayMode mode;
    if (videoStarted_ && SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        *w = mode.w;
        *h = mode.h;
    }
}

void SdlGraphics::SetWindowed(bool windowed) {
    states_.windowed = windowed;
    if (!window_) return;
    SDL_Rect desktop{0, 0, states_.screenWidth, states_.screenHeight};
    const int display = SDL_GetWindowDisplayIndex(window_);
    SDL_GetDisplayBounds(display < 0 ? 0 : display, &desktop);
    if (windowed) {
        SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, states_.screenWidth, states_.screenHeight);
        // Centred, but the title bar kept on the desktop.
        SDL_SetWindowPosition(window_, desktop.x + std::max(0, (desktop.w - states_.screenWidth) / 2),
                              desktop.y + std::max(0, (desktop.h - states_.screenHeight) / 2));
    } else {
        // As at the start: the desktop's size first, whoever manages windows.
        SDL_SetWindowPosition(window_, desktop.x, desktop.y);
        SDL_SetWindowSize(window_, desktop.w, desktop.h);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    ReadDrawableSize();
}

void SdlGraphics::ReadDrawableSize() {
    int width = 0, height = 0, windowWidth = 0, windowHeight = 0;
    if (Gl()) {
        Gl()->DrawableSize(&width, &height);
    } else if (!Renderer() || SDL_GetRendererOutputSize(Renderer(), &width, &height) != 0) {
        return;
    }
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    // Mouse events come in window units, which are not pixels on a
    // high-density display.
    pixelsPerUnitX_ = windowWidth > 0 ? width / static_cast<float>(windowWidth) : 1.0f;
    pixelsPerUnitY_ = windowHeight > 0 ? height / static_cast<float>(windowHeight) : 1.0f;
    SetDrawableSize(width, height);
}

void SdlGraphics::SetHideMouse(bool hide) {
    states_.hideMouse = hide;
    if (window_) SDL_ShowCursor(hide ? SDL_DISABLE : SDL_ENABLE);
}

void SdlGraphics::SetTitle(const std::string& title) {
    states_.title = title;
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
}

void SdlGraphics::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                QuitEvent();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) FocusEvent(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) FocusEvent(false);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ReadDrawableSize();
                // What the window showed may be gone: draw the next frame whatever it holds.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
                    redraw_ = true;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const int vk = VirtualKeyFromSdl(e.key.keysym.sym, e.key.keysym.scancode);
                if (vk == 0) break;
                const bool down = e.type == SDL_KEYDOWN;
                // Sides followed from the events themselves, which SDL's own
                // keyboard state does not always reflect.
                const int side = ModifierSide(e.key.keysym.scancode);
                if (side >= 0) sidesHeld_[side] = down;
                KeyEvent(vk, down);
                if (!down && side >= 0 && sidesHeld_[side ^ 1]) SetHeld(vk, true);
                break;
            }
            case SDL_TEXTINPUT:
                for (char16_t chr : DecodeTypedText(e.text.text)) CharEvent(chr);
                break;
            case SDL_MOUSEMOTION:
                DrawableMouseEvent(e.motion.x * pixelsPerUnitX_, e.motion.y * pixelsPerUnitY_);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (const int vk = MouseButtonKey(e.button.button)) MouseButtonEvent(vk, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_MOUSEWHEEL:
                WheelEvent(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
                break;
            case SDL_RENDER_DEVICE_RESET:
            case SDL_RENDER_TARGETS_RESET:
                redraw_ = true;
                ForgetUploads();
                if (states_.gfxRestoreFunc) states_.gfxRestoreFunc();
                break;
            default:
                break;
        }
    }
}

// A logo that stays, a menu nobody touches: the picture on screen is still
// right, and drawing it again would cost the whole frame's drawing. Quads
// like the shown frame's are held back until one differs (or a texture
// changes under them); then the frame is drawn from its start.
//
// Keeping a copy of every drawn frame costs a copy of every quad: while
// the screen keeps changing, only every eighth frame is kept (the others
// are drawn whatever comes next), so a screen that stops is held back
// within eight frames of it.
constexpr long kKeepEvery = 8;

bool SdlGraphics::BeginScene() {
    frame_.clear();
    inScene_ = HasDevice();
    drawing_ = false;
    recording_ = drawnInARow_ < kKeepEvery || drawnInARow_ % kKeepEvery == 0;
    if (inScene_ && (redraw_ || TextureWrites() != shownWrites_)) StartDrawing();
    return inScene_;
}

void SdlGraphics::StartDrawing() {
    drawing_ = true;
    RendererGraphics::BeginScene();
    for (const Quad& quad : frame_) RendererGraphics::RenderQuad(quad);
}

void SdlGraphics::RenderQuad(const Quad& quad) {
    if (!inScene_) return;
    if (drawing_) {
        if (recording_) frame_.push_back(quad);
        RendererGraphics::RenderQuad(quad);
        return;
    }
    frame_.push_back(quad);
    // Held back, it is on screen all the same.
    NoteDrawn(quad.tex);
    // Quads are plain numbers without padding: compared as bytes.
    static_assert(sizeof(Quad) == 4 * sizeof(Vertex) + 2 * sizeof(uint32_t), "Quad has padding");
    const size_t i = frame_.size() - 1;
    if (i >= shown_.size() || std::memcmp(&quad, &shown_[i], sizeof(Quad)) != 0) StartDrawing();
}

void SdlGraphics::EndScene() {
    if (!inScene_) return;
    inScene_ = false;
    if (!drawing_ && frame_.size() == shown_.size() && TextureWrites() == shownWrites_) {
        drawnInARow_ = 0;
        return;
    }
    if (!drawing_) StartDrawing();
    RendererGraphics::EndScene();
    shown_.swap(frame_);
    shownWrites_ = TextureWrites();
    // A frame not kept whole leaves nothing to compare the next with.
    redraw_ = !recording_;
    ++drawnInARow_;
    ++presented_;
}

// The quads held back show the texture as it is now: they are drawn before
// it changes or goes.
void SdlGraphics::TextureFree(TextureHandle tex) {
    if (inScene_ && !drawing_) StartDrawing();
    RendererGraphics::TextureFree(tex);
}

uint32_t* SdlGraphics::TextureLock(TextureHandle tex, bool readOnly, int left, int top, int width, int height) {
    if (!readOnly && inScene_ && !drawing_) StartDrawing();
    return RendererGraphics::TextureLock(tex, readOnly, left, top, width, height);
}

void SdlGraphics::Snapshot(const std::string& file) {
    if (file.empty()) return;
    redraw_ = true;
    RendererGraphics::Snapshot(file);
}

void SdlGraphics::AdvanceClock() {
    const uint64_t now = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    delta_ = static_cast<float>((now - frameStartTicks_) / frequency);
    time_ = static_cast<float>((now - startTicks_) / frequency);
    frameStartTicks_ = now;
}

bool SdlGraphics::FinishFrame() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double elapsed = (SDL_GetPerformanceCounter() - frameStartTicks_) / frequency;
    if (elapsed < kMinFrameSeconds) {
        SDL_Delay(static_cast<Uint32>(std::ceil((kMinFrameSeconds - elapsed) * 1000.0)));
    }
    return true;
}

// The snapshot holds the picture at the screen size, without the bars that
// letter-boxing adds around it.
SDL_Surface* SdlGraphics::ReadFrame() {
    const int width = states_.screenWidth, height = states_.screenHeight;
    SDL_Surface* full = RendererGraphics::ReadFrame();
    if (!full || (full->w == width && full->h == height)) return full;

    SDL_Rect picture{Box().x, Box().y, Box().width, Box().height};
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (shot) {
        SDL_SetSurfaceBlendMode(full, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(full, &picture, shot, nullptr);
    }
    SDL_FreeSurface(full);
    return shot;
}

}  // namespace platform
