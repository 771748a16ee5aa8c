/*
 * Reads picture files as rows of ARGB pixels through the engine's graphics layer and scores a
 * headless frame against its stored golden. A GoldenPicture fixes both paths and deletes any stale
 * shot when built; the test then has the frame written to Shot() and calls ExpectMatches while the
 * engine still runs. ExpectMatches may first rewrite the golden from the shot, then reads both
 * back with ReadPicture and compares them pixel by pixel with PixelDiff.
 */
#include "support/engine/golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/p_core.h"
#include "platform/graphics.h"
#include "platform/headless/headless_graphics.h"
#include "support/engine/headless_engine.h"

namespace testsupport {

std::vector<uint32_t> ReadPicture(const std::string& file) {
    // A shot of the headless layer may still be being written.
    if (platform::HeadlessGraphics* h = platform::CurrentHeadless()) h->WaitForShots();
    platform::Graphics* gfx = p_engine::GetGraphics();
    platform::TextureHandle tex = gfx->TextureLoad(file);
    if (!tex) return {};
    // The width and height asked with true are the picture's size; the width asked with false
    // serves as the row stride, so only the first w texels of each pitch-long row are copied and
    // any padding is dropped.
    const int w = gfx->TextureWidth(tex, true);
    const int h = gfx->TextureHeight(tex, true);
    const int pitch = gfx->TextureWidth(tex, false);
    std::vector<uint32_t> out;
    if (const uint32_t* px = gfx->TextureLock(tex, true)) {
        for (int y = 0; y < h; ++y) out.insert(out.end(), px + y * pitch, px + y * pitch + w);
        // Unlocked only when the lock succeeded; the texture is freed either way.
        gfx->TextureUnlock(tex);
    }
    gfx->TextureFree(tex);
    return out;
}

int PixelDiff(uint32_t a, uint32_t b) {
    int worst = 0;
    // Shifts 0, 8 and 16 read the three low bytes, so alpha is never compared: 0xFF102030 against
    // 0xFF152010 differs by 32, 0 and 5, giving 32.
    for (int shift : {0, 8, 16}) worst = std::max(worst, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
    return worst;
}

GoldenPicture::GoldenPicture(const std::string& area, const std::string& name)
    : shot_((std::filesystem::path(TOLLAMIR_TEST_CONTENT).parent_path() / (name + "_last.png")).string()),
      golden_(std::string(TOLLAMIR_TEST_DATA) + "/" + area + "/" + name + ".png") {
    // Removing it means a run whose screenshot is never written fails on the size check instead of
    // passing on an old file.
    std::filesystem::remove(shot_);
}

void GoldenPicture::ExpectMatches(const PictureTolerance& tolerance) const {
    const std::vector<uint32_t> frame = ReadPicture(shot_);
    // Any value of the variable turns this on, "0" included.
    if (std::getenv("TOLLAMIR_UPDATE_GOLDEN")) {
        // Stored packed small: shots are written for speed, not size, and a
        // raw frame would be 3 MB in the repository.
        platform::Picture picture;
        // If the shot does not load, the golden stays as it was.
        if (platform::LoadPicture(shot_, &picture)) platform::SavePicture(golden_, picture);
    }
    const std::vector<uint32_t> stored = ReadPicture(golden_);

    // ASSERT leaves the method here, so the loop below never indexes a short frame.
    ASSERT_EQ(kGameScreenPixels, static_cast<long>(frame.size())) << "no screenshot at " << shot_;
    ASSERT_EQ(frame.size(), stored.size()) << "no stored picture at " << golden_;
    long offPixels = 0, total = 0;
    for (size_t i = 0; i < stored.size(); ++i) {
        const int d = PixelDiff(frame[i], stored[i]);
        total += d;
        if (d > 40) ++offPixels;
    }
    EXPECT_LT(offPixels, tolerance.offPixelsBelow) << "pixels off by more than 40; see " << shot_;
    // The mean runs over every pixel: 50 pixels each off by 100 on the 786432-pixel screen give
    // about 0.0064.
    EXPECT_LT(static_cast<double>(total) / static_cast<double>(stored.size()), tolerance.meanBelow) << "see " << shot_;
}

}  // namespace testsupport
