#pragma once
// The classic look of a track bar's parts, one function per custom-draw
// item: tick marks, the sunken channel, the raised thumb (pointed towards
// the ticks when they are on one side only).
#include "platform/controls/TrackBarLayout.h"

namespace win::controls {

void PaintTrackTicks(HDC hdc, DWORD style, const TrackBarLayout& layout);
void PaintTrackChannel(HDC hdc, const TrackBarLayout& layout);
void PaintTrackThumb(HDC hdc, DWORD style, const Rect& thumb, bool pressed, bool enabled);

} // namespace win::controls
