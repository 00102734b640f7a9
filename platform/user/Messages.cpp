/*
 * Implements sending, posting and retrieval on the single thread's queue. SendMessage calls the
 * window procedure directly after any WH_CALLWNDPROC hooks; PostMessage and PostInputMessage
 * append to the queue. PeekMessage pumps display events and calls FindMessage, which tries in
 * turn: posted and input messages, WM_QUIT, a made-up WM_PAINT, a hover check, and due timers.
 * Removing an input message copies its key snapshot into the state that GetKeyState reads. The
 * blocking calls wait through IdleWait until display events arrive, or until the next timer or
 * hover deadline or a caller limit.
 */
#include "platform/user/Messages.h"

#include <sys/syscall.h>
#include <unistd.h>

#include "platform/base/Log.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/Input.h"
#include "platform/user/WindowManager.h"

namespace win::user {

// A handle with no known window still reaches the procedure, only without a CallGuard.
LRESULT CallProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!proc) return 0;
    Window* w = Manager().Find(hwnd);
    if (!w) return proc(hwnd, message, wParam, lParam);
    CallGuard guard(w);
    return proc(hwnd, message, wParam, lParam);
}

// The live key array is stored by value alongside the message, capturing the keys at the moment of
// the event.
void PostInputMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = Manager().Now();
    msg.pt = Manager().input.cursor;
    Manager().queue.PostInput(msg, Manager().input.keys);
}

LRESULT CallCbtHooks(int code, WPARAM wParam, LPARAM lParam) {
    return Manager().hooks.Call(WH_CBT, code, wParam, lParam);
}

namespace {

// WM_PAINT is never queued; it is built from the windowToPaint callback each time. Nothing is
// removed, so repeated calls can return the same window.
bool PaintPending(HWND filter, UINT first, UINT last, MSG* out) {
    auto& finder = Manager().paint.windowToPaint;
    if (!finder || !MatchesRangeFilter(WM_PAINT, first, last)) return false;
    HWND hwnd = finder(filter);
    if (!hwnd) return false;
    *out = MSG{};
    out->hwnd = hwnd;
    out->message = WM_PAINT;
    out->time = Manager().Now();
    out->pt = Manager().input.cursor;
    return true;
}

// The key pointer is passed only when removing, so peeking never changes what GetKeyState reports.
// WM_QUIT ignores the filters. The second Take picks up a hover notice that CheckHover may have
// just posted.
bool FindMessage(MSG* out, HWND filter, UINT first, UINT last, bool remove) {
    WindowManager& m = Manager();
    MessageQueue::KeyState* keys = remove ? &m.input.syncKeys : nullptr;
    if (m.queue.Take(out, filter, first, last, remove, keys)) return true;
    if (m.queue.TakeQuit(out, remove)) return true;
    if (PaintPending(filter, first, last, out)) return true;
    uint64_t now = m.GetClock().NowMs();
    CheckHover(now);
    if (m.queue.Take(out, filter, first, last, remove, keys)) return true;
    return m.timers.TakeDue(out, filter, first, last, now, remove);
}

// Calls TakeDue with remove false, so it only asks whether a timer is due.
bool AnythingPending() {
    WindowManager& m = Manager();
    MSG ignored;
    return m.queue.HasPosted() || m.queue.HasInput() || m.queue.QuitPending() ||
           PaintPending(nullptr, 0, 0, &ignored) ||
           m.timers.TakeDue(&ignored, nullptr, 0, 0, m.GetClock().NowMs(), false);
}

std::optional<uint64_t> NextWakeUp() {
    WindowManager& m = Manager();
    std::optional<uint64_t> next = m.timers.NextDue();
    uint64_t hover;
    if (HoverPending(&hover) && (!next || hover < *next)) next = hover;
    return next;
}

} // namespace

