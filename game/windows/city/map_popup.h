// What a pop-up of the city map does to the screens under it: the view
// window's flag and panel when the view is open, else the map interface's
// and the main menu's flags and panels, and the city's input. Each pop-up
// keeps what it set and gives back exactly that when it has gone.
#pragma once

namespace game {

struct MapPopupBelow {
    bool view = false;
    bool map = false;
    bool menu = false;
    bool cityInput = false;
};

// Sets the pop-up flags of the screens below and, with hidePanels, slides
// their panels out; switches the city's input off.
MapPopupBelow CoverScreensBelow(bool hidePanels);
// Clears the flags it set, slides back what it hid, switches the city's
// input on.
void UncoverScreensBelow(const MapPopupBelow& below, bool showPanels);

}  // namespace game
