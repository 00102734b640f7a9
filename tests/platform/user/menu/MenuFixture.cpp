/*
 * Sets up the menu tests and records what the owner window receives. SetUp installs a 640x480
 * headless display and a manual clock, registers the MenuOwner class around OwnerProc, then
 * creates, activates and drains the owner before clearing the log. OwnerProc appends each message
 * listed in kRecorded to the single process-wide OwnerLog. It then answers WM_MENUCHAR,
 * WM_MEASUREITEM and WM_DRAWITEM from the log's settings, so a test fills the log's fields before
 * it drives a menu. TearDown resets the window layer and removes the display.
 */
#include "MenuFixture.h"

#include "platform/gdi/GdiDraw.h"
#include "tests/support/DrainQueue.h"
#include "platform/user/menu/PopupWindow.h"

namespace win::test {
namespace {

// Only these messages are logged; all others go unlogged to DefWindowProc.
constexpr UINT kRecorded[] = {WM_ENTERMENULOOP,   WM_EXITMENULOOP, WM_INITMENU, WM_INITMENUPOPUP,
                              WM_UNINITMENUPOPUP, WM_MENUSELECT,   WM_MENUCHAR, WM_COMMAND,
                              WM_SYSCOMMAND,      WM_MEASUREITEM,  WM_DRAWITEM, WM_CONTEXTMENU};

LRESULT OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Each listed message is logged before it is handled, so messages that are answered here, such
    // as WM_MEASUREITEM, are recorded too.
    for (UINT m : kRecorded)
        if (m == message) Owner().messages.push_back({message, wParam, lParam});
    switch (message) {
    case WM_MENUSELECT:
        // Only the first WM_MENUSELECT stores the popup window that was up at that moment.
        if (!Owner().popupDuringSelect) Owner().popupDuringSelect = FindWindow(kPopupMenuClass, nullptr);
        break;
    case WM_MENUCHAR: return Owner().menuCharAnswer;
    case WM_INITMENUPOPUP:
        if (Owner().onInitPopup) Owner().onInitPopup(reinterpret_cast<HMENU>(wParam));
        break;
    case WM_MEASUREITEM: {
        auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        // Every owner-drawn item is measured at 60 by 24.
        measure->itemWidth = 60;
        measure->itemHeight = 24;
        return TRUE;
    }
    case WM_DRAWITEM: Owner().drawn.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_SYSCOMMAND:
        // Keep the window as it is: the tests only look at the command.
        if ((wParam & 0xFFF0) != SC_KEYMENU && (wParam & 0xFFF0) != SC_MOUSEMENU) return 0;
        break;
    default: break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

OwnerLog& Owner() {
    // There is one log for the whole process; SetUp and the tests reset it by assigning a fresh
    // OwnerLog.
    static OwnerLog log;
    return log;
}

void MenuTest::SetUp() {
    auto headless = std::make_unique<display::Headless>(Size{640, 480});
    screen = headless.get();
    user::InstallDisplay(std::move(headless));
    auto manual = std::make_unique<user::ManualClock>();
    clock = manual.get();
    user::ResetForTesting(std::move(manual));
    WNDCLASSEX wc;
    wc.lpfnWndProc = OwnerProc;
    wc.lpszClassName = "MenuOwner";
    // COLOR_WINDOW + 1 cast to a brush names the system window colour as the class background.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_WINDOW + 1));
    RegisterClassEx(&wc);
    owner = CreateWindowEx(0, "MenuOwner", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 40, 300, 200,
                           nullptr, nullptr, nullptr, nullptr);
    // The owner is activated and drained before the log is cleared, so each test starts with an
    // empty log.
    SetActiveWindow(owner);
    Drain();
    Owner() = OwnerLog{};
}

void MenuTest::TearDown() {
    user::ResetForTesting();
    user::InstallDisplay(nullptr);
}

void MenuTest::Drain() {
    DrainQueue(*screen);
}

HMENU MenuTest::FilePopup() {
    HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 1, "&Open");
    AppendMenu(menu, MF_STRING, 2, "&Save");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_STRING, 3, "E&xit\tAlt+X");
    return menu;
}

} // namespace win::test