// Returns true when something may be ready, and false only when there is no deadline, no limit and
// no display event. For example, timer due 1500, now 1200 and maxMs 100 give a timeout of 100. An
// overdue timer gives 0 and an immediate return. If the display returns without events, the rest
// of the time up to the deadline is slept.
bool IdleWait(int maxMs) {
    PumpDisplayEvents();
    if (AnythingPending()) return true;
    Clock& clock = Manager().GetClock();
    std::optional<uint64_t> next = NextWakeUp();
    uint64_t now = clock.NowMs();
    int timeout = next ? static_cast<int>(*next > now ? *next - now : 0) : -1;
    if (maxMs >= 0 && (timeout < 0 || timeout > maxMs)) timeout = maxMs;
    if (timeout == 0) return true;
    if (Display().WaitEvents(timeout)) {
        PumpDisplayEvents();
        return true;
    }
    if (timeout < 0) return false; // no timers and no events will ever come
    // The display had nothing to wait on (or waited the whole time): let the
    // clock reach the deadline.
    uint64_t deadline = now + static_cast<uint64_t>(timeout);
    uint64_t after = clock.NowMs();
    if (after < deadline) clock.Sleep(static_cast<uint32_t>(deadline - after));
    return true;
}

} // namespace win::user

namespace win {

using user::Manager;
using user::Window;
using user::WindowManager;

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return user::CallProc(proc, hwnd, message, wParam, lParam);
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Works on a copy of the top-level list because handlers may create or destroy windows. Hooks
    // are not called, and the result is always 0.
    if (hwnd == HWND_BROADCAST) {
        std::vector<HWND> tops = Manager().DesktopWindow().children;
        for (HWND top : tops)
            if (Window* w = Manager().Find(top)) user::CallProc(w->proc, top, message, wParam, lParam);
        return 0;
    }
    Window* w = Manager().Get(hwnd);
    if (!w) return 0;
    // The hook gets a block laid out as lParam, wParam, message, hwnd. The window is looked up
    // again afterward because the hook may destroy it.
    if (Manager().hooks.Any(WH_CALLWNDPROC)) {
        struct {
            LPARAM lParam;
            WPARAM wParam;
            UINT message;
            HWND hwnd;
        } cwp{lParam, wParam, message, hwnd};
        Manager().hooks.Call(WH_CALLWNDPROC, HC_ACTION, 1, reinterpret_cast<LPARAM>(&cwp));
        w = Manager().Get(hwnd);
        if (!w) return 0;
    }
    return user::CallProc(w->proc, hwnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowManager& m = Manager();
    if (hwnd == HWND_BROADCAST) {
        for (HWND top : m.DesktopWindow().children)
            PostMessage(top, message, wParam, lParam);
        return TRUE;
    }
    // A null hwnd is accepted and makes a thread message.
    if (hwnd && !m.Get(hwnd)) return FALSE;
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = m.Now();
    msg.pt = m.input.cursor;
    m.queue.Post(msg);
    return TRUE;
}

BOOL PostThreadMessage(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) {
    // Only the calling thread's id is accepted; anything else fails with ERROR_INVALID_THREAD_ID.
    if (threadId != GetCurrentThreadId()) {
        SetLastError(ERROR_INVALID_THREAD_ID);
        return FALSE;
    }
    return PostMessage(nullptr, message, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
    Manager().queue.SetQuit(exitCode);
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    WindowManager& m = Manager();
    if (!msg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // A bad window filter fails before display events are pumped.
    if (hwnd && hwnd != MakeHandle<HWND>(static_cast<uintptr_t>(-1)) && !m.Get(hwnd)) return FALSE;
    user::PumpDisplayEvents();
    bool remove = (removeFlags & PM_REMOVE) != 0;
    if (!user::FindMessage(msg, hwnd, filterMin, filterMax, remove)) return FALSE;
    // GetMessageTime and GetMessagePos change only when a message is removed, not on a peek.
    if (remove) {
        m.queue.lastTime = static_cast<LONG>(msg->time);
        m.queue.lastPos = msg->pt;
    }
    if (m.hooks.Any(WH_GETMESSAGE))
        m.hooks.Call(WH_GETMESSAGE, HC_ACTION, remove ? PM_REMOVE : PM_NOREMOVE,
                     reinterpret_cast<LPARAM>(msg));
    return TRUE;
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    if (!msg) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return -1;
    }
    while (true) {
        // Returns FALSE for WM_QUIT and -1 for errors, including a filter window that was
        // destroyed while waiting.
        if (PeekMessage(msg, hwnd, filterMin, filterMax, PM_REMOVE)) return msg->message != WM_QUIT;
        if (hwnd && hwnd != MakeHandle<HWND>(static_cast<uintptr_t>(-1)) && !IsWindow(hwnd)) return -1;
        if (!user::IdleWait()) {
            // Without a display that can deliver events and without timers,
            // nothing can ever arrive: blocking would hang forever.
            log::Write(log::Channel::User, "GetMessage: nothing can arrive; returning -1");
            SetLastError(ERROR_INVALID_PARAMETER);
            return -1;
        }
    }
}

LRESULT DispatchMessage(const MSG* msg) {
    if (!msg) return 0;
    WindowManager& m = Manager();
    // A WM_TIMER whose lParam is set is treated as a callback and never reaches the window
    // procedure.
    if (msg->message == WM_TIMER && msg->lParam) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        // Only a procedure that a live timer names is called.
        if (!m.timers.Exists(msg->hwnd, msg->wParam, proc)) return 0;
        proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
        return 0;
    }
    if (!msg->hwnd) return 0;
    Window* w = m.Get(msg->hwnd);
    if (!w) return 0;
    return user::CallProc(w->proc, msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL WaitMessage() {
    user::IdleWait();
    return TRUE;
}

DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE*, BOOL, DWORD milliseconds, DWORD) {
    if (count != 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    // Only zero handles are supported. The timeout is clamped to the int range; 0 polls once
    // without waiting.
    int maxMs = milliseconds == INFINITE ? -1 : static_cast<int>(std::min<DWORD>(milliseconds, 0x7FFFFFFF));
    user::PumpDisplayEvents();
    if (user::AnythingPending()) return WAIT_OBJECT_0;
    if (maxMs == 0) return WAIT_TIMEOUT;
    if (!user::IdleWait(maxMs)) return WAIT_TIMEOUT;
    return user::AnythingPending() ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

DWORD GetQueueStatus(UINT flags) {
    WindowManager& m = Manager();
    user::PumpDisplayEvents();
    DWORD status = 0;
    if (m.queue.HasPosted()) status |= QS_POSTMESSAGE;
    if (m.queue.HasInput()) status |= QS_INPUT;
    MSG ignored;
    if (m.timers.TakeDue(&ignored, nullptr, 0, 0, m.GetClock().NowMs(), false)) status |= QS_TIMER;
    if (user::PaintPending(nullptr, 0, 0, &ignored)) status |= QS_PAINT;
    status &= flags;
    // The same bits fill both the high and low words. Posted messages with flags QS_POSTMESSAGE
    // give that bit in both halves.
    return (status << 16) | status;
}

BOOL InSendMessage() {
    // Always FALSE, because SendMessage calls the procedure directly on the one thread.
    return FALSE;
}

LONG GetMessageTime() {
    return Manager().queue.lastTime;
}

DWORD GetMessagePos() {
    Point p = Manager().queue.lastPos;
    return MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
}

DWORD GetCurrentThreadId() {
    // The id is taken once, from the first thread that calls, and kept in a static.
    static const DWORD id = static_cast<DWORD>(syscall(SYS_gettid));
    return id;
}

DWORD GetTickCount() {
    return Manager().Now();
}

BOOL CallMsgFilter(MSG* msg, int code) {
    if (!msg) return FALSE;
    auto& hooks = Manager().hooks;
    auto lParam = reinterpret_cast<LPARAM>(msg);
    // System filter hooks run first; a nonzero answer from either kind consumes the message.
    if (hooks.Any(WH_SYSMSGFILTER) && hooks.Call(WH_SYSMSGFILTER, code, 0, lParam)) return TRUE;
    return hooks.Any(WH_MSGFILTER) && hooks.Call(WH_MSGFILTER, code, 0, lParam) ? TRUE : FALSE;
}

} // namespace win
