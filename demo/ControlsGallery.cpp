/*
 * Builds a top-level window full of standard and common controls, many shown in several states
 * (default, pressed, disabled, checked, indeterminate, selected), under a menu bar with a submenu,
 * a check mark, a separator, a grayed item and a default item. CreateControlsGallery stores the
 * frame procedure, registers the class and creates the window without WS_VISIBLE. A Gallery then
 * fills it one group at a time, each method placing children at fixed client coordinates with the
 * stock GUI font. GalleryProc answers the message-box button, passes WM_SIZE on to the status bar
 * and forwards every message to the stored frame procedure.
 */
#include "demo/ControlsGallery.h"

#include <utility>

#include "platform/controls/ButtonApi.h"
#include "platform/controls/ComboBoxApi.h"
#include "platform/controls/CommonControls.h"
#include "platform/controls/Controls.h"
#include "platform/controls/EditApi.h"
#include "platform/controls/HeaderApi.h"
#include "platform/controls/ListBoxApi.h"
#include "platform/controls/ProgressApi.h"
#include "platform/controls/ScrollBarApi.h"
#include "platform/controls/StaticApi.h"
#include "platform/controls/StatusBarApi.h"
#include "platform/controls/TabControlApi.h"
#include "platform/controls/TrackBarApi.h"
#include "platform/controls/UpDownApi.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Icon.h"
#include "platform/user/dialog/Dialog.h"
#include "platform/user/menu/Menu.h"

namespace demo {
namespace {

using namespace win;

// Shared by the list boxes and the combo boxes, so selection indexes below point into this order.
constexpr const char* kMaterials[] = {"碳钢", "不锈钢", "铝", "紫铜", "塑料", "黄铜"};
constexpr int kMessageBoxButton = 100;
// Control id that GalleryProc uses with GetDlgItem to find the status bar again.
constexpr int kStatusBar = 101;

class Gallery {
  public:
    // The font is a stock object, so nothing here deletes it.
    explicit Gallery(HWND parent)
        : parent_(parent), font_(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))) {}

