// Which windows are open: three flags per window id (control, update,
// render), set and cleared together, plus the modal byte the dialogs share.
#pragma once

#include <memory>

namespace p_engine {
class Node;
}

namespace game {

// Ids 0 to 49; the windows use 1 to 47.
constexpr int kWindowTableSize = 50;

struct WindowFlags {
    bool control = false;  // the window gets input
    bool update = false;
    bool render = false;
};

// Every flag of every entry false.
void ClearWindowTable();
// Sets or clears the three flags of a window. An id outside the table is
// refused with an Error line and changes nothing.
void OpenWindow(int id);
void CloseWindow(int id);

// Any flag set; false for an id outside the table.
bool IsWindowOpen(int id);
// No flag set; true for an id outside the table (such a window never opens).
bool IsWindowClosed(int id);
bool WindowHasControl(int id);
bool WindowHasUpdate(int id);
bool WindowHasRender(int id);

// The flags of one entry; all false for an id outside the table.
WindowFlags GetWindowFlags(int id);

// The modal byte: a dialog reads it into its own state when it opens, sets
// it, and writes its saved value back when it closes. The saved value tells
// the dialog whether another window lay beneath it (it then draws no
// dimming shadow of its own).
bool& ModalByte();

// A dialog's open and close: keep the modal byte as found in *saved, set
// it, open the window; close it and give the byte back.
void OpenModalWindow(int id, bool* saved);
void CloseModalWindow(int id, bool saved);

// A flag a window sets on what lies below it while it is open (a pop-up
// flag, the level's halt): Set keeps the value it found and sets the flag;
// Restore writes exactly that value back, once. Set again while held keeps
// the first value, so a window opened twice does not take its own flag for
// what it found.
class HeldFlag {
public:
    void Set(bool& flag);
    void Restore();

private:
    bool* flag_ = nullptr;
    bool found_ = false;
};

// True when the node carries an FX and that FX has finished; false for a
// node without an FX and for a null handle.
bool IsNodeFxFinished(const std::shared_ptr<p_engine::Node>& node);

}  // namespace game
