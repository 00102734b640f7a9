/*
 * Builds and resizes the pixel store: negative sizes become zero, any depth other than 1 becomes
 * 32, and every pixel starts at zero.
 */
#include "platform/gdi/Bitmap.h"

#include <algorithm>

namespace win::gdi {

Bitmap::Bitmap(int32_t width, int32_t height, int bitsPerPixel, bool bottomUp)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), bitsPerPixel_(bitsPerPixel == 1 ? 1 : 32),
      bottomUp_(bottomUp), pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0) {}

// Keeps depth and row order.
void Bitmap::Resize(int32_t width, int32_t height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
}

} // namespace win::gdi
