#include "platform/headless/headless_graphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/os.h"

namespace platform {

namespace {
HeadlessGraphics* g_current = nullptr;

void PutBig32(uint8_t* out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

bool PutChunk(FILE* f, const char* type, const uint8_t* data, size_t size) {
    uint8_t head[8], tail[4];
    PutBig32(head, static_cast<uint32_t>(size));
    std::memcpy(head + 4, type, 4);
    uLong crc = crc32(0L, head + 4, 4);
    if (size > 0) crc = crc32(crc, data, static_cast<uInt>(size));
    PutBig32(tail, static_cast<uint32_t>(crc));
    return std::fwrite(head, 1, 8, f) == 8 && (size == 0 || std::fwrite(data, 1, size, f) == size) &&
           std::fwrite(tail, 1, 4, f) == 4;
}

// An ARGB picture (rows `pitch` bytes apart) as a PNG file of RGBA rows,
// streamed row by row into IDAT chunks. `small` packs hard, each row
// filtered by the row above (stored pictures); else the rows go unfiltered
// into stored deflate blocks, one a chunk, which makes a test's shot in a
// millisecond where the image library's default takes tens.
bool WritePngTo(FILE* f, const uint8_t* pixels, int width, int height, int pitch, bool small);

bool WritePng(const std::string& file, const uint8_t* pixels, int width, int height, int pitch, bool small) {
    std::string error;
    FILE* f = CreateStreamToWrite(NativePath(file), &error);
    return f && WritePngTo(f, pixels, width, height, pitch, small);
}

// One ARGB row as the file's RGBA bytes.
void RowToRgba(const uint8_t* pixels, int width, uint8_t* out) {
    const auto* src = reinterpret_cast<const uint32_t*>(pixels);
    for (int x = 0; x < width; ++x, out += 4) {
        const uint32_t p = src[x];
        out[0] = static_cast<uint8_t>(p >> 16);
        out[1] = static_cast<uint8_t>(p >> 8);
        out[2] = static_cast<uint8_t>(p);
        out[3] = static_cast<uint8_t>(p >> 24);
    }
}

// The rows, each behind a filter byte of 0, as a zlib stream of stored
// blocks of at most 65535 bytes, each block an IDAT chunk.
bool WriteStoredRows(FILE* f, const uint8_t* pixels, int width, int height, int pitch) {
    constexpr size_t kBlock = 65535;
    std::vector<uint8_t> block, chunk;
    block.reserve(kBlock);
    chunk.reserve(2 + 5 + kBlock + 4);
    uLong adler = adler32(0L, Z_NULL, 0);
    bool first = true;
    auto emit = [&](bool last) {
        chunk.clear();
        if (first) chunk.insert(chunk.end(), {0x78, 0x01});  // deflate, 32 KB window, no dictionary
        first = false;
        const size_t n = block.size();
        // The block's head: last or not, stored; its length and the length's complement.
        chunk.insert(chunk.end(), {static_cast<uint8_t>(last ? 1 : 0), static_cast<uint8_t>(n),
                                   static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(~n),
                                   static_cast<uint8_t>(~n >> 8)});
        chunk.insert(chunk.end(), block.begin(), block.end());
        adler = adler32(adler, block.data(), static_cast<uInt>(n));
        if (last) {
            uint8_t check[4];
            PutBig32(check, static_cast<uint32_t>(adler));
            chunk.insert(chunk.end(), check, check + 4);
        }
        block.clear();
        return PutChunk(f, "IDAT", chunk.data(), chunk.size());
    };
    std::vector<uint8_t> row(static_cast<size_t>(width) * 4 + 1, 0);
    for (int y = 0; y < height; ++y) {
        RowToRgba(pixels + static_cast<size_t>(y) * pitch, width, row.data() + 1);
        for (size_t at = 0; at < row.size();) {
            const size_t take = std::min(kBlock - block.size(), row.size() - at);
            block.insert(block.end(), row.begin() + at, row.begin() + at + take);
            at += take;
            if (block.size() == kBlock && !emit(false)) return false;
        }
    }
    return emit(true);
}

// As WritePng into an open file, which it closes.
bool WritePngTo(FILE* f, const uint8_t* pixels, int width, int height, int pitch, bool small) {
    uint8_t header[13];
    PutBig32(header, static_cast<uint32_t>(width));
    PutBig32(header + 4, static_cast<uint32_t>(height));
    const uint8_t format[5] = {8, 6, 0, 0, 0};  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    std::memcpy(header + 8, format, 5);
    bool ok = std::fwrite("\x89PNG\r\n\x1a\n", 1, 8, f) == 8 && PutChunk(f, "IHDR", header, sizeof header);
    if (!small) {
        ok = ok && WriteStoredRows(f, pixels, width, height, pitch);
        ok = ok && PutChunk(f, "IEND", nullptr, 0);
        return std::fclose(f) == 0 && ok;
    }

    z_stream z{};
    ok = ok && deflateInit(&z, Z_BEST_COMPRESSION) == Z_OK;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> previous(rowBytes + 1, 0), row(rowBytes + 1), filtered(rowBytes + 1), out(1 << 16);
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    // Deflates what is in `z`; full output buffers become IDAT chunks.
    auto pump = [&](int flush) {
        for (;;) {
            const int r = deflate(&z, flush);
            if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR) return false;
            if (z.avail_out == 0 || (r == Z_STREAM_END && z.avail_out < out.size())) {
                if (!PutChunk(f, "IDAT", out.data(), out.size() - z.avail_out)) return false;
                z.next_out = out.data();
                z.avail_out = static_cast<uInt>(out.size());
            }
            if (r == Z_STREAM_END) return true;
            if (flush == Z_NO_FLUSH && z.avail_in == 0) return true;
        }
    };
    for (int y = 0; ok && y < height; ++y) {
        RowToRgba(pixels + static_cast<size_t>(y) * pitch, width, row.data() + 1);
        // Filter "up": each byte less the one above it; `previous` keeps the plain row.
        filtered[0] = 2;
        for (size_t i = 1; i <= rowBytes; ++i) filtered[i] = static_cast<uint8_t>(row[i] - previous[i]);
        previous.swap(row);
        z.next_in = filtered.data();
        z.avail_in = static_cast<uInt>(filtered.size());
        ok = pump(Z_NO_FLUSH);
    }
    ok = ok && pump(Z_FINISH);
    deflateEnd(&z);
    ok = ok && PutChunk(f, "IEND", nullptr, 0);
    return std::fclose(f) == 0 && ok;
}

}  // namespace

HeadlessGraphics* CurrentHeadless() { return g_current; }

HeadlessGraphics::HeadlessGraphics(const HeadlessOptions& options) : options_(options) {
    g_current = this;
    // Pictures of megabytes are made and dropped all the time here (decoded
    // files, surfaces, shots): kept in the heap, the next one reuses pages
    // already mapped instead of faulting in fresh ones.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    SetLazyLoads(true);
}

HeadlessGraphics::~HeadlessGraphics() {
    Shutdown();
    WaitForShots();
    if (g_current == this) g_current = nullptr;
}

// The screen depth and window mode have nothing to act on here.
bool HeadlessGraphics::Initiate() {
    if (surface_) return true;
    // The window may have been given another size than the one asked for.
    const int width = options_.windowWidth > 0 ? options_.windowWidth : states_.screenWidth;
    const int height = options_.windowHeight > 0 ? options_.windowHeight : states_.screenHeight;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer) {
        error_ = SDL_GetError();
        Shutdown();
        return false;
    }
    AttachRenderer(renderer);
    SetFillTarget(surface_);
    SetDrawableSize(width, height);
    frame_ = 0;
    clock_ = 0;
    paused_ = 0;
    loopEnded_ = false;
    delta_ = time_ = 0;
    rasterised_ = 0;
    return true;
}

