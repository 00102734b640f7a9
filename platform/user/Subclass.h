#pragma once
// Subclassing with a list instead of a chain of saved procedures, as the
// common controls offer it: each subclass is a procedure with an id and its
// own data, DefSubclassProc passes a message on to the next one, and any
// subclass (the running one, or one before or after it) may be removed at
// any time, even while a message is being dispatched through the list.
// The window's own procedure (GWL_WNDPROC) is called after the last one.
#include "platform/user/User.h"

namespace win {

using SUBCLASSPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM, UINT_PTR idSubclass, DWORD_PTR refData);

// Installs or updates (same procedure and id: only the data changes).
BOOL SetWindowSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR refData);
BOOL GetWindowSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR* refData);
BOOL RemoveWindowSubclass(HWND hwnd, SUBCLASSPROC proc, UINT_PTR id);
LRESULT DefSubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace win

namespace win::user {

class SubclassChain;

} // namespace win::user
