// CreateWindowEx and DestroyWindow, with Win32's message order.
#include <algorithm>

#include "platform/user/Focus.h"
#include "platform/user/Messages.h"
#include "platform/user/Surfaces.h"
#include "platform/user/WindowManager.h"
#include "platform/user/WindowPos.h"
#include "platform/user/WindowTree.h"

namespace win {

using user::Manager;
using user::Window;
using user::WindowManager;

// The error set when CreateWindowEx cannot find the class.
constexpr DWORD ERROR_CANNOT_FIND_WND_CLASS = 1407;

namespace {

// Overlapped windows placed by the system cascade from the top-left corner.
Point NextDefaultPosition() {
    // step lives across calls, so positions repeat every 8 windows.
    static int step = 0;
    int offset = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    Size screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    int n = step++ % 8;
    // Each step moves down-right by one caption plus frame height, wrapped by half the screen:
    // with an offset of 30 on a 1024x768 screen, n = 0 gives (30,30) and n = 7 gives (240,240).
    return {offset * (n + 1) % std::max(screen.cx / 2, 1), offset * (n + 1) % std::max(screen.cy / 2, 1)};
}

void FixDefaultCoordinates(CREATESTRUCT& cs) {
    bool overlapped = !(cs.style & (WS_CHILD | WS_POPUP));
    if (overlapped) {
        if (cs.x == CW_USEDEFAULT) {
            Point p = NextDefaultPosition();
            cs.x = p.x;
            cs.y = p.y;
        }
        if (cs.cx == CW_USEDEFAULT) {
            // The default size puts the right and bottom edges at three quarters of the screen,
            // and cy is replaced even when it was given: on a 1024-wide screen with x = 30, cx =
            // 738.
            cs.cx = GetSystemMetrics(SM_CXSCREEN) * 3 / 4 - cs.x;
            cs.cy = GetSystemMetrics(SM_CYSCREEN) * 3 / 4 - cs.y;
        }
    } else {
        // Child and popup windows get position and size 0 for CW_USEDEFAULT.
        if (cs.x == CW_USEDEFAULT) cs.x = cs.y = 0;
        if (cs.cx == CW_USEDEFAULT) cs.cx = cs.cy = 0;
    }
}

// The styles Win32 adds or removes on creation.
void FixStyles(Window& w) {
    // Top-level windows always clip their siblings, and overlapped ones (neither child nor popup)
    // always get a caption.
    if (!(w.style & WS_CHILD)) {
        w.style |= WS_CLIPSIBLINGS;
        if (!(w.style & WS_POPUP)) w.style |= WS_CAPTION;
    }
    if (w.exStyle & WS_EX_DLGMODALFRAME) {
        w.exStyle |= WS_EX_WINDOWEDGE;
    } else if (w.style & (WS_DLGFRAME | WS_THICKFRAME)) {
        if (!((w.exStyle & WS_EX_STATICEDGE) && (w.style & (WS_CHILD | WS_POPUP))))
            w.exStyle |= WS_EX_WINDOWEDGE;
    } else {
        w.exStyle &= ~WS_EX_WINDOWEDGE;
    }
}

void SendParentNotify(HWND hwnd, UINT event) {
    Window* w = Manager().Find(hwnd);
    // Only windows with WS_CHILD and without WS_POPUP notify their parent, and only when
    // WS_EX_NOPARENTNOTIFY is clear; the desktop never gets the notice.
    if (!w || (w->style & (WS_CHILD | WS_POPUP)) != WS_CHILD || (w->exStyle & WS_EX_NOPARENTNOTIFY)) return;
    HWND parent = w->parent;
    if (!parent || parent == Manager().Desktop()) return;
    // The low word carries the event and the high word the child's id.
    SendMessage(parent, WM_PARENTNOTIFY, MAKEWPARAM(static_cast<WORD>(event), static_cast<WORD>(w->id)),
                reinterpret_cast<LPARAM>(hwnd));
}

// The last stage of destruction, children first: the window leaves the tree,
// gets WM_NCDESTROY and its handle dies.
void FreeWindow(HWND hwnd) {
    Window* w = Manager().Find(hwnd);
    if (!w) return;
    // Works on a copy, because freeing a child unlinks it from this vector.
    std::vector<HWND> children = w->children;
    for (HWND child : children)
        FreeWindow(child);
    // The window is looked up again after every call out, since a handler run by a child's
    // WM_NCDESTROY, or by its own, may already have removed it.
    if (!(w = Manager().Find(hwnd))) return;
    // The window leaves the tree, and its timers and queued messages are dropped, before
    // WM_NCDESTROY is sent.
    user::UnlinkWindow(*w);
    Manager().timers.KillAllOf(hwnd);
    Manager().queue.Forget(hwnd);
    user::ForgetWindow(hwnd);
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    if (!(w = Manager().Find(hwnd))) return;
    if (Manager().paint.windowDestroyed) Manager().paint.windowDestroyed(hwnd);
    if ((w = Manager().Find(hwnd))) user::SurfaceDestroyed(*w);
    Manager().Remove(hwnd);
}

// WM_DESTROY goes to the window first, then to its children.
void SendDestroyMessages(HWND hwnd) {
    // Activation moves to another window and clipboard ownership is dropped before WM_DESTROY is
    // sent.
    if (hwnd == Manager().focus.active) user::ActivateOtherWindow(hwnd);
    if (hwnd == Manager().clipboard.owner) Manager().clipboard.owner = nullptr;
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    Window* w = Manager().Find(hwnd);
    if (!w) return;
    std::vector<HWND> children = w->children;
    for (HWND child : children)
        if (Window* c = Manager().Find(child)) {
            // Each child is marked destroying before its WM_DESTROY, so a DestroyWindow on it from
            // a handler returns at once.
            c->destroying = true;
            SendDestroyMessages(child);
        }
}

void DestroyOwnedWindows(HWND owner) {
    // Rescans until a pass finds nothing, because destroying one window can change the top-level
    // list. A window that refuses loses its owner, and windows already destroying are skipped, so
    // the loop ends.
    for (;;) {
        bool found = false;
        std::vector<HWND> tops = Manager().DesktopWindow().children;
        for (HWND top : tops) {
            Window* w = Manager().Find(top);
            if (!w || w->owner != owner || w->destroying) continue;
            found = true;
            if (!DestroyWindow(top) && (w = Manager().Find(top))) w->owner = nullptr;
        }
        if (!found) return;
    }
}

std::unique_ptr<Window> NewWindow(const std::shared_ptr<user::WindowClass>& cls, const CREATESTRUCT& cs,
                                  HWND parent, HWND owner) {
    auto w = std::make_unique<Window>();
    w->windowClass = cls;
    w->proc = cls->proc;
    // WS_VISIBLE is stripped here; the ShowWindow at the end of CreateWindowEx shows the window.
    // Only a window without WS_CHILD keeps WS_EX_TOPMOST.
    w->style = static_cast<DWORD>(cs.style) & ~WS_VISIBLE;
    w->exStyle = cs.dwExStyle & ~WS_EX_TOPMOST;
    if (!(cs.style & WS_CHILD)) w->exStyle |= cs.dwExStyle & WS_EX_TOPMOST;
    w->instance = cs.hInstance;
    w->parent = parent;
    w->owner = owner;
    // For a child window hMenu carries the control id; for a top-level window it is the menu.
    if (cs.style & WS_CHILD)
        w->id = static_cast<LONG_PTR>(HandleValue(cs.hMenu));
    else
        w->menu = cs.hMenu;
    w->extraBytes.assign(static_cast<size_t>(cls->windowExtraBytes), 0);
    // This count is what makes UnregisterClass fail while the class has windows.
    ++cls->windowCount;
    return w;
}

// Applies the creation rectangle (after WM_GETMINMAXINFO for windows that
// can be resized or are overlapped).
void PlaceNewWindow(HWND hwnd, const CREATESTRUCT& cs) {
    int cx = cs.cx, cy = cs.cy;
    Window* w = Manager().Find(hwnd);
    // WM_GETMINMAXINFO is sent only for resizable or overlapped windows, and the size is clamped
    // to the tracking limits it returns.
    if ((w->style & WS_THICKFRAME) || !(w->style & (WS_POPUP | WS_CHILD))) {
        MINMAXINFO info = user::GetMinMaxInfo(hwnd);
        if (!(w = Manager().Find(hwnd))) return;
        cx = std::clamp(cx, info.ptMinTrackSize.x, info.ptMaxTrackSize.x);
        cy = std::clamp(cy, info.ptMinTrackSize.y, info.ptMaxTrackSize.y);
    }
    // All three rectangles start the same; CalcInitialClient then makes the client rectangle
    // smaller.
    w->windowRect = w->clientRect = w->normalRect =
        Rect::FromSize(cs.x, cs.y, std::max(cx, 0), std::max(cy, 0));
}

// WM_NCCALCSIZE with wParam FALSE: the rectangle goes in and comes back in
// screen coordinates.
void CalcInitialClient(HWND hwnd) {
    Window* w = Manager().Find(hwnd);
    Point origin = user::WindowOrigin(*w);
    // The rectangle is shifted by the difference between WindowOrigin and its stored corner before
    // the message and shifted back afterwards.
    Point offset{origin.x - w->windowRect.left, origin.y - w->windowRect.top};
    Rect rect = w->windowRect.Offset(offset.x, offset.y);
    SendMessage(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rect));
    if ((w = Manager().Find(hwnd))) w->clientRect = rect.Offset(-offset.x, -offset.y);
}

void SendInitialSize(HWND hwnd) {
    Window* w = Manager().Find(hwnd);
    if (!w) return;
    // Overlapped windows defer WM_SIZE and WM_MOVE through needSize.
    if (!(w->style & (WS_CHILD | WS_POPUP))) {
        w->needSize = true;
        return;
    }
    Rect client = w->clientRect;
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED,
                MAKELPARAM(static_cast<WORD>(client.Width()), static_cast<WORD>(client.Height())));
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(client.left), static_cast<WORD>(client.top)));
}

