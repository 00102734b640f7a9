/*
 * Keeps the window manager's list of timers and hands out WM_TIMER messages from it. Each timer
 * holds its due time in milliseconds of the manager's clock. TakeDue picks the due timer with the
 * earliest due time among those that pass the message filter. When the message is removed, that
 * timer is rescheduled one interval after now, not after its old due time. SetTimer and KillTimer
 * check the window and pass the clock's current time to the list.
 */
#include "platform/user/Timers.h"

#include <algorithm>

#include "platform/user/MessageQueue.h"
#include "platform/user/WindowManager.h"

namespace win::user {

UINT_PTR TimerList::Set(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc, uint64_t now) {
    // An interval of 0 becomes USER_TIMER_MINIMUM, and anything above USER_TIMER_MAXIMUM is cut
    // down to it.
    elapse = std::clamp(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    if (!hwnd) {
        // Thread timers get an id of the system's choosing unless an existing
        // thread timer is named.
        bool known = id && std::any_of(timers_.begin(), timers_.end(),
                                       [&](const Timer& t) { return !t.hwnd && t.id == id; });
        // New thread timer ids count up from 0x8000, since the counter starts at 0x7FFF and is
        // incremented before use.
        if (!known) id = ++nextThreadTimerId_;
    }
    for (Timer& t : timers_) {
        if (t.hwnd == hwnd && t.id == id) {
            t.elapse = elapse;
            t.proc = proc;
            t.due = now + elapse;
            return id;
        }
    }
    timers_.push_back({hwnd, id, elapse, proc, now + elapse});
    // A window timer created with id 0 is stored under 0, but the call returns 1 so that the
    // result is nonzero.
    return hwnd ? (id ? id : 1) : id;
}

bool TimerList::Kill(HWND hwnd, UINT_PTR id) {
    return std::erase_if(timers_, [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; }) > 0;
}

void TimerList::KillAllOf(HWND hwnd) {
    std::erase_if(timers_, [&](const Timer& t) { return t.hwnd == hwnd; });
}

bool TimerList::TakeDue(MSG* out, HWND filter, UINT first, UINT last, uint64_t now, bool remove) {
    // A range filter that excludes WM_TIMER never yields a timer.
    if (!MatchesRangeFilter(WM_TIMER, first, last)) return false;
    Timer* best = nullptr;
    for (Timer& t : timers_) {
        if (t.due > now || !MatchesWindowFilter(t.hwnd, filter)) continue;
        // The comparison is strict, so among timers with equal due times the one earlier in the
        // list wins.
        if (!best || t.due < best->due) best = &t;
    }
    if (!best) return false;
    *out = MSG{};
    out->hwnd = best->hwnd;
    out->message = WM_TIMER;
    out->wParam = best->id;
    // The procedure travels in lParam; Exists can later confirm that the timer still has it.
    out->lParam = reinterpret_cast<LPARAM>(best->proc);
    out->time = static_cast<DWORD>(now);
    // A peek leaves the due time alone, so the same timer is offered again by the next call.
    if (remove) best->due = now + best->elapse;
    return true;
}

// Returns nullopt when there are no timers; otherwise the minimum due time is found by a linear
// scan.
std::optional<uint64_t> TimerList::NextDue() const {
    if (timers_.empty()) return std::nullopt;
    uint64_t due = timers_.front().due;
    for (const Timer& t : timers_)
        due = std::min(due, t.due);
    return due;
}

bool TimerList::Exists(HWND hwnd, UINT_PTR id, TIMERPROC proc) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return t.hwnd == hwnd && t.id == id && t.proc == proc; });
}

} // namespace win::user

namespace win {

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    auto& m = user::Manager();
    // An unknown window returns 0 without setting an error.
    if (hwnd && !m.Get(hwnd)) return 0;
    return m.timers.Set(hwnd, id, elapse, proc, m.GetClock().NowMs());
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    auto& m = user::Manager();
    if (hwnd && !m.Get(hwnd)) return FALSE;
    // Killing a timer that does not exist fails with ERROR_INVALID_PARAMETER.
    if (!m.timers.Kill(hwnd, id)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}

} // namespace win
