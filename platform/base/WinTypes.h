#pragma once
// The Win32-shaped scalar and handle types shared by every platform layer.
// Handles are opaque pointer-typed values that are never dereferenced; each is
// looked up (and checked) in the table that issued it.
#include <cstdint>

#include "platform/base/Geometry.h"

namespace win {

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = uint32_t;
using INT = int32_t;
using LONG = int32_t;
using BOOL = int32_t;
using COLORREF = uint32_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using ATOM = uint16_t;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

#define GRAVIMO_DECLARE_HANDLE(name)                                                                         \
    struct name##__ {                                                                                        \
        int unused;                                                                                          \
    };                                                                                                       \
    using name = name##__*

using HGDIOBJ = void*;
GRAVIMO_DECLARE_HANDLE(HDC);
GRAVIMO_DECLARE_HANDLE(HBITMAP);
GRAVIMO_DECLARE_HANDLE(HBRUSH);
GRAVIMO_DECLARE_HANDLE(HPEN);
GRAVIMO_DECLARE_HANDLE(HRGN);
GRAVIMO_DECLARE_HANDLE(HFONT);
GRAVIMO_DECLARE_HANDLE(HPALETTE);
GRAVIMO_DECLARE_HANDLE(HWND);
GRAVIMO_DECLARE_HANDLE(HMENU);
GRAVIMO_DECLARE_HANDLE(HICON);
GRAVIMO_DECLARE_HANDLE(HHOOK);
GRAVIMO_DECLARE_HANDLE(HINSTANCE);
using HCURSOR = HICON;

#undef GRAVIMO_DECLARE_HANDLE

template <typename H> inline uintptr_t HandleValue(H handle) {
    return reinterpret_cast<uintptr_t>(handle);
}
template <typename H> inline H MakeHandle(uintptr_t value) {
    return reinterpret_cast<H>(value);
}

// COLORREF: red in the low byte, then green, then blue. A high byte of 0xFF
// marks a system colour whose low byte is the colour index.
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return r | (g << 8) | (static_cast<DWORD>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) {
    return c & 0xFF;
}
constexpr BYTE GetGValue(COLORREF c) {
    return (c >> 8) & 0xFF;
}
constexpr BYTE GetBValue(COLORREF c) {
    return (c >> 16) & 0xFF;
}
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

constexpr WORD LOWORD(uintptr_t v) {
    return static_cast<WORD>(v & 0xFFFF);
}
constexpr WORD HIWORD(uintptr_t v) {
    return static_cast<WORD>((v >> 16) & 0xFFFF);
}
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) {
    return static_cast<LPARAM>(static_cast<DWORD>(lo | (hi << 16)));
}
constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) {
    return static_cast<WPARAM>(static_cast<DWORD>(lo | (hi << 16)));
}
constexpr DWORD MAKELONG(WORD lo, WORD hi) {
    return static_cast<DWORD>(lo | (hi << 16));
}
constexpr int16_t GET_X_LPARAM(LPARAM lp) {
    return static_cast<int16_t>(LOWORD(lp));
}
constexpr int16_t GET_Y_LPARAM(LPARAM lp) {
    return static_cast<int16_t>(HIWORD(lp));
}

// Last error, as GetLastError reports it.
constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = 1400;
DWORD GetLastError();
void SetLastError(DWORD error);

} // namespace win
