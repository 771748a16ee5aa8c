/*
 * Reads the common element keys and runs the per-step mouse logic shared by all widgets. Control
 * first tests the mouse against the rectangle the previous step left. It runs the cover or uncover
 * step only when hovered_ changes, and it runs press and release only while the mouse is over the
 * element. Then FollowPlace rebuilds the rectangle and OnControl hands over to the widget.
 * ControlWithoutInput runs the same uncover and rebuild but reads no mouse or buttons. Each step
 * plays its sound first, then runs the outside callback, then the widget's virtual step.
 */
#include "engine/p_gui_element.h"

#include "engine/p_data_readers.h"
#include "engine/p_input.h"
#include "engine/p_sound.h"

namespace p_engine {
namespace Gui {

namespace {

// The key code passed to WasKeyPressed and WasKeyReleased for the left mouse button.
constexpr int kLeftButton = 1;

// An empty id plays nothing.
void PlayIfSet(const std::string& id) {
    if (!id.empty()) PlaySound(id);
}

// A copy runs, so a callback may replace itself safely.
void Run(ElementCallback callback, Element* element) {
    if (callback) callback(element);
}

}  // namespace

Element::Element(const Lua::StackValue& descriptor) {
    LoadDescriptor(descriptor);
    width_ = static_cast<float>(descriptor.GetField("width").ToNumber());
    height_ = static_cast<float>(descriptor.GetField("height").ToNumber());
    ReadString(descriptor.GetField("cover_sound"), coverSound_);
    ReadString(descriptor.GetField("uncover_sound"), uncoverSound_);
    ReadString(descriptor.GetField("down_sound"), downSound_);
    ReadString(descriptor.GetField("up_sound"), upSound_);
    ReadString(descriptor.GetField("name"), name_);
}

Element::~Element() = default;

// The order is sound, then the outside callback, then the widget's own step.
void Element::CoverStep() {
    PlayIfSet(coverSound_);
    Run(onCover_, this);
    OnCover();
}

void Element::UncoverStep() {
    PlayIfSet(uncoverSound_);
    Run(onUncover_, this);
    OnUncover();
}

void Element::Control() {
    // Null only for an element not owned by a shared handle (a test's local).
    std::shared_ptr<Element> keepAlive = weak_from_this().lock();

    const hgeVector m = GetMousePos();
    // The rectangle of the previous step: a new element is not hoverable
    // yet, a moved one is tested where it was.
    const bool inside = x1_ <= m.x && m.x < x2_ && y1_ <= m.y && m.y < y2_;
    if (inside) {
        if (!hovered_) CoverStep();
        hovered_ = true;
    } else {
        if (hovered_) UncoverStep();
        hovered_ = false;
    }

    if (hovered_) {
        // A press and a release in the same step both run, press first.
        if (WasKeyPressed(kLeftButton)) {
            PlayIfSet(downSound_);
            OnPress();
        }
        if (WasKeyReleased(kLeftButton)) {
            PlayIfSet(upSound_);
            OnRelease();
        }
    }

    // The rectangle is rebuilt after the input checks, so the next step tests where the element is
    // now.
    FollowPlace();
    OnControl();
}

void Element::ControlWithoutInput() {
    std::shared_ptr<Element> keepAlive = weak_from_this().lock();
    if (hovered_) UncoverStep();
    hovered_ = false;
    FollowPlace();
    OnControl();
}

// The rectangle is centred on the world position. A width of 100 at world x 200 gives x1_ 150 and
// x2_ 250.
void Element::FollowPlace() {
    const NodeData& world = GetWorldData();
    x1_ = world.x - width_ * 0.5f;
    x2_ = world.x + width_ * 0.5f;
    y1_ = world.y - height_ * 0.5f;
    y2_ = world.y + height_ * 0.5f;
}

std::string SubElementId(const Lua::StackValue& entry) {
    if (!entry.IsTable()) return std::string();
    return entry.GetIndex(1).ToString();
}

// The node data from [2] replaces the part's local data as a whole.
void PlaceSubElement(const NodePtr& part, const Lua::StackValue& entry) {
    if (!part || !entry.IsTable()) return;
    Lua::StackValue data = entry.GetIndex(2);
    if (!data.IsTable()) return;
    NodeData local;
    ReadNodeData(data, local);
    part->SetLocalData(local);
}

}  // namespace Gui
}  // namespace p_engine
