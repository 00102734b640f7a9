#pragma once
// The state of one combo box window and what its parts share: the
// placement of the selection field, button and edit child, the drop-down
// list's opening and closing, the keyboard, and the classic look.
#include "platform/base/Geometry.h"
#include "platform/user/User.h"

namespace win::controls {

struct ComboBoxState {
    HWND hwnd = nullptr;
    HWND edit = nullptr; // CBS_DROPDOWN: the edit child
    HWND list = nullptr; // the drop-down list ("ComboLBox" popup)
    HFONT font = nullptr;
    int fieldHeight = 15;  // the selection field (CB_GETITEMHEIGHT with -1)
    int droppedHeight = 0; // the whole height with the list dropped
    int droppedWidth = 0;  // 0: as wide as the combo box
    bool dropped = false;
    bool buttonPressed = false;
    bool openPress = false; // the press that opened the list is still held, the combo has the capture
    bool focused = false;
    bool extendedUi = false;
    bool keyboardNav = false; // a key is passed to the list: its selection change does not close it
    bool quietEdit = false;   // the combo box sets the edit's text: no CBN_EDITCHANGE
    int committedSel = -1;    // the selection the parent last heard of (restored on cancel)
};

ComboBoxState* ComboBoxFrom(HWND hwnd);
DWORD ComboStyle(const ComboBoxState& s);
bool HasEdit(const ComboBoxState& s);

// Placement: every part's rectangle from the client rectangle.
struct ComboParts {
    Rect item;   // the selection field or the edit child, inside the border
    Rect button; // the drop-down button
};
ComboParts ComboPlacement(const Rect& client);
// The combo box is as high as its selection field plus the border.
int ComboWindowHeight(const ComboBoxState& s);
void ComboLayout(ComboBoxState& s);

// Parts (ComboBoxParts.cpp).
void ComboCreateParts(ComboBoxState& s, DWORD style);
void ComboSetEditText(ComboBoxState& s, const std::string& text);
// The edit shows the selected item's text (or nothing); the field repaints.
void ComboShowSelection(ComboBoxState& s);
void ComboNotify(ComboBoxState& s, WORD code);

// Drop-down (ComboBoxDropDown.cpp).
void ComboOpen(ComboBoxState& s);
void ComboClose(ComboBoxState& s, bool ok);
LRESULT ComboOnListCommand(ComboBoxState& s, WORD code);
LRESULT ComboOnKeyDown(ComboBoxState& s, WPARAM vk, bool alt);
LRESULT ComboOnChar(ComboBoxState& s, WPARAM ch);
LRESULT ComboOnLButtonDown(ComboBoxState& s, LPARAM lParam);
LRESULT ComboOnMouseMove(ComboBoxState& s, LPARAM lParam);
LRESULT ComboOnLButtonUp(ComboBoxState& s);
LRESULT ComboOnCaptureChanged(ComboBoxState& s, LPARAM newCapture);
// Moves the list's selection as the user did: tells the parent and shows it.
void ComboUserSelect(ComboBoxState& s, int index);

// Painting (ComboBoxPaint.cpp).
void PaintComboBox(HWND hwnd, HDC dc);

// The edit child's messages and notifications the combo box uses.
constexpr UINT kEmGetSel = 0x00B0;
constexpr UINT kEmSetSel = 0x00B1;
constexpr UINT kEmLimitText = 0x00C5;
constexpr WORD kEnSetFocus = 0x0100;
constexpr WORD kEnKillFocus = 0x0200;
constexpr WORD kEnChange = 0x0300;
constexpr WORD kEnUpdate = 0x0400;
constexpr DWORD kEsAutoHScroll = 0x0080;
constexpr int kComboEditId = 1001;
constexpr int kComboListId = 1000;

} // namespace win::controls
