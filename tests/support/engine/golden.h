// A frame drawn headless compared with a stored ("golden") picture. The frame
// is written beside the build's content as <name>_last.png, so a failure can
// be looked at; with TOLLAMIR_UPDATE_GOLDEN=1 in the environment it is stored
// as the new golden instead (look at it first).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// ARGB texels of a picture file read through the engine's graphics layer (so
// while the engine runs); empty when it does not load.
std::vector<uint32_t> ReadPicture(const std::string& file);

// The largest difference of the colour channels of two ARGB pixels.
int PixelDiff(uint32_t a, uint32_t b);

// How far a frame may stray from its golden: a pixel counts as off when a
// channel differs by more than 40.
struct PictureTolerance {
    long offPixelsBelow;  // fewer pixels off than this
    double meanBelow;     // the mean pixel difference stays below this
};

// What every stored picture is held to: the frames are drawn exactly alike
// in every build, so a few dozen stray pixels already mean a change (a loose
// bound let a stale picture pass with 1,400 pixels off).
constexpr PictureTolerance kPictureTolerance{50, 0.25};

class GoldenPicture {
public:
    // The golden is tests/data/<area>/<name>.png. A shot left by an earlier
    // run is removed.
    GoldenPicture(const std::string& area, const std::string& name);

    // Where TakeScreenshot writes the frame.
    const std::string& Shot() const { return shot_; }
    const std::string& Golden() const { return golden_; }

    // Expects the shot, taken on the game's screen, to match the golden
    // (stored first when asked). Reads through the graphics layer: call
    // while the engine runs.
    void ExpectMatches(const PictureTolerance& tolerance) const;

private:
    std::string shot_, golden_;
};

}  // namespace testsupport
