/*
 * Runs a modal menu loop. TrackMenu makes a Tracker current and restores the outer one afterwards.
 * Run sends the start notifications, captures the mouse on the owner and opens either the bar or
 * the root popup. It then pumps messages, with OnMessage taking keys, characters, the show timer
 * and mouse input, until done_ is set or the owner is gone. levels_ is a stack: level 0 is the bar
 * (no window) or the root popup, and each later level is an open sub-menu popup with its own
 * selected index. Cleanup closes every popup, restores capture, tells the owner the menu closed
 * and delivers any reposted mouse message.
 */
#include "platform/user/menu/MenuTracker.h"

#include <algorithm>
#include <cctype>

#include "platform/user/MessageLoop.h"
#include "platform/user/NonClient.h"
#include "platform/user/PaintState.h"
#include "platform/user/Painting.h"
#include "platform/user/menu/MenuLayout.h"
#include "platform/user/menu/MenuObject.h"
#include "platform/user/menu/PopupWindow.h"

namespace win::user {
namespace {

using menulayout::kPopupFrame;
// Timer id for the delayed opening of a hovered sub-menu. It is set on the popup holding the item,
// and only one is pending at a time (timerWindow_).
constexpr UINT_PTR kShowTimer = 0xFFF1;

struct Level {
    HMENU menu = nullptr;
    // window is null only for level 0 in bar mode.
    HWND window = nullptr; // null for the menu bar
    int selected = -1;
};

struct Target {
    // item is -1 when the point is inside a menu but over no item.
    int level = -1; // -1: outside every menu
    int item = -1;
};

class Tracker {
  public:
    explicit Tracker(const MenuTrackStart& start) : start_(start), owner_(start.owner) {}
    MenuTrackResult Run();
    void Cancel() { done_ = true; }
    BarHighlight Bar(HWND hwnd) const;

  private:
    // TPM_NONOTIFY stops the init, uninit and enter/exit notifications, but WM_MENUSELECT and
    // WM_MENUCHAR are still sent.
    bool Notify() const { return !(start_.flags & TPM_NONOTIFY); }
    bool BarMode() const { return start_.bar != nullptr; }
    // In bar mode, level 0 is the bar and popups start at level 1.
    int FirstPopupLevel() const { return BarMode() ? 1 : 0; }
    Level& Top() { return levels_.back(); }
    MenuItem* ItemOf(int level, int item);

    void OpenRoot();
    bool OpenSubMenu(int level, bool selectFirst);
    void CloseFrom(size_t level);
    void Select(int level, int item, bool byMouse);
    void SelectNext(int level, int step);
    void Execute(int level, int item);
    void SwitchBarItem(int item, bool open);
    void Finish(UINT command);
    void RepaintBar();
    Point PopupPosition(int parentLevel, Size window);

    bool OnMessage(MSG& msg);
    void OnKeyDown(UINT vk);
    void OnChar(char32_t c);
    void OnMouse(const MSG& msg);
    bool OnButtonDown(const MSG& msg, Target t);
    void OnButtonUp(const MSG& msg, Target t);
    void OnMouseMove(Target t);
    Target HitTest(Point screen);

