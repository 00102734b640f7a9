/*
 * Fills a TSkinData from a skin's ini text. BuildElementModel runs one ModelBuilder, and its Run
 * reads the sections in a fixed order, writing each result into the data object and loading
 * pictures through PictureSource. The order matters: the button-text colour read in Colours is the
 * default for every element's state text colours, the MDI buttons index into the list that the
 * title buttons have just filled, and FrameCounts comes last because it overwrites the frame count
 * of records built earlier. Optional elements are reset to null and stay null when their picture
 * key is empty.
 */
#include "skin/data/SkinLoad.h"

#include <algorithm>
#include <string_view>
#include <type_traits>

#include "skin/data/SkinBitmaps.h"
#include "skin/data/SkinColourText.h"
#include "skin/data/SkinPicture.h"

namespace skin {
namespace {

using win::COLORREF;
using win::gdi::Bitmap;

// Only ASCII letters change. Section names are compared through this, so "Colour1" and "COLOUR1"
// match alike.
std::string UpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// One load: the ini text, the picture entries and the component being filled.
class ModelBuilder {
  public:
    ModelBuilder(TSkinData& data, const TQuickIni& ini, TSkinReader& reader)
        : data_(data), ini_(ini), pictures_(reader) {}

    void Run();

  private:
    // def is handed to the ini reader unchanged.
    int32_t Int(const std::string& section, const std::string& key, int32_t def) const {
        return ini_.ReadInteger(section, key, def);
    }
    std::string Text(const std::string& section, const std::string& key) const {
        return ini_.ReadString(section, key, "");
    }
    COLORREF Colour(const std::string& section, const std::string& key, COLORREF def) const {
        // ReadString is asked for "" as its default, so an absent key gives empty text and
        // ColourFromText returns def.
        return ColourFromText(Text(section, key), def);
    }
    void Picture(const std::string& section, const std::string& key, Bitmap& into) {
        pictures_.Load(Text(section, key), into);
    }
    void ThreeKeyColour(const std::string& section, const std::string& prefix, COLORREF& colour) const;

    void FrameSide(TDataSkinBorder& side);
    void Colours();
    void ExtraColours();
    void TitleButtons();
    void MdiButtons(size_t first);
    void ButtonsRecord();
    void TitleRecord();
    void ProgressRecord();
    void MenuBarRecord();
    void Margins(TDataSkinObject& record, const std::string& section);
    void StateColours(TDataSkinObject& record, const std::string& section);
    template <typename Record>
    void Standard(std::unique_ptr<Record>& member, const std::string& section,
                  const char* secondPicture = nullptr);
    void StandardElements();
    void ComboMirror();
    void FrameCounts();

