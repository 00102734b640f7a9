/*
 * Maintains the window tree, in which each window's parent holds its children in a vector ordered
 * from top (index 0) to bottom. On top of that it works out coordinates by walking up the parent
 * links and adding each ancestor's client offset, and it answers the Win32-style parent, sibling,
 * owner, search and enumeration queries through the manager's Find and Get. Top-level windows,
 * meaning those whose parent is the desktop, are kept in two bands: WS_EX_TOPMOST windows first,
 * then all others. LinkWindow enforces these bands and UnlinkWindow removes a window from its
 * parent's list. SetParent joins the two steps and switches the window's surface when its
 * top-level status changes.
 */
#include "platform/user/WindowTree.h"

#include <algorithm>

#include "platform/user/Surfaces.h"
#include "platform/user/WindowClass.h"
#include "platform/user/WindowManager.h"

namespace win::user {

namespace {

// An unknown handle counts as not topmost, which ends the band scan in LinkWindow.
bool IsTopmost(HWND hwnd) {
    Window* w = Manager().Find(hwnd);
    return w && (w->exStyle & WS_EX_TOPMOST);
}

} // namespace

// Decided by the parent link alone, whatever WS_CHILD says.
bool IsTopLevel(const Window& w) {
    return w.parent == Manager().Desktop();
}

void LinkWindow(Window& w, HWND insertAfter) {
    Window* parent = Manager().Find(w.parent);
    if (!parent) return;
    auto& list = parent->children;
    // Removing the window first means relinking moves it rather than adding a duplicate.
    std::erase(list, w.handle);
    const bool banded = IsTopLevel(w);
    const bool topmost = banded && (w.exStyle & WS_EX_TOPMOST);
    // The first index below the topmost band.
    size_t bandEnd = 0;
    if (banded)
        while (bandEnd < list.size() && IsTopmost(list[bandEnd]))
            ++bandEnd;
    size_t index;
    // HWND_TOPMOST and HWND_NOTOPMOST act as HWND_TOP; which band the window joins depends on its
    // exStyle alone.
    if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
        index = topmost ? 0 : bandEnd;
    } else if (insertAfter == HWND_BOTTOM) {
        index = topmost ? bandEnd : list.size();
    } else {
        auto it = std::find(list.begin(), list.end(), insertAfter);
        // With [T1,T2,A,B] (T topmost, so bandEnd 2): inserting after A gives 3, a topmost window
        // is pulled back to 2, and an unknown sibling gives the top of the window's band.
        index = it == list.end() ? (topmost ? 0 : bandEnd) : static_cast<size_t>(it - list.begin()) + 1;
        if (banded) index = topmost ? std::min(index, bandEnd) : std::max(index, bandEnd);
    }
    // The final min keeps the insert position within the list.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), w.handle);
}

void UnlinkWindow(Window& w) {
    if (Window* parent = Manager().Find(w.parent)) std::erase(parent->children, w.handle);
}

// Found by a linear search; returns -1 when the parent is unknown or does not list the window.
int ZIndex(const Window& w) {
    Window* parent = Manager().Find(w.parent);
    if (!parent) return -1;
    auto it = std::find(parent->children.begin(), parent->children.end(), w.handle);
    return it == parent->children.end() ? -1 : static_cast<int>(it - parent->children.begin());
}

// Adds each ancestor's client offset, desktop excluded: a top-level client at (100,50) with a
// child clientRect starting at (5,20) gives (105,70).
Point ClientOrigin(const Window& w) {
    Point origin{w.clientRect.left, w.clientRect.top};
    for (Window* p = Manager().Find(w.parent); p && p->handle != Manager().Desktop();
         p = Manager().Find(p->parent)) {
        origin.x += p->clientRect.left;
        origin.y += p->clientRect.top;
    }
    return origin;
}

// A child's window rectangle is relative to its parent's client area, so the ancestors add their
// client offsets here as well.
Point WindowOrigin(const Window& w) {
    Point origin{w.windowRect.left, w.windowRect.top};
    for (Window* p = Manager().Find(w.parent); p && p->handle != Manager().Desktop();
         p = Manager().Find(p->parent)) {
        origin.x += p->clientRect.left;
        origin.y += p->clientRect.top;
    }
    return origin;
}

Rect ScreenWindowRect(const Window& w) {
    Point o = WindowOrigin(w);
    return Rect::FromSize(o.x, o.y, w.windowRect.Width(), w.windowRect.Height());
}

// A window is not its own descendant, and an unknown hwnd gives false; SetParent relies on this to
// refuse cycles.
bool IsDescendant(HWND ancestor, HWND hwnd) {
    Window* w = Manager().Find(hwnd);
    while (w && w->parent) {
        if (w->parent == ancestor) return true;
        w = Manager().Find(w->parent);
    }
    return false;
}