    MenuTrackStart start_;
    HWND owner_;
    std::vector<Level> levels_;
    bool done_ = false;
    MenuTrackResult result_;
    // Button-up runs a command only once armed: a button went down, or the mouse moved to a
    // second, different point.
    bool armed_ = false;
    // The last mouse position; a move reported at the same point is ignored.
    std::optional<Point> lastMouse_;
    // A mouse message to deliver again after the loop ends.
    std::optional<MSG> repost_;
    HWND timerWindow_ = nullptr;
};

// The innermost running tracker; TrackMenu restores the outer one when it returns.
Tracker* current = nullptr;

// Bounds-checks both indexes and looks the menu up afresh, so a selection of -1 or a destroyed
// menu gives nullptr.
MenuItem* Tracker::ItemOf(int level, int item) {
    if (level < 0 || static_cast<size_t>(level) >= levels_.size()) return nullptr;
    MenuObject* menu = FindMenu(levels_[static_cast<size_t>(level)].menu);
    if (!menu || item < 0 || static_cast<size_t>(item) >= menu->items.size()) return nullptr;
    return &menu->items[static_cast<size_t>(item)];
}

BarHighlight Tracker::Bar(HWND hwnd) const {
    if (!BarMode() || hwnd != owner_ || levels_.empty()) return {};
    // The bar looks Hot while only the bar level exists and Open once a drop-down is shown. Other
    // windows get the default value.
    return {levels_[0].selected, levels_.size() > 1 ? menupaint::BarLook::Open : menupaint::BarLook::Hot};
}

void Tracker::RepaintBar() {
    if (BarMode() && IsWindow(owner_)) DrawMenuBar(owner_);
}

Point Tracker::PopupPosition(int parentLevel, Size size) {
    Size screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    Point p;
    bool mayFlipX = true;
    // The root popup is aligned to start_.at by the TPM flags, then flipped to the other side of
    // the anchor if it overflows the screen.
    if (parentLevel < 0) {
        p = start_.at;
        if (start_.flags & TPM_CENTERALIGN)
            p.x -= size.cx / 2, mayFlipX = false;
        else if (start_.flags & TPM_RIGHTALIGN)
            p.x -= size.cx, mayFlipX = false;
        if (start_.flags & TPM_VCENTERALIGN)
            p.y -= size.cy / 2;
        else if (start_.flags & TPM_BOTTOMALIGN)
            p.y -= size.cy;
        // For example, a popup 100 wide at x = 1000 on a 1024-wide screen moves to 900. A right-
        // or centre-aligned popup is not flipped but pushed to screen.cx - size.cx.
        if (p.x + size.cx > screen.cx)
            p.x = mayFlipX && p.x - size.cx >= 0 ? p.x - size.cx : screen.cx - size.cx;
        if (p.y + size.cy > screen.cy) p.y = p.y - size.cy >= 0 ? p.y - size.cy : screen.cy - size.cy;
    } else {
        const Level& parent = levels_[static_cast<size_t>(parentLevel)];
        MenuItem* item = ItemOf(parentLevel, parent.selected);
        Rect r = item ? item->rect : Rect{};
        // A drop-down from the bar: the item's window coordinates become screen coordinates, and
        // the popup opens below the item, or above it if it would run off the bottom.
        if (!parent.window) {
            Rect window;
            GetWindowRect(owner_, &window);
            r = r.Offset(window.left, window.top);
            p = {r.left, r.bottom};
            if (p.y + size.cy > screen.cy) p.y = r.top - size.cy;
        } else {
            Rect client = ScreenClientRect(parent.window), window;
            GetWindowRect(parent.window, &window);
            // The popup overlaps the parent's frame, and its top is raised by its own frame width,
            // so its first item row is level with the parent item. It flips to the parent's left
            // side if it would overflow.
            p = {window.right - kPopupFrame, client.top + r.top - kPopupFrame};
            if (p.x + size.cx > screen.cx) p.x = window.left - size.cx + kPopupFrame;
            if (p.y + size.cy > screen.cy) p.y = screen.cy - size.cy;
        }
        if (p.x + size.cx > screen.cx) p.x = screen.cx - size.cx;
    }
    // The final clamp puts a popup larger than the screen at 0.
    return {std::max(p.x, 0), std::max(p.y, 0)};
}

// Shows the popup of a menu for the item selected in level parentLevel (or
// the root popup for parentLevel -1).
bool OpenPopupWindow(HMENU menu, HWND owner, bool notify, int index, bool system, HWND* out, Size* size) {
    // WM_INITMENUPOPUP is sent before the layout, so items the owner changes in its handler are
    // measured. lParam carries the item index and the system-menu flag.
    if (notify)
        SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu),
                    MAKELPARAM(static_cast<WORD>(index), system ? 1 : 0));
    MenuObject* object = FindMenu(menu);
    // A missing or empty menu opens no popup.
    if (!object || object->items.empty()) return false;
    *size = menulayout::LayOutPopup(menu, owner);
    *out = CreatePopupMenuWindow(menu, owner, *size);
    if (!*out) return false;
    // Records the window so that CloseFrom can clear it, but only while it still points at the
    // window being destroyed.
    if (MenuObject* again = FindMenu(menu)) again->popupWindow = *out;
    return true;
}

