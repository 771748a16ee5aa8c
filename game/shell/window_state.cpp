/*
 * Holds each window's control, update and render flags in one table indexed by id, plus one shared
 * modal flag. Open and close set all three flags together, and a window counts as open while any
 * flag is set. Writes with an out-of-range id are logged and ignored; reads of such an id give
 * all-clear flags.
 */
#include "game/shell/window_state.h"

#include "engine/p_fx.h"
#include "engine/p_log.h"
#include "engine/p_node.h"

namespace game {
namespace {

WindowFlags g_table[kWindowTableSize];
bool g_modal = false;

bool InTable(int id) { return id >= 0 && id < kWindowTableSize; }

// A wrong id is a caller's fault; writing past the table would corrupt the
// globals beside it, so it is refused and named in the log.
bool CheckId(int id, const char* op) {
    if (InTable(id)) return true;
    P_LOG(p_engine::LOG_ERROR, "window_state", boost::format("%1%: window id [%2%] out of range") % op % id);
    return false;
}

void SetAll(int id, bool on) {
    g_table[id].control = on;
    g_table[id].update = on;
    g_table[id].render = on;
}

}  // namespace

void ClearWindowTable() {
    for (int id = 0; id < kWindowTableSize; ++id) SetAll(id, false);
}

void OpenWindow(int id) {
    if (CheckId(id, "OpenWindow")) SetAll(id, true);
}

void CloseWindow(int id) {
    if (CheckId(id, "CloseWindow")) SetAll(id, false);
}

WindowFlags GetWindowFlags(int id) { return InTable(id) ? g_table[id] : WindowFlags{}; }

bool IsWindowOpen(int id) {
    WindowFlags f = GetWindowFlags(id);
    return f.control || f.update || f.render;
}

bool IsWindowClosed(int id) { return !IsWindowOpen(id); }
bool WindowHasControl(int id) { return GetWindowFlags(id).control; }
bool WindowHasUpdate(int id) { return GetWindowFlags(id).update; }
bool WindowHasRender(int id) { return GetWindowFlags(id).render; }

bool& ModalByte() { return g_modal; }

// The caller keeps the prior modal value in *saved and hands it back to CloseModalWindow, so
// closing a nested modal window restores the outer window's state.
void OpenModalWindow(int id, bool* saved) {
    *saved = g_modal;
    g_modal = true;
    OpenWindow(id);
}

void CloseModalWindow(int id, bool saved) {
    g_modal = saved;
    CloseWindow(id);
}

// The first Set on a flag records its value. Set on a different flag first restores the held one.
// Repeated Sets on the same flag keep the value recorded first, so Restore puts back the state
// from before the first Set.
void HeldFlag::Set(bool& flag) {
    if (flag_ != &flag) {
        Restore();
        flag_ = &flag;
        found_ = flag;
    }
    flag = true;
}

void HeldFlag::Restore() {
    if (!flag_) return;
    *flag_ = found_;
    flag_ = nullptr;
}

// Unlike the transition's own check, a missing node or FX counts here as not finished.
bool IsNodeFxFinished(const std::shared_ptr<p_engine::Node>& node) {
    if (!node) return false;
    const p_engine::FxPtr& fx = node->GetFx();
    return fx && fx->IsFinished();
}

}  // namespace game
