#pragma once
// Where the parts of a message box go, from the size of its text, whether it
// has an icon and how many buttons it has. Client coordinates.
#include <vector>

#include "platform/base/Geometry.h"

namespace win::dialog {

struct MessageBoxLayout {
    Size client;
    Rect icon; // empty without an icon
    Rect text;
    std::vector<Rect> buttons;
};

constexpr int kBoxMargin = 12;
constexpr int kBoxIconSize = 32;
constexpr int kBoxIconGap = 12; // between the icon and the text
constexpr int kBoxButtonWidth = 75;
constexpr int kBoxButtonHeight = 23;
constexpr int kBoxButtonGap = 6;
constexpr int kBoxButtonsAbove = 14; // between the text (or icon) and the buttons
constexpr int kBoxMinimumWidth = 120;

MessageBoxLayout LayOutMessageBox(Size text, bool icon, int buttonCount);

} // namespace win::dialog
