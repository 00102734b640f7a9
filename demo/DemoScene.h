#pragma once
// The picture the drawing demo shows, drawn entirely through the GDI calls.
#include "platform/gdi/Bitmap.h"

namespace demo {

win::gdi::Bitmap DrawScene();

} // namespace demo
