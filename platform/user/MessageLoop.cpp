/*
 * Runs the nested loop shared by dialogs, menus and move loops. It checks done() before each
 * message and waits in IdleWait when nothing is queued. It re-posts WM_QUIT for the enclosing loop
 * and offers each message to the filter hooks and preTranslate before translating and dispatching
 * it.
 */
#include "platform/user/MessageLoop.h"

#include "platform/user/Messages.h"

namespace win::user {

LoopEnd RunMessageLoop(const std::function<bool()>& done, const LoopOptions& options) {
    MSG msg;
    while (!done()) {
        if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // IdleWait returns false only when nothing can ever arrive, so looping again would
            // spin forever.
            if (!IdleWait()) return LoopEnd::Starved;
            continue;
        }
        if (msg.message == WM_QUIT) {
            // The outer loop must see the quit too.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return LoopEnd::Quit;
        }
        if (options.filterCode >= 0 && CallMsgFilter(&msg, options.filterCode)) continue;
        if (options.preTranslate && options.preTranslate(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return LoopEnd::Done;
}

} // namespace win::user
