// The life cycle every dialog shares: Open builds the window node, the
// dimming shadow and the GUI container, marks the window open and keeps the
// modal byte; input waits until the appear effect has ended; Close plays
// the disappear effects, and once they have ended the window is finished:
// the modal byte is given back and the window marked closed. A dialog's own
// code is its content, its buttons and what it does at the end.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/p_gui_button.h"
#include "engine/p_gui_menu.h"
#include "engine/p_node.h"
#include "game/shell/lua_text.h"

namespace game {

struct FrameParams {
    int windowId = 0;
    std::string windowNode;   // NODES id; its descriptor's effect is the appear effect
    std::string gui;          // GUI container id; empty: none
    std::string disappearFx;  // on the window node when closing
    std::string openSound;   // empty: none
    std::string closeSound;  // empty: none
    bool alwaysShadow = false;  // dims even over another dialog
    bool menuCursor = true;     // selects "cursor_menu" at Open
    int textureGroup = -1;      // loaded at Open, freed at the end; -1 none
    std::string logo;   // NODES id of a header ornament over the window; empty: none
    bool scroll = false;  // unrolls in two steps ("win_app_scrool", then "win_app_scrool2")
};

// The animated dialogs' sounds and effects, by size.
FrameParams NormalFrame(int windowId, const std::string& node, const std::string& gui);
FrameParams SmallFrame(int windowId, const std::string& node, const std::string& gui);
// The effects a frame waits on to end before it goes on (unrolling, closing).
std::vector<std::string> FrameWaitEffects();

class WindowFrame {
public:
    // The window id is known from the start: a transition may close a
    // window at once that never opened in this run.
    explicit WindowFrame(int windowId) { params_.windowId = windowId; }

    // Marks the window open, loads its texture group and creates the window
    // node, the shadow node and the GUI container (not yet attached: the
    // caller adds its own children first and then AttachGui).
    void Build(const FrameParams& params);
    void AttachGui();
    // The rest of Open: appearing, cursor, modal byte, open sound.
    void Show();

    // Input is taken only by a settled window with nothing over it.
    bool AcceptsInput() const { return !popup && !appearing && !closing; }
    // Hands the frame's input to the GUI container.
    void ControlGui();
    // The control pass of a dialog: nothing unless it accepts input;
    // Escape released runs onEscape (none: Escape is not handled),
    // otherwise the GUI container takes the input.
    void Control(const std::function<void()>& onEscape);
    // The same for a dialog whose buttons hang under its window node
    // (no GUI container): they take the input in this order.
    void Control(const std::function<void()>& onEscape, const std::vector<p_engine::Gui::ButtonPtr>& buttons);

    // The button of a GUI id bound to the callback and hung under the
    // window node; empty (logged by the look-up) when the id is missing.
    p_engine::Gui::ButtonPtr AddButton(const std::string& id, std::function<void()> click);

    // Starts the animated closing (the logo's too); the caller's Control
    // guard keeps it from running twice.
    void StartClosing();
    // The update step: true once, in the frame the disappear effect has
    // ended. A scroll's second appear step follows its first here. A window
    // node without an effect counts as settled, so a content fault never
    // leaves a dialog that takes no input.
    bool UpdateEnded();
    // Gives the modal byte back, frees the texture group and marks the
    // window closed: the end of the animated closing, and the immediate
    // closing of the transition actions.
    void Finish();

    void Render();

    const FrameParams& Params() const { return params_; }
    // The particulars of a window that is never built (its closing still
    // plays its effects and sound).
    void SetParams(const FrameParams& params) { params_ = params; }

    bool appearing = false;
    bool closing = false;
    bool popup = false;
    bool savedModal = false;
    p_engine::NodePtr window;
    p_engine::NodePtr shadow;
    p_engine::NodePtr logo;
    p_engine::Gui::MenuPtr gui;
    int appearPhase = 0;  // a scroll: 0 while its first step runs, 1 while its second does

private:
    FrameParams params_;
};

// The node carries no effect, or one that has finished.
bool NodeSettled(const p_engine::NodePtr& node);

// A button of a GUI container bound to a click callback; a missing button
// is logged by the look-up and left out.
void BindClick(const p_engine::Gui::MenuPtr& menu, const std::string& name, std::function<void()> callback);


}  // namespace game
