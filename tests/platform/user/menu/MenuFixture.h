#pragma once
// A window layer on the headless display with menus installed, and an owner
// window whose procedure records the menu messages it gets.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Headless.h"
#include "platform/user/Clock.h"
#include "platform/user/PaintState.h"
#include "platform/user/WindowManager.h"
#include "platform/user/menu/Menu.h"

namespace win::test {

struct Seen {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

struct OwnerLog {
    std::vector<Seen> messages;
    std::vector<DRAWITEMSTRUCT> drawn;
    LRESULT menuCharAnswer = 0;
    HWND popupDuringSelect = nullptr;
    std::function<void(HMENU)> onInitPopup; // called at WM_INITMENUPOPUP

    bool Has(UINT message) const {
        for (const Seen& s : messages)
            if (s.message == message) return true;
        return false;
    }
    std::vector<Seen> Only(UINT message) const {
        std::vector<Seen> out;
        for (const Seen& s : messages)
            if (s.message == message) out.push_back(s);
        return out;
    }
    std::vector<UINT> Sequence(std::initializer_list<UINT> wanted) const {
        std::vector<UINT> out;
        for (const Seen& s : messages)
            for (UINT w : wanted)
                if (s.message == w) out.push_back(s.message);
        return out;
    }
};

OwnerLog& Owner();

class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Dispatches until no message and no queued input is left.
    void Drain();
    // A popup menu: "&Open" (1), "&Save" (2), separator, "E&xit\tAlt+X" (3).
    HMENU FilePopup();

    display::Headless* screen = nullptr;
    user::ManualClock* clock = nullptr;
    HWND owner = nullptr;
};

} // namespace win::test
