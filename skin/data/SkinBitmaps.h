#pragma once
// In-place helpers on skin pictures, treating each pixel as 24-bit blue,
// green, red (the alpha byte of the results is zero).
#include "platform/gdi/Bitmap.h"

namespace skin {

// Makes the bitmap a colour bitmap whose pixels are (blue + green + red) / 3 in all three channels.
void GrayBitmap(win::gdi::Bitmap& bitmap);
// Left to right: pixel x of a row takes pixel width - 1 - x.
void MirrorBitmap(win::gdi::Bitmap& bitmap);
// Upside down: row y takes row height - 1 - y.
void FlipBitmap(win::gdi::Bitmap& bitmap);
// 90 degrees counter-clockwise: new (x, y) = old (oldWidth - 1 - y, x).
void RotateBitmapLeft(win::gdi::Bitmap& bitmap);
// 90 degrees clockwise: new (x, y) = old (y, oldHeight - 1 - x).
void RotateBitmapRight(win::gdi::Bitmap& bitmap);

} // namespace skin
