/*
 * Paints a fixed 660 by 500 demonstration picture into an off-screen 32-bit canvas and copies its
 * pixels into the bitmap it returns. DrawScene clears the canvas with the 3D face colour and gives
 * each Draw helper its own rectangle. Each helper frames its rectangle with Panel and tries one
 * group of drawing calls inside it. Helpers that need source pixels build their own small Canvas,
 * which frees its DC and bitmap when the helper returns. Each pen, brush, font and region a helper
 * creates is put back out of the DC and deleted before the helper ends.
 */
#include "demo/DemoScene.h"

#include <cstring>
#include <string>

#include "platform/gdi/Gdi.h"
#include "platform/text/Text.h"

namespace demo {
namespace {

using namespace win;

constexpr int kWidth = 660;
constexpr int kHeight = 500;
constexpr COLORREF kMagenta = RGB(255, 0, 255);

// A 32-bit top-down DIB section and a memory DC drawing into it.
struct Canvas {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    // Points at the DIB's pixels. With 32 bits per pixel and a negative height, pixel (x, y) is
    // bits[y * width + x], rows have no padding and row 0 is the top.
    uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;

    Canvas(int w, int h) : width(w), height(h) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* pixels = nullptr;
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
        bits = static_cast<uint32_t*>(pixels);
        // The bitmap is selected so that drawing on dc lands in bits. The DC's previous bitmap is
        // kept for the destructor.
        previous = SelectObject(dc, bitmap);
    }
    ~Canvas() {
        // The original bitmap goes back into the DC first, so the DIB section is no longer
        // selected when it is deleted.
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    // Copying is deleted because two copies would free the same DC and bitmap in their
    // destructors.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
};

void Fill(HDC dc, RECT r, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

// A negative height asks for a character height of that many pixels, so the default -12 gives
// 12-pixel glyphs. The font is created and deleted on every call, and the previous font is put
// back before the deletion.
void Label(HDC dc, int x, int y, const char* text, int height = -12, const char* face = "宋体") {
    HFONT font = CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, face);
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    TextOut(dc, x, y, text, static_cast<int>(std::strlen(text)));
    SelectObject(dc, old);
    DeleteObject(font);
}

void Panel(HDC dc, RECT r, const char* title) {
    DrawEdge(dc, &r, EDGE_ETCHED, BF_RECT);
    Label(dc, r.left + 8, r.top + 6, title);
}

void DrawEdges(HDC dc, RECT area) {
    Panel(dc, area, "立体边框 DrawEdge");
    // The four edge styles are drawn as 40 by 30 boxes placed 48 pixels apart, so the last box
    // spans area.left + 156 to area.left + 196.
    const UINT edges[] = {EDGE_RAISED, EDGE_SUNKEN, EDGE_ETCHED, EDGE_BUMP};
    for (int i = 0; i < 4; ++i) {
        RECT r = Rect::FromSize(area.left + 12 + i * 48, area.top + 28, 40, 30);
        DrawEdge(dc, &r, edges[i], BF_RECT | BF_MIDDLE);
    }
    RECT focus = Rect::FromSize(area.left + 12, area.top + 68, 88, 20);
    DrawFocusRect(dc, &focus);
    RECT check = Rect::FromSize(area.left + 110, area.top + 70, 13, 13);
    DrawFrameControl(dc, &check, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
    RECT push = Rect::FromSize(area.left + 132, area.top + 64, 72, 26);
    DrawFrameControl(dc, &push, DFC_BUTTON, DFCS_BUTTONPUSH);
    Label(dc, push.left + 14, push.top + 7, "确定");
}

void DrawShapes(HDC dc, RECT area) {
    Panel(dc, area, "图形 Shapes");
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(31, 73, 125));
    HBRUSH brush = CreateSolidBrush(RGB(198, 217, 240));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    Rectangle(dc, area.left + 12, area.top + 28, area.left + 62, area.top + 78);
    Ellipse(dc, area.left + 70, area.top + 28, area.left + 130, area.top + 78);
    RoundRect(dc, area.left + 138, area.top + 28, area.left + 198, area.top + 78, 12, 12);
    // The hatch brush replaces the solid brush only for the fourth square. Polyline draws with the
    // pen alone, so the brush has no effect on the zigzag.
    HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(31, 73, 125));
    SelectObject(dc, hatch);
    Rectangle(dc, area.left + 206, area.top + 28, area.left + 256, area.top + 78);
    const POINT zigzag[] = {{area.left + 12, area.top + 92},   {area.left + 60, area.top + 84},
                            {area.left + 108, area.top + 100}, {area.left + 156, area.top + 84},
                            {area.left + 204, area.top + 100}, {area.left + 252, area.top + 86}};
    Polyline(dc, zigzag, 6);
    // The saved pen and brush go back before the three objects are deleted, which also takes the
    // hatch brush out of the DC.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
    DeleteObject(hatch);
}

// A 32 x 24 source picture: a blue-to-orange gradient with a white diagonal.
void DrawSource(HDC dc) {
    // Each channel stays within 0 to 255. At x = 31 red is 226 and blue is 45, and green reaches
    // its highest value, 159, at y = 23. The white diagonal runs from (4, 0) to (27, 23).
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x)
            SetPixelV(dc, x, y, x == y + 4 ? RGB(255, 255, 255) : RGB(40 + x * 6, 90 + y * 3, 200 - x * 5));
}

