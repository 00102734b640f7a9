/*
 * Keeps the registry of window classes and the Win32 class calls built on it. ClassRegistry holds
 * each class through a shared pointer, in registration order, gives each new class the next atom,
 * and finds a class by atom or by name without regard to case. Windows hold a shared pointer to
 * their class, so the class calls reach it through the window's handle. RegisterClass copies its
 * WNDCLASS into a WNDCLASSEX and passes it to RegisterClassEx, which checks it and adds it to the
 * registry. The Get/SetClassLong calls either read or write a named field, or copy bytes in and
 * out of the class extra bytes when a non-negative index is in range.
 */
#include "platform/user/WindowClass.h"

#include <algorithm>
#include <cstring>

#include "platform/user/WindowManager.h"

namespace win::user {

// Only ASCII A to Z are folded, so "Button" matches "BUTTON" but other bytes must be equal. Names
// of different lengths fail before any byte is compared.
bool SameNameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::shared_ptr<WindowClass> ClassRegistry::Add(const WNDCLASSEX& wc) {
    // A class can be registered only under a string name: a null name, an atom (MAKEINTATOM) or an
    // empty string is refused.
    if (!wc.lpszClassName || IS_INTRESOURCE(wc.lpszClassName) || !*wc.lpszClassName) return nullptr;
    // Find ignores case here too, so registering "myclass" after "MyClass" fails.
    if (Find(wc.lpszClassName)) return nullptr;
    auto cls = std::make_shared<WindowClass>();
    cls->name = wc.lpszClassName;
    // Atoms count up from the registry's start value with each registration, and Remove never
    // hands one back.
    cls->atom = nextAtom_++;
    cls->style = wc.style;
    cls->proc = wc.lpfnWndProc;
    cls->instance = wc.hInstance;
    cls->icon = wc.hIcon;
    cls->smallIcon = wc.hIconSm;
    cls->cursor = wc.hCursor;
    cls->background = wc.hbrBackground;
    // A menu given as an integer resource id is not kept; menuName stays empty and GetClassInfoEx
    // then reports a null menu name.
    if (wc.lpszMenuName && !IS_INTRESOURCE(wc.lpszMenuName)) cls->menuName = wc.lpszMenuName;
    // Negative cbWndExtra or cbClsExtra counts become zero, and the class extra bytes start
    // zeroed.
    cls->windowExtraBytes = wc.cbWndExtra > 0 ? wc.cbWndExtra : 0;
    cls->extraBytes.assign(wc.cbClsExtra > 0 ? static_cast<size_t>(wc.cbClsExtra) : 0, 0);
    classes_.push_back(cls);
    return cls;
}

std::shared_ptr<WindowClass> ClassRegistry::Find(LPCSTR nameOrAtom) const {
    if (!nameOrAtom) return nullptr;
    if (IS_INTRESOURCE(nameOrAtom)) {
        // For MAKEINTATOM the atom is the pointer's integer value.
        auto atom = static_cast<ATOM>(reinterpret_cast<uintptr_t>(nameOrAtom));
        for (const auto& cls : classes_)
            if (cls->atom == atom) return cls;
        return nullptr;
    }
    for (const auto& cls : classes_)
        if (SameNameNoCase(cls->name, nameOrAtom)) return cls;
    return nullptr;
}

bool ClassRegistry::Remove(LPCSTR nameOrAtom) {
    auto cls = Find(nameOrAtom);
    if (!cls) return false;
    // Only the registry's reference is dropped; windows that still hold the shared pointer keep
    // the class object alive.
    std::erase(classes_, cls);
    return true;
}

} // namespace win::user