void Tracker::OpenRoot() {
    HWND window = nullptr;
    Size size;
    if (!OpenPopupWindow(start_.popup, owner_, Notify(), 0, start_.systemMenu, &window, &size)) {
        // Without a root popup, tracking ends as soon as it starts.
        done_ = true;
        return;
    }
    levels_.push_back({start_.popup, window, -1});
    // Window size is the client size plus the frame on each side: a client of 120 by 80 gives 126
    // by 86.
    Point p = PopupPosition(-1, {size.cx + 2 * kPopupFrame, size.cy + 2 * kPopupFrame});
    // SWP_NOACTIVATE leaves activation with the owner while the popup shows on top.
    SetWindowPos(window, HWND_TOPMOST, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    UpdateWindow(window);
    if (start_.selectFirst) SelectNext(0, 1);
}

bool Tracker::OpenSubMenu(int level, bool selectFirst) {
    MenuItem* item = ItemOf(level, levels_[static_cast<size_t>(level)].selected);
    // A disabled item's sub-menu does not open.
    if (!item || !item->subMenu || item->IsDisabled()) return false;
    // If this sub-menu is already open one level down, it is kept; a different one there is closed
    // first.
    if (static_cast<size_t>(level) + 1 < levels_.size()) {
        if (levels_[static_cast<size_t>(level) + 1].menu == item->subMenu) return true;
        CloseFrom(static_cast<size_t>(level) + 1);
    }
    HMENU sub = item->subMenu;
    // Only the root popup of a system menu gets the system flag, and never in bar mode.
    bool system = BarMode() ? false : start_.systemMenu && level == 0;
    HWND window = nullptr;
    Size size;
    if (!OpenPopupWindow(sub, owner_, Notify(), levels_[static_cast<size_t>(level)].selected, system, &window,
                         &size))
        return false;
    // The position is computed before the push, because PopupPosition reads the parent level's
    // selected item.
    Point p = PopupPosition(level, {size.cx + 2 * kPopupFrame, size.cy + 2 * kPopupFrame});
    levels_.push_back({sub, window, -1});
    SetWindowPos(window, HWND_TOPMOST, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    UpdateWindow(window);
    // Opening a drop-down turns the bar from Hot to Open, so the bar is repainted.
    if (level == 0) RepaintBar();
    if (selectFirst) SelectNext(static_cast<int>(levels_.size()) - 1, 1);
    return true;
}

void Tracker::CloseFrom(size_t level) {
    // In bar mode the bar level is never popped here; Run clears it afterwards.
    level = std::max<size_t>(level, BarMode() ? 1 : 0);
    while (levels_.size() > level) {
        Level closing = levels_.back();
        levels_.pop_back();
        // Forgets a pending timer on a window being destroyed, so its WM_TIMER no longer matches
        // timerWindow_.
        if (timerWindow_ == closing.window) timerWindow_ = nullptr;
        if (MenuObject* menu = FindMenu(closing.menu); menu && menu->popupWindow == closing.window)
            menu->popupWindow = nullptr;
        if (closing.window) DestroyWindow(closing.window);
        // Deepest popup first, one WM_UNINITMENUPOPUP for each, sent after its window is
        // destroyed.
        if (Notify()) SendMessage(owner_, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(closing.menu), 0);
    }
    // In bar mode, once no drop-down is left the bar goes back to the Hot look.
    if (BarMode() && level == 1) RepaintBar();
}

void Tracker::Select(int level, int item, bool byMouse) {
    Level& l = levels_[static_cast<size_t>(level)];
    // Re-selecting the same item sends no WM_MENUSELECT.
    if (l.selected == item) return;
    l.selected = item;
    if (l.window) {
        // Menus redraw at once rather than when the queue runs dry.
        SetPopupSelection(l.window, item);
        UpdateWindow(l.window);
    } else
        RepaintBar();
    MenuItem* it = ItemOf(level, item);
    if (!it) return;
    MenuObject* menu = FindMenu(l.menu);
    UINT flags = MF_HILITE | (it->state & (MF_GRAYED | MF_DISABLED | MF_CHECKED)) | (it->type & MF_OWNERDRAW);
    if (it->subMenu) flags |= MF_POPUP;
    if (byMouse) flags |= MF_MOUSESELECT;
    if (menu && menu->systemMenu) flags |= MF_SYSMENU;
    // Sub-menu items are reported by position, commands by id: a sub-menu at index 2 gives 2.
    UINT id = it->subMenu ? static_cast<UINT>(item) : it->id;
    SendMessage(owner_, WM_MENUSELECT, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(flags)),
                reinterpret_cast<LPARAM>(l.menu));
}

void Tracker::SelectNext(int level, int step) {
    MenuObject* menu = FindMenu(levels_[static_cast<size_t>(level)].menu);
    if (!menu || menu->items.empty()) return;
    int count = static_cast<int>(menu->items.size());
    int i = levels_[static_cast<size_t>(level)].selected;
    // With no selection, a forward search starts before the first item and a backward one after
    // the last.
    if (i < 0) i = step > 0 ? -1 : count;
    for (int tries = 0; tries < count; ++tries) {
        // Wraps both ways: with 5 items, -1 becomes ((-1 % 5) + 5) % 5 = 4. After count tries
        // without a selectable item, the selection stays as it was.
        i = ((i + step) % count + count) % count;
        if (menu->items[static_cast<size_t>(i)].Selectable()) return Select(level, i, false);
    }
}

void Tracker::Execute(int level, int item) {
    MenuItem* it = ItemOf(level, item);
    if (!it || !it->Selectable() || it->IsDisabled()) return;
    // Executing a sub-menu item opens it and selects its first item instead of ending tracking.
    if (it->subMenu) {
        Select(level, item, false);
        OpenSubMenu(level, true);
        return;
    }
    MenuObject* menu = FindMenu(levels_[static_cast<size_t>(level)].menu);
    // Marks the result as a system command when the menu holding the item is a system menu.
    result_.system = menu && menu->systemMenu;
    Finish(it->id);
}

void Tracker::Finish(UINT command) {
    result_.command = command;
    done_ = true;
}

void Tracker::SwitchBarItem(int item, bool open) {
    // Closes any drop-down, selects the bar item, then opens its drop-down only if asked.
    CloseFrom(1);
    Select(0, item, false);
    if (open) OpenSubMenu(0, false);
}

MenuTrackResult Tracker::Run() {
    // Saved so that capture can be handed back after the loop.
    HWND previousCapture = GetCapture();
    // wParam is TRUE for popup tracking and FALSE for a menu bar.
    if (Notify()) SendMessage(owner_, WM_ENTERMENULOOP, BarMode() ? FALSE : TRUE, 0);
    if (Notify())
        SendMessage(owner_, WM_INITMENU, reinterpret_cast<WPARAM>(BarMode() ? start_.bar : start_.popup), 0);
    // With capture on the owner, mouse input anywhere reaches this loop and is hit-tested against
    // the menus.
    SetCapture(owner_);
    if (BarMode()) {
        levels_.push_back({start_.bar, nullptr, -1});
        // A negative barItem starts with nothing selected.
        if (start_.barItem >= 0) Select(0, start_.barItem, false);
        if (start_.openBarItem) OpenSubMenu(0, start_.selectFirst);
    } else {
        OpenRoot();
    }
    LoopOptions options;
    options.filterCode = MSGF_MENU;
    options.preTranslate = [this](MSG& msg) { return OnMessage(msg); };
    // The loop also ends if the owner window is destroyed.
    RunMessageLoop([this] { return done_ || !IsWindow(owner_); }, options);

    CloseFrom(0);
    // With levels_ empty, Bar() returns the default value, so the repaint shows the bar in its
    // plain look.
    levels_.clear();
    RepaintBar();
    if (GetCapture() == owner_) ReleaseCapture();
    // Capture goes back to the previous holder only if that is another window that still exists.
    if (previousCapture && IsWindow(previousCapture) && previousCapture != owner_)
        SetCapture(previousCapture);
    if (IsWindow(owner_)) {
        // Flags 0xFFFF with a null menu tell the owner that the menu has closed.
        SendMessage(owner_, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
        if (Notify()) SendMessage(owner_, WM_EXITMENULOOP, BarMode() ? FALSE : TRUE, 0);
    }
    // Posted only after cleanup, so the click reaches its window once the menu is gone.
    if (repost_) PostMessage(repost_->hwnd, repost_->message, repost_->wParam, repost_->lParam);
    return result_;
}

bool IsMouseMessage(UINT m) {
    return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) || (m >= WM_NCMOUSEMOVE && m <= WM_NCXBUTTONDBLCLK);
}

bool Tracker::OnMessage(MSG& msg) {
    switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        OnKeyDown(static_cast<UINT>(msg.wParam));
        // Translated so that WM_CHAR follows for mnemonics, unless the key ended tracking.
        if (!done_) TranslateMessage(&msg);
        return true;
    case WM_KEYUP:
    // Key-ups are swallowed.
    case WM_SYSKEYUP: return true;
    case WM_CHAR:
    case WM_SYSCHAR: OnChar(static_cast<char32_t>(msg.wParam)); return true;
    case WM_TIMER:
        // Other timers, or a timer from a window no longer tracked, go on to normal dispatch.
        if (msg.wParam != kShowTimer || !timerWindow_ || msg.hwnd != timerWindow_) return false;
        KillTimer(timerWindow_, kShowTimer);
        timerWindow_ = nullptr;
        // Opens the sub-menu of the item selected in the level whose popup owned the timer.
        for (size_t i = 0; i < levels_.size(); ++i)
            if (levels_[i].window == msg.hwnd) {
                OpenSubMenu(static_cast<int>(i), false);
                break;
            }
        return true;
    default:
        if (!IsMouseMessage(msg.message)) return false;
        OnMouse(msg);
        return true;
    }
}

