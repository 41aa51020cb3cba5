// The print pop-up with this Wine's browser, which has no document, with no browser at all and
// with the tests' browser: it opens over a disabled owner, writes its page once the blank page is
// complete, Print and Print preview do nothing without a browser, Close enables the owner.
#include "shell/export/print_preview.h"

#include "app/command_ids.h"
#include "app/virn.h"
#include "framework/ole_container.h"
#include "framework/sci_interface.h"
#include "testing/editor_frame.h"
#include "testing/fake_browser.h"
#include "testing/numbered_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The two accented letters are the UTF-8 bytes C3 A9, in keeping with the declaration, so the page
// takes the UTF-8 conversion.
const char kPage[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>"
    "<p>\xC3\xA9t\xC3\xA9</p></body></html>\r\n";

struct Seen {
    bool opened = false;
    bool ownerDisabled = false;
    bool browser = false;
    std::wstring buttons;
    int ticks = 0;
};
Seen seen;
HWND owner = nullptr;
bool afterThePage = false;  // the buttons wait until the page was written (or not)

bool PageWritten() {
    for (const std::wstring& call : FakeBrowser::Instance().calls)
        if (call.rfind(L"document", 0) == 0)
            return true;
    return false;
}

// Gives an empty string for a missing window, since the buffer starts zeroed; longer texts are cut
// at 63 characters.
std::wstring TextOf(HWND window) {
    wchar_t text[64] = {};
    GetWindowTextW(window, text, 64);
    return text;
}

// Runs inside the pop-up's own loop: looks at it, presses Print and Print preview, then Close.
void CALLBACK PressButtons(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND popup = FindWindowW(nullptr, L"T304");
    if (!popup || GetWindow(popup, GW_OWNER) != owner || (afterThePage && !PageWritten())) {
        if (++seen.ticks > 200)  // never hang the run
            PostQuitMessage(0);
        return;
    }
    KillTimer(nullptr, timer);
    seen.opened = true;
    seen.ownerDisabled = !IsWindowEnabled(owner);
    seen.browser = GetDlgItem(popup, kPreviewBrowserId) != nullptr;
    for (int id : {kPreviewPrintId, kPreviewPreviewId, IDCANCEL})
        seen.buttons += TextOf(GetDlgItem(popup, id)) + L" ";
    SendMessageW(popup, WM_COMMAND, kPreviewPrintId, 0);
    SendMessageW(popup, WM_COMMAND, kPreviewPreviewId, 0);
    SendMessageW(popup, WM_COMMAND, IDCANCEL, 0);
}

// Answers as COM does for a class that is not registered.
HRESULT NoBrowser(const std::wstring&, IDispatch** out) {
    *out = nullptr;
    return REGDB_E_CLASSNOTREG;
}

class PrintPreview : public ::testing::Test {
protected:
    void SetUp() override {
        UseNumberedTexts();
        owner = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(owner, nullptr);
        seen = Seen{};
        afterThePage = false;
        FakeBrowser::Instance().Reset();
    }
    void TearDown() override {
        SetProgIdCreator(nullptr);
        DestroyWindow(owner);
    }
    void Show() {
        SetTimer(nullptr, 0, 50, PressButtons);
        ShowHtmlPrintPreview(owner, kPage);
    }
};

TEST_F(PrintPreview, WithTheBrowserButNoDocumentOpensAndClosesOverItsOwner) {
    Show();
    EXPECT_TRUE(seen.opened);
    EXPECT_TRUE(seen.ownerDisabled);
    EXPECT_TRUE(seen.browser);
    // The captions follow the id order in PressButtons, each with a blank after it.
    EXPECT_EQ(seen.buttons, L"T305 T306 T158 ");
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(FindWindowW(nullptr, L"T304"), nullptr);
}

TEST_F(PrintPreview, WithNoBrowserStillOpensAndItsButtonsDoNothing) {
    SetProgIdCreator(NoBrowser);
    Show();
    EXPECT_TRUE(seen.opened);
    EXPECT_TRUE(seen.ownerDisabled);
    EXPECT_FALSE(seen.browser);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

// A real engine makes the blank document some time after Navigate2; a page written before then
// would be lost.
TEST_F(PrintPreview, WritesThePageOnceTheBlankPageIsComplete) {
    SetProgIdCreator(FakeBrowser::Create);
    afterThePage = true;
    Show();
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(FakeBrowser::Instance().calls,
              (std::vector<std::wstring>{L"navigate about:blank", L"document", L"exec 6", L"exec 7"}));
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST(PrintCommand, ShowsThePageOverTheFrameAndLeavesTheFrameEnabled) {
    UseNumberedTexts();
    EditorFrame frame(L"VIRN_FB print");
    ASSERT_NE(frame.window, nullptr);
    DeleteFileW(Application->GetSettingsFilePath().c_str());
    HWND document = CreateEditorChild("Untitled1.bas");
    ShowWindow(document, SW_SHOW);
    DrainMessages();
    SciSetText(Application->GetActiveEditor(), "print \"caf\xE9\"\r\n");
    seen = Seen{};
    // Here the frame owns the pop-up, so the callback must look for that owner.
    owner = frame.window;
    SetTimer(nullptr, 0, 50, PressButtons);
    // Returns after the callback has closed the pop-up, so the checks below see the final state.
    SendMessageW(frame.window, WM_COMMAND, IDM_FILE_PRINT, 0);
    EXPECT_TRUE(seen.opened);
    EXPECT_TRUE(seen.ownerDisabled);
    EXPECT_TRUE(IsWindowEnabled(frame.window));
    DeleteFileW(Application->GetSettingsFilePath().c_str());
}

}  // namespace
