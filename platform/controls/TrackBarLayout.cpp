/*
 * Turns a style, a client size and the values into rectangles for the channel, thumb and tick
 * rows, and converts positions to pixels and back. LayOutTrackBar places the channel first. It
 * then centres the thumb and places every tick through TrackPixelOf, so drawing and TrackPosAt's
 * mouse mapping share one span. Products are taken in 64 bits and rounded to nearest.
 */
#include "platform/controls/TrackBarLayout.h"

#include <algorithm>
#include <cstdint>

#include "platform/controls/TrackBarApi.h"

namespace win::controls {
namespace {

constexpr int kChannelThickness = 4;
constexpr int kTickLength = 3;

// Rounds half away from zero: 7/2 gives 4 and -7/2 gives -4. A zero divisor gives 0.
int RoundDiv(int64_t a, int64_t b) {
    if (b == 0) return 0;
    return static_cast<int>(a >= 0 ? (a + b / 2) / b : (a - b / 2) / b);
}

// A rectangle from offsets along and across the bar.
Rect Oriented(bool vertical, int alongFrom, int alongTo, int acrossFrom, int acrossTo) {
    return vertical ? Rect{acrossFrom, alongFrom, acrossTo, alongTo}
                    : Rect{alongFrom, acrossFrom, alongTo, acrossTo};
}

} // namespace

// The span is the channel length minus 1, so max lands on the channel's last pixel. Example:
// channel x 8..192, range 0..100, pos 50: 8 + round(50*183/100) = 8 + 92 = 100.
int TrackPixelOf(const Rect& channel, bool vertical, const TrackBarValues& v, int pos) {
    int from = vertical ? channel.top : channel.left, to = vertical ? channel.bottom : channel.right;
    int span = std::max(0, to - from - 1);
    if (v.max <= v.min) return from;
    return from + RoundDiv(static_cast<int64_t>(std::clamp(pos, v.min, v.max) - v.min) * span,
                           static_cast<int64_t>(v.max) - v.min);
}

// Inverse of TrackPixelOf. Pixel 100 gives offset 92, and round(92*100/183) = 50.
int TrackPosAt(const Rect& channel, bool vertical, const TrackBarValues& v, int along) {
    int from = vertical ? channel.top : channel.left, to = vertical ? channel.bottom : channel.right;
    int span = to - from - 1;
    if (span <= 0 || v.max <= v.min) return v.min;
    int offset = std::clamp(along - from, 0, span);
    return v.min + RoundDiv(static_cast<int64_t>(offset) * (static_cast<int64_t>(v.max) - v.min), span);
}

// The thumb sits 2 pixels in from the first side; the channel runs through
// its middle; tick marks lie 2 pixels beyond the thumb (below or right by
// default, above or left with TBS_TOP / TBS_LEFT, both with TBS_BOTH).
TrackBarLayout LayOutTrackBar(DWORD style, Size client, const TrackBarValues& v) {
    bool vertical = style & TBS_VERT;
    int length = vertical ? client.cy : client.cx;
    bool ticksFirst = (style & TBS_TOP) || (style & TBS_BOTH);
    // With ticks first, the thumb moves 2+3+2 = 7 pixels across. The channel is centred on the
    // thumb: length 20 puts it 8 pixels in, 4 thick.
    int thumbFrom = ticksFirst ? 2 + kTickLength + 2 : 2;
    int thumbTo = thumbFrom + v.thumbLength;
    int channelFrom = thumbFrom + (v.thumbLength - kChannelThickness) / 2;
    TrackBarLayout out;
    out.channel =
        Oriented(vertical, kTrackChannelInset, std::max(kTrackChannelInset, length - kTrackChannelInset),
                 channelFrom, channelFrom + kChannelThickness);
    int centre = TrackPixelOf(out.channel, vertical, v, v.pos);
    out.thumb = Oriented(vertical, centre - kTrackThumbWidth / 2, centre + kTrackThumbWidth / 2 + 1,
                         thumbFrom, thumbTo);
    if (style & TBS_NOTICKS) return out;
    if (ticksFirst) out.ticksArea = Oriented(vertical, 0, length, 2, 2 + kTickLength);
    if (!(style & TBS_TOP) || (style & TBS_BOTH)) {
        Rect area = Oriented(vertical, 0, length, thumbTo + 2, thumbTo + 2 + kTickLength);
        (out.ticksArea.IsEmpty() ? out.ticksArea : out.ticksArea2) = area;
    }
    // The ends always get a tick; TBS_AUTOTICKS adds one every ticFreq.
    out.ticks.push_back(TrackPixelOf(out.channel, vertical, v, v.min));
    if ((style & TBS_AUTOTICKS) && v.ticFreq > 0)
        for (int64_t p = static_cast<int64_t>(v.min) + v.ticFreq; p < v.max; p += v.ticFreq)
            out.ticks.push_back(TrackPixelOf(out.channel, vertical, v, static_cast<int>(p)));
    // An empty range, with max not above min, gets only the single min tick.
    if (v.max > v.min) out.ticks.push_back(TrackPixelOf(out.channel, vertical, v, v.max));
    return out;
}

} // namespace win::controls
