/*
 * Looks up and removes messages in the single queue. Take searches posted messages before input
 * messages, using a window filter and a range filter. It keeps the input deque and its parallel
 * key-state deque aligned index for index. WM_QUIT is a flag rather than a stored message, and
 * TakeQuit builds it on demand.
 */
#include "platform/user/MessageQueue.h"

#include <algorithm>

#include "platform/user/WindowTree.h"

namespace win::user {

bool MatchesWindowFilter(HWND msgWindow, HWND filter) {
    if (!filter) return true;
    // (HWND)-1 matches only messages with no window, that is, thread messages.
    if (filter == MakeHandle<HWND>(static_cast<uintptr_t>(-1))) return msgWindow == nullptr;
    return msgWindow == filter || (msgWindow && IsDescendant(filter, msgWindow));
}

bool MatchesRangeFilter(UINT message, UINT first, UINT last) {
    if (first == 0 && last == 0) return true;
    // An inverted range excludes the values strictly between the bounds: first 5 and last 3 takes
    // every message except 4.
    if (first <= last) return message >= first && message <= last;
    // An inverted range excludes the messages between the two bounds.
    return message >= first || message <= last;
}

bool MessageQueue::Take(MSG* out, HWND filter, UINT first, UINT last, bool remove, KeyState* keys) {
    auto matches = [&](const MSG& m) {
        return MatchesWindowFilter(m.hwnd, filter) && MatchesRangeFilter(m.message, first, last);
    };
    auto it = std::find_if(posted_.begin(), posted_.end(), matches);
    if (it != posted_.end()) {
        *out = *it;
        if (remove) posted_.erase(it);
        return true;
    }
    it = std::find_if(input_.begin(), input_.end(), matches);
    if (it == input_.end()) return false;
    *out = *it;
    // The key snapshot sits at the same offset as the message. This holds only because every push
    // and erase touches both deques together.
    auto keyIt = inputKeys_.begin() + (it - input_.begin());
    if (keys) *keys = *keyIt;
    if (remove) {
        input_.erase(it);
        inputKeys_.erase(keyIt);
    }
    return true;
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
    // Erases from the back so that removing an entry does not shift the indices still to be
    // visited.
    for (size_t i = input_.size(); i-- > 0;) {
        if (input_[i].hwnd != hwnd) continue;
        input_.erase(input_.begin() + static_cast<std::ptrdiff_t>(i));
        inputKeys_.erase(inputKeys_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void MessageQueue::Clear() {
    posted_.clear();
    input_.clear();
    inputKeys_.clear();
    quitPending_ = false;
    quitCode_ = 0;
    lastTime = 0;
    lastPos = {};
}

} // namespace win::user
