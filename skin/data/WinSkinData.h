#pragma once
// TSkinData: the skin data of a form. It keeps the compressed skin (a skin
// file held in SkinStream, or read from SkinFile), loads it into the element
// records and colours that every skin painter reads, and carries the options
// that say which windows and controls are skinned.
//
// Not here yet: the component side (published properties read from a stored
// form layout, Loaded, switching Active through the skin manager); it comes
// with the toolkit and the skin manager.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/gdi/Bitmap.h"
#include "skin/data/SkinElements.h"
#include "skin/data/SkinMenuImages.h"
#include "toolkit/core/Streams.h"

namespace skin {

// Which kinds of window part and control are skinned; bit i of the stored set is member i.
enum TSkinControlType {
    xcMainMenu,
    xcPopupMenu,
    xcToolbar,
    xcControlbar,
    xcCombo,
    xcCheckBox,
    xcRadioButton,
    xcProgress,
    xcScrollbar,
    xcEdit,
    xcButton,
    xcBitBtn,
    xcSpeedButton,
    xcPanel,
    xcGroupBox,
    xcStatusBar,
    xcTab,
    xcSystemMenu,
    xcFastReport,
};
constexpr int kSkinControlTypeCount = xcFastReport + 1;

class TSkinControlTypes {
  public:
    constexpr TSkinControlTypes() = default;
    static constexpr TSkinControlTypes FromBits(uint32_t bits) { return TSkinControlTypes(bits & kAll); }
    static constexpr TSkinControlTypes AllButFastReport() { return FromBits(kAll & ~(1u << xcFastReport)); }

    constexpr bool Contains(TSkinControlType type) const { return (bits_ >> type) & 1u; }
    constexpr void Include(TSkinControlType type) { bits_ |= 1u << type; }
    constexpr void Exclude(TSkinControlType type) { bits_ &= ~(1u << type); }
    constexpr uint32_t Bits() const { return bits_; }
    friend constexpr bool operator==(TSkinControlTypes, TSkinControlTypes) = default;

  private:
    static constexpr uint32_t kAll = (1u << kSkinControlTypeCount) - 1;
    constexpr explicit TSkinControlTypes(uint32_t bits) : bits_(bits) {}
    uint32_t bits_ = 0;
};

enum class TSkinFormType { sfMainform, sfOnlyThisForm, sfDialog };

class TSkinData {
  public:
    TSkinData();
    ~TSkinData();
    TSkinData(const TSkinData&) = delete;
    TSkinData& operator=(const TSkinData&) = delete;

    // ---- Options --------------------------------------------------------
    bool Active = false;
    int32_t DisableTag = 99; // controls whose Tag mod 100 equals this are not skinned
    TSkinControlTypes SkinControls = TSkinControlTypes::AllButFastReport();
    std::vector<std::string> Skin3rd; // "ClassName=kind" lines
    TSkinFormType SkinFormtype = TSkinFormType::sfMainform;
    bool MenuUpdate = true; // skinned forms follow changes of their window menu
    bool Designing = false; // held by a form designer: nothing is loaded
    static constexpr const char* kVersion = "2.69.9.27";
    std::string Version() const { return kVersion; }

    // Asked whether a window of class className is skinned; doSkin comes preset.
    std::function<void(TSkinData& sender, const std::string& className, bool& doSkin)> OnFormSkin;
    void DoFormSkin(const std::string& className, bool& doSkin);

    // ---- The stored skin and loading -------------------------------------
    toolkit::TMemoryStream SkinStream; // the skin file (an LZH stream)
    uint8_t Loading = 1;               // 1 until a load succeeds, and during every load

    // Loads the skin held in SkinStream; false when it is not a skin file of
    // the right version (the element model then keeps what it held).
    bool LoadSkin();
    // Loads a skin file from any stream without touching SkinStream.
    bool LoadSkinFrom(toolkit::TStream& skinFile);
    // Replaces SkinStream with the file at path and loads it; a path that does
    // not exist changes nothing but the Loading flag.
    void SetSkinFile(const std::string& path);
    const std::string& SkinFile() const { return skinFile_; }

