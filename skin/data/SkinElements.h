#pragma once
// The element records of a loaded skin: one per paintable thing (frame sides,
// title text, title buttons, push buttons, tabs, scroll bars, menus, ...).
// Each says which picture to paint from, how many equal state frames it holds,
// which margins stay unstretched and which colours belong to its states.
// Records are plain data; the skin load fills them and the painters read them.
// An empty picture is a 0 x 0 bitmap.
#include <cstdint>
#include <string>
#include <utility>

#include "platform/base/WinTypes.h"
#include "platform/gdi/Bitmap.h"

namespace skin {

// Colours are COLORREF values; a high byte of 0xFF marks a system colour
// whose low byte is the system colour index.
constexpr win::COLORREF SysColour(int index) {
    return 0xFF000000u | static_cast<win::COLORREF>(index & 0xFF);
}

// The title text colours start with this value: the skin did not give them.
constexpr win::COLORREF kColourNotGiven = 0x1FFFFFFF;

// Pixels of this colour in skin pictures are not painted.
constexpr win::COLORREF kKeyColour = win::RGB(255, 0, 255);

inline win::gdi::Bitmap EmptyPicture() {
    return win::gdi::Bitmap(0, 0, 32);
}
inline bool IsEmpty(const win::gdi::Bitmap& picture) {
    return picture.Width() == 0 || picture.Height() == 0;
}

class TDataSkinObject {
  public:
    explicit TDataSkinObject(std::string name = {}) : Name(std::move(name)) {}
    virtual ~TDataSkinObject() = default;
    TDataSkinObject(const TDataSkinObject&) = default;
    TDataSkinObject& operator=(const TDataSkinObject&) = default;

    int32_t LeftWidth = 0; // margins in pixels that are never stretched
    int32_t TopHeight = 0;
    int32_t RightWidth = 0;
    int32_t BottomHeight = 0;
    win::gdi::Bitmap Image = EmptyPicture();
    int32_t Trans = 0;      // 1: the picture has key-coloured (transparent) parts
    int32_t Tile = 0;       // Tile value of the middle parts; frame sides keep their Stretch value here
    std::string Name;       // the section or side the record was made for
    int32_t FrameCount = 0; // equal state frames in the picture
    int32_t Style = 0;
    int32_t NormalColour = -1; // colour numbers as the skin gives them, -1 when absent
    int32_t MouseOverColour = -1;
    int32_t PressedColour = -1;
    win::COLORREF NormalColour2 = 0; // text colours of the states
    win::COLORREF MouseOverColour2 = 0;
    win::COLORREF PressedColour2 = 0;
};

// Frame sides, and elements with a second picture.
class TDataSkinBorder : public TDataSkinObject {
  public:
    using TDataSkinObject::TDataSkinObject;
    win::gdi::Bitmap Image2 = EmptyPicture();
};

// The title text. The margins carry text offsets: LeftWidth = TextShift,
// TopHeight = TextShiftVert, RightWidth = TextRightClip; Image is the text
// background picture.
class TDataSkinTitle : public TDataSkinObject {
  public:
    using TDataSkinObject::TDataSkinObject;
    int32_t TextAlignment = 0;
    int32_t TextBackground = 0;
    int32_t FontHeight = 0;
    int32_t TextBackLeft = 0;
    int32_t TextBackRight = 0;
    win::COLORREF ActiveTextColour = kColourNotGiven;
    win::COLORREF InactiveTextColour = kColourNotGiven;
};

// Push buttons, with the check box and radio button strips.
class TDataSkinButton : public TDataSkinObject {
  public:
    using TDataSkinObject::TDataSkinObject;
    win::gdi::Bitmap CheckImage = EmptyPicture();
    win::gdi::Bitmap RadioImage = EmptyPicture();
    int32_t RadioFrameCount = 0;
    int32_t CheckFrameCount = 0;
    bool HasNormalColour2 = false;
    bool HasMouseOverColour2 = false;
    bool HasPressedColour2 = false;
};

// Title-bar buttons. The meaning of the codes belongs to the title-bar painter.
class TDataSkinSysButton : public TDataSkinObject {
  public:
    using TDataSkinObject::TDataSkinObject;
    int32_t Action = 0;
    int32_t Align = 0;
    int32_t XCoord = 0;
    int32_t YCoord = 0;
    int32_t CombineOp = -1;
    int32_t Visibility = 0;
    int32_t Visibility1 = 0;
};

// The group box caption.
class TDataSkinBoxLabel : public TDataSkinObject {
  public:
    using TDataSkinObject::TDataSkinObject;
    int32_t BackgroundLeftShift = 0;
    int32_t BackgroundRightShift = 0;
    int32_t BackgroundAlignment = 0;
};

} // namespace skin