void DrawRasterOps(HDC dc, RECT area) {
    Panel(dc, area, "光栅运算 BitBlt");
    Canvas source(32, 24);
    DrawSource(source.dc);
    struct Op {
        DWORD rop;
        const char* name;
    } ops[] = {{SRCCOPY, "COPY"},     {SRCAND, "AND"},       {SRCPAINT, "PAINT"},
               {SRCINVERT, "INVERT"}, {SRCERASE, "ERASE"},   {NOTSRCCOPY, "NOTSRC"},
               {MERGECOPY, "MERGE"},  {PATINVERT, "PATINV"}, {DSTINVERT, "DSTINV"}};
    // MERGECOPY and PATINVERT combine with the brush selected in the DC, so a hatch pattern stays
    // selected for the whole loop.
    HBRUSH pattern = CreateHatchBrush(HS_BDIAGONAL, RGB(0, 128, 0));
    HGDIOBJ oldBrush = SelectObject(dc, pattern);
    for (int i = 0; i < 9; ++i) {
        // Five cells fit in each row, spaced 60 apart across and 50 down. For example, i = 7 lands
        // in column 2 of row 1, at area.left + 132, area.top + 78.
        int x = area.left + 12 + (i % 5) * 60;
        int y = area.top + 28 + (i / 5) * 50;
        // Each cell's destination is half light and half dark before the blit, so every raster
        // operation shows its result against two different backgrounds.
        Fill(dc, Rect::FromSize(x, y, 16, 24), RGB(255, 230, 160));
        Fill(dc, Rect::FromSize(x + 16, y, 16, 24), RGB(90, 90, 90));
        BitBlt(dc, x, y, 32, 24, source.dc, 0, 0, ops[i].rop);
        Label(dc, x, y + 27, ops[i].name, -11, "MS Sans Serif");
    }
    SelectObject(dc, oldBrush);
    DeleteObject(pattern);
}

void DrawStretch(HDC dc, RECT area) {
    Panel(dc, area, "缩放 StretchBlt");
    Canvas source(32, 24);
    DrawSource(source.dc);
    // COLORONCOLOR copies pixels without blending them, so at this 3x scale each source pixel
    // becomes a 3 by 3 block.
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, area.left + 12, area.top + 28, 96, 72, source.dc, 0, 0, 32, 24, SRCCOPY);
    // The negative width makes the destination run leftward from area.left + 212 to area.left +
    // 116, which mirrors the picture horizontally.
    StretchBlt(dc, area.left + 212, area.top + 28, -96, 72, source.dc, 0, 0, 32, 24, SRCCOPY); // mirrored
}

// Key-colour transparency as the skin engine does it: a mono mask made by a
// colour-to-mono blit, then MaskBlt keeping the destination where the key was.
void DrawTransparent(HDC dc, RECT area) {
    Panel(dc, area, "透明色 MaskBlt");
    // Twelve stripes, each 8 pixels wide and 16 apart, show through wherever the destination is
    // kept, such as the sprite's corners.
    for (int i = 0; i < 12; ++i)
        Fill(dc, Rect::FromSize(area.left + 12 + i * 16, area.top + 28, 8, 72), RGB(200, 215, 235));
    Canvas sprite(96, 64);
    // The sprite starts out all key colour. The rounded rectangle then covers everything except
    // its four corners, which stay magenta.
    Fill(sprite.dc, {0, 0, 96, 64}, kMagenta);
    HBRUSH face = CreateSolidBrush(RGB(70, 110, 160));
    HPEN edge = CreatePen(PS_SOLID, 1, RGB(30, 60, 100));
    HGDIOBJ oldBrush = SelectObject(sprite.dc, face);
    HGDIOBJ oldPen = SelectObject(sprite.dc, edge);
    RoundRect(sprite.dc, 0, 0, 96, 64, 24, 24);
    SelectObject(sprite.dc, oldBrush);
    SelectObject(sprite.dc, oldPen);
    DeleteObject(face);
    DeleteObject(edge);

    HDC maskDc = CreateCompatibleDC(nullptr);
    HBITMAP mask = CreateBitmap(96, 64, 1, 1, nullptr);
    HGDIOBJ oldMask = SelectObject(maskDc, mask);
    SetBkColor(sprite.dc, kMagenta); // key pixels become 1 in the mask
    BitBlt(maskDc, 0, 0, 96, 64, sprite.dc, 0, 0, SRCCOPY);
    // The mask is taken out of maskDc before MaskBlt uses it and before it is deleted.
    SelectObject(maskDc, oldMask);
    // As MaskBlt is defined, the first operation of MAKEROP4 applies where a mask bit is 1, which
    // is the key-coloured corners. SRCCOPY applies where a bit is 0, so only the rounded face is
    // copied.
    MaskBlt(dc, area.left + 60, area.top + 32, 96, 64, sprite.dc, 0, 0, mask, 0, 0,
            MAKEROP4(0x00AA0029, SRCCOPY));
    DeleteObject(mask);
    DeleteDC(maskDc);
}