    // ---- The element model ------------------------------------------------
    // Kept records: they live as long as the component.
    TDataSkinBorder FrameLeft{"Left"};
    TDataSkinBorder FrameRight{"Right"};
    TDataSkinBorder FrameTop{"Top"};
    TDataSkinBorder FrameBottom{"Bottom"};
    TDataSkinTitle Title{"Title"};
    TDataSkinButton Buttons{"Buttons"};
    // Title buttons of the skin, then always the three MDI child buttons.
    std::vector<std::unique_ptr<TDataSkinSysButton>> SysButtons;

    // Optional records: absent unless the skin's section names a picture.
    std::unique_ptr<TDataSkinBorder> Progress;
    std::unique_ptr<TDataSkinObject> MenuBar;
    std::unique_ptr<TDataSkinObject> GroupBoxEdge;
    std::unique_ptr<TDataSkinBoxLabel> GroupBox;
    std::unique_ptr<TDataSkinObject> Toolbars;
    std::unique_ptr<TDataSkinBorder> Tabs;
    std::unique_ptr<TDataSkinObject> StatusBarEdges;
    std::unique_ptr<TDataSkinBorder> ComboButton;
    std::unique_ptr<TDataSkinObject> SunkEdge;
    std::unique_ptr<TDataSkinObject> ExtraImages;
    std::unique_ptr<TDataSkinObject> Headerbar;
    std::unique_ptr<TDataSkinObject> MenuItem;
    std::unique_ptr<TDataSkinObject> MenuBackground;
    std::unique_ptr<TDataSkinObject> Scrollbar;
    std::unique_ptr<TDataSkinObject> HorzScroll;
    std::unique_ptr<TDataSkinObject> VertScroll;
    std::unique_ptr<TDataSkinObject> HorzScrollThumb;
    std::unique_ptr<TDataSkinObject> VertScrollThumb;
    std::unique_ptr<TDataSkinObject> TrackbarThumbHorz;
    std::unique_ptr<TDataSkinObject> TrackbarThumbVert;
    std::unique_ptr<TDataSkinObject> TrackbarThumbLeft;
    std::unique_ptr<TDataSkinObject> TrackbarThumbRight;
    std::unique_ptr<TDataSkinObject> TrackbarThumbUp;
    std::unique_ptr<TDataSkinObject> TrackbarThumbDown;
    std::unique_ptr<TDataSkinBorder> UpDownHorz;
    std::unique_ptr<TDataSkinBorder> UpDownVert;

    // Colours of the skin (system colours until a skin gives them).
    win::COLORREF WindowText = SysColour(8);
    win::COLORREF ButtonFace = SysColour(15);
    win::COLORREF ScrollbarColour = SysColour(0);
    win::COLORREF HilightText = SysColour(14);
    win::COLORREF Hilight = SysColour(13);
    win::COLORREF MenuBarColour = SysColour(15);
    win::COLORREF MenuColour = SysColour(4);
    win::COLORREF MenuText = SysColour(7);
    win::COLORREF ButtonText = SysColour(18);
    win::COLORREF ButtonHilight = SysColour(20);
    win::COLORREF ButtonLight = SysColour(20);
    win::COLORREF ButtonShadow = SysColour(16);
    win::COLORREF ButtonDkShadow = SysColour(21);
    win::COLORREF MenuBarText = SysColour(7);
    win::COLORREF TitleTextActive = SysColour(9);
    win::COLORREF TitleTextNoActive = SysColour(19);
    // One per Colour0, Colour1, ... section, in file order.
    std::vector<win::COLORREF> ExtraColours;

    std::string SkinName;
    win::HBRUSH FaceBrush = nullptr; // solid brush of ButtonFace, remade at every load

    // The system-menu glyphs (restore, maximise, minimise, close).
    TSkinImageList MenuImages;
    // The window icon shared with windows that have none of their own.
    win::gdi::Bitmap SharedIcon = EmptyPicture();
    // Off while a form lets its own handler change the menu without a frame paint.
    uint8_t PaintFrames = 1;

    // Draws a caption by the DrawText rules. rect is taken by value: a
    // DT_CALCRECT result stays inside. Returns DrawText's result.
    int SkinDrawText(win::HDC dc, const std::string& text, win::Rect rect, win::UINT format) const;

  private:
    void MakeFaceBrush();
    void ReleaseFaceBrush();
    void ApplyChangedSkin();

    std::string skinFile_;
};

} // namespace skin