// Returns null for the desktop, for an unknown handle, or when the parent chain breaks before
// reaching the desktop.
HWND RootOf(HWND hwnd) {
    Window* w = Manager().Find(hwnd);
    if (!w || hwnd == Manager().Desktop()) return nullptr;
    while (w && w->parent != Manager().Desktop())
        w = Manager().Find(w->parent);
    return w ? w->handle : nullptr;
}

} // namespace win::user

namespace win {

using user::Manager;
using user::Window;

HWND GetDesktopWindow() {
    return Manager().Desktop();
}

BOOL IsWindow(HWND hwnd) {
    return Manager().Find(hwnd) ? TRUE : FALSE;
}

// Children give their parent and popups give their owner; overlapped windows give null.
HWND GetParent(HWND hwnd) {
    Window* w = Manager().Get(hwnd);
    if (!w) return nullptr;
    if (w->style & WS_CHILD) return w->parent;
    if (w->style & WS_POPUP) return w->owner;
    return nullptr;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
    Window* w = Manager().Get(hwnd);
    if (!w) return nullptr;
    if (hwnd == Manager().Desktop()) return nullptr;
    switch (flags) {
    case GA_PARENT: return w->parent;
    case GA_ROOT: return user::RootOf(hwnd);
    // From the root, owner links are followed until a window has no owner or the owner is unknown,
    // and the last handle reached is returned.
    case GA_ROOTOWNER: {
        HWND root = user::RootOf(hwnd);
        for (Window* r = Manager().Find(root); r && r->owner; r = Manager().Find(root))
            root = r->owner;
        return root;
    }
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

BOOL IsChild(HWND parent, HWND hwnd) {
    // Only a chain of WS_CHILD windows counts: a top-level window is no one's child.
    Window* w = Manager().Find(hwnd);
    // A window is not its own child, and the walk stops at the first ancestor without WS_CHILD.
    while (w && (w->style & WS_CHILD)) {
        if (w->parent == parent) return TRUE;
        w = Manager().Find(w->parent);
    }
    return FALSE;
}

HWND GetWindow(HWND hwnd, UINT command) {
    Window* w = Manager().Get(hwnd);
    if (!w) return nullptr;
    auto sibling = [&](int delta) -> HWND {
        Window* parent = Manager().Find(w->parent);
        if (!parent) return nullptr;
        // Neighbours by z index: delta +1 goes down the list and -1 goes up, with null past either
        // end.
        int i = user::ZIndex(*w) + delta;
        if (i < 0 || i >= static_cast<int>(parent->children.size())) return nullptr;
        return parent->children[static_cast<size_t>(i)];
    };
    switch (command) {
    case GW_HWNDFIRST:
    case GW_HWNDLAST: {
        Window* parent = Manager().Find(w->parent);
        if (!parent || parent->children.empty()) return nullptr;
        return command == GW_HWNDFIRST ? parent->children.front() : parent->children.back();
    }
    case GW_HWNDNEXT: return sibling(1);
    case GW_HWNDPREV: return sibling(-1);
    case GW_OWNER: return w->owner;
    case GW_CHILD: return w->children.empty() ? nullptr : w->children.front();
    // Searches the top-level windows in z order and returns the first visible, enabled popup owned
    // by hwnd.
    case GW_ENABLEDPOPUP:
        for (HWND top : Manager().DesktopWindow().children) {
            Window* p = Manager().Find(top);
            if (p && p->owner == hwnd && p->IsVisible() && !p->IsDisabled() && (p->style & WS_POPUP))
                return top;
        }
        return nullptr;
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

HWND GetTopWindow(HWND hwnd) {
    // A null hwnd means the desktop, so the result is the topmost top-level window.
    if (!hwnd) hwnd = Manager().Desktop();
    Window* w = Manager().Get(hwnd);
    if (!w) return nullptr;
    return w->children.empty() ? nullptr : w->children.front();
}

namespace {

// Calls proc for every descendant of parent, depth first; false stops.
bool EnumDescendants(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
    Window* w = Manager().Find(parent);
    if (!w) return true;
    // Each window's subtree is visited right after the window itself, and windows destroyed during
    // the callbacks are skipped.
    std::vector<HWND> children = w->children; // the callback may change the tree
    for (HWND child : children) {
        if (!Manager().Find(child)) continue;
        if (!proc(child, lParam)) return false;
        if (!EnumDescendants(child, proc, lParam)) return false;
    }
    return true;
}

bool Matches(const Window& w, LPCSTR className, LPCSTR windowName) {
    if (className) {
        // An integer resource is compared as a class atom, and a string as a class name ignoring
        // case; the window text must match exactly. A null class name or text matches anything.
        if (IS_INTRESOURCE(className)) {
            if (w.windowClass->atom != static_cast<ATOM>(reinterpret_cast<uintptr_t>(className)))
                return false;
        } else if (!user::SameNameNoCase(w.windowClass->name, className)) {
            return false;
        }
    }
    return !windowName || w.text == windowName;
}

} // namespace

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam) {
    if (!proc) return FALSE;
    // A null parent means the desktop, so every window is visited. TRUE is returned even when the
    // callback stops the walk early.
    if (!parent) parent = Manager().Desktop();
    if (!Manager().Get(parent)) return FALSE;
    EnumDescendants(parent, proc, lParam);
    return TRUE;
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam) {
    if (!proc) return FALSE;
    // Top-level windows only, from a copy of the list; returns FALSE when the callback stops the
    // walk.
    std::vector<HWND> tops = Manager().DesktopWindow().children;
    for (HWND top : tops)
        if (Manager().Find(top) && !proc(top, lParam)) return FALSE;
    return TRUE;
}

HWND FindWindowEx(HWND parent, HWND childAfter, LPCSTR className, LPCSTR windowName) {
    if (!parent) parent = Manager().Desktop();
    Window* p = Manager().Get(parent);
    if (!p) return nullptr;
    auto& list = p->children;
    size_t start = 0;
    // The search covers direct children only and starts just below childAfter, which must itself
    // be a child.
    if (childAfter) {
        auto it = std::find(list.begin(), list.end(), childAfter);
        if (it == list.end()) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        start = static_cast<size_t>(it - list.begin()) + 1;
    }
    for (size_t i = start; i < list.size(); ++i) {
        Window* w = Manager().Find(list[i]);
        if (w && Matches(*w, className, windowName)) return list[i];
    }
    SetLastError(ERROR_NOT_FOUND);
    return nullptr;
}

HWND FindWindow(LPCSTR className, LPCSTR windowName) {
    return FindWindowEx(nullptr, nullptr, className, windowName);
}

int GetDlgCtrlID(HWND hwnd) {
    Window* w = Manager().Get(hwnd);
    return w ? static_cast<int>(w->id) : 0;
}

// Direct children only, in z order; the first one with a matching id wins.
HWND GetDlgItem(HWND dialog, int id) {
    Window* w = Manager().Get(dialog);
    if (!w) return nullptr;
    for (HWND child : w->children) {
        Window* c = Manager().Find(child);
        if (c && static_cast<int>(c->id) == id) return child;
    }
    SetLastError(ERROR_NOT_FOUND);
    return nullptr;
}

HWND ChildWindowFromPoint(HWND parent, POINT client) {
    Window* p = Manager().Get(parent);
    if (!p) return nullptr;
    // client is in the parent's client coordinates, and so are the children's window rectangles,
    // so they are compared directly. The first child containing the point wins, whatever its
    // visibility; otherwise parent itself is returned.
    Rect clientArea{0, 0, p->clientRect.Width(), p->clientRect.Height()};
    if (!clientArea.Contains(client)) return nullptr;
    for (HWND child : p->children) {
        Window* c = Manager().Find(child);
        if (c && c->windowRect.Contains(client)) return child;
    }
    return parent;
}

} // namespace win

namespace win {

HWND SetParent(HWND child, HWND newParent) {
    user::Window* w = user::Manager().Get(child);
    if (!w) return nullptr;
    if (!newParent) newParent = user::Manager().Desktop();
    if (!user::Manager().Get(newParent)) return nullptr;
    if (child == user::Manager().Desktop() || newParent == child || user::IsDescendant(child, newParent)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HWND oldParent = w->parent;
    bool wasVisible = w->IsVisible();
    // The window is hidden under its old parent so that the old parent repaints the area it
    // leaves.
    if (wasVisible) ShowWindow(child, SW_HIDE);
    // ShowWindow can run callbacks, so the record is looked up again.
    if (!(w = user::Manager().Find(child))) return nullptr;
    bool wasTopLevel = user::IsTopLevel(*w);
    user::UnlinkWindow(*w);
    w->parent = newParent;
    user::LinkWindow(*w, HWND_TOP);
    // The surface follows top-level status: it is dropped on becoming a child and created on
    // becoming top-level.
    if (wasTopLevel && !user::IsTopLevel(*w)) user::SurfaceDestroyed(*w);
    if (!wasTopLevel && user::IsTopLevel(*w)) user::SurfaceCreated(*w);
    // The window keeps its position relative to its (new) parent's client area.
    SetWindowPos(child, HWND_TOP, w->windowRect.left, w->windowRect.top, 0, 0,
                 SWP_NOSIZE | (wasVisible ? SWP_SHOWWINDOW : 0));
    // Returns the old parent; the window is moved with its unchanged rectangle, which is now read
    // relative to the new parent, and it is shown again if it was visible.
    return oldParent;
}

} // namespace win
