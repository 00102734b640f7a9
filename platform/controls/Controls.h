#pragma once
// The standard window classes: "button", "static", "edit", "listbox",
// "combobox", "scrollbar" and the common controls. InitCommonControls
// registers them all once; creating a window of one of these classes before
// that fails as with any unknown class.
namespace win {

void InitCommonControls();

// Each control registers its own class; InitCommonControls calls them all.
void RegisterButtonClass();
void RegisterStaticClass();
void RegisterEditClass();
void RegisterListBoxClass();
void RegisterComboBoxClass();
void RegisterScrollBarClass();
void RegisterTabControlClass();
void RegisterHeaderClass();
void RegisterUpDownClass();
void RegisterProgressClass();
void RegisterTrackBarClass();
void RegisterStatusBarClass();

} // namespace win
