#pragma once
// Pictures of what a display shows, written as PNG files (RGB, 8 bits per
// channel; the alpha byte of our pixels is ignored).
#include <string>

#include "platform/base/Result.h"
#include "platform/gdi/Bitmap.h"

namespace win::display {

Result<void> WritePng(const gdi::Bitmap& bitmap, const std::string& path);

} // namespace win::display
