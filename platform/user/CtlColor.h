#pragma once
// The default answer of DefWindowProc to WM_CTLCOLOR* messages: the colours
// and the brush a control paints its background with when its parent does
// not choose them. Installed through DefWindowProc's table of default
// handlers; installing twice is harmless.
namespace win::user {

void InstallControlColourDefaults();

} // namespace win::user
