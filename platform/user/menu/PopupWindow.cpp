/*
 * Implements the popup-menu window class. Each window keeps a heap PopupState (menu, owner,
 * highlighted item) in its single extra window slot. The state is created in WM_NCCREATE from the
 * menu passed as the creation parameter and freed in WM_NCDESTROY. The non-client area is a fixed
 * border of kPopupFrame on every side, drawn by PaintPopupFrame, and the client area is painted by
 * PaintPopupItems with the current selection. WM_PRINT reproduces both in one DC. The tracker
 * drives the window through CreatePopupMenuWindow and SetPopupSelection, and the accessors return
 * -1 or null once the state is gone.
 */
#include "platform/user/menu/PopupWindow.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDraw.h"
#include "platform/user/Painting.h"
#include "platform/user/menu/Menu.h"
#include "platform/user/menu/MenuLayout.h"
#include "platform/user/menu/MenuObject.h"
#include "platform/user/menu/MenuPainter.h"

namespace win::user {
namespace {

struct PopupState {
    HMENU menu = nullptr;
    HWND owner = nullptr;
    int selected = -1;
};

// Returns null before WM_NCCREATE has stored the state and after WM_NCDESTROY has cleared it.
PopupState* StateOf(HWND hwnd) {
    return reinterpret_cast<PopupState*>(GetWindowLongPtr(hwnd, 0));
}

Size WindowSize(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return {r.Width(), r.Height()};
}

// The menu arrives as lpCreateParams from CreatePopupMenuWindow. For a WS_POPUP window, hwndParent
// is the owner window passed there.
LRESULT OnNcCreate(HWND hwnd, LPARAM lParam) {
    auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
    auto* state = new PopupState;
    state->menu = static_cast<HMENU>(cs->lpCreateParams);
    state->owner = cs->hwndParent;
    SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(state));
    return DefWindowProc(hwnd, WM_NCCREATE, 0, lParam);
}

LRESULT OnNcDestroy(HWND hwnd) {
    PopupState* state = StateOf(hwnd);
    // The slot is cleared before the delete, so any later StateOf call sees null rather than freed
    // memory.
    SetWindowLongPtr(hwnd, 0, 0);
    if (state)
        if (MenuObject* menu = FindMenu(state->menu); menu && menu->popupWindow == hwnd)
            menu->popupWindow = nullptr;
    delete state;
    return 0;
}

LRESULT OnNcCalcSize(WPARAM calcValid, LPARAM lParam) {
    if (!lParam) return 0;
    RECT* r =
        calcValid ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
    *r = Rect(*r).Inflate(-menulayout::kPopupFrame, -menulayout::kPopupFrame);
    if (r->right < r->left) r->right = r->left;
    if (r->bottom < r->top) r->bottom = r->top;
    return 0;
}

void PaintClient(HWND hwnd, HDC hdc) {
    PopupState* state = StateOf(hwnd);
    if (state) menupaint::PaintPopupItems(hdc, state->menu, state->owner, state->selected);
}

LRESULT OnNcPaint(HWND hwnd) {
    // The update region in wParam is ignored; the whole frame is redrawn through the window DC.
    HDC hdc = GetWindowDC(hwnd);
    menupaint::PaintPopupFrame(hdc, WindowSize(hwnd));
    ReleaseDC(hwnd, hdc);
    return 0;
}

LRESULT OnPaint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    PaintClient(hwnd, hdc);
    EndPaint(hwnd, &ps);
    return 0;
}

// WM_PRINT: the frame at the DC's origin, the items offset by the frame.
LRESULT OnPrint(HWND hwnd, HDC hdc, LPARAM flags) {
    if (flags & PRF_NONCLIENT) menupaint::PaintPopupFrame(hdc, WindowSize(hwnd));
    if (flags & (PRF_CLIENT | PRF_ERASEBKGND)) {
        int saved = SaveDC(hdc);
        // Client drawing works in client coordinates, so the viewport is shifted by the frame.
        // SaveDC and RestoreDC undo the shift for the caller.
        OffsetViewportOrgEx(hdc, menulayout::kPopupFrame, menulayout::kPopupFrame, nullptr);
        if (flags & PRF_ERASEBKGND) SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0);
        if (flags & PRF_CLIENT) SendMessage(hwnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hdc), flags);
        RestoreDC(hdc, saved);
    }
    return 0;
}

