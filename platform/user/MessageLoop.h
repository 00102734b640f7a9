#pragma once
// The one loop primitive behind every nested message loop: modal dialogs,
// menus, move and size loops. It runs GetMessage / TranslateMessage /
// DispatchMessage until a condition holds, driving the display's events
// while it waits.
#include <functional>

#include "platform/user/User.h"

namespace win::user {

struct LoopOptions {
    // When >= 0, every message is offered to the WH_MSGFILTER hooks with this
    // code first (MSGF_DIALOGBOX, MSGF_MENU...); a hook returning nonzero
    // consumes it.
    int filterCode = -1;
    // Called before translation; returning true consumes the message (a
    // dialog's IsDialogMessage, a menu's key handling).
    std::function<bool(MSG&)> preTranslate;
};

enum class LoopEnd {
    Done,    // the condition became true
    Quit,    // WM_QUIT arrived; it has been posted again for the outer loop
    Starved, // nothing can arrive any more (no display events, no timers)
};

// Runs until done() returns true (checked before each message).
LoopEnd RunMessageLoop(const std::function<bool()>& done, const LoopOptions& options = {});

} // namespace win::user
