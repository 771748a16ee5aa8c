#include "platform/sdl/gl_device.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/graphics.h"

namespace platform {

// Every GL entry point is looked up through SDL: no GL library is linked.
// GL 1.1's functions have no pointer types of their own: their
// declarations give them.
#define TOLLAMIR_GL_OLD(X) \
    X(GetString) X(Viewport) X(Scissor) X(Enable) X(Disable) X(ClearColor) X(Clear) X(GenTextures) \
    X(DeleteTextures) X(BindTexture) X(TexParameteri) X(TexImage2D) X(TexSubImage2D) X(PixelStorei) X(ReadPixels) \
    X(DrawElements) X(Finish)
#define TOLLAMIR_GL_NEW(X) \
    X(BLENDFUNCSEPARATE, BlendFuncSeparate) X(GENBUFFERS, GenBuffers) X(DELETEBUFFERS, DeleteBuffers) \
    X(BINDBUFFER, BindBuffer) X(BUFFERDATA, BufferData) X(BUFFERSUBDATA, BufferSubData) \
    X(CREATESHADER, CreateShader) X(SHADERSOURCE, ShaderSource) X(COMPILESHADER, CompileShader) \
    X(GETSHADERIV, GetShaderiv) X(GETSHADERINFOLOG, GetShaderInfoLog) X(DELETESHADER, DeleteShader) \
    X(CREATEPROGRAM, CreateProgram) X(ATTACHSHADER, AttachShader) X(BINDATTRIBLOCATION, BindAttribLocation) \
    X(LINKPROGRAM, LinkProgram) X(GETPROGRAMIV, GetProgramiv) X(GETPROGRAMINFOLOG, GetProgramInfoLog) \
    X(DELETEPROGRAM, DeleteProgram) X(USEPROGRAM, UseProgram) X(GETUNIFORMLOCATION, GetUniformLocation) \
    X(UNIFORM1I, Uniform1i) X(UNIFORM1F, Uniform1f) X(UNIFORM2F, Uniform2f) \
    X(ENABLEVERTEXATTRIBARRAY, EnableVertexAttribArray) X(VERTEXATTRIBPOINTER, VertexAttribPointer) \
    X(ACTIVETEXTURE, ActiveTexture)

struct GlDevice::Functions {
#define TOLLAMIR_OLD_FIELD(name) decltype(&::gl##name) name = nullptr;
#define TOLLAMIR_NEW_FIELD(type, name) PFNGL##type##PROC name = nullptr;
    TOLLAMIR_GL_OLD(TOLLAMIR_OLD_FIELD)
    TOLLAMIR_GL_NEW(TOLLAMIR_NEW_FIELD)
#undef TOLLAMIR_OLD_FIELD
#undef TOLLAMIR_NEW_FIELD

    // Not in GL 2.1: looked up only where the driver says it has them.
    PFNGLMAPBUFFERRANGEPROC MapBufferRange = nullptr;
    PFNGLUNMAPBUFFERPROC UnmapBuffer = nullptr;