void Tracker::OnKeyDown(UINT vk) {
    int top = static_cast<int>(levels_.size()) - 1;
    bool onBar = BarMode() && top == 0;
    switch (vk) {
    case VK_UP:
    case VK_DOWN:
        // On the bar, Up and Down open the drop-down and select its first item.
        if (onBar)
            OpenSubMenu(0, true);
        else
            SelectNext(top, vk == VK_DOWN ? 1 : -1);
        return;
    case VK_RIGHT:
        if (onBar) return SelectNext(0, 1);
        // Right opens the selected sub-menu. Failing that, in bar mode it moves to the next bar
        // item, opens that item's drop-down and selects its first item.
        if (OpenSubMenu(top, true)) return;
        if (BarMode()) {
            SelectNext(0, 1);
            SwitchBarItem(levels_[0].selected, true);
            SelectNext(1, 1);
        }
        return;
    case VK_LEFT:
        if (onBar) return SelectNext(0, -1);
        // Left closes the innermost sub-menu; at the first popup level in bar mode it moves to the
        // previous bar item's drop-down.
        if (top > FirstPopupLevel()) return CloseFrom(static_cast<size_t>(top));
        if (BarMode()) {
            SelectNext(0, -1);
            SwitchBarItem(levels_[0].selected, true);
            SelectNext(1, 1);
        }
        return;
    case VK_ESCAPE:
        // Escape closes one popup, and in bar mode closes the drop-down back to the bar. On the
        // bar or the root popup it cancels tracking.
        if (top > FirstPopupLevel() || (BarMode() && top == 1)) return CloseFrom(static_cast<size_t>(top));
        return Cancel();
    case VK_RETURN:
        if (onBar) {
            OpenSubMenu(0, true);
            return;
        }
        // With no selection (-1), ItemOf gives nullptr and nothing runs.
        return Execute(top, levels_[static_cast<size_t>(top)].selected);
    case VK_MENU:
    case VK_F10: return Cancel();
    default: return;
    }
}