// A window created minimised or maximised takes that state now.
int ApplyInitialState(HWND hwnd, DWORD createStyle) {
    Window* w = Manager().Find(hwnd);
    if (!w) return SW_SHOW;
    DWORD state = w->style & (WS_MINIMIZE | WS_MAXIMIZE);
    if (!state) return SW_SHOW;
    // The min/max style bits are cleared before MinMaximize is called. The rectangle it returns is
    // applied with a frame change, and the window is shown there only if it was created visible.
    w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    int command = (state & WS_MINIMIZE) ? SW_MINIMIZE : SW_MAXIMIZE;
    Rect rect;
    UINT swp = user::MinMaximize(hwnd, command, &rect);
    swp |= (createStyle & WS_VISIBLE) ? SWP_SHOWWINDOW : 0;
    user::SetWindowPosInternal({hwnd, nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                                swp | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED});
    // The show command that CreateWindowEx later passes to ShowWindow.
    return (state & WS_MINIMIZE) ? SW_SHOWMINIMIZED : SW_SHOW;
}

} // namespace

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
    WindowManager& m = Manager();
    auto cls = m.classes.Find(className);
    if (!cls) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    HWND owner = nullptr;
    // A child window needs an existing parent.
    if (style & WS_CHILD) {
        if (!parent) {
            SetLastError(ERROR_TLW_WITH_WSCHILD);
            return nullptr;
        }
        if (!m.Get(parent)) return nullptr;
    } else {
        if (parent && !m.Get(parent)) return nullptr;
        // A top-level window is owned by the root of the parent it was given, and its real parent
        // is always the desktop.
        owner = parent && parent != m.Desktop() ? user::RootOf(parent) : nullptr;
        parent = m.Desktop();
    }

    CREATESTRUCT cs;
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menu;
    // A top-level window's hwndParent in CREATESTRUCT reports its owner.
    cs.hwndParent = (style & WS_CHILD) ? parent : owner;
    cs.x = x;
    cs.y = y;
    cs.cx = width;
    cs.cy = height;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = windowName;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    FixDefaultCoordinates(cs);

    // The window has a handle before the CBT hook runs, so the hook gets a real HWND.
    HWND hwnd = m.Add(NewWindow(cls, cs, parent, owner));
    CBT_CREATEWND cbt;
    cbt.lpcs = &cs;
    cbt.hwndInsertAfter = HWND_TOP;
    // A nonzero hook result cancels creation; the record is removed without any message being
    // sent.
    if (user::CallCbtHooks(HCBT_CREATEWND, reinterpret_cast<WPARAM>(hwnd), reinterpret_cast<LPARAM>(&cbt))) {
        m.Remove(hwnd);
        return nullptr;
    }
    Window* w = m.Find(hwnd);
    if (!w) return nullptr;
    // The hook may have changed the create parameters.
    w->style = static_cast<DWORD>(cs.style) & ~WS_VISIBLE;
    w->exStyle = (cs.dwExStyle & ~WS_EX_TOPMOST) | (w->IsChild() ? 0 : (cs.dwExStyle & WS_EX_TOPMOST));
    FixStyles(*w);
    PlaceNewWindow(hwnd, cs);

    // If WM_NCCREATE returns 0, the window gets WM_NCDESTROY from FreeWindow but never WM_DESTROY.
    if (!SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        FreeWindow(hwnd);
        return nullptr;
    }
    if (!(w = m.Find(hwnd))) return nullptr;
    // Children go below their siblings, top-level windows on top.
    user::LinkWindow(*w, w->IsChild() ? HWND_BOTTOM : HWND_TOP);
    user::SurfaceCreated(*w);
    if (user::IsTopLevel(*w)) user::SurfacesRestacked();
    CalcInitialClient(hwnd);
    // If WM_CREATE returns -1, the window goes through the full DestroyWindow sequence.
    if (SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    // Every later step checks the handle again, since any handler may destroy the window.
    if (!IsWindow(hwnd)) return nullptr;
    SendInitialSize(hwnd);
    int show = ApplyInitialState(hwnd, static_cast<DWORD>(cs.style));
    SendParentNotify(hwnd, WM_CREATE);
    if (!IsWindow(hwnd)) return nullptr;
    if (cs.style & WS_VISIBLE) ShowWindow(hwnd, show);
    return IsWindow(hwnd) ? hwnd : nullptr;
}