    // The name of the first function missing, or nullptr.
    const char* Load() {
#define TOLLAMIR_LOAD(name)                                                            \
    name = reinterpret_cast<decltype(name)>(SDL_GL_GetProcAddress("gl" #name)); \
    if (!name) return "gl" #name;
#define TOLLAMIR_OLD_LOAD(name) TOLLAMIR_LOAD(name)
#define TOLLAMIR_NEW_LOAD(type, name) TOLLAMIR_LOAD(name)
        TOLLAMIR_GL_OLD(TOLLAMIR_OLD_LOAD)
        TOLLAMIR_GL_NEW(TOLLAMIR_NEW_LOAD)
#undef TOLLAMIR_OLD_LOAD
#undef TOLLAMIR_NEW_LOAD
#undef TOLLAMIR_LOAD
        return nullptr;
    }
};

namespace {

// Every batch is written at the start of the one vertex buffer, which grows
// only for a bigger batch. Measured on Mesa's software GL against a ring
// orphaned when full: the ring's fresh storage costs more (its allocation
// and clearing) than it saves, since the driver has taken the vertices in
// by the time the draw call returns.
constexpr size_t kVertexBytes = 4u << 20;  // at first: 52,428 quads

const char* const kVertexShader = R"(
attribute vec2 position;
attribute vec2 texCoord;
attribute vec4 colour;
uniform vec2 scale;
varying vec2 uv;
varying vec4 tint;
void main() {
    uv = texCoord;
    tint = colour;
    gl_Position = vec4(position * scale + vec2(-1.0, 1.0), 0.0, 1.0);
}
)";

// The texel times the vertex colour, blended as SDL's GL renderer blends:
// the plainest shader, which the software GL drivers shade fastest.
const char* const kMultiplyShader = R"(
uniform sampler2D picture;
varying vec2 uv;
varying vec4 tint;
void main() {
    gl_FragColor = texture2D(picture, uv) * tint;
}
)";

// The vertex colour added to the texel, written premultiplied and blended
// with ONE: (texel + colour) * alpha over the frame is what drawing the
// texel and then adding the colour through its alpha gives, clamping
// included.
const char* const kAddShader = R"(
uniform sampler2D picture;
varying vec2 uv;
varying vec4 tint;
void main() {
    vec4 texel = texture2D(picture, uv);
    float alpha = texel.a * tint.a;
    gl_FragColor = vec4((texel.rgb + tint.rgb) * alpha, alpha);
}
)";

enum Attribute : unsigned { kPosition = 0, kTexCoord = 1, kColour = 2 };

// SDL_Vertex is the compact corner the batches are built of: float
// position, four colour bytes, float texture coordinates (20 bytes).
static_assert(sizeof(SDL_Vertex) == 20, "a corner is not 20 bytes");

}  // namespace

GlDevice::GlDevice() : gl_(new Functions) {}

std::unique_ptr<GlDevice> GlDevice::Create(SDL_Window* window, std::string* why) {
    std::unique_ptr<GlDevice> device(new GlDevice);
    device->window_ = window;
    device->context_ = SDL_GL_CreateContext(window);
    if (!device->context_) {
        *why = std::string("no GL context: ") + SDL_GetError();
        return nullptr;
    }
    if (!device->Setup(why)) return nullptr;
    return device;
}

GlDevice::~GlDevice() {
    if (!context_) return;
    SDL_GL_MakeCurrent(window_, context_);
    if (gl_->DeleteProgram && gl_->DeleteBuffers) {
        for (const Program& program : programs_)
            if (program.name) gl_->DeleteProgram(program.name);
        const unsigned buffers[] = {vertexBuffer_, indexBuffer_};
        gl_->DeleteBuffers(2, buffers);
    }
    SDL_GL_DeleteContext(context_);
}

namespace {

unsigned Compile(const GlDevice::Functions& gl, GLenum kind, const char* source, std::string* why) {
    const unsigned shader = gl.CreateShader(kind);
    gl.ShaderSource(shader, 1, &source, nullptr);
    gl.CompileShader(shader);
    GLint ok = 0;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[512] = {};
    gl.GetShaderInfoLog(shader, sizeof log - 1, nullptr, log);
    *why = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader not compiled: " + log;
    gl.DeleteShader(shader);
    return 0;
}

}  // namespace

bool GlDevice::Link(unsigned vertex, const char* fragmentSource, Program* program, std::string* why) {
    const Functions& gl = *gl_;
    const unsigned fragment = Compile(gl, GL_FRAGMENT_SHADER, fragmentSource, why);
    if (!fragment) return false;
    program->name = gl.CreateProgram();
    gl.AttachShader(program->name, vertex);
    gl.AttachShader(program->name, fragment);
    gl.BindAttribLocation(program->name, kPosition, "position");
    gl.BindAttribLocation(program->name, kTexCoord, "texCoord");
    gl.BindAttribLocation(program->name, kColour, "colour");
    gl.LinkProgram(program->name);
    gl.DeleteShader(fragment);
    GLint linked = 0;
    gl.GetProgramiv(program->name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[512] = {};
        gl.GetProgramInfoLog(program->name, sizeof log - 1, nullptr, log);
        *why = std::string("shader not linked: ") + log;
        return false;
    }
    gl.UseProgram(program->name);
    gl.Uniform1i(gl.GetUniformLocation(program->name, "picture"), 0);
    program->scaleAt = gl.GetUniformLocation(program->name, "scale");
    return true;
}

