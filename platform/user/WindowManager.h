#pragma once
// The window manager: the one global object of the window layer. It owns every
// window record (in a handle table of its own tag, so a stale HWND or a GDI
// handle passed as HWND is refused), the desktop window, the class registry,
// the message queue, timers, hooks, focus and input state, the clipboard, the
// clock and the seams to painting and non-client code.
#include <memory>
#include <vector>

#include "platform/base/HandleTable.h"
#include "platform/user/Clipboard.h"
#include "platform/user/Clock.h"
#include "platform/user/Focus.h"
#include "platform/user/Hooks.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Seams.h"
#include "platform/user/Timers.h"
#include "platform/user/Window.h"
#include "platform/user/WindowClass.h"

namespace win::user {

class WindowManager {
  public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // The live window of a handle, or null (no error set). A window whose
    // WM_NCDESTROY has been sent is no longer found.
    Window* Find(HWND hwnd) const;
    // As Find, but sets ERROR_INVALID_WINDOW_HANDLE when there is no window:
    // what every API entry point uses.
    Window* Get(HWND hwnd) const;
    HWND Desktop() const { return desktop_; }
    Window& DesktopWindow() const { return *Find(desktop_); }

    HWND Add(std::unique_ptr<Window> window);
    // Takes a destroyed window out of the table. The record itself lives on
    // while calls of its procedure are still running.
    void Remove(HWND hwnd);
    // A procedure call on a dead window has returned.
    void ReleaseCall(Window* window);

    template <typename F> void ForEachWindow(F&& f) const {
        table_.ForEach([&](uintptr_t, Window& w) { f(w); });
    }

    Clock& GetClock() { return *clock_; }
    void SetClock(std::unique_ptr<Clock> clock) {
        clock_ = clock ? std::move(clock) : std::make_unique<SteadyClock>();
    }
    DWORD Now() { return static_cast<DWORD>(clock_->NowMs()); }

    // Destroys every window and clears queue, timers, hooks, classes, focus,
    // input and clipboard state: a fresh start for each test.
    void Reset();

    ClassRegistry classes;
    MessageQueue queue;
    TimerList timers;
    HookList hooks;
    FocusState focus;
    InputState input;
    ClipboardState clipboard;
    PaintSeam paint;
    DefaultHandlers defaults;

  private:
    void CreateDesktop();

    HandleTable<Window> table_;
    std::vector<std::unique_ptr<Window>> dying_;
    std::unique_ptr<Clock> clock_;
    HWND desktop_ = nullptr;
};

WindowManager& Manager();

// Keeps a window record alive across a call of its procedure.
class CallGuard {
  public:
    explicit CallGuard(Window* window) : window_(window) { ++window_->callDepth; }
    ~CallGuard() { Manager().ReleaseCall(window_); }
    CallGuard(const CallGuard&) = delete;
    CallGuard& operator=(const CallGuard&) = delete;

  private:
    Window* window_;
};

// Fresh state for tests; also installs clock (null: the steady clock).
void ResetForTesting(std::unique_ptr<Clock> clock = nullptr);

} // namespace win::user
