// skinsheet SKIN OUT.png: loads a skin file into the element model and draws
// a contact sheet: two mock windows assembled from the skin, then every
// element's picture cut into its frames (shown twice their size, transparent
// pixels as a checker board), labelled with the section name and frame numbers.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/gdi/PngFile.h"
#include "skin/data/WinSkinData.h"
#include "tools/skinsheet/PixelFont.h"
#include "tools/skinsheet/SheetPainter.h"
#include "tools/skinsheet/SkinPreview.h"

namespace {

using win::gdi::Bitmap;

constexpr int32_t kScale = 2;
constexpr int32_t kGap = 6;
constexpr int32_t kSheetWidth = 1280;
constexpr uint32_t kPaper = 0xF2F2F2;
constexpr uint32_t kInk = 0x303840;
constexpr uint32_t kFrameLine = 0xA0A8B0;

// One labelled picture on the sheet, split into equal frames. picture points into the TSkinData,
// which must outlive the items.
struct Item {
    std::string label;
    const Bitmap* picture;
    int32_t frames;
    bool vertical;
};

void Add(std::vector<Item>& items, std::string label, const Bitmap& picture, int32_t frames,
         bool vertical = false) {
    // Empty pictures and counts below one are left off the sheet.
    if (!skin::IsEmpty(picture) && frames > 0)
        items.push_back({std::move(label), &picture, frames, vertical});
}

// Takes optional records held by unique_ptr. An absent record is skipped, and a present one is
// labelled with its own Name.
template <typename Record> void Add(std::vector<Item>& items, const std::unique_ptr<Record>& record) {
    if (record) Add(items, record->Name, record->Image, record->FrameCount);
}

std::vector<Item> Collect(const skin::TSkinData& d) {
    std::vector<Item> items;
    Add(items, "FRAME LEFT", d.FrameLeft.Image, d.FrameLeft.FrameCount);
    Add(items, "FRAME RIGHT", d.FrameRight.Image, d.FrameRight.FrameCount);
    Add(items, "FRAME TOP", d.FrameTop.Image, d.FrameTop.FrameCount, true);
    Add(items, "FRAME BOTTOM", d.FrameBottom.Image, d.FrameBottom.FrameCount, true);
    // The title picture is listed with its FrameCount and split vertically.
    Add(items, "TITLE TEXTBACK", d.Title.Image, d.Title.FrameCount, true);
    if (d.MenuBar) Add(items, "MENUBAR", d.MenuBar->Image, d.MenuBar->FrameCount, true);
    for (const auto& button : d.SysButtons)
        Add(items, button->Name.empty() ? "MDI ACTION " + std::to_string(button->Action) : button->Name,
            button->Image, button->FrameCount);
    Add(items, "BUTTONS", d.Buttons.Image, d.Buttons.FrameCount);
    Add(items, "BUTTONS CHECK", d.Buttons.CheckImage, d.Buttons.CheckFrameCount);
    Add(items, "BUTTONS RADIO", d.Buttons.RadioImage, d.Buttons.RadioFrameCount);
    Add(items, d.Progress);
    // The progress chunk picture is shown as a single frame.
    if (d.Progress) Add(items, "PROGRESS CHUNK", d.Progress->Image2, 1);
    Add(items, d.GroupBoxEdge);
    Add(items, d.GroupBox);
    Add(items, d.Toolbars);
    Add(items, d.Tabs);
    if (d.Tabs) Add(items, "TABS BORDER", d.Tabs->Image2, 1);
    Add(items, d.StatusBarEdges);
    Add(items, d.ComboButton);
    // The mirrored picture uses the same frame count as the main combo button picture.
    if (d.ComboButton) Add(items, "COMBOBUTTON MIRRORED", d.ComboButton->Image2, d.ComboButton->FrameCount);
    Add(items, d.SunkEdge);
    Add(items, d.ExtraImages);
    Add(items, d.Headerbar);
    Add(items, d.MenuItem);
    Add(items, d.MenuBackground);
    Add(items, d.Scrollbar);
    Add(items, d.HorzScroll);
    Add(items, d.VertScroll);
    Add(items, d.HorzScrollThumb);
    Add(items, d.VertScrollThumb);
    // Iterating over addresses passes each unique_ptr to Add without copying it.
    for (const auto* thumb : {&d.TrackbarThumbHorz, &d.TrackbarThumbVert, &d.TrackbarThumbLeft,
                              &d.TrackbarThumbRight, &d.TrackbarThumbUp, &d.TrackbarThumbDown})
        Add(items, *thumb);
    for (const auto* upDown : {&d.UpDownHorz, &d.UpDownVert}) {
        Add(items, *upDown);
        // The glyph picture of each up-down record is labelled after the record and uses its frame
        // count.
        if (*upDown) Add(items, (*upDown)->Name + " GLYPHS", (*upDown)->Image2, (*upDown)->FrameCount);
    }
    return items;
}

win::Size FrameSize(const Item& item) {
    skinsheet::FrameRef ref{item.picture, item.frames, 1, item.vertical};
    win::Rect bounds = ref.Bounds();
    // Example: a 40 x 20 frame is shown as 80 x 40 at kScale 2.
    return {bounds.Width() * kScale, bounds.Height() * kScale};
}

win::Size ItemSize(const Item& item) {
    win::Size frame = FrameSize(item);
    // The width covers every frame plus its gap, or the label plus 8 when that is wider. The
    // height adds two text lines of 11 pixels: the label above and the frame numbers below.
    // Example: 3 frames 80 wide give width 258.
    int32_t width = std::max(item.frames * (frame.cx + kGap), skinsheet::LabelWidth(item.label) + 8);
    return {width, frame.cy + 2 * (skinsheet::kGlyphHeight + 4)};
}

// Transparent pixels show as a checker board.
void DrawChecked(Bitmap& sheet, win::Rect dst, const skinsheet::FrameRef& frame) {
    // Squares of 4 pixels in two greys, drawn before the frame. Because DrawFrame is keyed,
    // key-coloured pixels leave the checker board visible.
    for (int32_t y = dst.top; y < dst.bottom; ++y)
        for (int32_t x = dst.left; x < dst.right; ++x)
            sheet.Set(x, y, ((x - dst.left) / 4 + (y - dst.top) / 4) % 2 ? 0x9A9AA4 : 0xB4B4BE);
    skinsheet::DrawFrame(sheet, dst, frame, true);
}

void DrawItem(Bitmap& sheet, const Item& item, int32_t x, int32_t y) {
    skinsheet::DrawLabel(sheet, x, y, item.label, kInk);
    win::Size frame = FrameSize(item);
    int32_t top = y + skinsheet::kGlyphHeight + 4;
    for (int32_t i = 0; i < item.frames; ++i) {
        win::Rect dst = win::Rect::FromSize(x + i * (frame.cx + kGap), top, frame.cx, frame.cy);
        // Filling a rectangle one pixel larger and then drawing the frame over it leaves a
        // one-pixel border.
        skinsheet::FillRect(sheet, dst.Inflate(1, 1), kFrameLine);
        DrawChecked(sheet, dst, {item.picture, item.frames, i + 1, item.vertical});
        // The 1-based frame number is written 3 pixels below its frame.
        skinsheet::DrawLabel(sheet, dst.left, dst.bottom + 3, std::to_string(i + 1), 0x707880);
    }
}

Bitmap Compose(const Bitmap& preview, const std::vector<Item>& items) {
    // Shelf layout: items left to right, a new shelf when the width is used up.
    struct Placed {
        const Item* item;
        int32_t x, y;
    };
    std::vector<Placed> placed;
    // The items start 24 pixels below the preview's height, and the preview itself is drawn at y
    // 8. shelf holds the height of the tallest item on the current shelf.
    int32_t x = 16, y = preview.Height() + 24, shelf = 0;
    for (const Item& item : items) {
        win::Size size = ItemSize(item);
        // A shelf breaks only when it already holds an item (x > 16), so an item wider than the
        // sheet still gets a shelf of its own.
        if (x + size.cx > kSheetWidth - 16 && x > 16) {
            x = 16;
            // The next shelf starts 14 pixels below the tallest item of the last one.
            y += shelf + 14;
            shelf = 0;
        }
        placed.push_back({&item, x, y});
        x += size.cx + 18;
        shelf = std::max(shelf, size.cy);
    }
    // The sheet height is known only after the layout pass, so placing and drawing are done as two
    // steps.
    Bitmap sheet(kSheetWidth, y + shelf + 16, 32);
    skinsheet::FillRect(sheet, sheet.Bounds(), kPaper);
    // Source and target rectangles are the same size, so the preview is copied 1:1, centred across
    // the sheet.
    skinsheet::StretchPart(
        sheet, win::Rect::FromSize((kSheetWidth - preview.Width()) / 2, 8, preview.Width(), preview.Height()),
        preview, preview.Bounds(), false);
    for (const Placed& p : placed)
        DrawItem(sheet, *p.item, p.x, p.y);
    return sheet;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: skinsheet SKIN OUT.png\n");
        return 2;
    }
    skin::TSkinData data;
    toolkit::TMemoryStream file;
    try {
        // A stream error while loading the whole file is reported and ends the run with code 1.
        file.LoadFromFile(argv[1]);
    } catch (const toolkit::EStreamError& e) {
        std::fprintf(stderr, "skinsheet: %s\n", e.what());
        return 1;
    }
    // Data that LoadSkinFrom does not accept ends the run with code 1 before any drawing.
    if (!data.LoadSkinFrom(file)) {
        std::fprintf(stderr, "skinsheet: %s is not a skin file of this version\n", argv[1]);
        return 1;
    }
    Bitmap sheet = Compose(skinsheet::DrawPreview(data), Collect(data));
    win::Result<void> written = win::gdi::WritePngFile(sheet, argv[2]);
    // A failed PNG write is reported with its message and gives exit code 1.
    if (!written) {
        std::fprintf(stderr, "skinsheet: %s\n", written.ErrorMessage().c_str());
        return 1;
    }
    return 0;
}