LRESULT OnEraseBackground(HWND hwnd, HDC hdc) {
    RECT r;
    GetClientRect(hwnd, &r);
    FillRect(hdc, &r, GetSysColorBrush(COLOR_MENU));
    // Returning 1 reports the background as erased.
    return 1;
}

LRESULT PopupMenuProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsWindow(hwnd)) return 0;
    switch (message) {
    case WM_NCCREATE: return OnNcCreate(hwnd, lParam);
    case WM_NCDESTROY: return OnNcDestroy(hwnd);
    case WM_NCCALCSIZE: return OnNcCalcSize(wParam, lParam);
    // The whole window, frame included, counts as client area.
    case WM_NCHITTEST: return HTCLIENT;
    case WM_NCPAINT: return OnNcPaint(hwnd);
    case WM_PAINT: return OnPaint(hwnd);
    case WM_PRINT: return OnPrint(hwnd, reinterpret_cast<HDC>(wParam), lParam);
    case WM_PRINTCLIENT: PaintClient(hwnd, reinterpret_cast<HDC>(wParam)); return 0;
    case WM_ERASEBKGND: return OnEraseBackground(hwnd, reinterpret_cast<HDC>(wParam));
    // Clicking the popup does not activate it, so activation stays with the window that owns the
    // menu loop.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case MN_GETHMENU: return StateOf(hwnd) ? reinterpret_cast<LRESULT>(StateOf(hwnd)->menu) : 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void RedrawItem(HWND hwnd, HMENU menu, int index) {
    MenuObject* object = FindMenu(menu);
    // An index of -1 or one past the items is ignored, so a selection change from or to "none"
    // redraws only the other item.
    if (!object || index < 0 || static_cast<size_t>(index) >= object->items.size()) return;
    RECT r = object->items[static_cast<size_t>(index)].rect;
    InvalidateRect(hwnd, &r, FALSE);
}

} // namespace

void RegisterPopupMenuClass() {
    WNDCLASSEX wc;
    // The class is registered only once, the first time a popup is created.
    if (GetClassInfoEx(nullptr, kPopupMenuClass, &wc)) return;
    wc.style = CS_SAVEBITS | CS_DBLCLKS | CS_GLOBALCLASS;
    wc.lpfnWndProc = PopupMenuProc;
    // One pointer-sized slot holds the PopupState pointer.
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_MENU + 1));
    wc.lpszClassName = kPopupMenuClass;
    RegisterClassEx(&wc);
}

HWND CreatePopupMenuWindow(HMENU menu, HWND owner, Size client) {
    RegisterPopupMenuClass();
    // The window is the client size plus the frame on both sides, so WM_NCCALCSIZE gives back
    // exactly the requested client size; e.g. a client of 120x80 with a frame of 3 makes a 126x86
    // window. No WS_VISIBLE, so it starts hidden.
    int frame = 2 * menulayout::kPopupFrame;
    return CreateWindowEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kPopupMenuClass, "", WS_POPUP | WS_CLIPSIBLINGS,
                          0, 0, client.cx + frame, client.cy + frame, owner, nullptr, nullptr, menu);
}

void SetPopupSelection(HWND popup, int item) {
    PopupState* state = StateOf(popup);
    // A repeat of the current selection redraws nothing. Otherwise both the old and the new item
    // are invalidated.
    if (!state || state->selected == item) return;
    int old = state->selected;
    state->selected = item;
    RedrawItem(popup, state->menu, old);
    RedrawItem(popup, state->menu, item);
}

int PopupSelection(HWND popup) {
    PopupState* state = StateOf(popup);
    return state ? state->selected : -1;
}

HMENU PopupMenuOf(HWND popup) {
    PopupState* state = StateOf(popup);
    return state ? state->menu : nullptr;
}

} // namespace win::user
