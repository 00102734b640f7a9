#pragma once
// The one engine behind BitBlt, StretchBlt, MaskBlt, PatBlt and the DIB
// drawing calls: it combines destination, source and pattern pixels with a
// raster operation over a list of clip rectangles, row by row.
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Pattern.h"
#include "platform/gdi/Rop3.h"

namespace win::gdi {

// How source pixels become pixels of the destination's format, as Win32
// converts between colour and monochrome bitmaps.
struct SourceConversion {
    enum class Kind {
        None,
        ToMono,      // colour -> mono: the source DC's background colour is white, the rest black
        NearestMono, // colour -> mono by luminance (DIB pixels)
        ToColor,     // mono -> colour: black -> the destination's text colour, white -> its background colour
    };
    Kind kind = Kind::None;
    uint32_t sourceBackground = 0;
    uint32_t blackTo = 0;
    uint32_t whiteTo = 0;

    // The conversion for a blit from source (drawn by sourceDc) to target
    // (drawn by targetDc).
    static SourceConversion Between(const DeviceContext& sourceDc, const Bitmap& source,
                                    const DeviceContext& targetDc, const Bitmap& target);
    uint32_t Apply(uint32_t pixel) const;
};

struct BlitJob {
    Bitmap* target = nullptr;
    std::vector<Rect> clip; // surface rectangles that may change
    Rect destination;       // surface coordinates, left < right, top < bottom

    // The source rectangle, in source bitmap coordinates, is stretched over
    // the destination; parts that fall outside the source bitmap are not
    // drawn. Each destination pixel takes the source pixel under its centre.
    const Bitmap* source = nullptr;
    Rect sourceRect;
    bool mirrorX = false;
    bool mirrorY = false;
    SourceConversion conversion;

    const Pattern* pattern = nullptr;
    const Rop3* rop = nullptr;
    // With a mask, rop applies where the mask pixel is white (1) and
    // background where it is black (0) or outside the mask. maskOrigin is the
    // mask pixel of the destination's top-left corner.
    const Bitmap* mask = nullptr;
    Point maskOrigin;
    const Rop3* background = nullptr;
};

void RunBlit(BlitJob job);

// For each destination index 0..destinationSize-1, the source index under
// its centre: floor((2i + 1) * sourceSize / (2 * destinationSize)).
int32_t NearestSourceIndex(int32_t index, int32_t sourceSize, int32_t destinationSize);

} // namespace win::gdi
