#pragma once
// Where a control keeps its state: one object per window, created at
// WM_NCCREATE, found through the window's first extra pointer, and freed at
// WM_NCDESTROY; and the class description the controls share.
#include <memory>

#include "platform/user/User.h"

namespace win::controls {

// The class description every standard control starts from: a global class
// with one extra pointer for its state and the arrow cursor.
inline WNDCLASSEX ControlClass(const char* name, WNDPROC proc,
                               UINT style = CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW) {
    WNDCLASSEX wc;
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = sizeof(void*);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    return wc;
}

template <typename T> T* ControlData(HWND hwnd) {
    return reinterpret_cast<T*>(GetWindowLongPtr(hwnd, 0));
}

template <typename T> T* AttachControlData(HWND hwnd) {
    auto* data = new T;
    SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(data));
    return data;
}

template <typename T> void FreeControlData(HWND hwnd) {
    std::unique_ptr<T> data(ControlData<T>(hwnd));
    SetWindowLongPtr(hwnd, 0, 0);
}

} // namespace win::controls
