#pragma once
// SetTimer / KillTimer. A timer does not queue messages: when the queue is
// otherwise empty, the first due timer yields one WM_TIMER and is scheduled
// again one interval later, so a slow program sees one tick, not a backlog.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/user/User.h"

namespace win::user {

struct Timer {
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    UINT elapse = 0;
    TIMERPROC proc = nullptr;
    uint64_t due = 0;
};

class TimerList {
  public:
    // Adds or replaces (same window and id) a timer; returns its id.
    UINT_PTR Set(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc, uint64_t now);
    bool Kill(HWND hwnd, UINT_PTR id);
    void KillAllOf(HWND hwnd);
    // The first timer due at now whose window passes the filter; its next
    // due time is set one interval on when remove is set.
    bool TakeDue(MSG* out, HWND filter, UINT first, UINT last, uint64_t now, bool remove);
    // The earliest due time of any timer.
    std::optional<uint64_t> NextDue() const;
    bool Empty() const { return timers_.empty(); }
    // Whether the timer that a WM_TIMER names still exists with that procedure.
    bool Exists(HWND hwnd, UINT_PTR id, TIMERPROC proc) const;
    void Clear() { timers_.clear(); }

  private:
    std::vector<Timer> timers_;
    UINT_PTR nextThreadTimerId_ = 0x7FFF;
};

} // namespace win::user
