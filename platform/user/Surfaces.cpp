/*
 * Forwards the life of each top-level window to the display backend: its native surface is
 * created, destroyed, moved, shown or hidden, and retitled along with the window. The desktop's
 * child order is passed as the surface stacking order. Calls for child windows do nothing.
 */
#include "platform/user/Surfaces.h"

#include <vector>

#include "platform/user/DisplayBackend.h"
#include "platform/user/WindowManager.h"
#include "platform/user/WindowTree.h"

namespace win::user {

namespace {

bool HasSurface(const Window& w) {
    return IsTopLevel(w);
}

bool IsPopupSurface(const Window& w) {
    // A popup surface needs WS_POPUP together with either the tool-window or the no-activate
    // extended style.
    return (w.style & WS_POPUP) && (w.exStyle & (WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE));
}

} // namespace

void SurfaceCreated(const Window& w) {
    if (!HasSurface(w)) return;
    SurfaceInfo info;
    info.screenRect = w.windowRect;
    info.owner = w.owner;
    info.popup = IsPopupSurface(w);
    info.topmost = (w.exStyle & WS_EX_TOPMOST) != 0;
    info.title = w.text;
    Display().CreateSurface(w.handle, info);
}

void SurfaceDestroyed(const Window& w) {
    if (HasSurface(w)) Display().DestroySurface(w.handle);
}

void SurfaceMoved(const Window& w) {
    if (HasSurface(w)) Display().MoveSurface(w.handle, w.windowRect);
}

void SurfaceShown(const Window& w, bool activate) {
    // Popup surfaces are shown without activation even when activation is asked for.
    if (HasSurface(w)) Display().ShowSurface(w.handle, w.IsVisible(), activate && !IsPopupSurface(w));
}

void SurfaceTitleChanged(const Window& w) {
    if (HasSurface(w)) Display().SetSurfaceTitle(w.handle, w.text);
}

void SurfacesRestacked() {
    const std::vector<HWND>& tops = Manager().DesktopWindow().children;
    Display().SetZOrder(tops);
}

} // namespace win::user
