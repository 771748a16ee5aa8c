/*
 * Plays a comic described by the Lua global a23_comics. It has a reel of pictures behind a cover
 * that hides each change, plus timed tracks for a Zeus picture, texts, music, sounds and voices.
 * Open resets state and calls Build, which reads the named table through ReadComic into ComicData
 * with running times. Update advances a millisecond clock and, until comics_time, AdvanceTracks
 * fires each entry whose time has passed. Control allows a skip after skip_time, or a click to
 * jump to the next text once a wait has run out. Leave starts the next transition, and Close frees
 * the textures, the scene and the cursors.
 */
#include "game/windows/front/a23_comics.h"

#include <lua.hpp>
#include <memory>

#include "engine/p_core.h"
#include "engine/p_cursor.h"
#include "engine/p_fx.h"
#include "engine/p_gui_button.h"
#include "engine/p_input.h"
#include "engine/p_node_factory.h"
#include "engine/p_scene_manager.h"
#include "engine/p_sound.h"
#include "engine/p_texture.h"
#include "game/shell/game_config.h"
#include "game/shell/game_time.h"
#include "game/shell/node_pool.h"
#include "game/shell/key_bindings.h"
#include "game/shell/profile.h"
#include "game/shell/transition.h"
#include "game/shell/typed_lookups.h"
#include "game/shell/window_ids.h"
#include "game/shell/window_registry.h"
#include "game/shell/window_state.h"
#include "game/windows/front/window_frame.h"