bool GlDevice::Setup(std::string* why) {
    const Functions& gl = *gl_;
    if (const char* missing = gl_->Load()) {
        *why = std::string("the GL function ") + missing + " is missing";
        return false;
    }
    const unsigned vertex = Compile(gl, GL_VERTEX_SHADER, kVertexShader, why);
    if (!vertex) return false;
    const bool made = Link(vertex, kMultiplyShader, &programs_[0], why) && Link(vertex, kAddShader, &programs_[1], why);
    gl.DeleteShader(vertex);
    if (!made) return false;
    gl.ActiveTexture(GL_TEXTURE0);
    // Corners written straight into the buffer spare a copy of every frame's
    // vertices.
    if (SDL_GL_ExtensionSupported("GL_ARB_map_buffer_range")) {
        gl_->MapBufferRange = reinterpret_cast<PFNGLMAPBUFFERRANGEPROC>(SDL_GL_GetProcAddress("glMapBufferRange"));
        gl_->UnmapBuffer = reinterpret_cast<PFNGLUNMAPBUFFERPROC>(SDL_GL_GetProcAddress("glUnmapBuffer"));
        canMap_ = gl_->MapBufferRange && gl_->UnmapBuffer;
    }

    unsigned buffers[2] = {};
    gl.GenBuffers(2, buffers);
    vertexBuffer_ = buffers[0];
    indexBuffer_ = buffers[1];
    gl.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kVertexBytes), nullptr, GL_STREAM_DRAW);
    bufferBytes_ = kVertexBytes;
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    for (unsigned a : {kPosition, kTexCoord, kColour}) gl.EnableVertexAttribArray(a);
    gl.Enable(GL_BLEND);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
    // As SDL's renderer presents: in step with the display where it can.
    SDL_GL_SetSwapInterval(1);
    return true;
}

void GlDevice::DrawableSize(int* width, int* height) const { SDL_GL_GetDrawableSize(window_, width, height); }

unsigned GlDevice::CreateTexture(int width, int height) {
    unsigned texture = 0;
    gl_->GenTextures(1, &texture);
    if (!texture) return 0;
    gl_->BindTexture(GL_TEXTURE_2D, texture);
    boundTexture_ = texture;
    // Filtered and clamped as SDL's GL renderer has its textures.
    gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl_->TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    return texture;
}

void GlDevice::UpdateTexture(unsigned texture, const uint32_t* pixels, int width, int height) {
    if (!texture) return;
    gl_->BindTexture(GL_TEXTURE_2D, texture);
    boundTexture_ = texture;
    gl_->TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
}

void GlDevice::DeleteTexture(unsigned texture) {
    if (!texture) return;
    if (texture == boundTexture_) boundTexture_ = 0;
    gl_->DeleteTextures(1, &texture);
}

void GlDevice::BeginFrame(int drawableWidth, int drawableHeight, int guard, const int* clip) {
    const Functions& gl = *gl_;
    gl.Disable(GL_SCISSOR_TEST);
    gl.ClearColor(0, 0, 0, 1);
    gl.Clear(GL_COLOR_BUFFER_BIT);
    const int width = drawableWidth + 2 * guard, height = drawableHeight + 2 * guard;
    gl.Viewport(-guard, -guard, width, height);
    for (Program& program : programs_) {
        program.scaleX = 2.0f / static_cast<float>(std::max(width, 1));
        program.scaleY = -2.0f / static_cast<float>(std::max(height, 1));
    }
    if (clip || guard > 0) {
        // GL counts rows from the bottom.
        const int box[4] = {0, 0, drawableWidth, drawableHeight};
        const int* c = clip ? clip : box;
        gl.Enable(GL_SCISSOR_TEST);
        gl.Scissor(c[0], drawableHeight - c[1] - c[3], c[2], c[3]);
    }
}

