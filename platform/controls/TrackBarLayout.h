#pragma once
// Where a track bar's channel, thumb and tick marks lie. Horizontal bars are
// laid out along x, vertical ones along y; "across" is the other axis.
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/WinTypes.h"

namespace win::controls {

struct TrackBarValues {
    int min = 0;
    int max = 100;
    int pos = 0;
    int ticFreq = 1;
    int thumbLength = 20; // across the bar
};

struct TrackBarLayout {
    Rect channel;
    Rect thumb;
    std::vector<int> ticks; // positions along the bar (x or y) of each tick
    Rect ticksArea;         // where the tick marks are drawn (the first side)
    Rect ticksArea2;        // the second side with TBS_BOTH
};

constexpr int kTrackThumbWidth = 11; // along the bar
constexpr int kTrackChannelInset = 8;

TrackBarLayout LayOutTrackBar(DWORD style, Size client, const TrackBarValues& v);
// The pixel along the bar where a position's thumb is centred, and back.
int TrackPixelOf(const Rect& channel, bool vertical, const TrackBarValues& v, int pos);
int TrackPosAt(const Rect& channel, bool vertical, const TrackBarValues& v, int along);

} // namespace win::controls
