// Helpers that reach a dialog's controls by identifier.
#include <climits>
#include <string>

#include "platform/user/dialog/DialogInternal.h"

namespace win {

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
    HWND item = GetDlgItem(dialog, id);
    // A missing identifier answers 0, so IsDlgButtonChecked reports it as unchecked.
    return item ? SendMessage(item, message, wParam, lParam) : 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
    HWND item = GetDlgItem(dialog, id);
    if (!item) return FALSE;
    SendMessage(item, dialog::kBmSetCheck, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<UINT>(SendDlgItemMessage(dialog, id, dialog::kBmGetCheck, 0, 0));
}

// Every child whose identifier lies in the range is set: the one named
// checked, the others cleared.
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
    if (!IsWindow(dialog)) return FALSE;
    // Only direct children are visited, so buttons inside a nested container are untouched; a
    // checkId outside the range clears every button in it.
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        int id = GetDlgCtrlID(child);
        if (id < firstId || id > lastId) continue;
        SendMessage(child, dialog::kBmSetCheck, id == checkId ? 1 : 0, 0);
    }
    return TRUE;
}

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text) {
    HWND item = GetDlgItem(dialog, id);
    return item ? SetWindowText(item, text) : FALSE;
}

UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int maxCount) {
    HWND item = GetDlgItem(dialog, id);
    if (!item) {
        // On a missing control the caller still reads an empty string.
        if (buffer && maxCount > 0) buffer[0] = '\0';
        return 0;
    }
    return static_cast<UINT>(GetWindowText(item, buffer, maxCount));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
    // Signed values are the same bits read as int, so 4294967295 is written as "-1".
    std::string text = isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
    return SetDlgItemText(dialog, id, text.c_str());
}

// The text must be a whole number (spaces around it allowed, a minus sign
// only when signed) that fits; otherwise 0 and *translated FALSE.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
    if (translated) *translated = FALSE;
    HWND item = GetDlgItem(dialog, id);
    if (!item) return 0;
    std::string text = GetWindowTextString(item);
    // Only spaces are skipped, not tabs.
    size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    bool negative = isSigned && text[i] == '-';
    if (negative) ++i;
    long long value = 0;
    size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        value = value * 10 + (text[i] - '0');
        // Checked after each digit: signed allows INT_MAX, one more when negative, so
        // "-2147483648" fits; unsigned allows UINT_MAX, so "4294967296" fails on its last digit.
        if (value >
            (isSigned ? static_cast<long long>(INT_MAX) + negative : static_cast<long long>(UINT_MAX)))
            return 0;
    }
    // Rejects "-" alone, "12a" and "1 2": no digits, or something other than spaces after them.
    if (digits == 0 || text.find_first_not_of(' ', i) != std::string::npos) return 0;
    if (translated) *translated = TRUE;
    // A negative result comes back as its two's complement: "-5" gives 4294967291, which a caller
    // reads as int -5.
    return static_cast<UINT>(negative ? -value : value);
}

} // namespace win
