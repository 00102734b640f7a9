/*
 * Declares the handlers Route in Edit.cpp dispatches to, grouped by the source file that defines
 * them. Every handler except the two lifetime ones takes the control's EditState by reference
 * along with the message parameters it needs. Each result becomes the window procedure's return
 * value.
 */
#pragma once
// The message handlers of the edit control's window procedure, one per
// message, each taking the control's state.
#include "platform/controls/EditState.h"

namespace win::edit {

// Window lifetime, text, font and focus (EditWindow.cpp).
LRESULT OnNcCreate(HWND hwnd, WPARAM wParam, LPARAM lParam);
// Paired with OnNcCreate: both take the window handle and raw parameters, since the window
// procedure calls them before it looks up any state.
LRESULT OnNcDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam);
LRESULT OnCreate(EditState& s, LPARAM lParam);
LRESULT OnSize(EditState& s);
LRESULT OnStyleChanged(EditState& s);
LRESULT OnSetFont(EditState& s, WPARAM wParam, LPARAM lParam);
LRESULT OnGetFont(EditState& s);
LRESULT OnSetText(EditState& s, LPARAM lParam);
LRESULT OnGetText(EditState& s, WPARAM wParam, LPARAM lParam);
LRESULT OnGetTextLength(EditState& s);
LRESULT OnSetFocus(EditState& s);
LRESULT OnKillFocus(EditState& s);
LRESULT OnEnable(EditState& s);
LRESULT OnGetDlgCode(EditState& s, LPARAM lParam);
// Called for both WM_PAINT and WM_PRINTCLIENT, with that message's wParam.
LRESULT OnPaint(EditState& s, WPARAM wParam);
LRESULT OnEraseBkgnd(EditState& s);

// Keyboard (EditKeys.cpp).
LRESULT OnKeyDown(EditState& s, WPARAM vk);
// Receives Backspace and the control characters of the clipboard and undo shortcuts as well as
// printable characters.
LRESULT OnChar(EditState& s, WPARAM c);

// Mouse and scrolling (EditMouse.cpp).
LRESULT OnLButtonDown(EditState& s, WPARAM keys, LPARAM lParam);
LRESULT OnLButtonDblClk(EditState& s, LPARAM lParam);
LRESULT OnMouseMove(EditState& s, LPARAM lParam);
LRESULT OnLButtonUp(EditState& s);
LRESULT OnCaptureChanged(EditState& s);
LRESULT OnTimer(EditState& s, WPARAM id);
LRESULT OnRButtonUp(EditState& s, LPARAM lParam);
// Also reached from the keyboard: the Apps key sends WM_CONTEXTMENU with lParam -1.
LRESULT OnContextMenu(EditState& s, LPARAM lParam);
LRESULT OnMouseWheel(EditState& s, WPARAM wParam);
LRESULT OnVScroll(EditState& s, WPARAM wParam);
LRESULT OnHScroll(EditState& s, WPARAM wParam);

// Clipboard and undo messages (EditMessages.cpp).
LRESULT OnCut(EditState& s);
LRESULT OnCopy(EditState& s);
LRESULT OnPaste(EditState& s);
LRESULT OnClear(EditState& s);
// Serves both WM_UNDO and EM_UNDO.
LRESULT OnUndo(EditState& s);

// EM_* (EditMessages.cpp and EditLines.cpp).
LRESULT OnEmGetSel(EditState& s, WPARAM wParam, LPARAM lParam);
// A wParam of 0 with an lParam of -1 is what Ctrl+A and the menu's select all send.
LRESULT OnEmSetSel(EditState& s, WPARAM wParam, LPARAM lParam);
LRESULT OnEmReplaceSel(EditState& s, WPARAM wParam, LPARAM lParam);
LRESULT OnEmLimitText(EditState& s, WPARAM wParam);
LRESULT OnEmGetLimitText(EditState& s);
LRESULT OnEmSetReadOnly(EditState& s, WPARAM wParam);
LRESULT OnEmGetModify(EditState& s);
LRESULT OnEmSetModify(EditState& s, WPARAM wParam);
LRESULT OnEmCanUndo(EditState& s);
LRESULT OnEmEmptyUndoBuffer(EditState& s);
LRESULT OnEmSetMargins(EditState& s, WPARAM wParam, LPARAM lParam);
LRESULT OnEmGetMargins(EditState& s);
LRESULT OnEmGetRect(EditState& s, LPARAM lParam);
LRESULT OnEmGetLineCount(EditState& s);
LRESULT OnEmLineIndex(EditState& s, WPARAM wParam);
LRESULT OnEmLineLength(EditState& s, WPARAM wParam);
LRESULT OnEmGetLine(EditState& s, WPARAM wParam, LPARAM lParam);
LRESULT OnEmLineFromChar(EditState& s, WPARAM wParam);
LRESULT OnEmLineScroll(EditState& s, WPARAM wParam, LPARAM lParam);
LRESULT OnEmScroll(EditState& s, WPARAM wParam);
LRESULT OnEmScrollCaret(EditState& s);
LRESULT OnEmGetFirstVisibleLine(EditState& s);
LRESULT OnEmPosFromChar(EditState& s, WPARAM wParam);
LRESULT OnEmCharFromPos(EditState& s, LPARAM lParam);

} // namespace win::edit
