/*
 * Sets up a parent window whose procedure logs the codes that child controls send in WM_COMMAND,
 * and each WM_CTLCOLOREDIT or WM_CTLCOLORSTATIC message, answering the latter with the test's
 * brush when one is set. It also provides helpers that drive an edit by sending messages to it
 * directly: characters, key downs with modifiers, selection and caret queries, and CF_TEXT
 * clipboard access. The shared log is emptied after the parent is created and again at teardown,
 * and CreateEdit clears the notifications so that a test sees only those that follow it.
 */
#include "EditFixture.h"

#include <cstring>

#include "platform/base/Utf8.h"

namespace win::edit_test {

ParentLog& Parent() {
    static ParentLog log;
    return log;
}

namespace {

LRESULT RecordingParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Only WM_COMMAND with a sender window is logged; HIWORD(wParam) holds the EN_* code.
    if (message == WM_COMMAND && lParam) Parent().notifications.push_back(HIWORD(wParam));
    if (message == WM_CTLCOLOREDIT || message == WM_CTLCOLORSTATIC) {
        Parent().colorMessages.push_back(message);
        // A set brush is returned as the answer; otherwise DefWindowProc decides.
        if (Parent().colorBrush) return reinterpret_cast<LRESULT>(Parent().colorBrush);
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

} // namespace

void EditTest::SetUp() {
    auto manual = std::make_unique<user::ManualClock>();
    clock = manual.get();
    user::ResetForTesting(std::move(manual));
    RegisterEditClass();
    WNDCLASSEX wc;
    wc.lpfnWndProc = RecordingParentProc;
    wc.lpszClassName = "EditTestParent";
    ASSERT_TRUE(RegisterClassEx(&wc));
    parent = CreateWindowEx(0, "EditTestParent", "parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 400, 300,
                            nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(parent);
    // The log is reset here so that whatever the parent's creation logged is not counted.
    Parent() = ParentLog{};
}

void EditTest::TearDown() {
    user::ResetForTesting();
    Parent() = ParentLog{};
}

HWND EditTest::CreateEdit(DWORD style, const char* text, int width, int height, DWORD exStyle) {
    HWND edit = CreateWindowEx(exStyle, "Edit", text, WS_CHILD | WS_VISIBLE | style, 5, 5, width, height,
                               parent, reinterpret_cast<HMENU>(7), nullptr, nullptr);
    EXPECT_TRUE(edit);
    SendMessage(edit, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
    // Drops the notifications that creation and WM_SETFONT raised, so a test starts with an empty
    // list.
    Parent().notifications.clear();
    return edit;
}

std::string EditTest::Text(HWND edit) const {
    return GetWindowTextString(edit);
}

std::pair<DWORD, DWORD> EditTest::Selection(HWND edit) const {
    DWORD start = 0, end = 0;
    SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
}

void EditTest::Type(HWND edit, const std::u32string& chars) {
    for (char32_t c : chars)
        SendMessage(edit, WM_CHAR, c, 1);
}

void EditTest::Key(HWND edit, UINT vk, bool shift, bool ctrl) {
    BYTE keys[256] = {};
    if (shift) keys[VK_SHIFT] = 0x80;
    if (ctrl) keys[VK_CONTROL] = 0x80;
    // The state is set before the synchronous SendMessage so that the edit's key handling sees the
    // modifiers. It is cleared afterwards so that later keys are sent without them.
    SetKeyboardState(keys);
    SendMessage(edit, WM_KEYDOWN, vk, 1);
    BYTE none[256] = {};
    SetKeyboardState(none);
}

POINT EditTest::PosOf(HWND edit, size_t index) const {
    LRESULT r = SendMessage(edit, EM_POSFROMCHAR, index, 0);
    return {GET_X_LPARAM(r), GET_Y_LPARAM(r)};
}

void EditTest::SetClipboard(const std::string& text) {
    ASSERT_TRUE(OpenClipboard(parent));
    EmptyClipboard();
    // One byte more than the text holds its terminating null; the handle passes to the clipboard
    // with SetClipboardData.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    SetClipboardData(CF_TEXT, memory);
    CloseClipboard();
}

std::string EditTest::ClipboardText() {
    std::string text;
    // Returns an empty string if the clipboard cannot be opened or holds no CF_TEXT.
    if (!OpenClipboard(parent)) return text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        text = static_cast<const char*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

} // namespace win::edit_test
