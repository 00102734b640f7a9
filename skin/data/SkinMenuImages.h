#pragma once
// The four small glyphs of the skinned system menu (restore, maximise,
// minimise, close), drawn by our own code into one 64 x 16 monochrome strip
// and cut into 16 x 16 images. White is the transparent colour.
#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/gdi/Bitmap.h"

namespace skin {

enum MenuImageIndex {
    kMenuImageRestore = 0,
    kMenuImageMaximize = 1,
    kMenuImageMinimize = 2,
    kMenuImageClose = 3
};

// The 64 x 16 monochrome strip: black glyphs on white.
win::gdi::Bitmap MakeMenuGlyphStrip();

// A list of equal-sized images cut from one strip, as the menu painter uses it.
class TSkinImageList {
  public:
    // Cuts strip into images of width x height, left to right.
    void Load(const win::gdi::Bitmap& strip, int32_t width, int32_t height, win::COLORREF transparent);

    int32_t Width = 0;
    int32_t Height = 0;
    win::COLORREF TransparentColour = 0;
    std::vector<win::gdi::Bitmap> Images;
    int Count() const { return static_cast<int>(Images.size()); }
};

} // namespace skin
