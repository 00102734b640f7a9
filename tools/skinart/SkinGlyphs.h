#pragma once
// Glyphs shared by several elements: title-button symbols and arrows.
#include "tools/skinart/ArtCanvas.h"

namespace skinart {

enum class Direction { Left, Right, Up, Down };

// Symbols of the title and MDI buttons inside a box of size x size at (x, y).
void CloseGlyph(Canvas& canvas, float x, float y, float size, float stroke, Colour colour);
void MaximizeGlyph(Canvas& canvas, float x, float y, float size, float stroke, Colour colour);
void RestoreGlyph(Canvas& canvas, float x, float y, float size, float stroke, Colour colour);
void MinimizeGlyph(Canvas& canvas, float x, float y, float size, float stroke, Colour colour);

// An open arrow head (chevron) centred on (cx, cy), size wide across its opening.
void Chevron(Canvas& canvas, float cx, float cy, float size, Direction direction, float stroke,
             Colour colour);
// A solid triangle pointing in direction, centred on (cx, cy).
void Triangle(Canvas& canvas, float cx, float cy, float size, Direction direction, Colour colour);

} // namespace skinart
