// A real editor frame in the test process, wired as start-up wires it: the application object,
// FrameWindowProc, stand-in bars with the bars' ids, a real tab strip, the MDI client of
// EditorChildProc documents, and Scintilla from the program folder.
#pragma once

#include "app/virn.h"
#include "framework/narvo.h"
#include "testing/test_seams.h"
#include "shell/documents/document_window.h"
#include "shell/frame/frame_window.h"
#include "shell/frame/ids.h"

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>

constexpr int kToolbarHeight = 30;
constexpr int kTabsHeight = 24;
constexpr int kStatusHeight = 20;

// Runs until the thread's queue is empty, including messages posted by the handlers it calls.
// WM_QUIT is dropped, since one left by a destroyed frame would end the next message loop.
inline void DrainMessages() {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (m.message == WM_QUIT)
            continue;
        TranslateMessage(&m);
        DispatchMessageW(&m);
    }
}

class EditorFrame {
public:
    explicit EditorFrame(const std::wstring& caption) {
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_TAB_CLASSES | ICC_BAR_CLASSES};
        InitCommonControlsEx(&icc);
        LoadTestSciLexer();
        // Set before the window is opened, because FrameWindowProc already receives messages while
        // the window is being created.
        Application = new VIRN();
        window = narvo.OpenWindow(nullptr, caption, 0, 0, 800, 600, kDefaultStyle, kDefaultStyle,
                                  FrameWindowProc, TRUE);
        // On failure the other handles stay null, so a test must check window before using them.
        if (!window)
            return;
        Application->SetMainWindow(window);
        toolbar = StandIn(IDC_MAIN_TOOLBAR, kToolbarHeight);
        second = StandIn(IDC_SECOND_TOOLBAR, kToolbarHeight);
        status = StandIn(IDC_STATUS_BAR, kStatusHeight);
        tabs = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | TCS_TOOLTIPS, 0, 0,
                               100, kTabsHeight, window,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_DOCUMENT_TABS)),
                               nullptr, nullptr);
        Application->SetDocumentTabs(tabs);
        client = narvo.MakeMdiClient(IDC_MDI_CLIENT, 0, 0, 0, 0, kDefaultStyle, kDefaultStyle,
                                     nullptr, EditorChildProc, FALSE);
        Application->SetMdiClientWindow(client);
        // Shown only when the bars, tabs and client exist; the queue is then drained so that the
        // test starts with no messages pending.
        ShowWindow(window, SW_SHOWNORMAL);
        UpdateWindow(window);
        DrainMessages();
    }
    ~EditorFrame() {
        // A test may have closed the frame itself, in which case the handle is no longer valid.
        if (window && IsWindow(window))
            DestroyWindow(window);
        // Messages still queued are handled while Application exists.
        DrainMessages();
        delete Application;
        Application = nullptr;
    }
    // A copy would destroy the same window and delete Application a second time.
    EditorFrame(const EditorFrame&) = delete;
    EditorFrame& operator=(const EditorFrame&) = delete;

    HWND ActiveDocument() const {
        return reinterpret_cast<HWND>(SendMessageW(client, WM_MDIGETACTIVE, 0, 0));
    }
    int DocumentWindows() const {
        int n = 0;
        for (HWND c = GetWindow(client, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            ++n;
        return n;
    }

    CNarvo narvo;
    HWND window = nullptr;
    HWND toolbar = nullptr;
    HWND second = nullptr;
    HWND status = nullptr;
    HWND tabs = nullptr;
    HWND client = nullptr;

private:
    HWND StandIn(int id, int height) {
        // For a child window the menu parameter carries the control id.
        return CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, height, window,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
};
