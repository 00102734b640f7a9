#include "platform/user/WindowManager.h"

#include "platform/user/DisplayBackend.h"
#include "platform/user/PaintState.h"
#include "platform/user/menu/Menu.h"

namespace win::user {
namespace {

LRESULT DesktopProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

WindowManager::WindowManager() : table_(0x31), clock_(std::make_unique<SteadyClock>()) {
    CreateDesktop();
}

WindowManager::~WindowManager() = default;

void WindowManager::CreateDesktop() {
    WNDCLASSEX wc;
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = DesktopProc;
    wc.lpszClassName = "#32769";
    auto cls = classes.Add(wc);
    auto desktop = std::make_unique<Window>();
    desktop->windowClass = cls;
    desktop->proc = cls->proc;
    desktop->style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    Size screen = Display().ScreenSize();
    desktop->windowRect = desktop->clientRect = desktop->normalRect = {0, 0, screen.cx, screen.cy};
    ++cls->windowCount;
    desktop_ = Add(std::move(desktop));
}

Window* WindowManager::Find(HWND hwnd) const {
    Window* w = table_.Find(HandleValue(hwnd));
    return w && !w->dead ? w : nullptr;
}

Window* WindowManager::Get(HWND hwnd) const {
    Window* w = Find(hwnd);
    if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return w;
}

HWND WindowManager::Add(std::unique_ptr<Window> window) {
    Window* raw = window.get();
    HWND hwnd = MakeHandle<HWND>(table_.Add(std::move(window)));
    raw->handle = hwnd;
    return hwnd;
}

void WindowManager::Remove(HWND hwnd) {
    std::unique_ptr<Window> window = table_.Remove(HandleValue(hwnd));
    if (!window) return;
    window->dead = true;
    if (window->windowClass) --window->windowClass->windowCount;
    if (window->callDepth > 0) dying_.push_back(std::move(window));
}

void WindowManager::ReleaseCall(Window* window) {
    if (--window->callDepth > 0 || !window->dead) return;
    std::erase_if(dying_, [window](const std::unique_ptr<Window>& w) { return w.get() == window; });
}

void WindowManager::Reset() {
    // Destroy the remaining top-level windows the ordinary way, so that
    // their procedures see WM_DESTROY / WM_NCDESTROY and free their state.
    while (true) {
        Window& desktop = DesktopWindow();
        if (desktop.children.empty()) break;
        HWND child = desktop.children.front();
        if (!DestroyWindow(child)) {
            // A hook refused; take the window out regardless.
            std::erase(desktop.children, child);
            Remove(child);
        }
    }
    queue.Clear();
    timers.Clear();
    hooks.Clear();
    focus = FocusState{};
    input = InputState{};
    ResetClipboard();
    // Classes registered as global (the system's and the controls') stay.
    classes.RemoveLocal();
}

WindowManager& Manager() {
    static WindowManager manager;
    // Painting, the non-client defaults and menus are part of every window's
    // life, as on Win32: WM_PAINT, WM_NCPAINT and the system menu come without
    // asking. They are plugged in once the manager exists, since they reach it
    // too; menus chain onto the painting defaults, so they come second.
    static bool defaultsInstalled = false;
    if (!defaultsInstalled) {
        defaultsInstalled = true;
        InstallPaintingSeams();
        InstallMenus();
    }
    return manager;
}

void ResetForTesting(std::unique_ptr<Clock> clock) {
    Manager().Reset();
    Manager().SetClock(std::move(clock));
}

} // namespace win::user
