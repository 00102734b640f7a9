#include "skin/data/WinSkinData.h"

#include <filesystem>

#include "platform/gdi/Gdi.h"
#include "platform/text/Text.h"
#include "skin/data/SkinLoad.h"
#include "skin/data/SkinRead.h"
#include "skin/data/SkinThirdParty.h"
#include "skin/data/WinSkinIni.h"

namespace skin {

TSkinData::TSkinData() : Skin3rd(DefaultSkin3rd()) {
    MenuImages.Load(MakeMenuGlyphStrip(), 16, 16, win::RGB(255, 255, 255));
}

TSkinData::~TSkinData() {
    ReleaseFaceBrush();
}

void TSkinData::DoFormSkin(const std::string& className, bool& doSkin) {
    if (OnFormSkin) {
        OnFormSkin(*this, className, doSkin);
        return;
    }
    if (className == "SysMonthCal32") doSkin = false;
    if (SkinControls.Contains(xcFastReport) && className.starts_with("Tfr")) doSkin = false;
}

bool TSkinData::LoadSkin() {
    Loading = 1;
    if (Designing) return false;
    return LoadSkinFrom(SkinStream);
}

bool TSkinData::LoadSkinFrom(toolkit::TStream& skinFile) {
    Loading = 1;
    TSkinReader reader;
    if (!reader.LoadFromStream(skinFile)) return false;
    toolkit::TMemoryStream iniText;
    std::string iniName;
    reader.FindFile(".ini", iniText, iniName);
    iniText.SetPosition(0);
    TQuickIni ini;
    ini.LoadFromStream(&iniText);
    BuildElementModel(*this, ini, reader);
    MakeFaceBrush();
    Loading = 0;
    return true;
}

void TSkinData::SetSkinFile(const std::string& path) {
    Loading = 1;
    skinFile_ = path;
    if (Designing) {
        // A designer drops the stored skin in favour of the file.
        if (!path.empty() && SkinStream.Size() > 0) SkinStream.Clear();
        return;
    }
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return;
    SkinStream.Clear();
    try {
        SkinStream.LoadFromFile(path);
    } catch (const toolkit::EStreamError&) {
        return; // unreadable: as if there were no file
    }
    LoadSkin();
    if (SkinFormtype == TSkinFormType::sfMainform) ApplyChangedSkin();
}

// A system colour (high byte 0xFF) is turned into its current value first.
void TSkinData::MakeFaceBrush() {
    ReleaseFaceBrush();
    win::COLORREF colour = ButtonFace;
    if ((colour >> 24) == 0xFF) colour = win::GetSysColor(static_cast<int>(colour & 0xFF));
    FaceBrush = win::CreateSolidBrush(colour);
}

void TSkinData::ReleaseFaceBrush() {
    if (FaceBrush) win::DeleteObject(FaceBrush);
    FaceBrush = nullptr;
}

int TSkinData::SkinDrawText(win::HDC dc, const std::string& text, win::Rect rect, win::UINT format) const {
    return win::DrawText(dc, text.c_str(), static_cast<int>(text.size()), &rect, format);
}

// SHORTCUT: applying a changed skin to skinned windows needs the skin manager,
// which does not exist yet; a loaded skin is used from the next skinned window on.
void TSkinData::ApplyChangedSkin() {}

} // namespace skin
