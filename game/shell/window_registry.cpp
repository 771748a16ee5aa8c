/*
 * Keeps two tables indexed by window id: what each window registered, with a count of
 * registrations, and a live copy that WindowOpsOf hands out for reading and writing. A
 * registration fills both. ResetWindowOps copies the registered ops back over the live table, and
 * WindowTableFaults inspects the registered side.
 */
#include "game/shell/window_registry.h"

#include "game/shell/window_state.h"

namespace game {
namespace {

// A second registration of an id replaces the first ops and raises times, which WindowTableFaults
// reports.
struct Registered {
    WindowOps ops;
    int times = 0;
};

// Function-local tables: the registrations run during static
// initialisation, in no order relative to this file's own globals.
Registered* Registry() {
    static Registered table[kWindowTableSize];
    return table;
}

WindowOps* Live() {
    static WindowOps table[kWindowTableSize];
    return table;
}

bool InTable(int id) { return id >= 0 && id < kWindowTableSize; }

}  // namespace

WindowRegistration::WindowRegistration(int id, WindowOps ops) {
    // An id outside the table is dropped without a log and is not counted.
    if (!InTable(id)) return;
    Registered& r = Registry()[id];
    r.ops = std::move(ops);
    ++r.times;
    Live()[id] = r.ops;
}

// An id outside the table gets a shared empty entry that is cleared on each such call, so writes
// through it never reach a window.
WindowOps& WindowOpsOf(int id) {
    static WindowOps none;
    if (!InTable(id)) {
        none = WindowOps{};
        return none;
    }
    return Live()[id];
}

void ResetWindowOps() {
    for (int id = 0; id < kWindowTableSize; ++id) Live()[id] = Registry()[id].ops;
}

std::vector<std::string> WindowTableFaults(const std::vector<int>& ids) {
    std::vector<std::string> faults;
    for (int id : ids) {
        const std::string name = "window " + std::to_string(id);
        if (!InTable(id)) {
            faults.push_back(name + " is outside the table");
            continue;
        }
        const Registered& r = Registry()[id];
        if (r.times > 1) faults.push_back(name + " registered " + std::to_string(r.times) + " times");
        // An id that never registered has empty ops and is reported here. An id registered twice
        // with all three operations gets only the count line.
        if (!r.ops.control || !r.ops.update || !r.ops.render) faults.push_back(name + " not registered");
    }
    return faults;
}

}  // namespace game