BOOL DestroyWindow(HWND hwnd) {
    WindowManager& m = Manager();
    Window* w = m.Get(hwnd);
    if (!w) return FALSE;
    // The desktop cannot be destroyed.
    if (hwnd == m.Desktop()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // A second call during destruction returns TRUE without doing anything.
    if (w->destroying) return TRUE;
    // A nonzero result from the CBT hook stops the destruction.
    if (user::CallCbtHooks(HCBT_DESTROYWND, reinterpret_cast<WPARAM>(hwnd), 0)) return FALSE;
    if (!(w = m.Find(hwnd))) return TRUE;
    w->destroying = true;
    bool isChild = w->IsChild();
    if (isChild) SendParentNotify(hwnd, WM_DESTROY);
    if (!(w = m.Find(hwnd))) return TRUE;
    // The window is hidden before any WM_DESTROY is sent.
    if (w->IsVisible()) {
        // Only child windows get WM_SHOWWINDOW here.
        if (isChild)
            ShowWindow(hwnd, SW_HIDE);
        else
            SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                         SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW);
    }
    if (!IsWindow(hwnd)) return TRUE;
    // Owned top-level windows are destroyed before their owner gets WM_DESTROY.
    if (!isChild) DestroyOwnedWindows(hwnd);
    SendDestroyMessages(hwnd);
    if (!IsWindow(hwnd)) return TRUE;
    // WM_DESTROY has gone down the whole tree; FreeWindow now sends WM_NCDESTROY with children
    // first.
    FreeWindow(hwnd);
    return TRUE;
}

} // namespace win
