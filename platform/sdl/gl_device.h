// The window's own GL drawing: one shader pair, one vertex buffer and
// one index buffer kept across frames, textures as GL texture names. The
// quads come already batched (by texture and blend) from RendererGraphics.
//
// No SDL or GL header here: RendererGraphics' header names this class.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Vertex;

namespace platform {

class GlDevice {
public:
    // A context on the window (made with SDL_WINDOW_OPENGL), or nullptr with
    // `why` saying what was missing.
    static std::unique_ptr<GlDevice> Create(SDL_Window* window, std::string* why);
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    // The window's drawable size in pixels.
    void DrawableSize(int* width, int* height) const;

    // Texture names; 0 is none. Pixels are ARGB rows without gaps.
    unsigned CreateTexture(int width, int height);
    void UpdateTexture(unsigned texture, const uint32_t* pixels, int width, int height);
    void DeleteTexture(unsigned texture);

    // Starts a frame: the whole drawable cleared to black, then drawing
    // clipped to the clip rectangle (drawable pixels from the top left;
    // none: the drawable). The viewport reaches `guard` pixels past every
    // side of the drawable; vertices are in viewport pixels.
    void BeginFrame(int drawableWidth, int drawableHeight, int guard, const int* clip);
    // Draws quads of four corners each with the blend bits of the graphics
    // interface (colour added or multiplied, alpha or additive blending).
    void Draw(unsigned texture, const SDL_Vertex* corners, int quads, int blend);
    // The vertex buffer mapped for corners to be written straight into it,
    // room for `*quads` quads from its start; nullptr where the driver has
    // no mapping (then Draw). The buffer is the caller's until DrawMapped.
    SDL_Vertex* MapCorners(int* quads);
    // Draws the first `quads` quads written since MapCorners as Draw does
    // (none with texture 0) and gives the buffer back.
    void DrawMapped(unsigned texture, int quads, int blend);
    // The drawable as ARGB rows from the top, `pitch` bytes apart.
    bool ReadPixels(int width, int height, void* out, int pitch);
    void Present();

    struct Functions;  // the GL entry points, looked up at the start

private:
    // A shader program and its viewport scale, set when it changed.
    struct Program {
        unsigned name = 0;
        int scaleAt = -1;
        float scaleX = 0, scaleY = 0;
        float scaleSetX = 0, scaleSetY = 0;
    };

    GlDevice();
    bool Setup(std::string* why);
    bool Link(unsigned vertex, const char* fragmentSource, Program* program, std::string* why);
    // The index buffer holds two triangles for at least this many quads.
    void GrowIndices(int quads);
    // Draws the vertex buffer's first `quads` quads.
    void DrawBuffer(unsigned texture, int quads, int blend);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Functions> gl_;
    Program programs_[2];  // the colour multiplied, the colour added
    Program* usedProgram_ = nullptr;
    unsigned vertexBuffer_ = 0, indexBuffer_ = 0;
    int indexQuads_ = 0;    // quads the index buffer holds
    size_t bufferBytes_ = 0;  // the vertex buffer's size
    bool canMap_ = false;     // the driver maps buffers (GL 3.0 or ARB_map_buffer_range)
    unsigned boundTexture_ = 0;
    int boundBlend_ = -1;
};

}  // namespace platform
