#pragma once
// Shared inside the dialog code: the per-dialog record kept by DefDlgProc
// and the focus move every keyboard path uses.
#include "platform/user/dialog/Dialog.h"

namespace win::dialog {

// Kept in the extra bytes of every "#32770" window.
struct DialogState {
    WORD defaultId = 0; // DM_SETDEFID; 0: none
    HWND savedFocus = nullptr;
    HFONT font = nullptr;
    bool ended = false;
    INT_PTR result = 0;
};

// The record of a "#32770" window, or null for any other window.
DialogState* StateOf(HWND dialog);

// Moves the focus to a control of the dialog the way the keyboard does: an
// edit gets its whole text selected, and a push button that takes the focus
// shows as the default one.
void SetDialogFocus(HWND dialog, HWND control);

// The button Enter presses: the focused push button, else the dialog's
// default one (DM_GETDEFID, else the first child that answers
// DLGC_DEFPUSHBUTTON). Null when there is none.
HWND DefaultButton(HWND dialog);

// The button messages the dialog code sends; the controls library defines
// the class itself.
constexpr UINT kBmGetCheck = 0x00F0;
constexpr UINT kBmSetCheck = 0x00F1;
constexpr UINT kBmSetStyle = 0x00F4;
constexpr UINT kBmClick = 0x00F5;
constexpr DWORD kBsPushButton = 0x0;
constexpr DWORD kBsDefPushButton = 0x1;
constexpr UINT kEmSetSel = 0x00B1;
constexpr DWORD kSsNoPrefix = 0x80;

} // namespace win::dialog
