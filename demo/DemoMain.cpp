// Gravimo's demo until the program exists: a window showing what the drawing
// layer paints, and two overlapping top-level windows with child windows, one
// of them shaped, run by the window layer on the real desktop (SDL) or on the
// headless screen (GRAVIMO_DISPLAY=headless). Runs until all are closed.
//   --screenshot FILE  paint once, write the screen as PNG (headless) and exit
//   --exit-after MS    leave the loop after MS milliseconds of the clock
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "demo/ControlsGallery.h"
#include "demo/DemoScene.h"
#include "platform/display/DisplayChoice.h"
#include "platform/display/Headless.h"
#include "platform/gdi/Gdi.h"
#include "platform/text/Text.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/Icon.h"
#include "platform/user/PaintState.h"
#include "platform/user/Painting.h"
#include "platform/user/User.h"
#include "platform/user/dialog/Dialog.h"

using namespace win;

// The system's X11 and D-Bus libraries keep a few buffers for the life of the
// process; they are not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libX11.so\n";
}

namespace {

int openWindows = 0;

// A child panel: its colour in GWL_USERDATA, its window text drawn centred.
LRESULT PanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT r;
    GetClientRect(hwnd, &r);
    HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(GetWindowLong(hwnd, GWL_USERDATA)));
    FillRect(hdc, &r, brush);
    DeleteObject(brush);
    char text[128] = {};
    GetWindowText(hwnd, text, sizeof text);
    HFONT font = CreateFont(-12, 0, 0, 0, 400, 0, 0, 0, 134, 0, 0, 0, 0, "宋体");
    HGDIOBJ old = SelectObject(hdc, font);
    SetBkMode(hdc, TRANSPARENT);
    DrawText(hdc, text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(hdc, old);
    DeleteObject(font);
    EndPaint(hwnd, &ps);
    return 0;
}

// The drawing layer's showcase, drawn once into a bitmap and copied on paint.
LRESULT SceneProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    static const gdi::Bitmap scene = demo::DrawScene();
    if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = scene.Width();
    info.bmiHeader.biHeight = -scene.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(hdc, 0, 0, static_cast<DWORD>(scene.Width()), static_cast<DWORD>(scene.Height()), 0, 0,
                      0, static_cast<UINT>(scene.Height()), scene.Row(0), &info, DIB_RGB_COLORS);
    EndPaint(hwnd, &ps);
    return 0;
}

LRESULT FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY && --openWindows == 0) PostQuitMessage(0);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

void RegisterClasses() {
    WNDCLASSEX frame;
    frame.lpfnWndProc = FrameProc;
    frame.lpszClassName = "DemoFrame";
    frame.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_BTNFACE + 1));
    frame.hIconSm = LoadIcon(nullptr, IDI_INFORMATION);
    RegisterClassEx(&frame);
    WNDCLASSEX scene;
    scene.lpfnWndProc = SceneProc;
    scene.lpszClassName = "DemoScene";
    RegisterClassEx(&scene);
    WNDCLASSEX panel;
    panel.lpfnWndProc = PanelProc;
    panel.lpszClassName = "DemoPanel";
    RegisterClassEx(&panel);
}

HWND Panel(HWND parent, const char* text, Rect r, COLORREF colour, DWORD style = 0, DWORD exStyle = 0) {
    HWND hwnd = CreateWindowEx(exStyle, "DemoPanel", text, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style,
                               r.left, r.top, r.Width(), r.Height(), parent, nullptr, nullptr, nullptr);
    SetWindowLong(hwnd, GWL_USERDATA, static_cast<LONG>(colour));
    return hwnd;
}

void BuildSceneWindow() {
    RECT frame = {0, 0, 660, 500};
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    HWND window = CreateWindowEx(0, "DemoFrame", "绘图演示 — Gravimo", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                 330, 20, frame.Width(), frame.Height(), nullptr, nullptr, nullptr, nullptr);
    RECT client;
    GetClientRect(window, &client);
    CreateWindowEx(0, "DemoScene", "", WS_CHILD | WS_VISIBLE, 0, 0, client.right, client.bottom, window,
                   nullptr, nullptr, nullptr);
    ++openWindows;
    ShowWindow(window, SW_SHOWNORMAL);
}

