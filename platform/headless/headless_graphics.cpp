#include "platform/headless/headless_graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/os.h"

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
    paused_ = 0;
    delta_ = time_ = 0;
    rasterised_ = 0;
    return true;
}

void HeadlessGraphics::Shutdown() {
    // Nobody reads the last frame any more: freeing its textures need not draw it.
    quads_.clear();
    replayed_ = 0;
    drawn_ = true;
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

void HeadlessGraphics::Pause(uint32_t ms) { paused_ += ms / 1000.0; }

// ---- lazy drawing ---------------------------------------------------------

bool HeadlessGraphics::BeginScene() {
    if (!Renderer()) return false;
    quads_.clear();
    replayed_ = 0;
    replaying_ = false;
    inScene_ = true;
    drawn_ = false;
    return true;
}

void HeadlessGraphics::RenderQuad(const Quad& quad) {
    if (!inScene_) return;
    quads_.push_back(quad);
    if (replaying_) Replay();
}

void HeadlessGraphics::EndScene() {
    if (!inScene_) return;
    inScene_ = false;
    if (snapshotWanted_ || replaying_ || options_.drawEveryFrame) CloseReplay();
}

void HeadlessGraphics::Snapshot(const std::string& file) {
    RendererGraphics::Snapshot(file);
    snapshotWanted_ = true;
}

void HeadlessGraphics::Replay() {
    if (!replaying_) {
        replaying_ = true;
        RendererGraphics::BeginScene();
    }
    for (; replayed_ < quads_.size(); ++replayed_) RendererGraphics::RenderQuad(quads_[replayed_]);
}

void HeadlessGraphics::CloseReplay() {
    Replay();
    RendererGraphics::EndScene();
    replaying_ = false;
    snapshotWanted_ = false;
    drawn_ = true;
    ++rasterised_;
}

void HeadlessGraphics::Rasterise() {
    if (inScene_ || drawn_ || !Renderer()) return;
    CloseReplay();
}

int HeadlessGraphics::DrawCallsLastFrame() const {
    const_cast<HeadlessGraphics*>(this)->Rasterise();
    return RendererGraphics::DrawCallsLastFrame();
}

bool HeadlessGraphics::Pending(TextureHandle tex) const {
    if (drawn_) return false;
    for (size_t i = replayed_; i < quads_.size(); ++i)
        if (quads_[i].tex == tex) return true;
    return false;
}

// The recorded frame shows the texture as it is now: draw what uses it
// before it changes or goes.
void HeadlessGraphics::TextureFree(TextureHandle tex) {
    if (Pending(tex)) inScene_ ? Replay() : CloseReplay();
    RendererGraphics::TextureFree(tex);
}

uint32_t* HeadlessGraphics::TextureLock(TextureHandle tex, bool readOnly, int left, int top, int width,
                                        int height) {
    if (!readOnly && Pending(tex)) inScene_ ? Replay() : CloseReplay();
    return RendererGraphics::TextureLock(tex, readOnly, left, top, width, height);
}

// ---- input and clock ------------------------------------------------------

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
    const_cast<HeadlessGraphics*>(this)->Rasterise();
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

void HeadlessGraphics::PumpEvents() {
    if (options_.beforeFrame) options_.beforeFrame(frame_);
}

void HeadlessGraphics::AdvanceClock() {
    delta_ = static_cast<float>(options_.frameSeconds + paused_);
    clock_ += options_.frameSeconds + paused_;
    paused_ = 0;
    time_ = static_cast<float>(clock_);
}

bool HeadlessGraphics::FinishFrame() {
    ++frame_;
    return options_.maxFrames <= 0 || frame_ < options_.maxFrames;
}

// ---- pictures -------------------------------------------------------------

bool LoadPicture(const std::string& file, Picture* out) {
    SDL_Surface* loaded = IMG_Load(NativePath(file).c_str());
    if (!loaded) return false;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return false;
    out->width = argb->w;
    out->height = argb->h;
    out->pixels.resize(static_cast<size_t>(argb->w) * argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y)
        std::memcpy(&out->pixels[static_cast<size_t>(y) * argb->w],
                    static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch,
                    static_cast<size_t>(argb->w) * 4);
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

bool SavePicture(const std::string& file, const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height)
        return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(picture.pixels.data()), picture.width, picture.height, 32, picture.width * 4,
        SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    const bool ok = IMG_SavePNG(surface, NativePath(file).c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace platform
