#pragma once
// The clipboard. Text is held as UTF-8; CF_UNICODETEXT data is UTF-16 in a
// global memory block and CF_TEXT data is UTF-8 bytes, converted on the way
// in and out. When the display backend has a desktop clipboard, text set here
// goes there too, and text is read from there first.
#include <map>
#include <optional>
#include <string>

#include "platform/user/User.h"

namespace win::user {

struct ClipboardState {
    bool open = false;
    HWND openWindow = nullptr;
    HWND owner = nullptr;
    std::optional<std::string> text;
    // Memory blocks handed out by GetClipboardData; the clipboard owns them.
    std::map<UINT, HGLOBAL> handedOut;
};

// Frees every global memory block and forgets the clipboard (tests).
void ResetClipboard();

} // namespace win::user
