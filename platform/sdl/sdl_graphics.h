// The real window: an SDL window drawn through our own GL path, or through
// SDL's renderer where no GL context or shader can be made.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/renderer_graphics.h"

struct SDL_Window;

namespace platform {

class SdlGraphics : public RendererGraphics {
public:
    SdlGraphics() = default;
    ~SdlGraphics() override;

    bool Initiate() override;
    std::string ErrorMessage() const override { return error_; }
    void Shutdown() override;

    void SetWindowed(bool windowed) override;
    void SetHideMouse(bool hide) override;
    void SetTitle(const std::string& title) override;
    void DesktopSize(int* w, int* h) const override;

    // A frame is drawn when its quads or the pixels of a texture differ from
    // the frame on screen; one like it is neither drawn nor presented.
    bool BeginScene() override;
    void EndScene() override;
    void RenderQuad(const Quad& quad) override;
    void Snapshot(const std::string& file) override;
    void TextureFree(TextureHandle tex) override;
    uint32_t* TextureLock(TextureHandle tex, bool readOnly = true, int left = 0, int top = 0, int width = 0,
                          int height = 0) override;
    // Frames drawn and presented since Initiate.
    long FramesPresented() const { return presented_; }

protected:
    void PumpEvents() override;
    void AdvanceClock() override;
    bool FinishFrame() override;
    SDL_Surface* ReadFrame() override;

private:
    bool Fail();
    // Sends the frame's quads so far to the renderer and the rest as they come.
    void StartDrawing();
    // The renderer's real output size, as the window has it now.
    void ReadDrawableSize();

    std::vector<Quad> frame_;  // the frame being built
    std::vector<Quad> shown_;  // the frame on screen
    uint64_t shownWrites_ = 0;  // TextureWrites() when it was drawn
    bool redraw_ = true;        // the screen needs drawing whatever the quads
    bool inScene_ = false;
    bool drawing_ = false;  // the frame is going to the renderer
    bool recording_ = true;  // a drawn frame is kept to compare the next with
    long drawnInARow_ = 0;   // frames drawn since one was held back
    long presented_ = 0;

    SDL_Window* window_ = nullptr;
    bool videoStarted_ = false;
    std::string error_;
    uint64_t startTicks_ = 0;
    uint64_t frameStartTicks_ = 0;
    bool sidesHeld_[6] = {};
    float pixelsPerUnitX_ = 1.0f, pixelsPerUnitY_ = 1.0f;  // left and right Shift, Ctrl, Alt
};

}  // namespace platform
