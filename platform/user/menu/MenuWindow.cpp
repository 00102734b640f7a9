// Window menus: SetMenu / GetMenu, the menu bar drawn in the non-client
// area, item rectangles on the screen, and TrackPopupMenu.
#include "platform/user/FrameLayout.h"
#include "platform/user/FramePainter.h"
#include "platform/user/NonClient.h"
#include "platform/user/PaintState.h"
#include "platform/user/WindowManager.h"
#include "platform/user/menu/MenuLayout.h"
#include "platform/user/menu/MenuObject.h"
#include "platform/user/menu/MenuTracker.h"
#include "platform/user/menu/SystemMenu.h"

namespace win::user {

// Returns an empty rect for an unknown window, a child window or a window without a menu.
// Otherwise the bar band comes from the frame layout computed for the window's current size, so
// the result is in window coordinates with the origin at the window's top-left corner, not in
// screen coordinates.
Rect MenuBarRect(HWND hwnd) {
    Window* w = Manager().Find(hwnd);
    if (!w || w->IsChild() || !w->menu) return {};
    Rect window = ScreenWindowRect(hwnd);
    return LayOutFrame(FrameStyleOf(hwnd), {window.Width(), window.Height()}).menuBar;
}

// The menu bar painter of the non-client code.
void PaintWindowMenuBar(HWND hwnd, HDC hdc, const Rect& bar) {
    // The bar items are laid out into `bar` before painting, so the item rectangles that
    // hit-testing and GetMenuItemRect read afterwards match what is drawn.
    HMENU menu = GetMenu(hwnd);
    menulayout::LayOutBar(menu, hwnd, bar);
    BarHighlight highlight = MenuBarHighlight(hwnd);
    menupaint::PaintMenuBar(hdc, menu, hwnd, bar, highlight.item, highlight.look);
}

namespace {

// The rectangle of a menu's item in screen coordinates, if the menu is shown
// (the window's bar, or a tracked popup).
bool ItemScreenRect(HWND hwnd, HMENU menu, int item, Rect* out) {
    // Item rectangles are stored relative to the window origin for a bar and relative to the
    // popup's client area for a shown popup. The matching screen origin is added to them, e.g. a
    // bar item at {10,20,50,40} in a window at (100,200) gives {110,220,150,240}.
    MenuObject* object = GetMenuObject(menu);
    if (!object || item < 0 || static_cast<size_t>(item) >= object->items.size()) return false;
    Point origin;
    if (hwnd && GetMenu(hwnd) == menu) {
        // The bar is laid out again first, so the rectangle reflects the window's current size.
        menulayout::LayOutBar(menu, hwnd, MenuBarRect(hwnd));
        Rect window = ScreenWindowRect(hwnd);
        origin = {window.left, window.top};
    } else if (object->popupWindow) {
        Rect client = ScreenClientRect(object->popupWindow);
        origin = {client.left, client.top};
    } else {
        return false;
    }
    // The menu is looked up again and the index checked again after the layout step, before its
    // rectangle is read.
    if (!(object = FindMenu(menu)) || static_cast<size_t>(item) >= object->items.size()) return false;
    *out = object->items[static_cast<size_t>(item)].rect.Offset(origin.x, origin.y);
    return true;
}

} // namespace
} // namespace win::user

namespace win {

HMENU GetMenu(HWND hwnd) {
    user::Window* w = user::Manager().Get(hwnd);
    return w && !w->IsChild() ? w->menu : nullptr;
}

// Only top-level windows take a menu. A non-null handle that is not a menu fails without setting
// an error, and a null handle removes the bar. SWP_FRAMECHANGED makes the frame be laid out again,
// so the non-client area grows or shrinks by the bar's height.
BOOL SetMenu(HWND hwnd, HMENU menu) {
    user::Window* w = user::Manager().Get(hwnd);
    if (!w) return FALSE;
    if (w->IsChild()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    user::MenuObject* object = nullptr;
    if (menu && !(object = user::GetMenuObject(menu))) return FALSE;
    if (object) object->window = hwnd;
    w->menu = menu;
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    return TRUE;
}

BOOL DrawMenuBar(HWND hwnd) {
    user::Window* w = user::Manager().Get(hwnd);
    if (!w) return FALSE;
    // Nothing is repainted for a hidden window, a child window or a window without a menu, but the
    // call still succeeds.
    if (w->menu && !w->IsChild() && w->IsVisible()) user::RepaintFrame(hwnd);
    return TRUE;
}

BOOL GetMenuItemRect(HWND hwnd, HMENU menu, UINT item, RECT* rect) {
    Rect r;
    if (!rect || !user::ItemScreenRect(hwnd, menu, static_cast<int>(item), &r)) return FALSE;
    *rect = r;
    return TRUE;
}

// Returns the first item whose screen rectangle holds the point, or -1. Each probe calls
// ItemScreenRect, which lays the bar out again, so a menu that is neither the window's bar nor a
// shown popup never matches.
int MenuItemFromPoint(HWND hwnd, HMENU menu, POINT screen) {
    user::MenuObject* object = user::GetMenuObject(menu);
    if (!object) return -1;
    for (size_t i = 0; i < object->items.size(); ++i) {
        Rect r;
        if (user::ItemScreenRect(hwnd, menu, static_cast<int>(i), &r) && r.Contains(screen))
            return static_cast<int>(i);
    }
    return -1;
}

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS* params) {
    if (!user::GetMenuObject(menu)) return FALSE;
    if (!user::Manager().Get(owner)) return FALSE;
    // A second tracking loop may start inside a running one only with TPM_RECURSE.
    if (user::MenuTracking() && !(flags & TPM_RECURSE)) {
        SetLastError(ERROR_POPUP_ALREADY_ACTIVE);
        return FALSE;
    }
    user::MenuTrackStart start;
    start.owner = owner;
    start.flags = flags;
    start.popup = menu;
    start.at = {x, y};
    start.systemMenu = user::FindMenu(menu)->systemMenu;
    if (params) start.exclude = params->rcExclude;
    user::MenuTrackResult result = user::TrackMenu(start);
    // With TPM_RETURNCMD the chosen command id is the return value, 0 when nothing was chosen, and
    // nothing is posted.
    if (flags & TPM_RETURNCMD) return static_cast<BOOL>(result.command);
    // The owner may have been destroyed during the loop, so the command is posted only if it still
    // exists. The call returns TRUE even when the menu was dismissed.
    if (result.command && IsWindow(owner))
        PostMessage(owner, result.system ? WM_SYSCOMMAND : WM_COMMAND, result.command, 0);
    return TRUE;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    return TrackPopupMenuEx(menu, flags, x, y, owner, nullptr);
}

BOOL EndMenu() {
    user::CancelMenuTracking();
    return TRUE;
}

} // namespace win