    // Adds WS_CHILD and WS_VISIBLE to every control; the id travels in the menu-handle argument,
    // which is how a child window receives its control id. WM_SETFONT with FALSE sets the font
    // without forcing a redraw.
    HWND Child(const char* cls, const char* text, DWORD style, int x, int y, int w, int h, DWORD exStyle = 0,
               int id = 0) {
        HWND hwnd = CreateWindowEx(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent_,
                                   reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)), nullptr, nullptr);
        SendMessage(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        return hwnd;
    }

    void Buttons(int x, int y) {
        Child("button", "普通", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, x, y, 75, 23);
        Child("button", "默认", BS_DEFPUSHBUTTON | WS_TABSTOP, x + 82, y, 75, 23);
        // BM_SETSTATE shows this one held down without a click.
        SendMessage(Child("button", "按下", BS_PUSHBUTTON, x + 164, y, 75, 23), BM_SETSTATE, TRUE, 0);
        Child("button", "禁用", BS_PUSHBUTTON | WS_DISABLED, x + 246, y, 75, 23);
        Child("button", "消息框(&M)...", BS_PUSHBUTTON | WS_TABSTOP, x + 328, y, 90, 23, 0,
              kMessageBoxButton);
        SendMessage(Child("button", "选中", BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, x, y + 30, 70, 20),
                    BM_SETCHECK, BST_CHECKED, 0);
        SendMessage(Child("button", "不定", BS_AUTO3STATE | WS_TABSTOP | WS_GROUP, x + 76, y + 30, 70, 20),
                    BM_SETCHECK, BST_INDETERMINATE, 0);
        Child("button", "未选", BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, x + 152, y + 30, 70, 20);
        Child("button", "禁用", BS_AUTOCHECKBOX | WS_DISABLED | WS_GROUP, x + 228, y + 30, 70, 20);
        Child("button", "材料", BS_GROUPBOX | WS_GROUP, x, y + 56, 230, 48);
        // WS_GROUP on the first radio starts a group that the next two join, up to the next
        // control with WS_GROUP; the & marks the mnemonic letter.
        SendMessage(
            Child("button", "碳钢(&C)", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, x + 10, y + 76, 70, 20),
            BM_SETCHECK, BST_CHECKED, 0);
        Child("button", "不锈钢(&S)", BS_AUTORADIOBUTTON, x + 80, y + 76, 80, 20);
        Child("button", "铝(&A)", BS_AUTORADIOBUTTON | WS_DISABLED, x + 164, y + 76, 60, 20);
    }

    void Statics(int x, int y) {
        Child("static", "左对齐的文字会自动换行，显示在这里。", SS_LEFT | WS_GROUP, x, y, 120, 32);
        Child("static", "凹陷 SS_SUNKEN", SS_SUNKEN | SS_CENTER, x + 130, y, 110, 20);
        Child("static", "", SS_ETCHEDFRAME, x + 130, y + 26, 110, 20);
        SendMessage(Child("static", "", SS_ICON, x + 250, y, 32, 32), STM_SETICON,
                    reinterpret_cast<WPARAM>(LoadIcon(nullptr, IDI_INFORMATION)), 0);
        // Positions 45 and 70 are read against the progress bar's default range, since no range is
        // set.
        SendMessage(Child(PROGRESS_CLASS, "", 0, x, y + 52, 200, 18), PBM_SETPOS, 45, 0);
        SendMessage(Child(PROGRESS_CLASS, "", PBS_SMOOTH, x, y + 76, 200, 18), PBM_SETPOS, 70, 0);
    }

    void Status() {
        // Created with zero size; it is kept along the window's edge by the WM_SIZE that
        // GalleryProc forwards.
        HWND bar = Child(STATUSCLASSNAME, "就绪", SBARS_SIZEGRIP, 0, 0, 0, 0, 0, kStatusBar);
        // Right edges of the three parts: 0 to 200, 200 to 320, and -1 stretching the last part to
        // the bar's right end.
        int parts[] = {200, 320, -1};
        SendMessage(bar, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(parts));
        SendMessage(bar, SB_SETTEXT, 0, reinterpret_cast<LPARAM>("就绪"));
        // The part index in the low bits is combined with SBT_POPOUT, which gives part 1 a raised
        // border.
        SendMessage(bar, SB_SETTEXT, 1 | SBT_POPOUT, reinterpret_cast<LPARAM>("凸起"));
        SendMessage(bar, SB_SETTEXT, 2, reinterpret_cast<LPARAM>("密度 7.85 t/m³"));
    }

    void Edits(int x, int y) {
        Child("edit", "7.85", ES_AUTOHSCROLL | WS_TABSTOP, x, y, 100, 20, WS_EX_CLIENTEDGE);
        HWND selected =
            Child("edit", "7.85 钢管", ES_AUTOHSCROLL | WS_TABSTOP, x, y + 26, 100, 20, WS_EX_CLIENTEDGE);
        // Selects characters 0 to 4, which is the "7.85" before the space.
        SendMessage(selected, EM_SETSEL, 0, 4);
        // The leading spaces together with ES_RIGHT and ES_READONLY show a right-aligned result
        // field.
        Child("edit", "         27.707", ES_AUTOHSCROLL | ES_READONLY | ES_RIGHT | WS_TABSTOP, x, y + 52, 100,
              20, WS_EX_CLIENTEDGE);
        Child("edit", "1.5", ES_AUTOHSCROLL | WS_DISABLED, x, y + 78, 100, 20, WS_EX_CLIENTEDGE);
        Child("edit", "第一行\r\nsecond line\r\n\r\n第四行 last",
              ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP, x + 110, y, 150, 98, WS_EX_CLIENTEDGE);
    }

    void Lists(int x, int y) {
        HWND list = Child("listbox", "", LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP, x, y, 110, 80);
        HWND disabled = Child("listbox", "", WS_BORDER | WS_DISABLED, x + 120, y, 110, 80);
        for (const char* m : kMaterials) {
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(m));
            SendMessage(disabled, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(m));
        }
        // Index 1 is 不锈钢 in the enabled list; index 2 is 铝 in the disabled one.
        SendMessage(list, LB_SETCURSEL, 1, 0);
        SendMessage(disabled, LB_SETCURSEL, 2, 0);
    }

    void Combos(int x, int y) {
        // The height of 150 includes the dropped-down list, not just the closed box.
        HWND editable = Child("combobox", "", CBS_DROPDOWN | WS_TABSTOP, x, y, 110, 150);
        HWND listOnly = Child("combobox", "", CBS_DROPDOWNLIST | WS_TABSTOP, x + 120, y, 110, 150);
        HWND disabled = Child("combobox", "", CBS_DROPDOWNLIST | WS_DISABLED, x + 240, y, 110, 150);
        for (HWND combo : {editable, listOnly, disabled})
            for (const char* m : kMaterials)
                SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(m));
        // The editable combo shows typed text that is none of its items.
        SetWindowText(editable, "7.85");
        SendMessage(listOnly, CB_SETCURSEL, 0, 0);
        SendMessage(disabled, CB_SETCURSEL, 2, 0);
    }

    void UpDowns(int x, int y) {
        // Must be created just before the up-down: UDS_AUTOBUDDY takes the preceding sibling as
        // buddy, and UDS_ALIGNRIGHT moves the up-down beside it, which is why its own position is
        // 0,0.
        Child("edit", "", WS_TABSTOP, x, y, 70, 20, WS_EX_CLIENTEDGE);
        HWND buddied = Child("msctls_updown32", "",
                             UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS, 0, 0, 16, 20);
        // With UDS_SETBUDDYINT the position 5 is written into the buddy edit as text.
        SendMessage(buddied, UDM_SETRANGE32, 0, 100);
        SendMessage(buddied, UDM_SETPOS32, 0, 5);
        Child("msctls_updown32", "", 0, x + 90, y, 16, 24);
        Child("msctls_updown32", "", UDS_HORZ | WS_DISABLED, x + 116, y + 4, 32, 16);
    }

    void ScrollBars(int x, int y) {
        HWND horizontal = Child("scrollbar", "", SBS_HORZ | WS_TABSTOP, x, y, 200, 16);
        SCROLLINFO si;
        si.fMask = SIF_ALL;
        si.nMax = 99;
        si.nPage = 20;
        si.nPos = 30;
        SetScrollInfo(horizontal, SB_CTL, &si, TRUE);
        // The range is set before EnableWindow turns the whole bar off.
        HWND disabled = Child("scrollbar", "", SBS_HORZ, x, y + 22, 200, 16);
        SetScrollRange(disabled, SB_CTL, 0, 10, TRUE);
        EnableWindow(disabled, FALSE);
        HWND vertical = Child("scrollbar", "", SBS_VERT, x + 210, y, 16, 100);
        SetScrollRange(vertical, SB_CTL, 0, 10, TRUE);
        // Disables only the up arrow; the bar and its down arrow stay active.
        EnableScrollBar(vertical, SB_CTL, ESB_DISABLE_UP);
    }

    void Tabs(int x, int y) {
        const char* pages[] = {"管材", "槽钢/工字钢", "H型钢", "角钢", "棒材", "板材"};
        HWND wide = Child(WC_TABCONTROL, "", WS_TABSTOP, x, y, 400, 70);
        // The narrow control gets the same six tabs in half the width of the wide one.
        HWND narrow = Child(WC_TABCONTROL, "", WS_TABSTOP, x, y + 80, 200, 50);
        for (HWND tabs : {wide, narrow})
            for (const char* page : pages) {
                TCITEM item;
                item.mask = TCIF_TEXT;
                item.pszText = const_cast<char*>(page);
                // Index 99 is past any item count here, so each tab is appended at the end.
                SendMessage(tabs, TCM_INSERTITEM, 99, reinterpret_cast<LPARAM>(&item));
            }
    }

    void HeaderAndTrackBars(int x, int y) {
        HWND header = Child(WC_HEADER, "", HDS_BUTTONS, x, y, 240, 20);
        // Column widths add up to 220 of the header's 240 pixels, leaving 20 pixels past the last
        // column.
        for (auto [text, width] : {std::pair{"名称", 60}, {"规格", 60}, {"单重(kg/m)", 100}}) {
            HDITEM item;
            item.mask = HDI_TEXT | HDI_WIDTH;
            item.pszText = const_cast<char*>(text);
            item.cxy = width;
            SendMessage(header, HDM_INSERTITEM, 99, reinterpret_cast<LPARAM>(&item));
        }
        HWND track = Child(TRACKBAR_CLASS, "", TBS_AUTOTICKS | WS_TABSTOP, x, y + 30, 216, 30);
        // Range 0 to 100 with a tick every 10 gives eleven ticks; the position is then 30.
        SendMessage(track, TBM_SETRANGE, TRUE, MAKELPARAM(0, 100));
        SendMessage(track, TBM_SETTICFREQ, 10, 0);
        SendMessage(track, TBM_SETPOS, TRUE, 30);
        // No range is set on this one, so it keeps the trackbar's default.
        Child(TRACKBAR_CLASS, "", TBS_BOTH, x, y + 66, 120, 36);
        HWND vertical = Child(TRACKBAR_CLASS, "", TBS_VERT | TBS_AUTOTICKS, x + 250, y, 30, 100);
        // Ticks every 20 on the vertical trackbar's default range, with the thumb at 60.
        SendMessage(vertical, TBM_SETTICFREQ, 20, 0);
        SendMessage(vertical, TBM_SETPOS, TRUE, 60);
    }

  private:
    HWND parent_;
    HFONT font_;
};