void Tracker::OnChar(char32_t c) {
    // Control characters are ignored.
    if (c < 32) return;
    // ASCII is lower-cased to match MnemonicOf.
    if (c < 128) c = static_cast<char32_t>(std::tolower(static_cast<int>(c)));
    int top = static_cast<int>(levels_.size()) - 1;
    MenuObject* menu = FindMenu(levels_[static_cast<size_t>(top)].menu);
    if (!menu) return;
    std::vector<int> matches;
    for (size_t i = 0; i < menu->items.size(); ++i)
        if (!menu->items[i].IsSeparator() && MnemonicOf(menu->items[i].text) == c)
            matches.push_back(static_cast<int>(i));
    bool onBar = BarMode() && top == 0;
    // A single match acts at once: on the bar it opens that drop-down and selects its first item,
    // in a popup it executes the item.
    if (matches.size() == 1) {
        if (onBar) {
            SwitchBarItem(matches[0], true);
            if (levels_.size() > 1) SelectNext(1, 1);
            return;
        }
        return Execute(top, matches[0]);
    }
    if (matches.size() > 1) {
        int selected = levels_[static_cast<size_t>(top)].selected;
        // Several matches cycle: with matches {1, 4, 6}, selection 4 moves to 6 and selection 6
        // wraps to 1.
        auto next = std::find_if(matches.begin(), matches.end(), [&](int m) { return m > selected; });
        return Select(top, next == matches.end() ? matches[0] : *next, false);
    }
    // With no match, the owner is asked through WM_MENUCHAR.
    UINT kind = menu->systemMenu ? MF_SYSMENU : MF_POPUP;
    LRESULT answer =
        SendMessage(owner_, WM_MENUCHAR, MAKEWPARAM(static_cast<WORD>(c), static_cast<WORD>(kind)),
                    reinterpret_cast<LPARAM>(levels_[static_cast<size_t>(top)].menu));
    // The answer is dropped if the owner's handler ended tracking or changed the open levels.
    if (done_ || levels_.size() != static_cast<size_t>(top) + 1) return;
    // The low word is an item index; the high word picks the action.
    int index = LOWORD(answer);
    switch (HIWORD(answer)) {
    case MNC_CLOSE: return Cancel();
    case MNC_EXECUTE: return onBar ? SwitchBarItem(index, true) : Execute(top, index);
    case MNC_SELECT: return Select(top, index, false);
    default: return;
    }
}