void GlDevice::GrowIndices(int quads) {
    if (quads <= indexQuads_) return;
    // Room for a good many more, so that a growing scene seldom writes them.
    const int want = std::max(quads, indexQuads_ * 2);
    std::vector<GLuint> indices(static_cast<size_t>(want) * 6);
    for (int q = 0; q < want; ++q) {
        const GLuint base = static_cast<GLuint>(q) * 4;
        const GLuint corners[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        std::memcpy(&indices[static_cast<size_t>(q) * 6], corners, sizeof corners);
    }
    gl_->BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                    GL_STATIC_DRAW);
    indexQuads_ = want;
}

void GlDevice::Draw(unsigned texture, const SDL_Vertex* corners, int quads, int blend) {
    if (!texture || quads <= 0) return;
    const Functions& gl = *gl_;
    const size_t bytes = static_cast<size_t>(quads) * 4 * sizeof(SDL_Vertex);
    if (bytes > bufferBytes_) {
        bufferBytes_ = std::max(bytes, bufferBytes_ * 2);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferBytes_), nullptr, GL_STREAM_DRAW);
    }
    gl.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), corners);
    DrawBuffer(texture, quads, blend);
}

SDL_Vertex* GlDevice::MapCorners(int* quads) {
    if (!canMap_) return nullptr;
    // The whole buffer, its old contents given up: a driver still reading
    // them for an earlier draw gives fresh storage instead of waiting.
    void* at = gl_->MapBufferRange(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bufferBytes_),
                                   GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
    if (!at) return nullptr;
    *quads = static_cast<int>(bufferBytes_ / (4 * sizeof(SDL_Vertex)));
    return static_cast<SDL_Vertex*>(at);
}

void GlDevice::DrawMapped(unsigned texture, int quads, int blend) {
    // A buffer whose contents were lost while mapped (a mode change) is not drawn.
    if (gl_->UnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE && texture && quads > 0) DrawBuffer(texture, quads, blend);
}

void GlDevice::DrawBuffer(unsigned texture, int quads, int blend) {
    const Functions& gl = *gl_;
    const char* at = nullptr;  // offsets into the buffer
    gl.VertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(SDL_Vertex), at + offsetof(SDL_Vertex, position));
    gl.VertexAttribPointer(kColour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(SDL_Vertex), at + offsetof(SDL_Vertex, color));
    gl.VertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(SDL_Vertex), at + offsetof(SDL_Vertex, tex_coord));
    GrowIndices(quads);

    if (texture != boundTexture_) {
        gl.BindTexture(GL_TEXTURE_2D, texture);
        boundTexture_ = texture;
    }
    const int mode = blend & (kBlendAlphaBlend | kBlendColorAdd);
    if (mode != boundBlend_) {
        // The frame's alpha as SDL's renderer keeps it (kept by additive quads).
        const GLenum source = (blend & kBlendColorAdd) ? GL_ONE : GL_SRC_ALPHA;
        if (blend & kBlendAlphaBlend) {
            gl.BlendFuncSeparate(source, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            gl.BlendFuncSeparate(source, GL_ONE, GL_ZERO, GL_ONE);
        }
        boundBlend_ = mode;
    }
    Program& program = programs_[(blend & kBlendColorAdd) ? 1 : 0];
    if (&program != usedProgram_) {
        gl.UseProgram(program.name);
        usedProgram_ = &program;
    }
    if (program.scaleX != program.scaleSetX || program.scaleY != program.scaleSetY) {
        gl.Uniform2f(program.scaleAt, program.scaleX, program.scaleY);
        program.scaleSetX = program.scaleX;
        program.scaleSetY = program.scaleY;
    }
    gl.DrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_INT, nullptr);
}

bool GlDevice::ReadPixels(int width, int height, void* out, int pitch) {
    if (pitch != width * 4) return false;
    auto* rows = static_cast<uint8_t*>(out);
    gl_->ReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rows);
    // GL's first row is the bottom one.
    std::vector<uint8_t> row(static_cast<size_t>(pitch));
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = rows + static_cast<size_t>(y) * pitch;
        uint8_t* b = rows + static_cast<size_t>(height - 1 - y) * pitch;
        std::memcpy(row.data(), a, row.size());
        std::memcpy(a, b, row.size());
        std::memcpy(b, row.data(), row.size());
    }
    return true;
}

void GlDevice::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace platform
