#include "platform/sdl/sdl_graphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/key_map.h"

namespace platform {

namespace {

// A frame lasts at least this long, so that the frame time is never a
// millisecond count truncated to 0 when vsync is missing.
constexpr double kMinFrameSeconds = 0.008;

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

    const int width = states_.screenWidth, height = states_.screenHeight;
    // Full screen keeps the desktop's mode; the logical size below scales
    // and letter-boxes the picture, and maps mouse events back through the
    // same transform.
    const Uint32 flags = states_.windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(states_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags);
    if (!window_) return Fail();

    SDL_Renderer* renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return Fail();
    AttachRenderer(renderer);
    if (SDL_RenderSetLogicalSize(renderer, width, height) != 0) return Fail();

    SDL_ShowCursor(states_.hideMouse ? SDL_DISABLE : SDL_ENABLE);
    SDL_StartTextInput();
    startTicks_ = frameStartTicks_ = SDL_GetPerformanceCounter();
    delta_ = time_ = 0;
    return true;
}

void SdlGraphics::Shutdown() {
    FreeAllTextures();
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

void SdlGraphics::SetWindowed(bool windowed) {
    states_.windowed = windowed;
    if (!window_) return;
    SDL_SetWindowFullscreen(window_, windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (windowed) {
        SDL_SetWindowSize(window_, states_.screenWidth, states_.screenHeight);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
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
                // Already in logical coordinates: the renderer rescales
                // mouse events when a logical size is set.
                MouseMoveEvent(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (const int vk = MouseButtonKey(e.button.button)) MouseButtonEvent(vk, e.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_MOUSEWHEEL:
                WheelEvent(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
                break;
            case SDL_RENDER_DEVICE_RESET:
                ForgetUploads();
                if (states_.gfxRestoreFunc) states_.gfxRestoreFunc();
                break;
            default:
                break;
        }
    }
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
// letter-boxing adds around it in full screen.
SDL_Surface* SdlGraphics::ReadFrame() {
    SDL_Renderer* renderer = Renderer();
    const int width = states_.screenWidth, height = states_.screenHeight;
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    SDL_Surface* full = RendererGraphics::ReadFrame();
    SDL_RenderSetLogicalSize(renderer, width, height);
    if (!full || (full->w == width && full->h == height)) return full;

    const float scale = std::min(full->w / static_cast<float>(width), full->h / static_cast<float>(height));
    SDL_Rect picture;
    picture.w = static_cast<int>(width * scale);
    picture.h = static_cast<int>(height * scale);
    picture.x = (full->w - picture.w) / 2;
    picture.y = (full->h - picture.h) / 2;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (shot) {
        SDL_SetSurfaceBlendMode(full, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(full, &picture, shot, nullptr);
    }
    SDL_FreeSurface(full);
    return shot;
}

}  // namespace platform