    TSkinData& data_;
    const TQuickIni& ini_;
    PictureSource pictures_;
};

void ModelBuilder::Run() {
    data_.SkinName = ini_.ReadString("TitlebarSkin", "SkinName", "");
    // The key prefix of each side is the Name the side record already carries.
    for (TDataSkinBorder* side : {&data_.FrameLeft, &data_.FrameRight, &data_.FrameTop, &data_.FrameBottom})
        FrameSide(*side);
    Colours();
    ExtraColours();
    TitleButtons();
    ButtonsRecord();
    TitleRecord();
    ProgressRecord();
    MenuBarRecord();
    StandardElements();
    FrameCounts();
}

// Reads prefix + "R", "G" and "B". The colour is overwritten only when all three are present and
// not negative; otherwise it keeps its value. Each part is taken modulo 256, so R = 300 gives red
// 44.
void ModelBuilder::ThreeKeyColour(const std::string& section, const std::string& prefix,
                                  COLORREF& colour) const {
    int32_t r = Int(section, prefix + "R", -1);
    int32_t g = Int(section, prefix + "G", -1);
    int32_t b = Int(section, prefix + "B", -1);
    if (r >= 0 && g >= 0 && b >= 0)
        colour = win::RGB(static_cast<win::BYTE>(r % 256), static_cast<win::BYTE>(g % 256),
                          static_cast<win::BYTE>(b % 256));
}

// Left and right sides keep their unstretched ends at the top and bottom,
// the top and bottom sides at the left and right.
void ModelBuilder::FrameSide(TDataSkinBorder& side) {
    const std::string section = "Personality";
    const std::string& name = side.Name;
    // Keys are the side's name plus a suffix: for the Top side, TopTopHeight becomes LeftWidth and
    // TopBotHeight becomes RightWidth, while for Left they become TopHeight and BottomHeight.
    int32_t first = Int(section, name + "TopHeight", 0);
    int32_t last = Int(section, name + "BotHeight", 0);
    bool upright = name == "Left" || name == "Right";
    side.LeftWidth = upright ? 0 : first;
    side.RightWidth = upright ? 0 : last;
    side.TopHeight = upright ? first : 0;
    side.BottomHeight = upright ? last : 0;
    side.FrameCount = Int(section, name + "Frame", 1);
    // The Stretch value is kept in Tile; both it and Trans default to 1 here, unlike the 0 that
    // Margins uses.
    side.Tile = Int(section, name + "Stretch", 1);
    side.Trans = Int(section, name + "Trans", 1);
    Picture(section, name, side.Image);
}

// Defaults are system-colour markers. ButtonFace is read before Menubar because it is Menubar's
// default, and ButtonText must be set before StateColours runs.
void ModelBuilder::Colours() {
    const std::string s = "Colours";
    TSkinData& d = data_;
    d.WindowText = Colour(s, "WindowText", SysColour(8));
    d.ButtonFace = Colour(s, "ButtonFace", SysColour(15));
    d.ScrollbarColour = Colour(s, "Scrollbar", SysColour(0));
    d.HilightText = Colour(s, "HilightText", SysColour(14));
    d.Hilight = Colour(s, "Hilight", SysColour(13));
    d.MenuBarColour = Colour(s, "Menubar", d.ButtonFace);
    d.MenuColour = Colour(s, "Menu", SysColour(4));
    d.MenuText = Colour(s, "MenuText", SysColour(7));
    d.ButtonText = Colour(s, "ButtonText", SysColour(18));
    d.ButtonHilight = Colour(s, "ButtonHilight", SysColour(20));
    d.ButtonLight = Colour(s, "Buttonlight", SysColour(20));
    d.ButtonShadow = Colour(s, "ButtonShadow", SysColour(16));
    d.ButtonDkShadow = Colour(s, "ButtonDkShadow", SysColour(21));
    d.MenuBarText = Colour(s, "MenuBarText", SysColour(7));
    d.TitleTextActive = Colour(s, "TitleTextActive", SysColour(9));
    d.TitleTextNoActive = Colour(s, "TitleTextNoActive", SysColour(19));
}

// Sections named Colour<anything> (but not Colours) give the numbered colours
// that elements refer to by index.
void ModelBuilder::ExtraColours() {
    // The numbered colours take the order in which ReadSections lists the sections, and each is
    // read from the key "color".
    std::vector<std::string> sections;
    ini_.ReadSections(sections);
    data_.ExtraColours.clear();
    for (const std::string& section : sections) {
        std::string upper = UpperAscii(section);
        if (upper.starts_with("COLOUR") && upper != "COLOURS")
            data_.ExtraColours.push_back(Colour(section, "color", SysColour(8)));
    }
}

// Sections such as BUTTON1 or BUTTONCLOSE count as title buttons; the push button, check box and
// radio sections are left out.
bool IsTitleButtonSection(const std::string& upper) {
    return upper.starts_with("BUTTON") && upper != "BUTTONS" && upper != "BUTTON.RADIO" &&
           upper != "BUTTON.CHECKBOX" && upper != "BUTTON";
}

void ModelBuilder::TitleButtons() {
    data_.SysButtons.clear();
    std::vector<std::string> sections;
    ini_.ReadSections(sections);
    for (const std::string& section : sections) {
        std::string upper = UpperAscii(section);
        if (!IsTitleButtonSection(upper)) continue;
        int32_t action = Int(section, "Action", 0);
        // A button with action -1 is kept only when its Visibility key is exactly 0; an absent key
        // reads as -1 and skips it.
        if (action == -1 && Int(section, "Visibility", -1) != 0) continue;

        // The record is named by the upper-cased section name.
        auto button = std::make_unique<TDataSkinSysButton>(upper);
        button->Action = action;
        button->Align = Int(section, "Align", 0);
        button->XCoord = Int(section, "Xcoord", 0);
        button->YCoord = Int(section, "Ycoord", 0);
        button->Visibility = Int(section, "Visibility", 0);
        button->Visibility1 = Int(section, "Visibility1", action == -1 ? -1 : 0);
        button->CombineOp = Int(section, "CombineOp", -1);
        button->FrameCount = Int(section, "frame", 0);
        Picture(section, "ButtonImage", button->Image);
        if (button->FrameCount == 0) {
            // Without a frame count the picture's shape decides: a short strip
            // holds three states, a long one six.
            button->FrameCount = 6;
            if (!IsEmpty(button->Image)) {
                // A 114 x 19 strip has a ratio of 6 and so holds 6 frames; a 57 x 19 strip has a
                // ratio of 3 and holds 3. An empty picture keeps 6.
                double ratio = static_cast<double>(button->Image.Width()) / button->Image.Height();
                button->FrameCount = ratio <= 3.8 ? 3 : 6;
            }
            if (action < 0) button->FrameCount = 6;
            // The system-menu buttons show the window icon instead.
            if (action == 3 || action == 11) button->Image = EmptyPicture();
        }
        data_.SysButtons.push_back(std::move(button));
    }
    // MDI buttons start right after the title buttons, at the current size of the list.
    MdiButtons(data_.SysButtons.size());
}

// Minimise, restore and close of a maximised MDI child, shown in the menu bar.
// Their pictures are cut from one strip of twelve frames, four per button.
void ModelBuilder::MdiButtons(size_t first) {
    // The three records are appended even when the strip is missing; they then keep an empty
    // picture and an XCoord of 0.
    for (int32_t action : {7, 8, 9}) {
        auto button = std::make_unique<TDataSkinSysButton>();
        button->Action = action;
        button->Align = 100;
        button->Visibility = 100;
        button->Visibility1 = 100;
        button->FrameCount = 4;
        data_.SysButtons.push_back(std::move(button));
    }
    Bitmap strip = EmptyPicture();
    Picture("MDICONTROLS", "Image", strip);
    if (IsEmpty(strip)) return;
    // Example: a strip 192 pixels wide gives w = 16, so button k takes columns 64k to 64k + 63 and
    // gets XCoord 60, 40 and 20. Any columns left over when the width is not a multiple of 12 are
    // never used.
    int32_t w = strip.Width() / 12;
    int32_t h = strip.Height();
    for (int32_t k = 0; k < 3; ++k) {
        TDataSkinSysButton& button = *data_.SysButtons[first + static_cast<size_t>(k)];
        button.Image = CopyPart(strip, 4 * w * k, 4 * w, h);
        button.XCoord = (3 - k) * (w + 4);
    }
}

// Every margin, Trans and Tile defaults to 0.
void ModelBuilder::Margins(TDataSkinObject& record, const std::string& section) {
    record.LeftWidth = Int(section, "LeftWidth", 0);
    record.RightWidth = Int(section, "RightWidth", 0);
    record.TopHeight = Int(section, "TopHeight", 0);
    record.BottomHeight = Int(section, "BottomHeight", 0);
    record.Trans = Int(section, "Trans", 0);
    record.Tile = Int(section, "Tile", 0);
}

// The colour numbers default to -1 when absent. The text colours default to the ButtonText that
// Colours has already read.
void ModelBuilder::StateColours(TDataSkinObject& record, const std::string& section) {
    record.NormalColour = Int(section, "NormalColour", -1);
    record.MouseOverColour = Int(section, "MouseOverColour", -1);
    record.PressedColour = Int(section, "PressedColour", -1);
    record.NormalColour2 = Colour(section, "NormalColour2", data_.ButtonText);
    record.MouseOverColour2 = Colour(section, "MouseOverColour2", data_.ButtonText);
    record.PressedColour2 = Colour(section, "PressedColour2", data_.ButtonText);
}

void ModelBuilder::ButtonsRecord() {
    const std::string s = "Buttons";
    TDataSkinButton& b = data_.Buttons;
    Margins(b, s);
    Picture(s, "Bitmap", b.Image);
    Picture(s, "CheckButton", b.CheckImage);
    Picture(s, "RadioButton", b.RadioImage);
    b.RadioFrameCount = Int(s, "RadioButtonFrame", 0);
    b.CheckFrameCount = Int(s, "CheckButtonFrame", 0);
    // These flags record only whether a key is given, even if its value equals the ButtonText
    // default.
    b.HasNormalColour2 = !Text(s, "NormalColour2").empty();
    b.HasMouseOverColour2 = !Text(s, "MouseOverColour2").empty();
    b.HasPressedColour2 = !Text(s, "PressedColour2").empty();
    StateColours(b, s);
}

void ModelBuilder::TitleRecord() {
    const std::string s = "Personality";
    TDataSkinTitle& t = data_.Title;
    Picture(s, "TextBack", t.Image);
    t.LeftWidth = Int(s, "TextShift", 0);
    t.TopHeight = Int(s, "TextShiftVert", 0);
    t.RightWidth = Int(s, "TextRightClip", 0);
    t.BottomHeight = 0;
    t.TextAlignment = Int(s, "TextAlignment", 0);
    t.TextBackground = Int(s, "Textbackground", 0);
    t.TextBackLeft = Int(s, "TXTBackleft", 0);
    t.TextBackRight = Int(s, "TXTBackRight", 0);
    // FontHeight comes from the Fonts section and defaults to 14.
    t.FontHeight = Int("Fonts", "FontHeight", 14);
    // Reset before reading, so an incomplete R/G/B triple leaves the marker that the skin gave no
    // colour.
    t.ActiveTextColour = kColourNotGiven;
    t.InactiveTextColour = kColourNotGiven;
    ThreeKeyColour(s, "ActiveText", t.ActiveTextColour);
    ThreeKeyColour(s, "InActiveText", t.InactiveTextColour);
}

// The progress bar keeps a Tile of 2 and reads no colours.
void ModelBuilder::ProgressRecord() {
    const std::string s = "Progress";
    // Reset first, so Progress is null whenever the Bitmap key is empty.
    data_.Progress.reset();
    if (Text(s, "Bitmap").empty()) return;
    auto record = std::make_unique<TDataSkinBorder>(s);
    Picture(s, "Bitmap", record->Image);
    record->Style = Int(s, "Style", 0);
    Margins(*record, s);
    Picture(s, "Chunk", record->Image2);
    data_.Progress = std::move(record);
}

// The menu bar lives in the Personality section; its left and right margins
// are switches for the two end parts rather than widths.
void ModelBuilder::MenuBarRecord() {
    const std::string s = "Personality";
    data_.MenuBar.reset();
    if (Text(s, "menuBar").empty()) return;
    auto record = std::make_unique<TDataSkinObject>(s);
    Picture(s, "menuBar", record->Image);
    record->TopHeight = 0;
    record->BottomHeight = 0;
    record->Tile = Int(s, "TileMenu", 0);
    // Both end-part switches default to 1.
    record->LeftWidth = Int(s, "TileLeftMenu", 1);
    record->RightWidth = Int(s, "TileRightMenu", 1);
    data_.MenuBar = std::move(record);
}

// Builds one optional element record when its Image key is set. With a second picture name, Image2
// is loaded from that key and Style is not read, so it stays 0. Tile values above 1 are cut to 0,
// and box-label records also read their background keys. FrameCount is left for FrameCounts to
// set.
template <typename Record>
void ModelBuilder::Standard(std::unique_ptr<Record>& member, const std::string& section,
                            const char* secondPicture) {
    member.reset();
    if (Text(section, "Image").empty()) return;
    auto record = std::make_unique<Record>(section);
    Picture(section, "Image", record->Image);
    // Only border-type records have an Image2, so for other types the second name is ignored.
    if constexpr (std::is_base_of_v<TDataSkinBorder, Record>) {
        if (secondPicture) {
            std::string second = Text(section, secondPicture);
            if (!second.empty()) pictures_.Load(second, record->Image2);
        }
    }
    if (!secondPicture) record->Style = Int(section, "Style", 0);
    Margins(*record, section);
    StateColours(*record, section);
    if (record->Tile > 1) record->Tile = 0;
    if constexpr (std::is_same_v<Record, TDataSkinBoxLabel>) {
        record->BackgroundAlignment = Int(section, "BackgroundAlignment", 0);
        record->BackgroundLeftShift = Int(section, "BackgroundLeftShift", 0);
        record->BackgroundRightShift = Int(section, "BackgroundRightShift", 0);
    }
    member = std::move(record);
}

void ModelBuilder::StandardElements() {
    TSkinData& d = data_;
    Standard(d.GroupBoxEdge, "GroupBoxEdge");
    Standard(d.GroupBox, "GroupBox");
    Standard(d.Toolbars, "Toolbars");
    Standard(d.Tabs, "Tabs", "Border");
    Standard(d.StatusBarEdges, "StatusBarEdges");
    // The combo button's picture, mirrored, serves a button on the left.
    Standard(d.ComboButton, "ComboButton", "Image");
    ComboMirror();
    Standard(d.SunkEdge, "SunkEdge");
    Standard(d.ExtraImages, "ExtraImages");
    Standard(d.Headerbar, "Headerbar");
    Standard(d.MenuItem, "MenuItem");
    Standard(d.MenuBackground, "MenuBackground");
    Standard(d.Scrollbar, "Scrollbar");
    Standard(d.HorzScroll, "HorzScroll");
    Standard(d.VertScroll, "VertScroll");
    Standard(d.HorzScrollThumb, "HorzScrollThumb");
    Standard(d.VertScrollThumb, "VertScrollThumb");
    Standard(d.TrackbarThumbHorz, "Trackbar.ThumbHorz");
    Standard(d.TrackbarThumbVert, "Trackbar.ThumbVert");
    Standard(d.TrackbarThumbLeft, "Trackbar.ThumbLeft");
    Standard(d.TrackbarThumbRight, "Trackbar.ThumbRight");
    Standard(d.TrackbarThumbUp, "Trackbar.ThumbUp");
    Standard(d.TrackbarThumbDown, "Trackbar.ThumbDown");
    Standard(d.UpDownHorz, "UpDown.Horz", "GlyphImage");
    Standard(d.UpDownVert, "UpDown.Vert", "GlyphImage");
}

void ModelBuilder::ComboMirror() {
    TDataSkinBorder* combo = data_.ComboButton.get();
    // When the record is missing or its picture is empty, Image2 keeps whatever Standard loaded.
    if (!combo || IsEmpty(combo->Image)) return;
    combo->Image2 = combo->Image;
    MirrorBitmap(combo->Image2);
}

// A strip of check or radio glyphs without a count holds square frames of 13
// pixels (below 16 pixels high) or 16 pixels; at least four.
int32_t StripFrames(const Bitmap& strip) {
    // For example, a 65 x 13 strip gives 65 / 13 = 5 frames; a 32 x 16 strip gives 2, which is
    // raised to 4; an empty 0 x 0 strip gives 4.
    int32_t side = strip.Height() < 16 ? 13 : 16;
    return std::max(strip.Width() / side, 4);
}

// Elements that were not loaded are null and are skipped.
void SetCount(TDataSkinObject* record, int32_t count) {
    if (record) record->FrameCount = count;
}

void ModelBuilder::FrameCounts() {
    TSkinData& d = data_;
    // These fixed counts replace any earlier value. Check and radio strips keep a count the skin
    // gave and are derived from the strip only when it is 0.
    d.Title.FrameCount = 2;
    d.Buttons.FrameCount = 5;
    if (d.Buttons.RadioFrameCount == 0) d.Buttons.RadioFrameCount = StripFrames(d.Buttons.RadioImage);
    if (d.Buttons.CheckFrameCount == 0) d.Buttons.CheckFrameCount = StripFrames(d.Buttons.CheckImage);
    SetCount(d.Progress.get(), 2);
    SetCount(d.MenuBar.get(), 2);
    SetCount(d.GroupBoxEdge.get(), 2);
    SetCount(d.GroupBox.get(), 1);
    SetCount(d.Toolbars.get(), 5);
    SetCount(d.Tabs.get(), 5);
    SetCount(d.StatusBarEdges.get(), 3);
    SetCount(d.ComboButton.get(), 4);
    SetCount(d.SunkEdge.get(), 4);
    SetCount(d.ExtraImages.get(), 5);
    SetCount(d.Headerbar.get(), 5);
    SetCount(d.MenuItem.get(), 5);
    SetCount(d.MenuBackground.get(), 1);
    SetCount(d.Scrollbar.get(), 23);
    SetCount(d.HorzScroll.get(), 4);
    SetCount(d.VertScroll.get(), 4);
    // Only the scroll thumbs take their count from the ini, defaulting to 3.
    SetCount(d.HorzScrollThumb.get(), Int("HorzScrollThumb", "FrameCount", 3));
    SetCount(d.VertScrollThumb.get(), Int("VertScrollThumb", "FrameCount", 3));
    for (TDataSkinObject* thumb :
         {d.TrackbarThumbHorz.get(), d.TrackbarThumbVert.get(), d.TrackbarThumbLeft.get(),
          d.TrackbarThumbRight.get(), d.TrackbarThumbUp.get(), d.TrackbarThumbDown.get()})
        SetCount(thumb, 5);
    SetCount(d.UpDownHorz.get(), 8);
    SetCount(d.UpDownVert.get(), 8);
}

} // namespace

// The builder lives only for this call; it holds references to data, ini and reader.
void BuildElementModel(TSkinData& data, const TQuickIni& ini, TSkinReader& reader) {
    ModelBuilder(data, ini, reader).Run();
}

} // namespace skin
