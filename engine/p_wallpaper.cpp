/*
 * Builds a desktop wallpaper and installs it. WriteWallpaperBmp picks a drawing with ChooseDrawing
 * and loads it through the graphics layer. ComposeWallpaper then fits it with FitInside, resamples
 * it with ScaleByArea using per-axis Spans, and blends it centred on the ground before the BMP is
 * written. SetDesktopWallpaperChecked hands the file to the platform through the runner and
 * desktop name that SetWallpaperRunner keeps in a static, or through the real ones.
 */
#include "engine/p_wallpaper.h"

#include <algorithm>
#include <boost/format.hpp>
#include <cstdlib>

#include "engine/p_core.h"
#include "engine/p_fstreams.h"
#include "engine/p_log.h"
#include "platform/graphics.h"
#include "platform/os.h"

namespace p_engine {

namespace {
// replaced chooses between the run and desktop held here and the process's real runner and
// XDG_CURRENT_DESKTOP; it is true only while a callable runner is held.
struct Runner {
    bool replaced = false;
    platform::CommandRunner run;
    std::string desktop;
};
Runner& TheRunner() {
    static Runner runner;
    return runner;
}
}  // namespace

void SetWallpaperRunner(platform::CommandRunner runner, const std::string& desktop) {
    // Read before the move below, which may leave runner empty.
    TheRunner().replaced = static_cast<bool>(runner);
    TheRunner().run = std::move(runner);
    TheRunner().desktop = desktop;
}

void ClearWallpaperRunner() { SetWallpaperRunner(nullptr, std::string()); }

bool SetDesktopWallpaperChecked(const std::string& bmpPath, int style) {
    const Runner& r = TheRunner();
    const char* env = std::getenv("XDG_CURRENT_DESKTOP");
    const std::string desktop = r.replaced ? r.desktop : std::string(env ? env : "");
    const platform::CommandRunner run = r.replaced ? r.run : platform::CommandRunner(platform::RunCommand);
    std::string error;
    if (platform::SetWallpaper(desktop, platform::NativePath(bmpPath), style, run, &error)) {
        P_LOG(LOG_NOTICE, "p_core", boost::format("desktop wallpaper set [%1%] style %2%") % bmpPath % style);
        return true;
    }
    P_LOG(LOG_WARNING, "p_core", boost::format("desktop wallpaper not set [%1%]: %2%") % bmpPath % error);
    return false;
}

namespace {
// Each axis is clamped on its own, so proportions can change: 8000 x 200 becomes 7680 x 240.
PixelSize Bounded(PixelSize s) {
    return {std::clamp(s.w, kWallpaperMin.w, kWallpaperMax.w), std::clamp(s.h, kWallpaperMin.h, kWallpaperMax.h)};
}

// For each target index, the source indexes it covers and how much of each.
struct Span {
    int first = 0;
    std::vector<double> weights;
};
// Target index i covers the source interval from i*step to (i+1)*step; each weight is that
// interval's overlap with one source cell divided by its length, so the weights sum to 1. For 3 to
// 2, index 0 takes cell 0 at 2/3 and cell 1 at 1/3, and index 1 takes cell 1 at 1/3 and cell 2 at
// 2/3; when enlarging, one cell gets weight 1.
std::vector<Span> Spans(int from, int to) {
    std::vector<Span> spans(static_cast<size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double a = i * step, b = std::min(static_cast<double>(from), (i + 1) * step);
        Span& s = spans[static_cast<size_t>(i)];
        // Clamped so a rounded start never names a cell past the last one; a span left with no
        // positive overlap falls back to that cell at weight 1.
        s.first = std::min(from - 1, static_cast<int>(a));
        for (int k = s.first; k < from && k < b; ++k) {
            const double part = std::min(b, k + 1.0) - std::max(a, static_cast<double>(k));
            if (part > 0) s.weights.push_back(part / (b - a));
        }
        if (s.weights.empty()) s.weights.push_back(1.0);
    }
    return spans;
}
}  // namespace

// Products in 64 bits keep large sizes from overflowing. A 1000 x 500 picture on 1920 x 1080:
// 1,080,000 ≥ 960,000, so it is bound by width at 1920 x 960. Any size that is not positive yields
// 0 x 0, and the short side is at least 1.
PixelSize FitInside(PixelSize picture, PixelSize desktop) {
    if (picture.w <= 0 || picture.h <= 0 || desktop.w <= 0 || desktop.h <= 0) return {};
    // Compare w/h ratios without rounding: picture.w * desktop.h against desktop.w * picture.h.
    if (int64_t{picture.w} * desktop.h >= int64_t{desktop.w} * picture.h)
        return {desktop.w, std::max(1, static_cast<int>(int64_t{desktop.w} * picture.h / picture.w))};
    return {std::max(1, static_cast<int>(int64_t{desktop.h} * picture.w / picture.h)), desktop.h};
}

// For 800 x 600, 2000 x 1500 and 4000 x 3000 with 1440 x 1080 wanted, 2000 x 1500 wins; if none
// covered it, 4000 x 3000 would. Among equal areas the first is kept.
int ChooseDrawing(const std::vector<PixelSize>& drawings, PixelSize wanted) {
    int best = -1, largest = -1;
    auto area = [&](int i) { return int64_t{drawings[i].w} * drawings[i].h; };
    for (int i = 0; i < static_cast<int>(drawings.size()); ++i) {
        if (drawings[i].w <= 0 || drawings[i].h <= 0) continue;
        if (largest < 0 || area(i) > area(largest)) largest = i;
        if (drawings[i].w >= wanted.w && drawings[i].h >= wanted.h && (best < 0 || area(i) < area(best))) best = i;
    }
    return best >= 0 ? best : largest;
}

std::vector<uint32_t> ScaleByArea(const uint32_t* pixels, PixelSize from, int pitch, PixelSize to) {
    if (!pixels || from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0 || pitch < from.w) return {};
    const std::vector<Span> cols = Spans(from.w, to.w), rows = Spans(from.h, to.h);
    std::vector<uint32_t> out(static_cast<size_t>(to.w) * to.h);
    std::vector<double> line(static_cast<size_t>(from.w) * 4);
    for (int y = 0; y < to.h; ++y) {
        // The source rows this target row covers, weighted, into one line.
        std::fill(line.begin(), line.end(), 0.0);
        const Span& r = rows[static_cast<size_t>(y)];
        for (size_t k = 0; k < r.weights.size(); ++k) {
            const uint32_t* src = pixels + static_cast<size_t>(r.first + static_cast<int>(k)) * pitch;
            for (int x = 0; x < from.w; ++x)
                for (int c = 0; c < 4; ++c)
                    line[static_cast<size_t>(x) * 4 + c] += r.weights[k] * ((src[x] >> (24 - 8 * c)) & 0xFFu);
        }
        uint32_t* dst = out.data() + static_cast<size_t>(y) * to.w;
        for (int x = 0; x < to.w; ++x) {
            const Span& col = cols[static_cast<size_t>(x)];
            double sum[4] = {0, 0, 0, 0};
            for (size_t k = 0; k < col.weights.size(); ++k)
                for (int c = 0; c < 4; ++c)
                    sum[c] += col.weights[k] * line[static_cast<size_t>(col.first + static_cast<int>(k)) * 4 + c];
            uint32_t px = 0;
            for (int c = 0; c < 4; ++c)
                px |= static_cast<uint32_t>(std::clamp(static_cast<int>(sum[c] + 0.5), 0, 255)) << (24 - 8 * c);
            dst[x] = px;
        }
    }
    return out;
}

std::vector<uint32_t> ComposeWallpaper(const uint32_t* pixels, PixelSize from, int pitch, PixelSize desktop) {
    // The bounded size, not the desktop's, sets the output, so a desktop outside the bounds gets a
    // picture of the bound's size.
    const PixelSize size = Bounded(desktop);
    const PixelSize fit = FitInside(from, size);
    const std::vector<uint32_t> scaled = ScaleByArea(pixels, from, pitch, fit);
    if (scaled.empty()) return {};
    std::vector<uint32_t> out(static_cast<size_t>(size.w) * size.h, kWallpaperGround);
    // An odd remainder goes to the right or the bottom; 960 rows on 1080 leave 60 above.
    const int left = (size.w - fit.w) / 2, top = (size.h - fit.h) / 2;
    for (int y = 0; y < fit.h; ++y) {
        for (int x = 0; x < fit.w; ++x) {
            const uint32_t p = scaled[static_cast<size_t>(y) * fit.w + x];
            uint32_t& d = out[static_cast<size_t>(y + top) * size.w + x + left];
            // Over the ground by the drawing's own alpha.
            const uint32_t a = p >> 24;
            // Each colour channel is mixed with rounding: alpha 255 gives the drawing's value
            // exactly, alpha 0 gives the ground's, and the result is always opaque.
            uint32_t mixed = 0xFF000000u;
            for (int shift = 0; shift < 24; shift += 8) {
                const uint32_t c = (p >> shift) & 0xFFu, g = (d >> shift) & 0xFFu;
                mixed |= ((c * a + g * (255 - a) + 127) / 255) << shift;
            }
            d = mixed;
        }
    }
    return out;
}

PixelSize DesktopSize() {
    PixelSize size{1920, 1080};
    if (platform::Graphics* gfx = GetGraphics()) gfx->DesktopSize(&size.w, &size.h);
    return size;
}

bool WriteWallpaperBmp(const std::vector<WallpaperDrawing>& drawings, PixelSize desktop, const std::string& bmpPath) {
    platform::Graphics* gfx = GetGraphics();
    if (!gfx) return false;
    std::vector<PixelSize> sizes;
    for (const WallpaperDrawing& d : drawings) sizes.push_back(d.size);
    const PixelSize size = Bounded(desktop);
    // The wanted size is the first drawing's proportions fitted to the desktop; with no drawings,
    // FitInside gives 0 x 0 and ChooseDrawing gives -1.
    const int chosen = ChooseDrawing(sizes, FitInside(sizes.empty() ? PixelSize{} : sizes[0], size));
    if (chosen < 0) {
        P_LOG(LOG_ERROR, "p_core", boost::format("wallpaper [%1%]: no drawing to write") % bmpPath);
        return false;
    }
    const std::string& file = drawings[static_cast<size_t>(chosen)].file;
    const platform::TextureHandle tex = gfx->TextureLoad(file);
    if (!tex) {
        P_LOG(LOG_ERROR, "p_core", boost::format("wallpaper drawing [%1%] not loaded") % file);
        return false;
    }
    std::string bmp;
    const PixelSize from{gfx->TextureWidth(tex, true), gfx->TextureHeight(tex, true)};
    if (const uint32_t* px = gfx->TextureLock(tex, true)) {
        // The width read with false is passed as the row pitch of the locked pixels.
        const std::vector<uint32_t> picture = ComposeWallpaper(px, from, gfx->TextureWidth(tex, false), size);
        // Unlocked before encoding; the texture is freed below whether or not the lock or the
        // composition succeeded.
        gfx->TextureUnlock(tex);
        if (!picture.empty()) bmp = EncodeBmp24(picture.data(), size.w, size.h, size.w);
    }
    gfx->TextureFree(tex);
    if (bmp.empty()) return false;
    OutputFile out(bmpPath);
    out.Write(bmp);
    return out.Commit();
}

}  // namespace p_engine
