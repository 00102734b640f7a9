// GetWindowLong / SetWindowLong, window text and properties.
#include <algorithm>
#include <cstring>

#include "platform/base/Utf8.h"
#include "platform/user/Messages.h"
#include "platform/user/WindowManager.h"
#include "platform/user/WindowTree.h"

namespace win {

using user::Manager;
using user::Window;

namespace {

// True when the byte range from index to index plus width lies inside the window's extra bytes,
// and a negative index never qualifies. For example, with 8 extra bytes, index 4 and width 4 gives
// 8 <= 8, which passes, while index 6 and width 4 fails.
bool ExtraIndex(const Window& w, int index, size_t width) {
    return index >= 0 && static_cast<size_t>(index) + width <= w.extraBytes.size();
}

// Copies width bytes into the start of a zeroed LONG_PTR, so 2-byte reads come back zero-extended.
LONG_PTR ReadExtra(const Window& w, int index, size_t width) {
    LONG_PTR value = 0;
    std::memcpy(&value, w.extraBytes.data() + index, width);
    // A 4-byte read is narrowed to LONG and widened again, which sign-extends it when LONG_PTR is
    // wider.
    if (width == sizeof(LONG)) return static_cast<LONG>(value);
    return value;
}

// Writes only the first width bytes of value; callers must have passed ExtraIndex first.
void WriteExtra(Window& w, int index, size_t width, LONG_PTR value) {
    std::memcpy(w.extraBytes.data() + index, &value, width);
}

// Callers pass a window that has already been looked up. The procedure sees the proposed style in
// WM_STYLECHANGING and may rewrite ss.styleNew before it is stored.
LONG_PTR SetStyle(HWND hwnd, int index, DWORD value) {
    Window* w = Manager().Find(hwnd);
    STYLESTRUCT ss;
    ss.styleOld = index == GWL_STYLE ? w->style : w->exStyle;
    ss.styleNew = value;
    SendMessage(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
    // The procedure may have destroyed the window during WM_STYLECHANGING, so the record is looked
    // up again and 0 is returned if it is gone.
    w = Manager().Find(hwnd);
    if (!w) return 0;
    // The old value is read after WM_STYLECHANGING, so any change the procedure made during that
    // message counts as the old style.
    DWORD old = index == GWL_STYLE ? w->style : w->exStyle;
    if (index == GWL_STYLE) {
        w->style = ss.styleNew;
    } else {
        // WS_EX_TOPMOST changes only through SetWindowPos.
        w->exStyle = (ss.styleNew & ~WS_EX_TOPMOST) | (w->exStyle & WS_EX_TOPMOST);
    }
    // WM_STYLECHANGED carries the old value and the requested styleNew (for the extended style,
    // before the topmost bit is masked). The caller gets the old value back.
    ss.styleOld = old;
    SendMessage(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
    return static_cast<LONG_PTR>(old);
}

// width chooses between 32-bit and pointer-width behaviour. A missing window returns 0 with Get's
// error set, and an unknown or out-of-range index sets ERROR_INVALID_INDEX.
LONG_PTR GetLong(HWND hwnd, int index, size_t width) {
    Window* w = Manager().Get(hwnd);
    if (!w) return 0;
    switch (index) {
    case GWL_WNDPROC:
        // A 32-bit read cannot carry a procedure pointer, so it falls through to the index error.
        if (width != sizeof(LONG_PTR)) break;
        return reinterpret_cast<LONG_PTR>(w->proc);
    case GWL_HINSTANCE: return static_cast<LONG_PTR>(HandleValue(w->instance));
    case GWL_HWNDPARENT:
        // The parent of a child window, the owner of a top-level one.
        return static_cast<LONG_PTR>(HandleValue(w->IsChild() ? w->parent : w->owner));
    case GWL_ID: return w->id;
    case GWL_STYLE: return static_cast<LONG>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG>(w->exStyle);
    // A 32-bit read truncates userData and sign-extends it.
    case GWL_USERDATA: return width == sizeof(LONG) ? static_cast<LONG>(w->userData) : w->userData;
    default:
        // Any other index is taken as a byte offset into the window's extra bytes.
        if (ExtraIndex(*w, index, width)) return ReadExtra(*w, index, width);
    }
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
}

// Returns the previous value, or 0 on failure. The desktop accepts only GWL_USERDATA.
LONG_PTR SetLong(HWND hwnd, int index, LONG_PTR value, size_t width) {
    Window* w = Manager().Get(hwnd);
    if (!w) return 0;
    if (hwnd == Manager().Desktop() && index != GWL_USERDATA) {
        SetLastError(ERROR_ACCESS_DENIED);
        return 0;
    }
    LONG_PTR old;
    switch (index) {
    case GWL_WNDPROC:
        // A null procedure is refused, and so is a 32-bit write.
        if (width != sizeof(LONG_PTR) || !value) break;
        old = reinterpret_cast<LONG_PTR>(w->proc);
        w->proc = reinterpret_cast<WNDPROC>(value);
        return old;
    case GWL_HINSTANCE:
        old = static_cast<LONG_PTR>(HandleValue(w->instance));
        w->instance = MakeHandle<HINSTANCE>(static_cast<uintptr_t>(value));
        return old;
    case GWL_HWNDPARENT: {
        auto target = MakeHandle<HWND>(static_cast<uintptr_t>(value));
        // For a child window this becomes a reparent, and SetParent's result is returned.
        if (w->IsChild()) return static_cast<LONG_PTR>(HandleValue(SetParent(hwnd, target)));
        // A nonzero target must be a live window. The owner stored is RootOf the target, not the
        // target itself.
        if (target && !Manager().Get(target)) return 0;
        old = static_cast<LONG_PTR>(HandleValue(w->owner));
        w->owner = target ? user::RootOf(target) : nullptr;
        return old;
    }
    case GWL_ID:
        old = w->id;
        w->id = value;
        return old;
    case GWL_STYLE:
    // Both style indices go through SetStyle's changing and changed messages, with the value
    // truncated to DWORD.
    case GWL_EXSTYLE: return SetStyle(hwnd, index, static_cast<DWORD>(value));
    case GWL_USERDATA:
        old = w->userData;
        // A 32-bit write stores the value sign-extended from LONG.
        w->userData = width == sizeof(LONG) ? static_cast<LONG>(value) : value;
        return old;
    default:
        if (!ExtraIndex(*w, index, width)) break;
        // The old bytes are read before they are overwritten, so the previous value can be
        // returned.
        old = ReadExtra(*w, index, width);
        WriteExtra(*w, index, width, value);
        return old;
    }
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
}

} // namespace

// The 32-bit form truncates the pointer-width result, so GWL_WNDPROC always fails through it.
LONG GetWindowLong(HWND hwnd, int index) {
    return static_cast<LONG>(GetLong(hwnd, index, sizeof(LONG)));
}
LONG SetWindowLong(HWND hwnd, int index, LONG value) {
    return static_cast<LONG>(SetLong(hwnd, index, value, sizeof(LONG)));
}
LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
    return GetLong(hwnd, index, sizeof(LONG_PTR));
}
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
    return SetLong(hwnd, index, value, sizeof(LONG_PTR));
}

// Word access covers only extra bytes and has no named indices.
WORD GetWindowWord(HWND hwnd, int index) {
    Window* w = Manager().Get(hwnd);
    if (!w) return 0;
    if (!ExtraIndex(*w, index, sizeof(WORD))) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    return static_cast<WORD>(ReadExtra(*w, index, sizeof(WORD)));
}

WORD SetWindowWord(HWND hwnd, int index, WORD value) {
    Window* w = Manager().Get(hwnd);
    if (!w) return 0;
    if (!ExtraIndex(*w, index, sizeof(WORD))) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    // ReadExtra zero-fills the rest of the value, so narrowing to WORD gives back exactly the two
    // stored bytes.
    auto old = static_cast<WORD>(ReadExtra(*w, index, sizeof(WORD)));
    WriteExtra(*w, index, sizeof(WORD), value);
    return old;
}

// ---- Text --------------------------------------------------------------------

BOOL SetWindowText(HWND hwnd, LPCSTR text) {
    // The result is whatever the procedure returns for WM_SETTEXT, turned into TRUE or FALSE.
    if (!Manager().Get(hwnd)) return FALSE;
    return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetWindowText(HWND hwnd, char* buffer, int maxCount) {
    // The buffer is terminated before the handle is checked, so an invalid window still leaves an
    // empty string.
    if (!buffer || maxCount <= 0) return 0;
    buffer[0] = '\0';
    if (!Manager().Get(hwnd)) return 0;
    return static_cast<int>(
        SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) {
    if (!Manager().Get(hwnd)) return 0;
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

// Allocates length + 1 bytes for the terminator and then shrinks to the count actually copied,
// which may be smaller if the text changed between the two messages. For example, a length of 5
// gives a 6-byte buffer, and 5 bytes copied give a string of size 5. A negative count becomes 0.
std::string GetWindowTextString(HWND hwnd) {
    int length = GetWindowTextLength(hwnd);
    if (length <= 0) return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    int got = GetWindowText(hwnd, text.data(), length + 1);
    text.resize(static_cast<size_t>(std::max(got, 0)));
    return text;
}

// ---- Properties ----------------------------------------------------------------

namespace {

// Integer names become "#" followed by the decimal value, so atom 42 and the string "#42" refer to
// the same property.
std::string PropName(LPCSTR name) {
    if (IS_INTRESOURCE(name)) return "#" + std::to_string(reinterpret_cast<uintptr_t>(name));
    return name;
}

} // namespace

// Names are compared without regard to case. A match has its data replaced, so each name appears
// at most once per window; otherwise a new entry is appended.
BOOL SetProp(HWND hwnd, LPCSTR name, HANDLE data) {
    Window* w = Manager().Get(hwnd);
    if (!w) return FALSE;
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::string key = PropName(name);
    for (auto& [k, v] : w->props) {
        if (user::SameNameNoCase(k, key)) {
            v = data;
            return TRUE;
        }
    }
    w->props.emplace_back(key, data);
    return TRUE;
}

// Returns null both for a missing name and for a stored null handle.
HANDLE GetProp(HWND hwnd, LPCSTR name) {
    Window* w = Manager().Get(hwnd);
    if (!w || !name) return nullptr;
    std::string key = PropName(name);
    for (auto& [k, v] : w->props)
        if (user::SameNameNoCase(k, key)) return v;
    return nullptr;
}

HANDLE RemoveProp(HWND hwnd, LPCSTR name) {
    Window* w = Manager().Get(hwnd);
    if (!w || !name) return nullptr;
    std::string key = PropName(name);
    // Only the first match is erased, and its data is returned to the caller.
    for (auto it = w->props.begin(); it != w->props.end(); ++it) {
        if (user::SameNameNoCase(it->first, key)) {
            HANDLE data = it->second;
            w->props.erase(it);
            return data;
        }
    }
    return nullptr;
}

} // namespace win
