// DefWindowProc: the core's default processing. The painting and non-client
// code registers its own handlers (Seams.h), which take precedence.
#include <algorithm>
#include <cstring>

#include "platform/user/Messages.h"
#include "platform/user/Seams.h"
#include "platform/user/Surfaces.h"
#include "platform/user/WindowManager.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowTree.h"

namespace win::user {

PaintSeam& Painting() {
    return Manager().paint;
}
// Both seam tables live in the window manager's state; handlers registered through
// DefaultProcessing are looked up by DefWindowProc before CoreDefWindowProc runs.
DefaultHandlers& DefaultProcessing() {
    return Manager().defaults;
}

namespace {

LRESULT OnNcCreate(HWND hwnd, LPARAM lParam) {
    auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
    Window* w = Manager().Find(hwnd);
    // Only a string name is copied into the window text; an integer resource id leaves the text
    // unchanged. Returning TRUE lets creation go on.
    if (w && cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) w->text = cs->lpszName;
    return TRUE;
}

LRESULT OnNcCalcSize(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    Window* w = Manager().Find(hwnd);
    if (!w || !lParam) return 0;
    // The menu bar counts toward the insets only for windows that are not children; a minimised
    // window gets zero insets, so its client rect equals the rect passed in.
    bool menu = w->menu && !w->IsChild();
    Rect insets = (w->style & WS_MINIMIZE) ? Rect{} : NonClientInsets(w->style, w->exStyle, menu);
    // A nonzero wParam means lParam is an NCCALCSIZE_PARAMS and only rgrc[0] is adjusted;
    // otherwise lParam is a plain RECT.
    RECT* rect =
        wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
    rect->left += insets.left;
    rect->top += insets.top;
    // Right and bottom are clamped so the rect never turns negative: a rect 0..10 wide with left
    // inset 4 and right inset 8 becomes left 4, right max(4, 2) = 4, zero width.
    rect->right = std::max(rect->left, rect->right - insets.right);
    rect->bottom = std::max(rect->top, rect->bottom - insets.bottom);
    return 0;
}

LRESULT OnNcHitTest(HWND hwnd, LPARAM lParam) {
    Window* w = Manager().Find(hwnd);
    if (!w) return HTNOWHERE;
    Point p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    Rect window = ScreenWindowRect(*w);
    // Tests run outside-window, then client, then caption; any point above the client area within
    // its columns (menu bar rows included) counts as caption, and all other frame points, corners
    // too, give HTBORDER.
    if (!window.Contains(p)) return HTNOWHERE;
    Point client = ClientOrigin(*w);
    if (Rect::FromSize(client.x, client.y, w->clientRect.Width(), w->clientRect.Height()).Contains(p))
        return HTCLIENT;
    // WS_CAPTION spans more than one style bit, so both must be set for a caption hit.
    if ((w->style & WS_CAPTION) == WS_CAPTION && p.y < client.y && p.x >= client.x &&
        p.x < client.x + w->clientRect.Width())
        return HTCAPTION;
    return HTBORDER;
}

LRESULT OnSetText(HWND hwnd, LPARAM lParam) {
    Window* w = Manager().Find(hwnd);
    if (!w) return FALSE;
    auto text = reinterpret_cast<LPCSTR>(lParam);
    // A null text stores an empty string; the surface title follows so the task bar shows the new
    // text.
    w->text = text ? text : "";
    SurfaceTitleChanged(*w);
    return TRUE;
}

LRESULT OnGetText(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    Window* w = Manager().Find(hwnd);
    auto* buffer = reinterpret_cast<char*>(lParam);
    if (!w || !buffer || wParam == 0) return 0;
    // wParam is the buffer size with room for the terminator. Example: text "aé" is bytes 'a',
    // 0xC3, 0xA9 and wParam 3 gives n = 2; byte 2 is a continuation byte, so n drops to 1 and "a"
    // is copied, returning 1.
    size_t n = std::min(w->text.size(), static_cast<size_t>(wParam - 1));
    // Never cut a UTF-8 sequence in half.
    while (n > 0 && n < w->text.size() && (static_cast<unsigned char>(w->text[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(buffer, w->text.data(), n);
    buffer[n] = '\0';
    return static_cast<LRESULT>(n);
}

LRESULT OnWindowPosChanging(HWND hwnd, LPARAM lParam) {
    auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
    Window* w = Manager().Find(hwnd);
    // Only size changes are clamped, and only for windows that have a thick frame or are neither
    // popup nor child.
    if (!w || !pos || (pos->flags & SWP_NOSIZE)) return 0;
    if (!((w->style & WS_THICKFRAME) || !(w->style & (WS_POPUP | WS_CHILD)))) return 0;
    MINMAXINFO info = GetMinMaxInfo(hwnd);
    // The window is looked up again so a window that went away during GetMinMaxInfo is not
    // touched.
    if (!(w = Manager().Find(hwnd))) return 0;
    pos->cx = std::min(pos->cx, info.ptMaxTrackSize.x);
    pos->cy = std::min(pos->cy, info.ptMaxTrackSize.y);
    // A minimised window may be smaller than the minimum track size; the maximum still applies to
    // it.
    if (!(w->style & WS_MINIMIZE)) {
        pos->cx = std::max(pos->cx, info.ptMinTrackSize.x);
        pos->cy = std::max(pos->cy, info.ptMinTrackSize.y);
    }
    return 0;
}

LRESULT OnWindowPosChanged(HWND hwnd, LPARAM lParam) {
    auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
    Window* w = Manager().Find(hwnd);
    if (!w || !pos) return 0;
    Rect client = w->clientRect;
    // Coordinates are cast to WORD so negative values wrap into 16 bits and read back signed
    // through GET_X_LPARAM.
    if (!(pos->flags & SWP_NOCLIENTMOVE))
        SendMessage(hwnd, WM_MOVE, 0,
                    MAKELPARAM(static_cast<WORD>(client.left), static_cast<WORD>(client.top)));
    // SWP_STATECHANGED forces WM_SIZE without a size change, so minimise, maximise and restore are
    // reported; minimised windows get lParam 0.
    if (!(pos->flags & SWP_NOCLIENTSIZE) || (pos->flags & SWP_STATECHANGED)) {
        if (IsIconic(hwnd))
            SendMessage(hwnd, WM_SIZE, SIZE_MINIMIZED, 0);
        else
            SendMessage(hwnd, WM_SIZE, IsZoomed(hwnd) ? SIZE_MAXIMIZED : SIZE_RESTORED,
                        MAKELPARAM(static_cast<WORD>(client.Width()), static_cast<WORD>(client.Height())));
    }
    return 0;
}

LRESULT OnSetCursor(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    Window* w = Manager().Find(hwnd);
    if (!w) return FALSE;
    // A child asks its parent first; a parent returning TRUE has set the cursor and processing
    // stops here.
    if (w->IsChild() && SendMessage(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
    auto cursor = [](LPCSTR id) {
        return static_cast<LRESULT>(HandleValue(SetCursor(LoadCursor(nullptr, id))));
    };
    // The hit code is cast to SHORT so negative codes such as HTERROR match their case.
    switch (static_cast<SHORT>(LOWORD(lParam))) {
    case HTERROR: return FALSE;
    case HTCLIENT:
        // The client area shows the class cursor; with none, FALSE is returned and the cursor is
        // left as it is.
        if (w->windowClass->cursor) {
            SetCursor(w->windowClass->cursor);
            return TRUE;
        }
        return FALSE;
    case HTLEFT:
    case HTRIGHT: return cursor(IDC_SIZEWE);
    case HTTOP:
    case HTBOTTOM: return cursor(IDC_SIZENS);
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return cursor(IDC_SIZENWSE);
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return cursor(IDC_SIZENESW);
    // Caption, border, HTNOWHERE and every other code show the arrow.
    default: return cursor(IDC_ARROW);
    }
}

LRESULT OnSysCommand(HWND hwnd, WPARAM wParam) {
    // The low four bits of wParam are masked off; commands not listed, SC_KEYMENU included, do
    // nothing here.
    switch (wParam & 0xFFF0) {
    case SC_CLOSE: SendMessage(hwnd, WM_CLOSE, 0, 0); return 0;
    case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); return 0;
    case SC_MAXIMIZE: ShowWindow(hwnd, SW_MAXIMIZE); return 0;
    case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); return 0;
    default: return 0;
    }
}

// Alt or F10 pressed and released alone opens the menu bar (SC_KEYMENU).
UINT menuKeyAlone = 0;

LRESULT OnSysKey(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND root = RootOf(hwnd);
    if (message == WM_SYSKEYDOWN) {
        // Any other system key-down clears the remembered key, so Alt+F then releasing Alt opens
        // no menu.
        menuKeyAlone = (wParam == VK_MENU || wParam == VK_F10) ? static_cast<UINT>(wParam) : 0;
        // The close is posted, not sent, so it runs after this key message has been handled.
        if (wParam == VK_F4 && (HIWORD(lParam) & 0x2000)) PostMessage(root, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    }
    if (message == WM_SYSKEYUP) {
        // Only a release of the remembered key opens the menu: Alt down then Alt up sends
        // SC_KEYMENU with lParam 0.
        if (wParam == menuKeyAlone) SendMessage(root, WM_SYSCOMMAND, SC_KEYMENU, 0);
        menuKeyAlone = 0;
        return 0;
    }
    // WM_SYSCHAR: Alt with a character asks the menu bar for that mnemonic.
    menuKeyAlone = 0;
    // Enter on a minimised top-level window restores it; otherwise the character (never 0, Tab or
    // Escape) is sent as the mnemonic in lParam.
    if (wParam == VK_RETURN && IsIconic(root)) {
        PostMessage(root, WM_SYSCOMMAND, SC_RESTORE, 0);
    } else if ((HIWORD(lParam) & 0x2000) && wParam && wParam != VK_TAB && wParam != VK_ESCAPE) {
        SendMessage(root, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(wParam));
    }
    return 0;
}

LRESULT ForwardToParent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT otherwise) {
    Window* w = Manager().Find(hwnd);
    // Children hand the message to their parent and return its answer; top-level windows return
    // otherwise.
    if (w && w->IsChild()) return SendMessage(w->parent, message, wParam, lParam);
    return otherwise;
}

} // namespace

LRESULT CoreDefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE: return OnNcCreate(hwnd, lParam);
    case WM_NCCALCSIZE: return OnNcCalcSize(hwnd, wParam, lParam);
    case WM_NCHITTEST: return OnNcHitTest(hwnd, lParam);
    // Returning TRUE lets the activation change go ahead.
    case WM_NCACTIVATE: return TRUE;
    case WM_SETTEXT: return OnSetText(hwnd, lParam);
    case WM_GETTEXT: return OnGetText(hwnd, wParam, lParam);
    case WM_GETTEXTLENGTH: {
        Window* w = Manager().Find(hwnd);
        // The length is in UTF-8 bytes without the terminator.
        return w ? static_cast<LRESULT>(w->text.size()) : 0;
    }
    case WM_WINDOWPOSCHANGING: return OnWindowPosChanging(hwnd, lParam);
    case WM_WINDOWPOSCHANGED: return OnWindowPosChanged(hwnd, lParam);
    case WM_ACTIVATE:
        // Activation gives the focus to the window itself unless it is minimised.
        if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(hwnd)) SetFocus(hwnd);
        return 0;
    case WM_MOUSEACTIVATE: {
        LRESULT fromParent = ForwardToParent(hwnd, message, wParam, lParam, 0);
        // A nonzero answer from the parent wins; zero, or a top-level window, activates.
        return fromParent ? fromParent : MA_ACTIVATE;
    }
    case WM_SETCURSOR: return OnSetCursor(hwnd, wParam, lParam);
    case WM_MOUSEWHEEL: return ForwardToParent(hwnd, message, wParam, lParam, 0);
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SYSCOMMAND: return OnSysCommand(hwnd, wParam);
    case WM_CANCELMODE:
        if (GetCapture() == hwnd) ReleaseCapture();
        return 0;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR: return OnSysKey(hwnd, message, wParam, lParam);
    case WM_QUERYENDSESSION:
    case 0x0013: // WM_QUERYOPEN
        return TRUE;
    // Messages not listed above return 0.
    default: return 0;
    }
}

} // namespace win::user

namespace win {

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Unknown handles return 0 without running any handler.
    if (!user::Manager().Find(hwnd)) return 0;
    // A nonzero CBT hook result vetoes the system command.
    if (message == WM_SYSCOMMAND && user::CallCbtHooks(HCBT_SYSCOMMAND, wParam, lParam)) return 0;
    if (user::DefaultHandler handler = user::Manager().defaults.Find(message))
        return handler(hwnd, message, wParam, lParam);
    return user::CoreDefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace win