// The submenu is filled before it is attached under "最近", and the whole bar is handed to
// CreateWindowEx. None of the item ids 1, 2, 3, 4, 9 or 20 is handled in GalleryProc, so their
// WM_COMMAND goes on to the frame procedure.
HMENU GalleryMenu() {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    HMENU recent = CreatePopupMenu();
    AppendMenu(recent, MF_STRING, 20, "钢管.txt");
    AppendMenu(file, MF_STRING, 1, "打开(&O)...\tCtrl+O");
    AppendMenu(file, MF_STRING | MF_CHECKED, 2, "工具栏(&T)");
    // For MF_POPUP the submenu handle takes the place of the item id.
    AppendMenu(file, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), "最近(&R)");
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_STRING | MF_GRAYED, 3, "打印(&P)");
    AppendMenu(file, MF_STRING | MF_DEFAULT, 4, "退出(&X)");
    AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "文件(&F)");
    AppendMenu(bar, MF_STRING | MF_GRAYED, 9, "帮助(&H)");
    return bar;
}

// Set by CreateControlsGallery before the window exists, because creation already sends messages
// through GalleryProc.
WNDPROC framePass = nullptr;

// The gallery's window: shows a message box from its button and keeps the
// status bar docked; everything else goes to the demo's frame procedure.
LRESULT GalleryProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // For a control, the low word of wParam is its id.
    if (message == WM_COMMAND && LOWORD(wParam) == kMessageBoxButton) {
        MessageBox(hwnd, "钢管重量已算出：27.707 kg。\n要把结果复制到剪贴板吗？", "Gravimo",
                   MB_YESNOCANCEL | MB_ICONQUESTION);
        return 0;
    }
    // After the status bar is resized, WM_SIZE still falls through to the frame procedure.
    if (message == WM_SIZE) SendMessage(GetDlgItem(hwnd, kStatusBar), WM_SIZE, wParam, lParam);
    return framePass(hwnd, message, wParam, lParam);
}

} // namespace

