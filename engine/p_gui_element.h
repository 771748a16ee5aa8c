// The base of every GUI widget: a scene node that also takes the mouse. Each
// input step it hit-tests the mouse against the rectangle the previous step
// left, runs the cover/uncover and press/release steps with their sounds and
// callbacks, rebuilds the rectangle around its world position, and then hands
// over to the widget. What an element shows are its child nodes.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/p_lua.h"
#include "engine/p_node.h"

namespace p_engine {
namespace Gui {

// The descriptor's `type` of each widget class.
enum ElementType : int {
    kTypeButton = 1,
    kTypeList = 2,
    kTypeSlider = 3,
    kTypeCheckBox = 4,
    kTypeEdit = 5,
    kTypeMenu = 6,
    kTypeText = 7,
};

class Element;
using ElementPtr = std::shared_ptr<Element>;
using ElementCallback = std::function<void(Element*)>;

// Shared from itself so that an input step keeps the element alive while a
// callback of its own drops the last outside handle (a click that closes the
// window holding it).
class Element : public Node, public std::enable_shared_from_this<Element> {
public:
    // Reads the node keys, then `width`, `height`, the four sound ids and
    // `name`. The rectangle contains no point until the first input step.
    explicit Element(const Lua::StackValue& descriptor);
    ~Element() override;

    // The per-frame input step; called by the element's owner.
    void Control();
    // The input step of a frame in which the element takes no input (its
    // window is being uncovered): a lit element goes out, and its rectangle
    // follows its place, so that the first step with input finds it there.
    void ControlWithoutInput();

    void SetOnCover(ElementCallback callback) { onCover_ = std::move(callback); }
    void SetOnUncover(ElementCallback callback) { onUncover_ = std::move(callback); }
    bool IsCovered() const { return hovered_; }
    // The element's name inside its menu (the node's own name is its id).
    const std::string& GetName() const { return name_; }

    float GetWidth() const { return width_; }
    float GetHeight() const { return height_; }

protected:
    // Widget steps, all empty here. OnControl ends every input step; the
    // others run inside it when the mouse enters or leaves, or the left
    // button goes down or up over the element.
    virtual void OnControl() {}
    virtual void OnCover() {}
    virtual void OnUncover() {}
    virtual void OnPress() {}
    virtual void OnRelease() {}

    // Expires with the element: callbacks on parts that the element hands out
    // (and that may outlive it) reach it only while it lives.
    std::weak_ptr<const bool> AliveToken() const { return alive_; }

private:
    void CoverStep();
    void UncoverStep();
    void FollowPlace();

    bool hovered_ = false;
    float width_ = 0;
    float height_ = 0;
    float x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    std::string coverSound_, uncoverSound_, downSound_, upSound_;
    ElementCallback onCover_;
    ElementCallback onUncover_;
    std::string name_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

// Composite widgets name their parts as {id, node data}: [1] the id, [2] a
// node-data table that places the part. The id is empty when the entry is
// not a table; the placing is skipped for a missing part or node data.
std::string SubElementId(const Lua::StackValue& entry);
void PlaceSubElement(const NodePtr& part, const Lua::StackValue& entry);

}  // namespace Gui
}  // namespace p_engine
