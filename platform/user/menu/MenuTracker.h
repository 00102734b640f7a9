#pragma once
// The menu loop: one menu at a time is tracked, either a popup menu
// (TrackPopupMenuEx) or a window's menu bar with its drop-down menus. The
// loop runs the window layer's nested message loop with the MSGF_MENU
// filter; keyboard and mouse input is taken by the menu and never reaches
// the owner window.
#include <optional>
#include <vector>

#include "platform/user/menu/Menu.h"
#include "platform/user/menu/MenuPainter.h"

namespace win::user {

struct MenuTrackStart {
    HWND owner = nullptr;
    UINT flags = 0;        // TPM_*
    HMENU popup = nullptr; // a popup menu to show at `at`
    Point at;
    std::optional<Rect> exclude;
    HMENU bar = nullptr;      // or the owner's menu bar
    int barItem = -1;         // the bar item selected first
    bool openBarItem = false; // open its drop-down at once
    bool selectFirst = false; // select the first item of the first popup (keyboard)
    bool systemMenu = false;  // the popup is the owner's system menu
};

struct MenuTrackResult {
    UINT command = 0;    // the chosen command, 0 when none was chosen
    bool system = false; // it came from a system menu: WM_SYSCOMMAND, not WM_COMMAND
};
MenuTrackResult TrackMenu(const MenuTrackStart& start);
bool MenuTracking();
// Ends the loop that is running (EndMenu).
void CancelMenuTracking();

// The highlight of a window's menu bar while it is tracked.
struct BarHighlight {
    int item = -1;
    menupaint::BarLook look = menupaint::BarLook::Normal;
};
BarHighlight MenuBarHighlight(HWND hwnd);

// Window coordinates of a window's menu bar (empty without one).
Rect MenuBarRect(HWND hwnd);

} // namespace win::user
