#include "platform/user/MessageQueue.h"

#include <algorithm>

#include "platform/user/WindowTree.h"

namespace win::user {

bool MatchesWindowFilter(HWND msgWindow, HWND filter) {
    if (!filter) return true;
    if (filter == MakeHandle<HWND>(static_cast<uintptr_t>(-1))) return msgWindow == nullptr;
    return msgWindow == filter || (msgWindow && IsDescendant(filter, msgWindow));
}

bool MatchesRangeFilter(UINT message, UINT first, UINT last) {
    if (first == 0 && last == 0) return true;
    if (first <= last) return message >= first && message <= last;
    // An inverted range excludes the messages between the two bounds.
    return message >= first || message <= last;
}

bool MessageQueue::Take(MSG* out, HWND filter, UINT first, UINT last, bool remove) {
    for (std::deque<MSG>* q : {&posted_, &input_}) {
        auto it = std::find_if(q->begin(), q->end(), [&](const MSG& m) {
            return MatchesWindowFilter(m.hwnd, filter) && MatchesRangeFilter(m.message, first, last);
        });
        if (it == q->end()) continue;
        *out = *it;
        if (remove) q->erase(it);
        return true;
    }
    return false;
}

bool MessageQueue::TakeQuit(MSG* out, bool remove) {
    if (!quitPending_) return false;
    *out = MSG{};
    out->message = WM_QUIT;
    out->wParam = static_cast<WPARAM>(quitCode_);
    if (remove) quitPending_ = false;
    return true;
}

void MessageQueue::Forget(HWND hwnd) {
    std::erase_if(posted_, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
    std::erase_if(input_, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
}

void MessageQueue::Clear() {
    posted_.clear();
    input_.clear();
    quitPending_ = false;
    quitCode_ = 0;
    lastTime = 0;
    lastPos = {};
}

} // namespace win::user
