/*
 * Runs "covertext.lua" into a Lua state of its own and drives one group's hover caption. Load
 * reads the group's root node, intersect group and sounds, and Add and Remove keep the entries
 * packed in the order they were added. Each frame Update hit-tests the entries in that order,
 * hands the first one under the pointer to OnHover, and times how long the same entry stays
 * hovered. Once the entry's wait passes, ready is set and the next frame's OnHover builds the
 * caption under root with its appear effect and sound. Leaving the entry starts the disappear
 * effect, and the caption stays visible until that effect ends or kCoverTextLeaveLimitMs passes.
 */
#include "game/shell/cover_text.h"

#include "engine/p_core.h"
#include "engine/p_image_node.h"
#include "engine/p_input.h"
#include "engine/p_log.h"
#include "engine/p_node_factory.h"
#include "engine/p_sound.h"
#include "engine/p_text_node.h"
#include "game/shell/intersects.h"
#include "game/shell/typed_lookups.h"

namespace game {

using p_engine::Lua::StackValue;

namespace {

constexpr const char* kSource = "cover_text";
// The sound manager takes a negative fade as its default.
constexpr int kDefaultFade = -1000;

}  // namespace

p_engine::Lua::State& CoverTextsState() {
    // The state is function-local, so it is built on the first call from any function here,
    // including LoadCovertextFile.
    static p_engine::Lua::State state;
    return state;
}

void LoadCovertextFile() { CoverTextsState().DoFile(SharedConfigFile("covertext.lua")); }

StackValue _COVERTEXT::GroupTable() const { return CoverTextsState().GetGlobal("covertext").GetField(group); }

void _COVERTEXT::Load(const std::string& groupName) {
    group = groupName;
    count = 0;
    hovered = previous = -1;
    hover_timer = 0;
    leave_timer = 0;
    visible = shown = ready = attached = false;
    text_node = nullptr;
    try {
        StackValue t = GroupTable();
        const std::string rootId = t.GetField("default_node").ToString();
        intersect_group = t.GetField("default_intersect_group").ToString();
        sound_app_name = t.GetField("sound_app_name").ToString();
        sound_dis_name = t.GetField("sound_dis_name").ToString();
        root = p_engine::GetNode(rootId);
    } catch (const p_engine::Lua::Error& e) {
        P_LOG(p_engine::LOG_ERROR, kSource, boost::format("cover text [%1%] can't be loaded: %2%") % group % e.what());
        // Any Lua error leaves root null. Add then refuses every entry and both Render overloads
        // draw nothing, so a group that failed to load stays empty and silent.
        root = nullptr;
    }
}

void _COVERTEXT::Add(const std::string& entryName) {
    if (count >= kMaxEntries || entryName.empty() || !root) return;
    // The slot at count is filled in place and only counted at the end when both shape and text
    // are non-empty; otherwise the next Add writes over it.
    Entry& e = entries[count];
    try {
        StackValue t = GroupTable();
        StackValue entry = t.GetField(entryName);
        StackValue wait = entry.GetField("ttime");
        e.name = entryName;
        // An entry without its own ttime waits the group's default_time_wait.
        e.wait = wait.IsNil() ? t.GetField("default_time_wait").ToInt() : wait.ToInt();
        e.intersect = entry.GetField("intersect").ToString();
        if (e.intersect.empty()) return;
        e.text = entry.GetField("text").ToString();
    } catch (const p_engine::Lua::Error& ex) {
        P_LOG(p_engine::LOG_ERROR, kSource,
              boost::format("cover text [%1%].[%2%] can't be added: %3%") % group % entryName % ex.what());
        return;
    }
    if (!e.text.empty()) ++count;
}

void _COVERTEXT::Remove(const std::string& entryName) {
    for (int i = 0; i < count; ++i) {
        if (entries[i].name != entryName) continue;
        // Later entries shift down one place so indices 0 .. count - 1 stay packed in the order
        // they were added.
        for (int k = i; k + 1 < count; ++k) entries[k] = entries[k + 1];
        --count;
        visible = false;
        return;
    }
}

void _COVERTEXT::Update() {
    // hovered is cleared first so it stays -1 unless OnHover runs; when shapes overlap, the entry
    // added first wins.
    hovered = -1;
    for (int i = 0; i < count; ++i) {
        if (MouseInIntersect(intersect_group, entries[i].intersect, kNoAnchor, kNoAnchor)) {
            OnHover(i);
            break;
        }
    }
    // OnHover above has already seen last frame's ready, so a caption appears one frame after its
    // wait passes; clearing ready here makes it last one frame.
    ready = false;
    const int frameMs = p_engine::GetFrameDeltaMs();
    const bool sameEntry = hovered != -1 && previous == hovered;
    if (!shown) {
        hover_timer += frameMs;
        // Hover time grows only while no caption is shown, and only for the entry that was also
        // under the pointer last frame. With a wait of 500 and 33-ms frames, the first hovered
        // frame resets the timer to 0, the 16th frame after it reaches 528 > 500 and sets ready,
        // and the frame after that shows the caption.
        if (sameEntry) {
            if (hover_timer > entries[hovered].wait) ready = true;
        } else {
            hover_timer = 0;
        }
        // A leaving caption (visible but not shown) is dropped when it has no node or effect, when
        // its effect has finished, or when the limit has passed. hovered and previous go back to
        // -1, so any hover starts its wait again.
        if (visible) {
            leave_timer += frameMs;
            const p_engine::FxPtr fx = text_node ? text_node->GetFx() : nullptr;
            if (!fx || fx->IsFinished() || leave_timer >= kCoverTextLeaveLimitMs) {
                visible = false;
                hovered = previous = -1;
                hover_timer = 0;
                shown = ready = false;
            }
        }
    }
    // The pointer left the shown entry or moved straight to another one: the caption starts
    // leaving, and Update keeps it drawn until the test above drops it.
    if (shown && !sameEntry) {
        shown = false;
        hover_timer = 0;
        if (visible) {
            p_engine::PlaySound(sound_dis_name, kDefaultFade);
            std::string fxId;
            try {
                fxId = GroupTable().GetField("default_fx_disappear").ToString();
            } catch (const p_engine::Lua::Error&) {
                // The group was there at Load; an effect id that is gone
                // reads as none, which the FX module reports.
            }
            text_node->StartFx(fxId);
            leave_timer = 0;
        }
    }
    previous = hovered;
}

void _COVERTEXT::OnHover(int index) {
    hovered = index;
    if (!ready || !root) return;
    const hgeVector mouse = p_engine::GetMousePos();
    std::string nodeId, fxId;
    try {
        StackValue t = GroupTable();
        // The screen halves split at the integer half width: at 1024 pixels, x 511.9 takes
        // default_node_left and x 512 takes default_node_right.
        const bool left = mouse.x < static_cast<float>(p_engine::Settings().screenWidth / 2);
        nodeId = t.GetField(left ? "default_node_left" : "default_node_right").ToString();
        fxId = t.GetField("default_fx_appear").ToString();
    } catch (const p_engine::Lua::Error& e) {
        P_LOG(p_engine::LOG_ERROR, kSource, boost::format("cover text [%1%] can't be shown: %2%") % group % e.what());
    }
    // The old caption node leaves root before the new one is attached, so root holds one caption
    // at a time.
    if (attached) root->RemoveChild(text_node, false);
    text_node = GetTextNode(nodeId);
    text_node->SetText(entries[index].text);
    text_node->StartFx(fxId);
    root->AddChild(text_node, true);
    root->SetPosition(mouse.x, mouse.y, true);
    p_engine::PlaySound(sound_app_name, kDefaultFade);
    shown = attached = visible = true;
}

void _COVERTEXT::Render() {
    if (!visible || !root) return;
    const hgeVector mouse = p_engine::GetMousePos();
    root->SetPosition(mouse.x, mouse.y, true);
    p_engine::UpdateAndRenderNode(root);
}

void _COVERTEXT::Render(float left, float right) {
    if (!visible || !root) return;
    const hgeVector mouse = p_engine::GetMousePos();
    float x = mouse.x;
    if (text_node) {
        const float w = text_node->GetWidth();
        const int align = text_node->GetHAlign();
        // from is the caption's left edge on screen: the pointer plus the node's own offset, less
        // half the width for align 1 or the whole width for align 2.
        const float from = x + text_node->GetPosition().x - (align == 1 ? w * 0.5f : align == 2 ? w : 0.0f);
        // For example, with bounds 100..400, width 200, align 1, no offset and the pointer at 120,
        // from is 20, so x moves right by 80 to 200 and the caption spans 100..300. A caption
        // wider than 300 is not moved.
        if (w <= right - left) {
            if (from < left) x += left - from;
            if (from + w > right) x -= from + w - right;
        }
    }
    root->SetPosition(x, mouse.y, true);
    p_engine::UpdateAndRenderNode(root);
}

void _COVERTEXT::RenderOn(const p_engine::NodePtr& panel, float centreX, float margin) {
    const auto picture = std::dynamic_pointer_cast<p_engine::ImageNode>(panel);
    // The bounds are centreX plus or minus the sprite's half width less the margin: a 300-pixel
    // sprite with margin 20 gives centreX ± 130. A panel that is no image node, or a margin that
    // uses up the half width, falls back to the unbounded Render.
    const float half = picture ? picture->GetSprite().GetWidth() * 0.5f - margin : 0.0f;
    if (half > 0)
        Render(centreX - half, centreX + half);
    else
        Render();
}

void _COVERTEXT::Reset() {
    // attached and text_node are kept, so the next OnHover still removes the old caption from
    // root.
    visible = shown = ready = false;
    hovered = previous = -1;
    hover_timer = 0;
}

}  // namespace game
