#pragma once
// Dispatches everything waiting on the headless screen, painting and timers
// due on the test clock included, until the queue runs dry. A queue that
// never empties (a WM_PAINT that does not validate, a message that posts
// itself) is reported as a test failure instead of hanging.
#include <gtest/gtest.h>

#include "platform/display/Headless.h"
#include "platform/user/User.h"

namespace win::test {

inline void DrainQueue(display::Headless& screen) {
    MSG msg;
    for (int i = 0; i < 10000; ++i) {
        if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (screen.HasPendingInput()) continue; // an input event that made no message
            return;
        }
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    ADD_FAILURE() << "the queue never ran dry";
}

} // namespace win::test