void HeadlessGraphics::Shutdown() {
    WaitForShots();
    // Nobody reads the last frame any more: freeing its textures need not draw it.
    quads_.clear();
    replayed_ = 0;
    drawn_ = true;
    kept_.clear();
    FreeAllTextures();
    if (Renderer()) {
        SDL_DestroyRenderer(Renderer());
        AttachRenderer(nullptr);
        SetFillTarget(nullptr);
    }
    if (surface_) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
}

void HeadlessGraphics::Pause(uint32_t ms) { paused_ += ms / 1000.0; }

void HeadlessGraphics::Start() {
    RendererGraphics::Start();
    loopEnded_ = true;
    if (options_.loopEnded) options_.loopEnded();
}

// ---- lazy drawing ---------------------------------------------------------

bool HeadlessGraphics::BeginScene() {
    if (!Renderer()) return false;
    quads_.clear();
    ReleaseKept();
    replayed_ = 0;
    replaying_ = false;
    inScene_ = true;
    drawn_ = false;
    givenUp_ = false;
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

// Named shots are written here, fast; an unnamed one (the game's own
// screenshot key) takes the shared path that picks a free name.
void HeadlessGraphics::Snapshot(const std::string& file) {
    lastShot_.reset();  // an earlier shot's pixels never stand in for this one
    if (file.empty())
        RendererGraphics::Snapshot(file);
    else
        shotFile_ = file;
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
    if (!shotFile_.empty()) {
        // Copied now, written while the program goes on.
        WaitForShots();
        auto copy = std::make_shared<Picture>();
        if (surface_ && SurfacePixels(surface_, &copy->pixels)) {
            copy->width = surface_->w;
            copy->height = surface_->h;
        }
        // The file exists from now on, so a search for a free name passes it by.
        std::string error;
        FILE* f = CreateStreamToWrite(NativePath(shotFile_), &error);
        if (!f || copy->pixels.empty()) {
            if (f) std::fclose(f);
            Log("snapshot " + shotFile_ + " failed" + (error.empty() ? "" : ": " + error));
        } else {
            lastShot_ = copy;
            shotWriting_ = shotFile_;
            shotWriter_ = std::thread([this, copy, f, file = shotFile_] {
                if (!WritePngTo(f, reinterpret_cast<const uint8_t*>(copy->pixels.data()), copy->width,
                                copy->height, copy->width * 4, false))
                    shotFailed_ = file;
            });
        }
        shotFile_.clear();
    }
    replaying_ = false;
    snapshotWanted_ = false;
    drawn_ = true;
    ++rasterised_;
    ReleaseKept();
}

TextureHandle HeadlessGraphics::TextureLoad(const std::string& file) {
    // Only a picture named as the shot being written waits for it: the game
    // loads pictures right after most shots a scenario takes.
    if (shotWriter_.joinable() &&
        std::filesystem::path(file).filename() == std::filesystem::path(shotWriting_).filename())
        WaitForShots();
    return RendererGraphics::TextureLoad(file);
}

void HeadlessGraphics::WaitForShots() {
    if (!shotWriter_.joinable()) return;
    shotWriter_.join();
    if (!shotFailed_.empty()) Log("snapshot " + shotFailed_ + " failed");
    shotFailed_.clear();
    shotWriting_.clear();
}

void HeadlessGraphics::ReleaseKept() {
    std::vector<TextureHandle> kept;
    kept.swap(kept_);
    for (TextureHandle tex : kept) RendererGraphics::TextureFree(tex);
}

int HeadlessGraphics::TextureCount() const {
    return RendererGraphics::TextureCount() - static_cast<int>(kept_.size());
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

// The recorded frame shows the texture as it is now: a texture it still
// uses is kept under a handle of its own until the frame is drawn or
// dropped; one rewritten draws what uses it first.
void HeadlessGraphics::TextureFree(TextureHandle tex) {
    if (Pending(tex)) {
        if (!inScene_ && loopEnded_) {
            quads_.clear();
            replayed_ = 0;
            drawn_ = true;
            givenUp_ = true;
            ReleaseKept();
        } else if (const TextureHandle kept = TakeOver(tex)) {
            for (size_t i = replayed_; i < quads_.size(); ++i)
                if (quads_[i].tex == tex) quads_[i].tex = kept;
            kept_.push_back(kept);
        } else if (inScene_) {
            Replay();
        } else {
            CloseReplay();
        }
    }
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

void HeadlessGraphics::MoveMouseInWindow(float x, float y) { DrawableMouseEvent(x, y); }

void HeadlessGraphics::TypeChar(char16_t chr) { CharEvent(chr); }

uint32_t HeadlessGraphics::PixelAt(int x, int y) const {
    const_cast<HeadlessGraphics*>(this)->Rasterise();
    if (givenUp_ || !surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x];
}

std::shared_ptr<const Picture> HeadlessGraphics::TakeLastShot() { return std::move(lastShot_); }

bool HeadlessGraphics::CopyFrame(Picture* out) {
    Rasterise();
    if (givenUp_ || !surface_) return false;
    out->width = surface_->w;
    out->height = surface_->h;
    return SurfacePixels(surface_, &out->pixels);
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
    const bool ok = SurfacePixels(loaded, &out->pixels);
    out->width = ok ? loaded->w : 0;
    out->height = ok ? loaded->h : 0;
    SDL_FreeSurface(loaded);
    return ok;
}

bool SavePicture(const std::string& file, const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * picture.height)
        return false;
    return WritePng(file, reinterpret_cast<const uint8_t*>(picture.pixels.data()), picture.width, picture.height,
                    picture.width * 4, true);
}

}  // namespace platform
