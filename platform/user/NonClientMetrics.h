#pragma once
// SystemParametersInfo(SPI_GETNONCLIENTMETRICS): the sizes and fonts of
// window frames, captions, menus, status bars and message boxes, with the
// classic 96-dpi values.
#include "platform/text/Text.h"
#include "platform/user/User.h"

namespace win {

struct NONCLIENTMETRICS {
    UINT cbSize = sizeof(NONCLIENTMETRICS);
    int iBorderWidth = 0;
    int iScrollWidth = 0;
    int iScrollHeight = 0;
    int iCaptionWidth = 0;
    int iCaptionHeight = 0;
    LOGFONT lfCaptionFont;
    int iSmCaptionWidth = 0;
    int iSmCaptionHeight = 0;
    LOGFONT lfSmCaptionFont;
    int iMenuWidth = 0;
    int iMenuHeight = 0;
    LOGFONT lfMenuFont;
    LOGFONT lfStatusFont;
    LOGFONT lfMessageFont;
};

} // namespace win
