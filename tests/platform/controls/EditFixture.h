#pragma once
// A parent window that records the edit control's notifications, and helpers
// to drive an edit by its messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Controls.h"
#include "platform/controls/EditApi.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Clock.h"
#include "platform/user/User.h"
#include "platform/user/WindowManager.h"

namespace win::edit_test {

struct ParentLog {
    std::vector<WORD> notifications; // EN_* codes, in order
    std::vector<UINT> colorMessages; // WM_CTLCOLOR* received
    HBRUSH colorBrush = nullptr;     // answer to WM_CTLCOLOR*; null: default
};

ParentLog& Parent();

class EditTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A child edit of the given style (WS_CHILD | WS_VISIBLE added) with the
    // default GUI font.
    HWND CreateEdit(DWORD style, const char* text = "", int width = 120, int height = 20,
                    DWORD exStyle = WS_EX_CLIENTEDGE);

    std::string Text(HWND edit) const;
    std::pair<DWORD, DWORD> Selection(HWND edit) const;
    void Type(HWND edit, const std::u32string& chars);
    // WM_KEYDOWN with the given modifiers held (as GetKeyState sees them).
    void Key(HWND edit, UINT vk, bool shift = false, bool ctrl = false);
    POINT PosOf(HWND edit, size_t index) const;
    void SetClipboard(const std::string& text);
    std::string ClipboardText();

    HWND parent = nullptr;
    user::ManualClock* clock = nullptr;
};

} // namespace win::edit_test
