#pragma once
// Message-sequence recording for the window layer's tests: recording window
// procedures for a window and its parent, a recording CBT hook, and expected
// tables with sent / posted / parent / default-procedure / hook / optional
// flags. A mismatch prints the expected and actual sequences side by side.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/user/User.h"
#include "platform/user/WindowManager.h"

namespace win::test {

enum Flag : unsigned {
    sent = 1,
    posted = 2,
    parent = 4,
    defwinproc = 8,
    hook = 16,
    optional = 32,
    wparam = 64, // compare wParam
    lparam = 128 // compare lParam
};

struct Msg {
    UINT message = 0; // for hook entries: the hook code
    unsigned flags = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

class MessageLog {
  public:
    void Add(Msg m) {
        if (enabled) actual.push_back(m);
    }
    void Clear() { actual.clear(); }
    ::testing::AssertionResult Matches(const std::vector<Msg>& expected) const;

    std::vector<Msg> actual;
    bool enabled = true;
    // The next top-level procedure call comes from DispatchMessage.
    bool nextIsPosted = false;
    // Calls of DefWindowProc in progress: messages sent meanwhile are
    // flagged defwinproc.
    int defDepth = 0;
};

MessageLog& Log();

// Window procedures that record and then do the default processing.
LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// A CBT hook that records the codes it sees and passes them on.
LRESULT RecordingCbtHook(int code, WPARAM wParam, LPARAM lParam);

// Registers "TestWindow" (RecordingProc, CS_DBLCLKS) and "TestParent"
// (ParentProc), resets the window layer with a manual clock and clears the log.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Dispatches everything in the queue, marking it as posted.
    void Pump();
    HWND CreateTop(DWORD style = WS_OVERLAPPEDWINDOW, DWORD exStyle = 0, HWND owner = nullptr,
                   const char* cls = "TestWindow");
    HWND CreateChild(HWND parent, int id = 1, DWORD style = WS_CHILD | WS_VISIBLE, DWORD exStyle = 0);

    user::ManualClock* clock = nullptr;
};

std::string MessageName(UINT message);

} // namespace win::test
