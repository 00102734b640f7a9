/*
 * Draws small vector symbols onto a Canvas: each one builds shapes (lines, rings, rounded
 * rectangles, polygons), combines them with Union or Minus, and fills the result. The title-button
 * glyphs take a top-left corner and a square side. Chevron and Triangle take a centre and a
 * Direction, and both use Turn to map offsets written for a downward arrow onto the wanted
 * direction.
 */
#include "tools/skinart/SkinGlyphs.h"

#include <cmath>

namespace skinart {

// The two diagonals of the box are joined into one shape, so the pixels where they cross are
// filled only once.
void CloseGlyph(Canvas& canvas, float x, float y, float size, float stroke, Colour colour) {
    canvas.Fill(
        Union(LineShape(x, y, x + size, y + size, stroke), LineShape(x + size, y, x, y + size, stroke)),
        colour);
}

void MaximizeGlyph(Canvas& canvas, float x, float y, float size, float stroke, Colour colour) {
    // A ring gives the outline of the box, and a bar two strokes high along its top gives the
    // thicker title edge.
    canvas.Fill(Union(RingShape(x, y, x + size, y + size, 1.0f, stroke),
                      RoundRectShape(x, y, x + size, y + 2 * stroke, 1.0f)),
                colour);
}

// A window in front of another one, up and to the right behind it.
void RestoreGlyph(Canvas& canvas, float x, float y, float size, float stroke, Colour colour) {
    // Whole pixels keep one-pixel strokes crisp at small sizes.
    float shift = std::round(size * 0.3f);
    // Worked example: size 10 gives shift 3 and side 7, so the front window covers (x, y+3)-(x+7,
    // y+10) and the back one covers (x+3, y)-(x+10, y+7).
    float side = size - shift;
    Shape front = RoundRectShape(x, y + shift, x + side, y + size, 1.0f);
    Shape back = RingShape(x + shift, y, x + size, y + side, 1.0f, stroke);
    // Removing the front rectangle from the back outline keeps the back window from showing
    // through the front one.
    canvas.Fill(Minus(back, front), colour);
    // The front window is drawn like the maximize symbol, scaled down to side.
    canvas.Fill(Union(RingShape(x, y + shift, x + side, y + size, 1.0f, stroke),
                      RoundRectShape(x, y + shift, x + side, y + shift + 2 * stroke, 1.0f)),
                colour);
}

void MinimizeGlyph(Canvas& canvas, float x, float y, float size, float stroke, Colour colour) {
    // A bar two strokes high along the bottom edge of the box.
    canvas.Fill(RoundRectShape(x, y + size - 2 * stroke, x + size, y + size, 0.5f), colour);
}

namespace {

// Maps a point given for a downward arrow onto direction, around (cx, cy).
std::pair<float, float> Turn(float cx, float cy, float dx, float dy, Direction direction) {
    // Down uses the offsets as given and Up mirrors dy. Right and Left swap the axes. Example:
    // Turn(cx, cy, -4, -2, Right) gives (cx-2, cy-4).
    switch (direction) {
    case Direction::Down: return {cx + dx, cy + dy};
    case Direction::Up: return {cx + dx, cy - dy};
    case Direction::Right: return {cx + dy, cy + dx};
    case Direction::Left: return {cx - dy, cy + dx};
    }
    // Reached only for a value outside the four enumerators, and then returns the centre itself.
    return {cx, cy};
}

} // namespace

void Chevron(Canvas& canvas, float cx, float cy, float size, Direction direction, float stroke,
             Colour colour) {
    // Worked example: size 8 gives half 4 and depth 2. Pointing down, the arms run from (cx-4,
    // cy-2) to the tip (cx, cy+2) and on to (cx+4, cy-2).
    float half = size / 2, depth = size / 4;
    auto [lx, ly] = Turn(cx, cy, -half, -depth, direction);
    auto [tx, ty] = Turn(cx, cy, 0, depth, direction);
    auto [rx, ry] = Turn(cx, cy, half, -depth, direction);
    canvas.Fill(Union(LineShape(lx, ly, tx, ty, stroke), LineShape(tx, ty, rx, ry, stroke)), colour);
}

void Triangle(Canvas& canvas, float cx, float cy, float size, Direction direction, Colour colour) {
    float half = size / 2, depth = size / 4;
    // The tip lies half a unit further out than the chevron's tip.
    canvas.Fill(PolygonShape({Turn(cx, cy, -half, -depth, direction), Turn(cx, cy, half, -depth, direction),
                              Turn(cx, cy, 0, depth + 0.5f, direction)}),
                colour);
}

} // namespace skinart