Target Tracker::HitTest(Point screen) {
    // Searched from the innermost level out, so a sub-menu overlapping its parent wins.
    for (int level = static_cast<int>(levels_.size()) - 1; level >= 0; --level) {
        const Level& l = levels_[static_cast<size_t>(level)];
        MenuObject* menu = FindMenu(l.menu);
        if (!menu) continue;
        if (l.window) {
            Rect window;
            GetWindowRect(l.window, &window);
            if (!window.Contains(screen)) continue;
            Rect client = ScreenClientRect(l.window);
            // ItemAt takes client coordinates, hence the shift by the client origin.
            return {level, menulayout::ItemAt(*menu, {screen.x - client.left, screen.y - client.top})};
        }
        Rect window;
        GetWindowRect(owner_, &window);
        Point p{screen.x - window.left, screen.y - window.top};
        // Bar item rects are in window coordinates, as is MenuBarRect.
        if (MenuBarRect(owner_).Contains(p)) return {level, menulayout::ItemAt(*menu, p)};
    }
    return {};
}

void Tracker::OnMouse(const MSG& msg) {
    // Mouse messages posted to a window (not input of ours) end the menu and
    // are delivered afterwards: a click posted to the owner's frame while a
    // drop-down is open closes it and then acts on the frame.
    bool input = msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST;
    Target t = HitTest(msg.pt);
    switch (msg.message) {
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        // A move at the unchanged position, such as the one reported when a popup appears under a
        // still cursor, is ignored.
        if (lastMouse_ && lastMouse_->x == msg.pt.x && lastMouse_->y == msg.pt.y) return;
        // The first move only records the position; a later one at a different point arms
        // button-up.
        if (lastMouse_) armed_ = true;
        lastMouse_ = msg.pt;
        return OnMouseMove(t);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
        if (!input && t.level < 0) {
            repost_ = msg;
            return Cancel();
        }
        if (!OnButtonDown(msg, t)) Cancel();
        return;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: return OnButtonUp(msg, t);
    default: return;
    }
}

