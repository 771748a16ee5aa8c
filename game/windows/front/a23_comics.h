// Window 23: the comic reels ("intro" at the first start, "final" at the
// end of the game): a reel of pictures behind a cover that closes and opens
// between pages, texts with a "next" marker, music, sounds and voices, all
// on one millisecond clock, with a skip button after a while.
#pragma once

#include <string>
#include <vector>

#include "engine/p_lua.h"

namespace game {
namespace _A23_COMICS {

bool Control();
bool Update();
bool Render();

// "final" also marks the game as won and no longer ending.
bool Open(const std::string& comic);
// From the transitions that leave the comic.
void Close();
void OnSkip();
void Finish();

// The comic shown last.
const std::string& GetComic();

// One reel entry: its pictures appear together, after the cover closed
// over the previous page when `cover` is set.
struct ReelEntry {
    bool cover = false;
    bool stop = false;  // an empty id ended the list: the reel closes for good
    int time = 0;
    std::vector<std::string> nodes;
};
// One entry of a time line (zeus, text, music, sound, voice).
struct TrackEntry {
    int time = 0;
    std::string id;
};
struct ComicData {
    std::string backNode, frameNode, coverNode;
    float reelX = 0, reelY = 0;
    int skipTime = 0, comicTime = 0;
    std::vector<ReelEntry> reel;
    std::vector<TrackEntry> zeus, text, music, sound, voice;
};
// Reads a comic's table; each list's times add up its own delays. Missing
// keys read as 0, empty or no entries.
ComicData ReadComic(const p_engine::Lua::StackValue& table);

// Where the final comic's rockets burst: their centres fall in this
// rectangle of screen pixels (right and bottom excluded), so that a burst
// stays on the reel's picture.
struct BurstArea {
    int left, top, right, bottom;
};
BurstArea FireworkArea();

// State for tests.
int Clock();
bool Ended();
int TextsShown();
bool SkipShown();
int ReelPictures();

}  // namespace _A23_COMICS
}  // namespace game
