#pragma once
// The progress bar ("msctls_progress32"): styles and messages with Win32's
// names and values.
#include "platform/controls/CommonControls.h" // PROGRESS_CLASS
#include "platform/user/User.h"

namespace win {

constexpr DWORD PBS_SMOOTH = 0x01;
constexpr DWORD PBS_VERTICAL = 0x04;

constexpr UINT PBM_SETRANGE = WM_USER + 1;
constexpr UINT PBM_SETPOS = WM_USER + 2;
constexpr UINT PBM_DELTAPOS = WM_USER + 3;
constexpr UINT PBM_SETSTEP = WM_USER + 4;
constexpr UINT PBM_STEPIT = WM_USER + 5;
constexpr UINT PBM_SETRANGE32 = WM_USER + 6;
constexpr UINT PBM_GETRANGE = WM_USER + 7;
constexpr UINT PBM_GETPOS = WM_USER + 8;
constexpr UINT PBM_SETBARCOLOR = WM_USER + 9;
constexpr UINT PBM_SETBKCOLOR = 0x2001; // CCM_SETBKCOLOR

struct PBRANGE {
    int iLow = 0;
    int iHigh = 0;
};

} // namespace win
