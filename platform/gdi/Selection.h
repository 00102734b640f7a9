#pragma once
// Bookkeeping of objects selected into device contexts: a selected bitmap
// cannot be deleted, and a brush, pen or font deleted while selected goes
// when the last DC lets go of it.
#include "platform/base/WinTypes.h"

namespace win::gdi {

void RetainSelected(HGDIOBJ object);
void ReleaseSelected(HGDIOBJ object);

} // namespace win::gdi