void DrawRegions(HDC dc, RECT area) {
    Panel(dc, area, "区域 CombineRgn");
    int x = area.left + 30, y = area.top + 30;
    HRGN ellipse = CreateEllipticRgn(x, y, x + 110, y + 70);
    HRGN box = CreateRectRgn(x + 55, y + 20, x + 170, y + 60);
    // CombineRgn writes into a region that already exists, so an empty region is created first to
    // receive the result.
    HRGN combined = CreateRectRgn(0, 0, 0, 0);
    // XOR keeps only the parts covered by exactly one shape, so the overlap of the ellipse and the
    // box becomes a hole.
    CombineRgn(combined, ellipse, box, RGN_XOR);
    HBRUSH brush = CreateSolidBrush(RGB(59, 97, 131));
    FillRgn(dc, combined, brush);
    DeleteObject(brush);
    DeleteObject(ellipse);
    DeleteObject(box);
    DeleteObject(combined);
}

void DrawTexts(HDC dc, RECT area) {
    Panel(dc, area, "文字 DrawText");
    HFONT song = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
    HFONT sans = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
    HGDIOBJ old = SelectObject(dc, song);
    SetBkMode(dc, TRANSPARENT);
    // Lines are 16 pixels tall and 20 apart. This panel is 640 wide, so each of the first lines
    // gets 616 pixels.
    RECT line = Rect::FromSize(area.left + 12, area.top + 28, area.Width() - 24, 16);
    DrawText(dc, "钢管重量 = 0.0031416 × T × (D − T) × L × ρ", -1, &line, DT_LEFT | DT_SINGLELINE);
    line = line.Offset(0, 20);
    DrawText(dc, "外径(mm)  壁厚(mm)  长度(m)  密度(t/m³)", -1, &line, DT_CENTER | DT_SINGLELINE);
    line = line.Offset(0, 20);
    // The opaque white background puts the right-aligned number, together with its leading spaces,
    // on a white box.
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255, 255, 255));
    DrawText(dc, "         123.457", -1, &line, DT_RIGHT | DT_SINGLELINE);
    SetBkMode(dc, TRANSPARENT);
    // The last line is cut to 320 pixels so that its long text is shortened with an ellipsis.
    // Without DT_NOPREFIX, the ampersand is hidden and underlines the x after it.
    line = Rect::FromSize(line.left, line.top + 20, 320, 16);
    SelectObject(dc, sans);
    DrawText(dc, "E&xit   Gravimo 1.0 draws this text with a very long tail that ends in an ellipsis", -1,
             &line, DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS);
    SelectObject(dc, old);
    DeleteObject(song);
    DeleteObject(sans);
}

} // namespace

gdi::Bitmap DrawScene() {
    Canvas canvas(kWidth, kHeight);
    HDC dc = canvas.dc;
    RECT all{0, 0, kWidth, kHeight};
    // The system colour brush is only used here and is not deleted.
    FillRect(dc, &all, GetSysColorBrush(COLOR_3DFACE));
    // The panels fall into four rows, with 10-pixel gaps between the rows.
    DrawEdges(dc, {10, 10, 230, 110});
    DrawShapes(dc, {240, 10, 510, 110});
    DrawRasterOps(dc, {10, 120, 330, 250});
    DrawStretch(dc, {340, 120, 650, 250});
    DrawTransparent(dc, {10, 260, 230, 370});
    DrawRegions(dc, {240, 260, 650, 370});
    DrawTexts(dc, {10, 380, 650, 490});

    gdi::Bitmap picture(kWidth, kHeight, 32);
    // A single copy is enough because the canvas rows are unpadded 32-bit pixels: 660 × 500 × 4 =
    // 1,320,000 bytes in all.
    std::memcpy(picture.Row(0), canvas.bits, sizeof(uint32_t) * kWidth * kHeight);
    return picture;
}

} // namespace demo
