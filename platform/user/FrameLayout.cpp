#include "platform/user/FrameLayout.h"

#include <algorithm>

namespace win::user {
namespace {

// A rectangle that cannot be inverted: what is left of a frame too small
// for its parts collapses onto its top-left corner.
Rect Normalised(Rect r) {
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
    return r;
}

Rect ButtonAt(const Rect& caption, int slotRight) {
    // A button is drawn 2 pixels narrower and 4 lower than its slot, 2
    // pixels below the caption's top, flush with the slot's right edge less 2.
    int right = slotRight - 2;
    return {right - (metric::kCaptionButton - 2), caption.top + 2, right,
            caption.top + 2 + metric::kCaptionButton - 4};
}

void PlaceCaptionButtons(const FrameStyle& style, FrameLayout& out) {
    if (!style.sysMenu) return;
    const Rect& c = out.caption;
    if (style.icon)
        out.icon = {c.left + 2, c.top + 1, c.left + 2 + metric::kSmallIcon, c.top + 1 + metric::kSmallIcon};
    out.closeButton = ButtonAt(c, c.right);
    if (!style.minBox && !style.maxBox) return;
    // The maximise button stands 2 pixels apart from the close button; the
    // minimise button touches the maximise button.
    out.maxButton = ButtonAt(c, c.right - metric::kCaptionButton);
    out.minButton = out.maxButton.Offset(-(metric::kCaptionButton - 2), 0);
}

LRESULT HitSizingBorder(const FrameLayout& layout, Point p) {
    const Rect& w = layout.window;
    // Along each edge, the part within one caption-button size of a corner
    // sizes both ways.
    const int corner = metric::kCaptionButton;
    bool left = p.x < w.left + corner, right = p.x >= w.right - corner;
    bool top = p.y < w.top + corner, bottom = p.y >= w.bottom - corner;
    if (p.y < w.top + metric::kSizeFrame) return left ? hit::kTopLeft : right ? hit::kTopRight : hit::kTop;
    if (p.y >= w.bottom - metric::kSizeFrame)
        return left ? hit::kBottomLeft : right ? hit::kBottomRight : hit::kBottom;
    if (p.x < w.left + metric::kSizeFrame)
        return top ? hit::kTopLeft : bottom ? hit::kBottomLeft : hit::kLeft;
    return top ? hit::kTopRight : bottom ? hit::kBottomRight : hit::kRight;
}

LRESULT HitCaption(const FrameStyle& style, const FrameLayout& layout, Point p) {
    const Rect& c = layout.caption;
    if (style.sysMenu) {
        if (style.icon && p.x < c.left + metric::kCaptionButton) return hit::kSysMenu;
        if (p.x >= c.right - metric::kCaptionButton) return hit::kClose;
        if (style.minBox || style.maxBox) {
            if (p.x >= c.right - 2 * metric::kCaptionButton) return hit::kMaxButton;
            if (p.x >= c.right - 3 * metric::kCaptionButton) return hit::kMinButton;
        }
    }
    return hit::kCaption;
}

} // namespace

FrameLayout LayOutFrame(const FrameStyle& style, Size size) {
    FrameLayout out;
    out.window = {0, 0, size.cx, size.cy};
    Rect inner = Normalised(out.window.Inflate(-style.frame, -style.frame));
    if (style.caption) {
        out.caption = Normalised({inner.left, inner.top, inner.right, inner.top + metric::kCaption - 1});
        inner.top = std::min(inner.bottom, inner.top + metric::kCaption);
        PlaceCaptionButtons(style, out);
    }
    if (style.menuBar) {
        out.menuBar = Normalised({inner.left, inner.top, inner.right, inner.top + style.menuBarHeight});
        inner.top = std::min(inner.bottom, inner.top + style.menuBarHeight);
    }
    if (style.clientEdge) inner = Normalised(inner.Inflate(-metric::kClientEdge, -metric::kClientEdge));
    out.client = inner;
    return out;
}

LRESULT HitTestFrame(const FrameStyle& style, const FrameLayout& layout, Point p) {
    if (!layout.window.Contains(p)) return hit::kNowhere;
    if (layout.client.Contains(p)) return hit::kClient;
    Rect inner = layout.window.Inflate(-style.frame, -style.frame);
    if (!inner.Contains(p))
        return style.sizable && !style.maximized ? HitSizingBorder(layout, p) : hit::kBorder;
    if (layout.caption.Contains(p)) return HitCaption(style, layout, p);
    if (layout.menuBar.Contains(p)) return hit::kMenu;
    // The caption's line, the client edge, or a frame too small for a client.
    return hit::kBorder;
}

} // namespace win::user
