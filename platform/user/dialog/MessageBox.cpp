// MessageBox: a "#32770" dialog of "static" children (icon and text) and
// "button" children, sized to its wrapped text, centred on its owner (or
// the screen), modal: the owner is disabled while it runs its own message
// loop, which offers every message to the WH_MSGFILTER hooks with
// MSGF_DIALOGBOX and then to IsDialogMessage. Ctrl+C copies it as text.
#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Text.h"
#include "platform/user/Icon.h"
#include "platform/user/MessageLoop.h"
#include "platform/user/dialog/DialogInternal.h"
#include "platform/user/dialog/MessageBoxLayout.h"

namespace win {
namespace dialog {
namespace {

// CopyBoxText finds the message text by this identifier; buttons use 1 to 7 and the icon 20, so
// none clash.
constexpr int kTextId = 0xFFFF;
constexpr int kIconId = 20;
constexpr DWORD kSsIcon = 0x03;
constexpr UINT kStmSetIcon = 0x0170;

struct ButtonCaption {
    int id;
    const char* text;
};

// The '&' in a caption marks the mnemonic IsDialogMessage matches; CopyBoxText strips it.
constexpr std::array<ButtonCaption, 7> kCaptions{{
    {IDOK, "确定"},
    {IDCANCEL, "取消"},
    {IDABORT, "中止(&A)"},
    {IDRETRY, "重试(&R)"},
    {IDIGNORE, "忽略(&I)"},
    {IDYES, "是(&Y)"},
    {IDNO, "否(&N)"},
}};

const char* CaptionOf(int id) {
    for (const ButtonCaption& c : kCaptions)
        if (c.id == id) return c.text;
    return "";
}

// The order is left to right and is the index MB_DEFBUTTONn selects; 0 and the unlisted values up
// to 15 give OK alone.
std::vector<int> ButtonsOf(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
    }
}

// Any icon nibble other than the four listed gives no icon and a layout without an icon slot.
LPCSTR IconOf(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return IDI_HAND;
    case MB_ICONQUESTION: return IDI_QUESTION;
    case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
    case MB_ICONASTERISK: return IDI_ASTERISK;
    default: return nullptr;
    }
}

// BoxInfo lives on MessageBox's stack; BuildBox stores its address in DWLP_USER, and the box is
// destroyed before MessageBox returns.
struct BoxInfo {
    std::vector<int> buttons;
};

// Any of the box's buttons closes it with its identifier. Esc (IDCANCEL)
// does so only when there is a Cancel button, or an OK button alone.
INT_PTR BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_COMMAND) return FALSE;
    auto* info = reinterpret_cast<BoxInfo*>(GetWindowLongPtr(box, DWLP_USER));
    if (!info) return FALSE;
    int id = LOWORD(wParam);
    const std::vector<int>& ids = info->buttons;
    bool known = std::find(ids.begin(), ids.end(), id) != ids.end();
    // Esc and the close box send IDCANCEL; an OK-only box turns it into IDOK and closes, while a
    // Yes/No or Abort/Retry/Ignore box ignores it and leaves it to the default handling.
    if (!known && id == IDCANCEL && ids.size() == 1 && ids[0] == IDOK) {
        id = IDOK;
        known = true;
    }
    if (known) EndDialog(box, id);
    return known;
}