void BuildWindows() {
    HWND first = CreateWindowEx(0, "DemoFrame", "重量计算 — 窗口一", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                60, 60, 380, 280, nullptr, nullptr, nullptr, nullptr);
    Panel(first, "钢管 (pipe)", {12, 12, 180, 90}, RGB(255, 255, 225), WS_BORDER);
    Panel(first, "槽钢 (channel)", {120, 60, 300, 150}, RGB(200, 230, 255), 0, WS_EX_CLIENTEDGE);
    Panel(first, "角钢 (angle)", {40, 130, 200, 220}, RGB(220, 255, 220), WS_BORDER);
    ++openWindows;

    HWND second = CreateWindowEx(0, "DemoFrame", "异形窗口 (shaped)", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                 300, 200, 340, 260, nullptr, nullptr, nullptr, nullptr);
    SendMessage(second, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(LoadIcon(nullptr, IDI_WARNING)));
    Panel(second, "7.85 t/m³", {16, 16, 200, 80}, RGB(255, 230, 200), WS_BORDER);
    HWND round = Panel(second, "圆钢", {150, 70, 300, 190}, RGB(250, 200, 220));
    SetWindowRgn(round, CreateEllipticRgn(0, 0, 150, 120), FALSE);
    // The frame keeps its corners cut: a window shaped on the desktop.
    SetWindowRgn(second, CreateRoundRectRgn(0, 0, 341, 261, 48, 48), FALSE);
    ++openWindows;

    ShowWindow(first, SW_SHOWNORMAL);
    ShowWindow(second, SW_SHOWNORMAL);
}

// Closes whatever is still open, so every window's state is freed.
void DestroyAllWindows() {
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND hwnd, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    for (HWND hwnd : windows)
        if (IsWindow(hwnd) && !GetWindow(hwnd, GW_OWNER)) DestroyWindow(hwnd);
}

// Dispatches what is waiting, painting included, without blocking.
void DrainQueue() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

int RunLoop(long exitAfterMs) {
    DWORD start = GetTickCount();
    MSG msg;
    while (true) {
        if (exitAfterMs >= 0) {
            DrainQueue();
            if (static_cast<long>(GetTickCount() - start) >= exitAfterMs || openWindows == 0) return 0;
            user::Display().WaitEvents(20);
            continue;
        }
        BOOL got = GetMessage(&msg, nullptr, 0, 0);
        if (got <= 0) return got == 0 ? static_cast<int>(msg.wParam) : 1;
        // Tab, arrows, Enter, Esc and mnemonics move among the controls.
        if (IsDialogMessage(GetActiveWindow(), &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

} // namespace

int main(int argc, char** argv) {
    const char* screenshot = nullptr;
    long exitAfterMs = -1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--screenshot")) screenshot = argv[i + 1];
        if (!std::strcmp(argv[i], "--exit-after")) exitAfterMs = std::atol(argv[i + 1]);
    }
    if (screenshot) setenv("GRAVIMO_DISPLAY", "headless", 1);
    user::InstallDisplay(display::OpenDefaultDisplay());
    std::fprintf(stderr, "gravimo-demo: %s display\n", std::string(user::Display().Name()).c_str());
    RegisterClasses();
    BuildSceneWindow();
    BuildWindows();
    HWND gallery = demo::CreateControlsGallery(FrameProc);
    ++openWindows;
    ShowWindow(gallery, SW_SHOWNORMAL);
    if (screenshot) {
        DrainQueue();
        auto* headless = static_cast<display::Headless*>(&user::Display());
        auto written = headless->SaveScreenPng(screenshot);
        if (!written) std::fprintf(stderr, "gravimo-demo: %s\n", written.ErrorMessage().c_str());
        DestroyAllWindows();
        user::InstallDisplay(nullptr);
        return written ? 0 : 1;
    }
    int status = RunLoop(exitAfterMs);
    DestroyAllWindows();
    user::InstallDisplay(nullptr);
    return status;
}
