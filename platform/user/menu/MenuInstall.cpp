// Plugs menus into the window layer: the "#32768" class, the non-client
// code's menu-bar painter and system-menu entry, and default processing of
// clicks on the menu bar and right clicks that ask for a context menu.
#include <array>

#include "platform/user/FramePainter.h"
#include "platform/user/NonClient.h"
#include "platform/user/Seams.h"
#include "platform/user/menu/Menu.h"
#include "platform/user/menu/PopupWindow.h"
#include "platform/user/menu/SystemMenu.h"

namespace win::user {
namespace {

// These are the messages whose default processing is taken over. previous[i] holds the handler
// that was replaced for kChained[i].
constexpr std::array<UINT, 4> kChained = {WM_NCLBUTTONDOWN, WM_NCRBUTTONUP, WM_RBUTTONUP, WM_CONTEXTMENU};
std::array<DefaultHandler, kChained.size()> previous{};

// Hands the message to the handler that was replaced, or to the core default when there was none.
LRESULT PassOn(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    for (size_t i = 0; i < kChained.size(); ++i)
        if (kChained[i] == message && previous[i]) return previous[i](hwnd, message, wParam, lParam);
    return CoreDefWindowProc(hwnd, message, wParam, lParam);
}

// WM_RBUTTONUP carries client coordinates, but WM_CONTEXTMENU expects screen coordinates.
LPARAM ScreenPointOfClient(HWND hwnd, LPARAM lParam) {
    POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ClientToScreen(hwnd, &p);
    return MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}

LRESULT OnContextMenu(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    // A child window passes the request unchanged to its parent.
    if (GetWindowLong(hwnd, GWL_STYLE) & WS_CHILD) {
        SendMessage(GetParent(hwnd), WM_CONTEXTMENU, wParam, lParam);
        return 0;
    }
    LRESULT hit = SendMessage(hwnd, WM_NCHITTEST, 0, lParam);
    // Only a point on the caption or the system-menu box opens the system menu; anywhere else
    // nothing happens.
    if (hit == HTCAPTION || hit == HTSYSMENU)
        OpenSystemMenu(hwnd, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, false);
    return 0;
}

LRESULT MenuDefault(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCLBUTTONDOWN:
        // Only clicks on the menu bar are handled here; every other hit code goes to the previous
        // handler.
        if (static_cast<LRESULT>(wParam) != HTMENU) break;
        SendMessage(hwnd, WM_SYSCOMMAND, SC_MOUSEMENU + HTMENU, lParam);
        return 0;
    case WM_NCRBUTTONUP: SendMessage(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), lParam); return 0;
    case WM_RBUTTONUP:
        SendMessage(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), ScreenPointOfClient(hwnd, lParam));
        return 0;
    case WM_CONTEXTMENU: return OnContextMenu(hwnd, wParam, lParam);
    default: break;
    }
    return PassOn(hwnd, message, wParam, lParam);
}

} // namespace

void InstallMenus() {
    RegisterPopupMenuClass();
    SetMenuBarPainter(PaintWindowMenuBar);
    SystemMenuHook() = OnSystemMenuCommand;
    for (size_t i = 0; i < kChained.size(); ++i) {
        DefaultHandler handler = DefaultProcessing().Find(kChained[i]);
        // Repeat calls skip messages already routed here. Without this, previous[i] would become
        // MenuDefault itself and PassOn would call back into it without end.
        if (handler == MenuDefault) continue;
        previous[i] = handler;
        DefaultProcessing().Set(kChained[i], MenuDefault);
    }
}

} // namespace win::user