Size MeasureText(HFONT font, const char* text) {
    // Text wraps at three fifths of the screen width, 1152 pixels on a 1920-pixel screen;
    // DT_CALCRECT only measures, and DT_NOPREFIX matches the static's kSsNoPrefix so '&' is shown
    // as it is.
    int maxWidth = GetSystemMetrics(SM_CXSCREEN) * 3 / 5;
    HDC hdc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(hdc, font);
    RECT rect{0, 0, maxWidth, 0};
    DrawText(hdc, text, -1, &rect, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(hdc, old);
    DeleteDC(hdc);
    return {rect.Width(), rect.Height()};
}

// Centred on the owner when it is shown, else on the screen's work area,
// and kept on the screen.
Point PlaceBox(HWND owner, Size size) {
    RECT around;
    // The work area is used when the owner is null, hidden, minimised or its rectangle cannot be
    // read.
    if (!owner || !IsWindowVisible(owner) || IsIconic(owner) || !GetWindowRect(owner, &around))
        SystemParametersInfo(SPI_GETWORKAREA, 0, &around, 0);
    int x = around.left + (around.Width() - size.cx) / 2;
    int y = around.top + (around.Height() - size.cy) / 2;
    // A 400-pixel box on a 1920-pixel screen gets x between 0 and 1520; a box wider than the
    // screen is pinned at 0.
    x = std::clamp(x, 0, std::max(0, GetSystemMetrics(SM_CXSCREEN) - size.cx));
    y = std::clamp(y, 0, std::max(0, GetSystemMetrics(SM_CYSCREEN) - size.cy));
    return {x, y};
}

HWND CreateChild(HWND box, LPCSTR cls, LPCSTR text, DWORD style, const Rect& r, int id, HFONT font) {
    HWND child =
        CreateWindowEx(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.Width(), r.Height(), box,
                       MakeHandle<HMENU>(static_cast<uintptr_t>(id)), nullptr, nullptr);
    if (child) SendMessage(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return child;
}

struct BuiltBox {
    HWND box = nullptr;
    HWND defaultButton = nullptr;
};

BuiltBox BuildBox(HWND owner, const char* text, const char* caption, UINT type, HFONT font, BoxInfo& info) {
    constexpr DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_CLIPSIBLINGS;
    constexpr DWORD exStyle = WS_EX_DLGMODALFRAME;
    LPCSTR iconName = IconOf(type);
    MessageBoxLayout layout =
        LayOutMessageBox(MeasureText(font, text), iconName != nullptr, static_cast<int>(info.buttons.size()));
    RECT frame{0, 0, layout.client.cx, layout.client.cy};
    // The frame is grown from the layout's client size, so the client area matches the layout
    // exactly.
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    Point at = PlaceBox(owner, {frame.Width(), frame.Height()});
    BuiltBox built;
    built.box = CreateWindowEx(exStyle, "#32770", caption, style, at.x, at.y, frame.Width(), frame.Height(),
                               owner, nullptr, nullptr, nullptr);
    if (!built.box) return built;
    // The procedure is installed last, so messages sent while the children are built get only the
    // default handling.
    SetWindowLongPtr(built.box, DWLP_USER, reinterpret_cast<LONG_PTR>(&info));
    SendMessage(built.box, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (iconName) {
        HWND icon = CreateChild(built.box, "static", "", kSsIcon, layout.icon, kIconId, font);
        SendMessage(icon, kStmSetIcon, reinterpret_cast<WPARAM>(LoadIcon(nullptr, iconName)), 0);
    }
    // WS_GROUP on the text and on the first button puts the buttons in their own group, so the
    // arrow keys cycle only among them.
    CreateChild(built.box, "static", text, kSsNoPrefix | WS_GROUP, layout.text, kTextId, font);
    // The MB_DEFBUTTONn bits give an index clamped to the last button: MB_DEFBUTTON3 with MB_YESNO
    // picks index 1; ButtonsOf never returns an empty list, so the subtraction cannot wrap.
    size_t defaultIndex = std::min<size_t>((type & MB_DEFMASK) >> 8, info.buttons.size() - 1);
    for (size_t i = 0; i < info.buttons.size(); ++i) {
        DWORD buttonStyle = WS_TABSTOP | (i == 0 ? WS_GROUP : 0) | (i == defaultIndex ? kBsDefPushButton : 0);
        HWND button = CreateChild(built.box, "button", CaptionOf(info.buttons[i]), buttonStyle,
                                  layout.buttons[i], info.buttons[i], font);
        if (i == defaultIndex) built.defaultButton = button;
    }
    // The recorded identifier is what Enter presses and what MoveDefaultLook restores when the
    // focus leaves a push button.
    SendMessage(built.box, DM_SETDEFID, static_cast<WPARAM>(info.buttons[defaultIndex]), 0);
    SetWindowLongPtr(built.box, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(BoxProc));
    return built;
}

// Ctrl+C (or Ctrl+Insert) puts the box as text on the clipboard: caption,
// message and buttons between dashed lines, as Windows does.
void CopyBoxText(HWND box) {
    const std::string rule = "---------------------------\r\n";
    std::string text = rule + GetWindowTextString(box) + "\r\n" + rule;
    text += GetWindowTextString(GetDlgItem(box, kTextId)) + "\r\n" + rule;
    // Buttons come in creation order, the order of the ids.
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[16] = {};
        GetClassName(child, name, sizeof name);
        if (std::string_view(name) != "button") continue;
        std::string caption = GetWindowTextString(child);
        std::erase(caption, '&');
        text += caption + "   ";
    }
    text += "\r\n" + rule;
    // Room for the terminator; the memory passes to the clipboard only when SetClipboardData
    // succeeds, otherwise it is freed below.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (!memory) return;
    std::memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    if (OpenClipboard(box)) {
        EmptyClipboard();
        if (SetClipboardData(CF_TEXT, memory)) memory = nullptr;
        CloseClipboard();
    }
    if (memory) GlobalFree(memory);
}

bool IsCopyKey(const MSG& msg) {
    bool key = msg.wParam == 'C' || msg.wParam == VK_INSERT;
    return msg.message == WM_KEYDOWN && key && GetKeyState(VK_CONTROL) < 0;
}

INT_PTR RunModal(HWND box) {
    user::LoopOptions options;
    options.filterCode = MSGF_DIALOGBOX;
    options.preTranslate = [box](MSG& msg) {
        if (!IsWindow(box)) return false;
        // The copy key is taken before IsDialogMessage, which would otherwise dispatch it;
        // messages of other windows get false from IsDialogMessage.
        if (IsCopyKey(msg) && (msg.hwnd == box || IsChild(box, msg.hwnd))) {
            CopyBoxText(box);
            return true;
        }
        return IsDialogMessage(box, &msg) != FALSE;
    };
    user::RunMessageLoop(
        [box] {
            DialogState* state = StateOf(box);
            // The loop also stops when the record is gone, that is when the box was destroyed.
            return !state || state->ended;
        },
        options);
    DialogState* state = StateOf(box);
    // A box destroyed without EndDialog returns 0.
    return state && state->ended ? state->result : 0;
}

} // namespace
} // namespace dialog

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    RegisterDialogClass();
    if (owner && !IsWindow(owner)) owner = nullptr;
    // An invalid owner counts as none; a child window is replaced by its top-level ancestor, which
    // is what gets disabled.
    if (owner) owner = GetAncestor(owner, GA_ROOT);
    dialog::BoxInfo info{dialog::ButtonsOf(type)};
    HFONT font = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "宋体");
    dialog::BuiltBox built =
        dialog::BuildBox(owner, text ? text : "", caption ? caption : "错误", type, font, info);
    if (!built.box) {
        DeleteObject(font);
        return 0;
    }
    // Only an owner that was enabled is disabled, so an owner disabled already stays so
    // afterwards.
    bool disabledOwner = owner && IsWindowEnabled(owner);
    if (disabledOwner) EnableWindow(owner, FALSE);
    ShowWindow(built.box, SW_SHOW);
    // The nonzero lParam makes wParam the control itself, so the default button starts with the
    // focus.
    SendMessage(built.box, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(built.defaultButton), TRUE);
    INT_PTR result = dialog::RunModal(built.box);
    // The owner is enabled again before the box goes, so that it becomes
    // the active window once more.
    if (disabledOwner) EnableWindow(owner, TRUE);
    if (IsWindow(built.box)) DestroyWindow(built.box);
    // The font is deleted only after the box and its controls that use it are gone.
    DeleteObject(font);
    return static_cast<int>(result);
}

} // namespace win