HWND CreateControlsGallery(WNDPROC frameProc) {
    // Called before any common control, such as the progress, status or trackbar classes, is
    // created.
    InitCommonControls();
    WNDCLASSEX wc;
    framePass = frameProc;
    wc.lpfnWndProc = GalleryProc;
    wc.lpszClassName = "DemoGallery";
    wc.hIconSm = LoadIcon(nullptr, IDI_APPLICATION);
    // A system colour index plus one stands for that colour's brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_BTNFACE + 1));
    RegisterClassEx(&wc);
    HWND window =
        CreateWindowEx(0, "DemoGallery", "控件一览 — Gravimo", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 20, 20,
                       740, 640, nullptr, GalleryMenu(), nullptr, nullptr);
    // Gallery holds only the parent handle and the font, so it can end at return while the
    // controls stay with the window.
    Gallery gallery(window);
    // Groups are laid out top to bottom: Buttons at y 10 reaches y 114 (group box at 66 plus 48),
    // so the next row starts at 124.
    gallery.Buttons(12, 10);
    gallery.Statics(440, 10);
    gallery.Edits(12, 124);
    gallery.Lists(300, 124);
    gallery.Combos(12, 232);
    gallery.UpDowns(380, 232);
    gallery.ScrollBars(12, 270);
    gallery.HeaderAndTrackBars(260, 270);
    gallery.Tabs(12, 380);
    // Last, and without coordinates, because the status bar places itself.
    gallery.Status();
    return window;
}

} // namespace demo
