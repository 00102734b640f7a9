#pragma once
// The one thread's message queue: posted messages, input messages, the quit
// flag. GetMessage / PeekMessage take from it in Win32's order: posted
// messages, then input, then WM_QUIT once both are empty, then WM_PAINT,
// then WM_TIMER.
#include <array>
#include <deque>
#include <functional>

#include "platform/user/User.h"

namespace win::user {

class MessageQueue {
  public:
    void Post(const MSG& msg) { posted_.push_back(msg); }
    // Input messages carry the key state of the moment they happened; it
    // becomes the state GetKeyState reports when the message is retrieved.
    using KeyState = std::array<BYTE, 256>;
    void PostInput(const MSG& msg, const KeyState& keys) {
        input_.push_back(msg);
        inputKeys_.push_back(keys);
    }
    void SetQuit(int exitCode) {
        quitPending_ = true;
        quitCode_ = exitCode;
    }

    // Finds the first message matching the filters, in queue order; removes
    // it when remove is set.
    // keys receives the key state of an input message (untouched otherwise).
    bool Take(MSG* out, HWND filter, UINT first, UINT last, bool remove, KeyState* keys = nullptr);
    bool TakeQuit(MSG* out, bool remove);
    bool HasPosted() const { return !posted_.empty(); }
    bool HasInput() const { return !input_.empty(); }
    bool QuitPending() const { return quitPending_; }
    // Drops every message for a window (it is being destroyed).
    void Forget(HWND hwnd);
    void Clear();

    // The time, cursor position and key state of the last message retrieved.
    LONG lastTime = 0;
    Point lastPos;

  private:
    std::deque<MSG> posted_;
    std::deque<MSG> input_;
    std::deque<KeyState> inputKeys_;
    bool quitPending_ = false;
    int quitCode_ = 0;
};

// Whether a message for msgWindow passes the window filter of GetMessage /
// PeekMessage: null takes everything, (HWND)-1 only thread messages, any
// other window itself and its descendants.
bool MatchesWindowFilter(HWND msgWindow, HWND filter);
bool MatchesRangeFilter(UINT message, UINT first, UINT last);

} // namespace win::user
