/*
 * Records the messages that test windows receive into one shared MessageLog and checks them
 * against expected tables. RecordingProc and ParentProc call Record, which turns the sent kind
 * into posted when Pump has set nextIsPosted just before DispatchMessage, and adds defwinproc
 * while DefaultWithDepth has a DefWindowProc call open. RecordingCbtHook adds hook entries
 * directly. MessageLog::Matches walks an expected table against the log, and on a mismatch
 * SideBySide prints both lists through Describe. WindowTest's SetUp and TearDown reset the window
 * layer and replace the log, so each test body starts with an empty, enabled log.
 */
#include "MessageRecorder.h"

#include <iomanip>
#include <sstream>

namespace win::test {

namespace {

// Lookup table for MessageName; a message missing from it prints as hex instead, for example
// 0x123.
const std::map<UINT, const char*>& Names() {
    static const std::map<UINT, const char*> names{
        {WM_CREATE, "WM_CREATE"},
        {WM_DESTROY, "WM_DESTROY"},
        {WM_MOVE, "WM_MOVE"},
        {WM_SIZE, "WM_SIZE"},
        {WM_ACTIVATE, "WM_ACTIVATE"},
        {WM_SETFOCUS, "WM_SETFOCUS"},
        {WM_KILLFOCUS, "WM_KILLFOCUS"},
        {WM_ENABLE, "WM_ENABLE"},
        {WM_SETTEXT, "WM_SETTEXT"},
        {WM_GETTEXT, "WM_GETTEXT"},
        {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
        {WM_CLOSE, "WM_CLOSE"},
        {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
        {WM_ACTIVATEAPP, "WM_ACTIVATEAPP"},
        {WM_CANCELMODE, "WM_CANCELMODE"},
        {WM_SETCURSOR, "WM_SETCURSOR"},
        {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"},
        {WM_CHILDACTIVATE, "WM_CHILDACTIVATE"},
        {WM_GETMINMAXINFO, "WM_GETMINMAXINFO"},
        {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
        {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
        {WM_STYLECHANGING, "WM_STYLECHANGING"},
        {WM_STYLECHANGED, "WM_STYLECHANGED"},
        {WM_NCCREATE, "WM_NCCREATE"},
        {WM_NCDESTROY, "WM_NCDESTROY"},
        {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
        {WM_NCHITTEST, "WM_NCHITTEST"},
        {WM_NCACTIVATE, "WM_NCACTIVATE"},
        {WM_NCMOUSEMOVE, "WM_NCMOUSEMOVE"},
        {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"},
        {WM_NCLBUTTONDBLCLK, "WM_NCLBUTTONDBLCLK"},
        {WM_KEYDOWN, "WM_KEYDOWN"},
        {WM_KEYUP, "WM_KEYUP"},
        {WM_CHAR, "WM_CHAR"},
        {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
        {WM_SYSKEYUP, "WM_SYSKEYUP"},
        {WM_SYSCHAR, "WM_SYSCHAR"},
        {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
        {WM_TIMER, "WM_TIMER"},
        {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
        {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
        {WM_LBUTTONUP, "WM_LBUTTONUP"},
        {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
        {WM_MOUSEWHEEL, "WM_MOUSEWHEEL"},
        {WM_PARENTNOTIFY, "WM_PARENTNOTIFY"},
        {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"},
        {WM_MOUSELEAVE, "WM_MOUSELEAVE"},
        {WM_MOUSEHOVER, "WM_MOUSEHOVER"},
        {WM_NCMOUSELEAVE, "WM_NCMOUSELEAVE"},
    };
    return names;
}

// The CBT code itself is the array index, so the array order must follow codes 0 to 9; any larger
// code gives HCBT_?.
const char* HookName(UINT code) {
    static const char* names[] = {"HCBT_MOVESIZE",   "HCBT_MINMAX",   "HCBT_QS",           "HCBT_CREATEWND",
                                  "HCBT_DESTROYWND", "HCBT_ACTIVATE", "HCBT_CLICKSKIPPED", "HCBT_KEYSKIPPED",
                                  "HCBT_SYSCOMMAND", "HCBT_SETFOCUS"};
    return code < 10 ? names[code] : "HCBT_?";
}

// Builds one row of the mismatch report: the name (the hook code's name when hook is set), then
// one word per kind flag, then the parameters in hex only when their compare flags are set. For
// example {WM_SIZE, sent | wparam, 2} prints "WM_SIZE sent wp=0x2".
std::string Describe(const Msg& m) {
    std::ostringstream out;
    out << ((m.flags & hook) ? std::string(HookName(m.message)) : MessageName(m.message));
    if (m.flags & sent) out << " sent";
    if (m.flags & posted) out << " posted";
    if (m.flags & parent) out << " parent";
    if (m.flags & defwinproc) out << " defwinproc";
    if (m.flags & hook) out << " hook";
    if (m.flags & optional) out << " optional";
    if (m.flags & wparam) out << " wp=0x" << std::hex << m.wParam;
    if (m.flags & lparam) out << " lp=0x" << std::hex << m.lParam;
    return out.str();
}

// Only the message, the five kind flags and the parameters the expected entry asks for are
// compared. optional and the compare flags take no part, so actual entries, which are recorded
// without them, can match.
bool Same(const Msg& expected, const Msg& actual) {
    const unsigned kinds = sent | posted | parent | defwinproc | hook;
    if (expected.message != actual.message) return false;
    if ((expected.flags & kinds) != (actual.flags & kinds)) return false;
    if ((expected.flags & wparam) && expected.wParam != actual.wParam) return false;
    if ((expected.flags & lparam) && expected.lParam != actual.lParam) return false;
    return true;
}

// Rows pair expected[i] with actual[i] by position and pad the shorter list with blanks. Matches
// may skip optional entries, so after a skipped one the rows are shifted and can show "!" even
// where the sequences did match.
std::string SideBySide(const std::vector<Msg>& expected, const std::vector<Msg>& actual) {
    std::ostringstream out;
    out << "\n  " << std::left << std::setw(52) << "expected"
        << "| actual\n";
    for (size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        std::string e = i < expected.size() ? Describe(expected[i]) : "";
        Msg shown = i < actual.size() ? actual[i] : Msg{};
        // Show the parameters the expected row compares.
        if (i < expected.size()) shown.flags |= expected[i].flags & (wparam | lparam);
        std::string a = i < actual.size() ? Describe(shown) : "";
        // A row counts as matching only when both sides exist, so every padding row is marked "!".
        bool ok = i < expected.size() && i < actual.size() && Same(expected[i], actual[i]);
        out << (ok ? "  " : "! ") << std::setw(52) << e << "| " << a << "\n";
    }
    return out.str();
}

// Only the first call recorded after Pump sets nextIsPosted counts as posted. Clearing the flag
// here means messages that handler sends are recorded as sent. The parent bit of kind survives the
// swap.
void Record(HWND, UINT message, WPARAM wParam, LPARAM lParam, unsigned kind) {
    MessageLog& log = Log();
    unsigned flags = kind;
    if (log.nextIsPosted) {
        flags = (flags & ~sent) | posted;
        log.nextIsPosted = false;
    }
    if (log.defDepth > 0) flags |= defwinproc;
    log.Add({message, flags, wParam, lParam});
}

// The counter goes up and down by one around each call, so nested default processing keeps the
// defwinproc mark until the outermost DefWindowProc returns.
LRESULT DefaultWithDepth(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ++Log().defDepth;
    LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
    --Log().defDepth;
    return result;
}

} // namespace

std::string MessageName(UINT message) {
    auto it = Names().find(message);
    if (it != Names().end()) return it->second;
    std::ostringstream out;
    out << "0x" << std::hex << message;
    return out.str();
}

::testing::AssertionResult MessageLog::Matches(const std::vector<Msg>& expected) const {
    // Greedy walk: a matching expected entry consumes the next actual entry, an optional one that
    // does not match is skipped without consuming, and a required one that does not match fails at
    // once. Optional entries are not retried, so expected {A optional, A} against actual {A}
    // fails: the optional A takes the only A.
    size_t a = 0;
    for (const Msg& e : expected) {
        if (a < actual.size() && Same(e, actual[a])) {
            ++a;
        } else if (!(e.flags & optional)) {
            return ::testing::AssertionFailure() << SideBySide(expected, actual);
        }
    }
    // Every actual entry must be consumed, so extra messages after the table fail even when all
    // expected entries matched.
    if (a != actual.size())
        return ::testing::AssertionFailure()
               << "unexpected trailing messages" << SideBySide(expected, actual);
    return ::testing::AssertionSuccess();
}

MessageLog& Log() {
    static MessageLog log;
    return log;
}

// Recording comes before forwarding, so the message precedes in the log anything DefWindowProc
// sends in response, and those later messages carry defwinproc.
LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Record(hwnd, message, wParam, lParam, sent);
    return DefaultWithDepth(hwnd, message, wParam, lParam);
}

LRESULT ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Record(hwnd, message, wParam, lParam, sent | parent);
    return DefaultWithDepth(hwnd, message, wParam, lParam);
}

// Only the code and wParam are kept; lParam is stored as 0.
LRESULT RecordingCbtHook(int code, WPARAM wParam, LPARAM lParam) {
    Log().Add({static_cast<UINT>(code), hook, wParam, 0});
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void WindowTest::SetUp() {
    auto manual = std::make_unique<user::ManualClock>();
    // clock is a non-owning pointer to the clock whose ownership moves into the window layer on
    // the next line.
    clock = manual.get();
    user::ResetForTesting(std::move(manual));
    WNDCLASSEX wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = "TestWindow";
    ASSERT_TRUE(RegisterClassEx(&wc));
    wc.style = 0;
    wc.lpfnWndProc = ParentProc;
    wc.lpszClassName = "TestParent";
    ASSERT_TRUE(RegisterClassEx(&wc));
    // Assigning a fresh MessageLog also resets enabled, nextIsPosted and defDepth.
    Log() = MessageLog{};
}

void WindowTest::TearDown() {
    // Recording is switched off before the reset, so nothing the reset triggers reaches the log;
    // the log is then replaced.
    Log().enabled = false;
    user::ResetForTesting();
    Log() = MessageLog{};
}

void WindowTest::Pump() {
    MSG msg;
    // TranslateMessage runs before the flag is set, so anything it sends is recorded as sent, and
    // a WM_CHAR it posts is dispatched by a later pass of this loop. Clearing the flag after
    // dispatch keeps it from leaking to the next sent message when the procedure recorded nothing.
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        Log().nextIsPosted = true;
        DispatchMessage(&msg);
        Log().nextIsPosted = false;
    }
}

HWND WindowTest::CreateTop(DWORD style, DWORD exStyle, HWND owner, const char* cls) {
    return CreateWindowEx(exStyle, cls, "top", style, 100, 100, 300, 200, owner, nullptr, nullptr, nullptr);
}

// The id travels in the menu-handle argument, as Win32 expects for child windows.
HWND WindowTest::CreateChild(HWND parentWindow, int id, DWORD style, DWORD exStyle) {
    return CreateWindowEx(exStyle, "TestWindow", "child", style, 10, 10, 50, 30, parentWindow,
                          MakeHandle<HMENU>(static_cast<uintptr_t>(id)), nullptr, nullptr);
}

} // namespace win::test
