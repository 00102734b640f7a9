// The DC's mixing mode for pens; the pens themselves use it when drawing.
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiLookup.h"

namespace win {

int SetROP2(HDC hdc, int rop2) {
    gdi::DeviceContext* dc = gdi::LookupDc(hdc);
    if (!dc) return 0;
    // R2_BLACK (1) .. R2_WHITE (16).
    if (rop2 < 1 || rop2 > 16) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    int previous = dc->state.rop2;
    dc->state.rop2 = rop2;
    return previous;
}

int GetROP2(HDC hdc) {
    gdi::DeviceContext* dc = gdi::LookupDc(hdc);
    return dc ? dc->state.rop2 : 0;
}

} // namespace win