namespace win {

using user::Manager;

ATOM RegisterClassEx(const WNDCLASSEX* wc) {
    // cbSize must match WNDCLASSEX exactly, and every class needs a window procedure.
    if (!wc || wc->cbSize != sizeof(WNDCLASSEX) || !wc->lpfnWndProc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    auto cls = Manager().classes.Add(*wc);
    if (!cls) {
        // Only a null class name is reported as an invalid parameter; every other refusal from Add
        // is reported as ERROR_CLASS_ALREADY_EXISTS.
        SetLastError(wc->lpszClassName ? ERROR_CLASS_ALREADY_EXISTS : ERROR_INVALID_PARAMETER);
        return 0;
    }
    return cls->atom;
}

ATOM RegisterClass(const WNDCLASS* wc) {
    if (!wc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    WNDCLASSEX ex;
    ex.style = wc->style;
    ex.lpfnWndProc = wc->lpfnWndProc;
    ex.cbClsExtra = wc->cbClsExtra;
    ex.cbWndExtra = wc->cbWndExtra;
    ex.hInstance = wc->hInstance;
    ex.hIcon = wc->hIcon;
    ex.hCursor = wc->hCursor;
    ex.hbrBackground = wc->hbrBackground;
    ex.lpszMenuName = wc->lpszMenuName;
    ex.lpszClassName = wc->lpszClassName;
    return RegisterClassEx(&ex);
}

// The instance is ignored: the class is found by name or atom alone.
BOOL UnregisterClass(LPCSTR className, HINSTANCE) {
    auto cls = Manager().classes.Find(className);
    if (!cls) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    // windowCount goes up for each window created with the class, so a class cannot be removed
    // while it is still counted as in use.
    if (cls->windowCount > 0) {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    Manager().classes.Remove(className);
    return TRUE;
}

// Returns the atom, which is nonzero, as the success value.
BOOL GetClassInfoEx(HINSTANCE, LPCSTR className, WNDCLASSEX* wc) {
    auto cls = Manager().classes.Find(className);
    if (!cls || !wc) {
        SetLastError(cls ? ERROR_INVALID_PARAMETER : ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    wc->style = cls->style;
    wc->lpfnWndProc = cls->proc;
    wc->cbClsExtra = static_cast<int>(cls->extraBytes.size());
    wc->cbWndExtra = cls->windowExtraBytes;
    wc->hInstance = cls->instance;
    wc->hIcon = cls->icon;
    wc->hIconSm = cls->smallIcon;
    wc->hCursor = cls->cursor;
    wc->hbrBackground = cls->background;
    // Both name pointers point into the class's strings, so they stay valid only as long as the
    // class object lives.
    wc->lpszMenuName = cls->menuName.empty() ? nullptr : cls->menuName.c_str();
    wc->lpszClassName = cls->name.c_str();
    return cls->atom;
}

int GetClassName(HWND hwnd, char* buffer, int maxCount) {
    user::Window* w = Manager().Get(hwnd);
    if (!w) return 0;
    if (!buffer || maxCount <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::string& name = w->windowClass->name;
    // The name is cut to fit and always terminated: "Button" with maxCount 4 copies "But" and
    // returns 3.
    size_t n = std::min(name.size(), static_cast<size_t>(maxCount - 1));
    name.copy(buffer, n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

namespace {

bool ClassExtraIndex(const user::WindowClass& cls, int index, size_t width) {
    // The index is checked to be non-negative before it is widened, then the whole value must fit:
    // index 8 with width 8 needs at least 16 extra bytes.
    return index >= 0 && static_cast<size_t>(index) + width <= cls.extraBytes.size();
}

template <typename T> T ReadBytes(const std::vector<BYTE>& bytes, int index) {
    T value;
    // memcpy reads at any byte offset, since extra-byte indices carry no alignment.
    std::memcpy(&value, bytes.data() + index, sizeof(T));
    return value;
}

template <typename T> void WriteBytes(std::vector<BYTE>& bytes, int index, T value) {
    std::memcpy(bytes.data() + index, &value, sizeof(T));
}

} // namespace

ULONG_PTR GetClassLongPtr(HWND hwnd, int index) {
    user::Window* w = Manager().Get(hwnd);
    if (!w) return 0;
    user::WindowClass& cls = *w->windowClass;
    switch (index) {
    case GCL_STYLE: return cls.style;
    case GCLP_WNDPROC: return reinterpret_cast<ULONG_PTR>(cls.proc);
    case GCLP_HCURSOR: return HandleValue(cls.cursor);
    case GCLP_HICON: return HandleValue(cls.icon);
    case GCLP_HICONSM: return HandleValue(cls.smallIcon);
    case GCLP_HBRBACKGROUND: return HandleValue(cls.background);
    case GCLP_HMODULE: return HandleValue(cls.instance);
    case GCL_CBWNDEXTRA: return static_cast<ULONG_PTR>(cls.windowExtraBytes);
    case GCL_CBCLSEXTRA: return cls.extraBytes.size();
    default:
        if (ClassExtraIndex(cls, index, sizeof(ULONG_PTR)))
            return ReadBytes<ULONG_PTR>(cls.extraBytes, index);
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
}

ULONG_PTR SetClassLongPtr(HWND hwnd, int index, LONG_PTR value) {
    user::Window* w = Manager().Get(hwnd);
    if (!w) return 0;
    user::WindowClass& cls = *w->windowClass;
    // The old value is read first through the Get path; for a bad index that call has already set
    // ERROR_INVALID_INDEX.
    ULONG_PTR old = GetClassLongPtr(hwnd, index);
    auto v = static_cast<ULONG_PTR>(value);
    switch (index) {
    case GCL_STYLE: cls.style = static_cast<UINT>(v); break;
    case GCLP_WNDPROC: cls.proc = reinterpret_cast<WNDPROC>(v); break;
    case GCLP_HCURSOR: cls.cursor = MakeHandle<HCURSOR>(v); break;
    case GCLP_HICON: cls.icon = MakeHandle<HICON>(v); break;
    case GCLP_HICONSM: cls.smallIcon = MakeHandle<HICON>(v); break;
    case GCLP_HBRBACKGROUND: cls.background = MakeHandle<HBRUSH>(v); break;
    case GCLP_HMODULE: cls.instance = MakeHandle<HINSTANCE>(v); break;
    default:
        if (!ClassExtraIndex(cls, index, sizeof(ULONG_PTR))) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        WriteBytes(cls.extraBytes, index, v);
    }
    return old;
}

DWORD GetClassLong(HWND hwnd, int index) {
    user::Window* w = Manager().Get(hwnd);
    if (!w) return 0;
    // A non-negative index reads only 4 bytes, so a DWORD at the end of the extra bytes can be
    // reached where an 8-byte read would not fit.
    if (index >= 0) {
        if (!ClassExtraIndex(*w->windowClass, index, sizeof(DWORD))) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        return ReadBytes<DWORD>(w->windowClass->extraBytes, index);
    }
    return static_cast<DWORD>(GetClassLongPtr(hwnd, index));
}

DWORD SetClassLong(HWND hwnd, int index, LONG value) {
    user::Window* w = Manager().Get(hwnd);
    if (!w) return 0;
    if (index >= 0) {
        if (!ClassExtraIndex(*w->windowClass, index, sizeof(DWORD))) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        DWORD old = ReadBytes<DWORD>(w->windowClass->extraBytes, index);
        WriteBytes(w->windowClass->extraBytes, index, static_cast<DWORD>(value));
        return old;
    }
    // value is widened with its sign to LONG_PTR, and the old value is cut back to 32 bits.
    return static_cast<DWORD>(SetClassLongPtr(hwnd, index, value));
}

} // namespace win
