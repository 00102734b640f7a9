// TranslateMessage: key presses to characters, for a US keyboard layout.
#include "platform/user/Messages.h"
#include "platform/user/WindowManager.h"

namespace win {

namespace {

// Uses the snapshot of the message being translated, not the live keys.
bool Down(const user::InputState& in, UINT vk) {
    return (in.syncKeys[vk] & 0x80) != 0;
}

struct ShiftPair {
    UINT vk;
    char plain;
    char shifted;
};

constexpr ShiftPair kPunctuation[] = {
    {VK_OEM_1, ';', ':'},      {VK_OEM_PLUS, '=', '+'}, {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'},
    {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},    {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},
    {VK_OEM_5, '\\', '|'},     {VK_OEM_6, ']', '}'},    {VK_OEM_7, '\'', '"'},
};

// The character a key makes with the current shift state, or 0.
char32_t CharForKey(UINT vk, const user::InputState& in, bool withCtrl) {
    bool shift = Down(in, VK_SHIFT);
    bool ctrl = withCtrl && Down(in, VK_CONTROL);
    bool caps = (in.syncKeys[VK_CAPITAL] & 0x01) != 0;
    switch (vk) {
    case VK_BACK: return ctrl ? 0x7F : 0x08;
    case VK_TAB: return ctrl ? 0 : 0x09;
    case VK_RETURN: return ctrl ? 0x0A : 0x0D;
    case VK_ESCAPE: return 0x1B;
    case VK_SPACE: return ' ';
    case VK_CANCEL: return 0x03;
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    default: break;
    }
    if (vk >= 'A' && vk <= 'Z') {
        if (ctrl) return vk - 'A' + 1;
        return (shift != caps) ? vk : vk - 'A' + 'a';
    }
    if (ctrl) {
        if (vk == VK_OEM_4) return 0x1B;
        if (vk == VK_OEM_5) return 0x1C;
        if (vk == VK_OEM_6) return 0x1D;
        return 0;
    }
    if (vk >= '0' && vk <= '9') return shift ? static_cast<char32_t>(")!@#$%^&*("[vk - '0']) : vk;
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return '0' + (vk - VK_NUMPAD0);
    for (const ShiftPair& p : kPunctuation)
        if (p.vk == vk) return static_cast<char32_t>(shift ? p.shifted : p.plain);
    return 0;
}

} // namespace

// Only key presses make characters; releases return TRUE without posting. For WM_SYSKEYDOWN, Ctrl
// is ignored and WM_SYSCHAR is posted. The character goes into the posted queue, which is searched
// before input, so it is retrieved ahead of the next key message.
BOOL TranslateMessage(const MSG* msg) {
    if (!msg) return FALSE;
    UINT m = msg->message;
    if (m != WM_KEYDOWN && m != WM_SYSKEYDOWN) return m == WM_KEYUP || m == WM_SYSKEYUP;
    const user::InputState& in = user::Manager().input;
    bool sys = m == WM_SYSKEYDOWN;
    char32_t c = CharForKey(static_cast<UINT>(msg->wParam), in, !sys);
    bool printable = c >= 0x20 && c != 0x7F;
    if (c && !(printable && in.textArrivesSeparately)) {
        MSG out = *msg;
        out.message = sys ? WM_SYSCHAR : WM_CHAR;
        out.wParam = c;
        user::Manager().queue.Post(out);
    }
    return TRUE;
}

} // namespace win
