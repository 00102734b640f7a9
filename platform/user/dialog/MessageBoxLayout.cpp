/*
 * Computes the client-area rectangles of a message box's icon, text and centred button row from
 * the fixed metrics, along with the client size that holds them all.
 */
#include "platform/user/dialog/MessageBoxLayout.h"

#include <algorithm>

namespace win::dialog {

// The text stands beside the icon, centred on it when it is shorter; the
// buttons form one centred row below both.
MessageBoxLayout LayOutMessageBox(Size text, bool icon, int buttonCount) {
    MessageBoxLayout layout;
    int textLeft = kBoxMargin + (icon ? kBoxIconSize + kBoxIconGap : 0);
    int textTop = kBoxMargin;
    if (icon) {
        layout.icon = Rect::FromSize(kBoxMargin, kBoxMargin, kBoxIconSize, kBoxIconSize);
        // Text shorter than the icon is centred on it vertically; for example, text 16 pixels high
        // gets textTop = 12 + (32 - 16) / 2 = 20.
        if (text.cy < kBoxIconSize) textTop += (kBoxIconSize - text.cy) / 2;
    }
    layout.text = Rect::FromSize(textLeft, textTop, text.cx, text.cy);
    int contentBottom = std::max(layout.text.bottom, icon ? layout.icon.bottom : 0);
    int rowWidth = buttonCount * kBoxButtonWidth + std::max(0, buttonCount - 1) * kBoxButtonGap;
    // The width is the largest of three: text plus margin, button row plus both margins, and the
    // minimum. Two buttons give rowWidth 2 * 75 + 6 = 156, so the width is at least 180, and the
    // row starts at (180 - 156) / 2 = 12.
    int width = std::max({layout.text.right + kBoxMargin, rowWidth + 2 * kBoxMargin, kBoxMinimumWidth});
    int rowTop = contentBottom + kBoxButtonsAbove;
    int x = (width - rowWidth) / 2;
    for (int i = 0; i < buttonCount; ++i) {
        layout.buttons.push_back(Rect::FromSize(x, rowTop, kBoxButtonWidth, kBoxButtonHeight));
        x += kBoxButtonWidth + kBoxButtonGap;
    }
    layout.client = {width, rowTop + kBoxButtonHeight + kBoxMargin};
    return layout;
}

} // namespace win::dialog