namespace game {
namespace _A23_COMICS {
namespace {
constexpr int kWindowId = window_id::kComics;
constexpr int kTextureGroup = 23;
// The final comic's fireworks, under the frame.
constexpr int kFireworksLayer = 23;
// Milliseconds before the first burst once fireworks turn on; also the value reset to while they
// are off.
constexpr int kQuietFireworksMs = 1000;
// Limits the data keeps within.
constexpr size_t kMaxReelPictures = 20;
// Most picture ids read for one reel entry.
constexpr size_t kMaxIds = 10;
// Most entries read from any one list; later ones are ignored.
constexpr size_t kMaxEntries = 100;
// The wait limit before any text has appeared, so clicks stay off until a text sets the real
// limit.
constexpr int kNoClickYet = 1000000;
constexpr int kLeftButton = 1;
// Milliseconds before a shown text can be clicked past, unless the configuration gives next_time.
constexpr int kDefaultNextTime = 1000;

std::string g_comic;
ComicData g_data;
int g_clock = 0;
bool g_ended = false;
// The comic starts with the cover down over an empty reel.
bool g_coverShown = true;
bool g_coverChange = false;
// 0 while the cover's appear effect runs, 1 once the cover is down.
int g_coverPhase = 0;
size_t g_frame = 0;
_NODE_POOL_1000 g_fireworks;
int g_fireworkTimer = 0, g_fireworkInterval = kQuietFireworksMs;
// The next unplayed entry of each track; each index only moves forward.
size_t g_zeusAt = 0, g_textAt = 0, g_musicAt = 0, g_soundAt = 0, g_voiceAt = 0;
p_engine::NodePtr g_reel, g_back, g_frameNode, g_cover, g_scroll, g_zeus;
// Two slots for each, so the outgoing text fades out while the new one fades in.
p_engine::NodePtr g_texts[2], g_markers[2];
int g_textSlot = 0, g_markerSlot = 0;
bool g_clickAllowed = false;
int g_nextTime = kDefaultNextTime;
int g_wait = 0, g_waitLimit = kNoClickYet;
bool g_skipShown = false;
p_engine::Gui::ButtonPtr g_skip;
std::string g_voice;
p_engine::KeyBinding g_nextKey;

// Whole delays of a list's entries added up: each entry's time.
template <typename Read>
void ReadList(const p_engine::Lua::StackValue& list, Read read) {
    // A list that is not a table gives no entries. An entry that is not a table is skipped without
    // adding its delay: {100}, "x", {50} give times 100 and 150.
    if (!list.IsTable()) return;
    int time = 0;
    // Lua indices start at 1, so entries 1 to n are read, with n at most 100.
    const int n = std::min(list.Length(), static_cast<int>(kMaxEntries));
    for (int i = 1; i <= n; ++i) {
        p_engine::Lua::StackValue entry = list.GetIndex(i);
        if (!entry.IsTable()) continue;
        read(entry, time);
    }
}

std::vector<TrackEntry> ReadTrack(const p_engine::Lua::StackValue& table, const char* key) {
    std::vector<TrackEntry> out;
    ReadList(table.GetField(key), [&](const p_engine::Lua::StackValue& e, int& time) {
        // An entry is {delay, id}; delays 500 and 300 give times 500 and 800.
        time += e.GetIndex(1).ToInt();
        out.push_back({time, e.GetIndex(2).ToString()});
    });
    return out;
}

// Strictly later, so an entry at time 0 fires on the first frame that adds any elapsed time.
bool Due(int time) { return g_clock > time; }

void ShowFrame() {
    // Past the last entry nothing is added and g_frame stays where it is.
    if (g_frame >= g_data.reel.size()) return;
    for (const std::string& id : g_data.reel[g_frame].nodes) {
        // Pictures past the reel's limit are dropped, but g_frame still advances.
        if (static_cast<size_t>(g_reel->GetChildCount()) >= kMaxReelPictures) break;
        g_reel->AddChild(p_engine::GetNode(id), false);
    }
    ++g_frame;
}

// A cover that is up first plays its appear effect (phase 0); a cover already down lets the next
// UpdateCover swap the reel at once (phase 1).
void StartCover() {
    g_coverChange = true;
    g_coverPhase = 0;
    if (!g_coverShown)
        g_cover->StartFx("a23_reel_cover_app");
    else
        g_coverPhase = 1;
}

// g_frame still points at the cover entry, so its own pictures appear once the cover lifts. An
// entry marked stop keeps the cover down, leaves the reel empty and does not advance g_frame.
void UpdateCover() {
    if (!g_coverChange) return;
    if (g_coverPhase == 0) {
        if (!IsNodeFxFinished(g_cover)) return;
        g_coverPhase = 1;
    }
    g_coverChange = false;
    g_reel->RemoveAllChildren(false);
    if (g_frame < g_data.reel.size() && g_data.reel[g_frame].stop) {
        g_coverShown = true;
        return;
    }
    g_coverShown = false;
    g_cover->StartFx("a23_reel_cover_dis");
    ShowFrame();
}

void AdvanceTracks(bool silent) {
    if (g_ended) return;
    // The Skip button appears only once, after skip_time.
    if (!g_skipShown && g_clock > g_data.skipTime) {
        g_skipShown = true;
        if (g_skip) g_skip->StartFx("a23_skip_app");
    }
    // All non-cover entries that are due are shown in the same frame; a cover entry halts the loop
    // until UpdateCover completes the change.
    while (!g_coverChange && g_frame < g_data.reel.size() && Due(g_data.reel[g_frame].time)) {
        if (g_data.reel[g_frame].cover)
            StartCover();
        else
            ShowFrame();
    }
    // Only the latest due Zeus picture is kept.
    for (; g_zeusAt < g_data.zeus.size() && Due(g_data.zeus[g_zeusAt].time); ++g_zeusAt)
        g_zeus = p_engine::GetNode(g_data.zeus[g_zeusAt].id);
    for (; g_textAt < g_data.text.size() && Due(g_data.text[g_textAt].time); ++g_textAt) {
        const std::string& id = g_data.text[g_textAt].id;
        // The slots flip: the old text and its marker fade out while the new ones fade in.
        g_textSlot = 1 - g_textSlot;
        g_texts[1 - g_textSlot]->StartFx("a23_text_dis");
        g_texts[g_textSlot] = p_engine::GetNode(id);
        g_texts[g_textSlot]->StartFx("a23_text_app");
        g_markerSlot = 1 - g_markerSlot;
        g_markers[1 - g_markerSlot]->StartFx("a23_text_dis");
        // nt_notext gets the empty node instead of the next prompt.
        g_markers[g_markerSlot] = p_engine::GetNode(id == "nt_notext" ? "empty" : "nt_a23_next");
        g_markers[g_markerSlot]->StartFx("a23_text_app");
        // Each new text turns clicks off until next_time milliseconds have passed in Control.
        g_clickAllowed = false;
        g_wait = 0;
        g_waitLimit = g_nextTime;
    }
    for (; g_musicAt < g_data.music.size() && Due(g_data.music[g_musicAt].time); ++g_musicAt)
        p_engine::PlayMusic(g_data.music[g_musicAt].id, -1000, -1000);
    for (; g_soundAt < g_data.sound.size() && Due(g_data.sound[g_soundAt].time); ++g_soundAt)
        if (!silent) p_engine::PlaySound(g_data.sound[g_soundAt].id, -1000);
    for (; g_voiceAt < g_data.voice.size() && Due(g_data.voice[g_voiceAt].time); ++g_voiceAt) {
        // Only one voice plays at a time: one still playing is stopped first.
        if (!g_voice.empty() && p_engine::IsSoundPlaying(g_voice)) p_engine::StopSound(g_voice, -1000);
        g_voice = g_data.voice[g_voiceAt].id;
        p_engine::PlaySound(g_voice, -1000);
    }
}

// Setting g_ended halts Update, Control and AdvanceTracks; intro leads to transition 21, any other
// comic to 24.
void Leave() {
    g_ended = true;
    // The final comic ends the game: its result goes into the high scores.
    _TRANSITION::Start(g_comic == "intro" ? 21 : 24);
}

void Build(const std::string& name) {
    // Resets all the per-comic state; Open calls it after clearing the fireworks.
    p_engine::LoadTextureGroup(kTextureGroup);
    g_comic = name;
    g_clock = 0;
    g_ended = false;
    g_frame = g_zeusAt = g_textAt = g_musicAt = g_soundAt = g_voiceAt = 0;
    g_coverChange = false;
    g_coverPhase = 0;
    p_engine::Lua::StackValue comics = GameConfigState().GetGlobal("a23_comics");
    // Without a table the data comes out empty with comics_time 0, so the comic leaves on the
    // first frame that has elapsed time.
    p_engine::Lua::StackValue table = comics.IsTable() ? comics.GetField(name) : comics;
    g_data = ReadComic(table);
    g_cover = p_engine::GetNode(g_data.coverNode);
    g_coverShown = true;
    // The empty node fills the reel, Zeus, text and marker slots, so later StartFx calls always
    // have a node.
    g_reel = p_engine::GetNode("empty");
    g_reel->SetPosition(g_data.reelX, g_data.reelY, true);
    g_scroll = p_engine::GetNode("a23_scrool");
    g_zeus = p_engine::GetNode("empty");
    g_textSlot = 0;
    g_texts[0] = p_engine::GetNode("empty");
    g_texts[1] = p_engine::GetNode("empty");
    g_voice.clear();
    g_skipShown = false;
    g_skip = GetButton("a23_skip");
    if (g_skip) g_skip->SetOnClick([](p_engine::Gui::Button*) { OnSkip(); });
    g_back = p_engine::GetNode(g_data.backNode);
    g_frameNode = p_engine::GetNode(g_data.frameNode);
    g_clickAllowed = false;
    g_markerSlot = 0;
    g_wait = 0;
    // next_time is read from the outer a23_comics table, so one value holds for every comic;
    // anything that is not a number gives 1000 ms.
    g_nextTime = comics.IsTable() && comics.GetField("next_time").Type() == LUA_TNUMBER ? comics.GetField("next_time").ToInt()
                                                                              : kDefaultNextTime;
    g_waitLimit = kNoClickYet;
    g_markers[0] = p_engine::GetNode("empty");
    g_markers[1] = p_engine::GetNode("empty");
}

void Draw(const p_engine::NodePtr& node) {
    if (node) p_engine::UpdateAndRenderNode(node);
}
// One rocket burst now and then while the final comic's second to fifth
// and eighth texts are the latest shown.
void RenderFireworks() {
    // g_textAt counts the texts shown so far, so this tests the latest one shown.
    const bool on = g_comic == "final" && ((g_textAt >= 2 && g_textAt <= 5) || g_textAt == 8);
    if (!on) {
        g_fireworkTimer = 0;
        g_fireworkInterval = kQuietFireworksMs;
    } else if ((g_fireworkTimer += p_engine::GetFrameDeltaMs()) > g_fireworkInterval) {
        g_fireworkTimer = 0;
        g_fireworkInterval = EffectRandomInt(300, 900);
        const std::string id = "a25_fw_" + std::to_string(EffectRandomInt(1, 5));
        const BurstArea a = FireworkArea();
        g_fireworks.AddAt(id, "a25_fw", static_cast<float>(EffectRandomInt(a.left, a.right)),
                          static_cast<float>(EffectRandomInt(a.top, a.bottom)));
    }
    // The pool keeps updating while off, so bursts already started play out.
    g_fireworks.Update();
}
}  // namespace

// The right half of the reel's sky, a burst's reach inside its edges: the
// rockets light the picture, never the Skip button or the backdrop.
BurstArea FireworkArea() { return {520, 194, 728, 320}; }

ComicData ReadComic(const p_engine::Lua::StackValue& table) {
    ComicData d;
    // A value that is not a table gives default data: no entries and zero times.
    if (!table.IsTable()) return d;
    d.backNode = table.GetField("back_node_name").ToString();
    d.frameNode = table.GetField("frame_node_name").ToString();
    d.coverNode = table.GetField("cover_node_name").ToString();
    d.skipTime = table.GetField("skip_time").ToInt();
    d.comicTime = table.GetField("comics_time").ToInt();
    ReadList(table.GetField("reel"), [&](const p_engine::Lua::StackValue& e, int& time) {
        ReelEntry entry;
        p_engine::Lua::StackValue flag = e.GetIndex(1);
        // A flag of Lua's boolean type (type 1) is read as a bool; any other is read as a number,
        // where nonzero means cover.
        entry.cover = flag.Type() == 1 ? flag.ToBool() : flag.ToNumber() != 0;
        time += e.GetIndex(2).ToInt();
        entry.time = time;
        // Ids start at index 3; an empty id marks the entry as a stop and ends its list.
        const int count = e.Length() - 2;
        for (int k = 0; k < count && entry.nodes.size() < kMaxIds; ++k) {
            const std::string id = e.GetIndex(k + 3).ToString();
            if (id.empty()) {
                entry.stop = true;
                break;
            }
            entry.nodes.push_back(id);
        }
        d.reel.push_back(entry);
    });
    d.zeus = ReadTrack(table, "zeus");
    d.text = ReadTrack(table, "text");
    d.music = ReadTrack(table, "music");
    d.sound = ReadTrack(table, "sound");
    d.voice = ReadTrack(table, "voice");
    p_engine::Lua::StackValue pos = table.GetField("reel_pos");
    // Without reel_pos the reel keeps ComicData's default position.
    if (pos.IsTable()) {
        d.reelX = static_cast<float>(pos.GetIndex(1).ToNumber());
        d.reelY = static_cast<float>(pos.GetIndex(2).ToNumber());
    }
    return d;
}

bool Open(const std::string& name) {
    OpenWindow(kWindowId);
    p_engine::SelectCursor("cursor_menu");
    g_nextKey = p_engine::KeyBinding();
    g_nextKey.AddKey(kLeftButton);
    // Playing the final comic marks the game as won and as no longer ending.
    if (name == "final") {
        Profile().is_game_ending = false;
        Profile().is_game_win = true;
    }
    g_fireworkTimer = 0;
    g_fireworkInterval = kQuietFireworksMs;
    g_fireworks.RemoveAll();
    // The pool is emptied and given its layer before Build starts the comic.
    g_fireworks.Reset(kFireworksLayer);
    Build(name);
    return true;
}

bool Update() {
    if (g_ended) return true;
    g_clock += p_engine::GetFrameDeltaMs();
    UpdateCover();
    // Past comics_time the comic leaves; the cover update still runs in that frame.
    if (g_clock > g_data.comicTime)
        Finish();
    else
        AdvanceTracks(false);
    return true;
}

bool Control() {
    // No input is read during a transition or after leaving.
    if (_TRANSITION::IsRunning() || g_ended) return true;
    if (g_skipShown) {
        // Escape skips only once the Skip button is visible.
        if (_KEY_ESCAPE.IsReleased()) {
            OnSkip();
            return true;
        }
        if (g_skip) g_skip->Control();
        // A click on Skip may have ended the comic during the button's Control.
        if (g_ended) return true;
    }
    if (g_clickAllowed) {
        if (g_nextKey.IsReleased() && g_textAt < g_data.text.size()) {
            // The clock jumps just past the next text's time, so it and everything due before it
            // appear with sounds muted; a text at 4000 ms sets the clock to 4001. With no texts
            // left a click does nothing.
            g_clock = g_data.text[g_textAt].time + 1;
            AdvanceTracks(true);
        }
    } else {
        // Clicks open only g_waitLimit milliseconds after the last text; before any text that
        // limit is 1000000.
        g_wait += p_engine::GetFrameDeltaMs();
        if (g_wait > g_waitLimit) {
            g_wait = 0;
            g_clickAllowed = true;
        }
    }
    return true;
}

bool Render() {
    Draw(g_back);
    Draw(g_reel);
    RenderFireworks();
    Draw(g_frameNode);
    Draw(g_cover);
    Draw(g_zeus);
    Draw(g_scroll);
    // From the final comic's eighth text on, the next markers are hidden.
    const bool markers = !(g_comic == "final" && g_textAt >= 8);
    if (markers) {
        Draw(g_markers[0]);
        Draw(g_markers[1]);
    }
    Draw(g_texts[0]);
    Draw(g_texts[1]);
    if (g_skipShown) Draw(g_skip);
    return true;
}

void Finish() { Leave(); }

void OnSkip() {
    // Skips of the intro are counted in the profile.
    if (g_comic == "intro") ++Profile().intro_reel_skip;
    Leave();
}

void Close() {
    // A voice still playing is stopped before the textures and the scene go.
    if (!g_voice.empty() && p_engine::IsSoundPlaying(g_voice)) p_engine::StopSound(g_voice, -1000);
    p_engine::FreeTextureGroup(kTextureGroup);
    g_fireworks.RemoveAll();
    CloseWindow(kWindowId);
    p_engine::ClearScene();
    p_engine::ClearCursors();
    p_engine::SelectCursor("cursor_menu");
}

const std::string& GetComic() { return g_comic; }
int Clock() { return g_clock; }
bool Ended() { return g_ended; }
int TextsShown() { return static_cast<int>(g_textAt); }
bool SkipShown() { return g_skipShown; }
int ReelPictures() { return g_reel ? g_reel->GetChildCount() : 0; }

}  // namespace _A23_COMICS

namespace {
// No opener is registered, since Open takes the comic's name.
const WindowRegistration kRegistration(23, {_A23_COMICS::Control, _A23_COMICS::Update, _A23_COMICS::Render,
                                            nullptr, _A23_COMICS::Close});
}  // namespace

}  // namespace game
