// The headless backend: a software renderer over an off-screen surface and a
// virtual clock, with input scripted by the caller. Needs no video driver.
//
// Drawing is lazy: a frame's quads are recorded as the engine sends them and
// turned into pixels only when something reads the frame (a snapshot, a
// pixel, the draw-call count). A texture the recorded frame still needs is
// kept, out of the program's sight, when freed until the frame is drawn or
// the next begins; rewriting one draws the frame first. So what is read is
// always the picture the frame would have made. Loaded pictures are
// unpacked only when first drawn or locked, and named snapshots are written
// by a helper thread (WaitForShots).

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/renderer_graphics.h"

namespace platform {

// Pictures as ARGB pixels, row after row, for tests that compare frames
// without a running layer.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

class HeadlessGraphics : public RendererGraphics {
public:
    explicit HeadlessGraphics(const HeadlessOptions& options = HeadlessOptions());
    ~HeadlessGraphics() override;

    bool Initiate() override;
    void Start() override;
    std::string ErrorMessage() const override { return error_; }
    void Shutdown() override;

    void SetWindowed(bool windowed) override { states_.windowed = windowed; }
    void SetHideMouse(bool hide) override { states_.hideMouse = hide; }
    void SetTitle(const std::string& title) override { states_.title = title; }

    // Passes on the virtual clock: the next frame's delta grows by it.
    void Pause(uint32_t ms) override;
    // Paused time the next frame will add to its delta.
    double PausedSeconds() const { return paused_; }

    bool BeginScene() override;
    void EndScene() override;
    void RenderQuad(const Quad& quad) override;
    void Snapshot(const std::string& file) override;
    int DrawCallsLastFrame() const override;
    TextureHandle TextureLoad(const std::string& file) override;
    void TextureFree(TextureHandle tex) override;
    // Textures the program holds (not those kept for an unread frame).
    int TextureCount() const override;
    uint32_t* TextureLock(TextureHandle tex, bool readOnly = true, int left = 0, int top = 0, int width = 0,
                          int height = 0) override;

    // Scripted input. SetKey with a mouse-button code (1, 2, 4) queues a
    // mouse-button event at the current mouse position, any other code a
    // key event.
    void SetKey(int vk, bool down);
    void MoveMouse(float x, float y);
    // The pointer at a pixel of the window, mapped through the letter-box
    // as the real window's pointer is.
    void MoveMouseInWindow(float x, float y);
    void TypeChar(char16_t chr);
    // As the window's close button: the exit callback is asked next frame.
    void RequestClose() { QuitEvent(); }
    // As the window losing or regaining the focus; the focus callback runs at once.
    void SetFocus(bool gained) { FocusEvent(gained); }

    // Frames finished since Initiate.
    long FrameCount() const { return frame_; }
    // Pixel (ARGB) of the last finished frame; 0 outside the screen. Valid
    // until the next BeginScene. Once the main loop has ended, freeing a
    // texture the last frame used gives that frame up (the program is
    // closing; drawing it then would only cost time): its pixels read 0.
    uint32_t PixelAt(int x, int y) const;
    // The last finished frame's pixels (drawn now if they were not yet);
    // false without a screen or when the frame was given up (see PixelAt).
    bool CopyFrame(Picture* out);
    // The pixels of the last named snapshot (shared with its writer, never
    // changed); null when no named snapshot has been drawn since the last call.
    std::shared_ptr<const Picture> TakeLastShot();
    // Turns the last finished frame into pixels now (nothing when it already
    // is). Benchmarks call it to time the pixel work apart.
    void Rasterise();
    // Frames turned into pixels since Initiate.
    long RasterisedFrames() const { return rasterised_; }
    // Returns once every named snapshot taken so far is written (its file
    // exists from the frame on; loading a picture of its name waits first).
    void WaitForShots();

protected:
    void PumpEvents() override;
    void AdvanceClock() override;
    bool FinishFrame() override;

private:
    // Sends the recorded quads not yet sent to the renderer, opening its
    // scene first.
    void Replay();
    // The frame on the renderer is finished: snapshot, present.
    void CloseReplay();
    // Whether recorded quads not yet drawn use the texture.
    bool Pending(TextureHandle tex) const;
    // Frees the textures kept for a frame that is drawn or dropped.
    void ReleaseKept();

    HeadlessOptions options_;
    SDL_Surface* surface_ = nullptr;
    std::string error_;
    long frame_ = 0;
    double clock_ = 0;
    double paused_ = 0;  // virtual seconds of pauses since the last frame

    std::vector<Quad> quads_;  // the frame being recorded, or the last one
    size_t replayed_ = 0;      // quads of it already on the renderer
    bool inScene_ = false;     // between BeginScene and EndScene
    bool replaying_ = false;   // the renderer's scene is open
    bool drawn_ = true;        // the last finished frame is in pixels
    bool snapshotWanted_ = false;
    std::string shotFile_;     // a named snapshot of the frame being drawn
    bool loopEnded_ = false;   // Start has returned
    bool givenUp_ = false;     // the last frame was given up, see PixelAt
    long rasterised_ = 0;
    std::vector<TextureHandle> kept_;  // freed by the program, still used by the recorded frame
    std::thread shotWriter_;           // writing the last named snapshot
    std::shared_ptr<const Picture> lastShot_;  // its pixels
    std::string shotFailed_;           // set by the writer when it could not write
    std::string shotWriting_;          // the file it writes
};

// False when the file does not load.
bool LoadPicture(const std::string& file, Picture* out);
// A PNG file, packed small; false when it cannot be written.
bool SavePicture(const std::string& file, const Picture& picture);

// The headless object alive now (the last one created), or nullptr.
HeadlessGraphics* CurrentHeadless();

}  // namespace platform
