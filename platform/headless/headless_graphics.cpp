#include "platform/headless/headless_graphics.h"

#include <SDL.h>

namespace platform {

namespace {
HeadlessGraphics* g_current = nullptr;
}

HeadlessGraphics* CurrentHeadless() { return g_current; }

HeadlessGraphics::HeadlessGraphics(const HeadlessOptions& options) : options_(options) { g_current = this; }

HeadlessGraphics::~HeadlessGraphics() {
    Shutdown();
    if (g_current == this) g_current = nullptr;
}

// The screen depth and window mode have nothing to act on here.
bool HeadlessGraphics::Initiate() {
    if (surface_) return true;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, states_.screenWidth, states_.screenHeight, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer) {
        error_ = SDL_GetError();
        Shutdown();
        return false;
    }
    AttachRenderer(renderer);
    frame_ = 0;
    clock_ = 0;
    delta_ = time_ = 0;
    return true;
}

void HeadlessGraphics::Shutdown() {
    FreeAllTextures();
    if (Renderer()) {
        SDL_DestroyRenderer(Renderer());
        AttachRenderer(nullptr);
    }
    if (surface_) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
}

void HeadlessGraphics::SetKey(int vk, bool down) {
    if (vk == kKeyLButton || vk == kKeyRButton || vk == kKeyMButton) {
        MouseButtonEvent(vk, down);
    } else {
        KeyEvent(vk, down);
    }
}

void HeadlessGraphics::MoveMouse(float x, float y) { MouseMoveEvent(x, y); }

void HeadlessGraphics::TypeChar(char16_t chr) { CharEvent(chr); }

uint32_t HeadlessGraphics::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

void HeadlessGraphics::PumpEvents() {
    if (options_.beforeFrame) options_.beforeFrame(frame_);
}

void HeadlessGraphics::AdvanceClock() {
    delta_ = options_.frameSeconds;
    clock_ += options_.frameSeconds;
    time_ = static_cast<float>(clock_);
}

bool HeadlessGraphics::FinishFrame() {
    ++frame_;
    return options_.maxFrames <= 0 || frame_ < options_.maxFrames;
}

}  // namespace platform