void Tracker::OnMouseMove(Target t) {
    // Outside every menu the selection is kept.
    if (t.level < 0) return;
    Level& l = levels_[static_cast<size_t>(t.level)];
    if (!l.window) {
        // Over the bar: with a drop-down open, another item opens its own.
        if (t.item < 0 || t.item == l.selected) return;
        SwitchBarItem(t.item, levels_.size() > 1);
        return;
    }
    // Staying on the selected item changes nothing; moving to no item (-1) still clears the
    // selection and closes deeper popups.
    if (t.item >= 0 && t.item == l.selected) return;
    CloseFrom(static_cast<size_t>(t.level) + 1);
    MenuItem* item = ItemOf(t.level, t.item);
    // Separators and gaps leave the level with no selection (-1).
    Select(t.level, item && item->Selectable() ? t.item : -1, true);
    if (timerWindow_) KillTimer(timerWindow_, kShowTimer);
    timerWindow_ = nullptr;
    if (item && item->subMenu && !item->IsDisabled()) {
        // 400 ms is used if SystemParametersInfo fails to fill in the delay.
        UINT delay = 400;
        SystemParametersInfo(SPI_GETMENUSHOWDELAY, 0, &delay, 0);
        timerWindow_ = l.window;
        SetTimer(l.window, kShowTimer, delay, nullptr);
    }
}

bool Tracker::OnButtonDown(const MSG&, Target t) {
    armed_ = true;
    // A press outside every menu returns false, and the caller cancels.
    if (t.level < 0) return false;
    Level& l = levels_[static_cast<size_t>(t.level)];
    if (!l.window) {
        // A press on the bar but on no item keeps tracking.
        if (t.item < 0) return true;
        // A click on the item whose drop-down is open closes the menu.
        if (t.item == l.selected && levels_.size() > 1) return false;
        SwitchBarItem(t.item, true);
        return true;
    }
    // A press in a popup closes deeper popups and opens a sub-menu at once, with no show delay.
    CloseFrom(static_cast<size_t>(t.level) + 1);
    MenuItem* item = ItemOf(t.level, t.item);
    if (!item || !item->Selectable()) return true;
    Select(t.level, t.item, true);
    if (item->subMenu) OpenSubMenu(t.level, false);
    return true;
}

void Tracker::OnButtonUp(const MSG& msg, Target t) {
    // A right-button release counts only in bar mode or with TPM_RIGHTBUTTON.
    bool rightAllowed = BarMode() || (start_.flags & TPM_RIGHTBUTTON);
    if (msg.message == WM_RBUTTONUP && !rightAllowed) return;
    // Releases over the bar or outside every menu do nothing; only popup items run on release.
    if (!armed_ || t.level < 0 || !levels_[static_cast<size_t>(t.level)].window) return;
    MenuItem* item = ItemOf(t.level, t.item);
    // Sub-menu items are not executed on release; the press or hover has already opened them.
    if (!item || item->subMenu || !item->Selectable() || item->IsDisabled()) return;
    Execute(t.level, t.item);
}

} // namespace

MenuTrackResult TrackMenu(const MenuTrackStart& start) {
    Tracker tracker(start);
    // Saves the outer tracker so that nested tracking restores it on return.
    Tracker* outer = current;
    current = &tracker;
    MenuTrackResult result = tracker.Run();
    current = outer;
    return result;
}

bool MenuTracking() {
    return current != nullptr;
}

void CancelMenuTracking() {
    // Cancel only sets done_; the loop ends when it next checks its condition.
    if (current) current->Cancel();
}

BarHighlight MenuBarHighlight(HWND hwnd) {
    return current ? current->Bar(hwnd) : BarHighlight{};
}

} // namespace win::user
