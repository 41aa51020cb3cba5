// What the user sees of documents and tabs: pixels read back from the frame's window surface
// after activation, maximise, restore, close, rename and file-set restore, so a part of the
// screen that nobody repainted shows there with the wrong colour; and the text a tab shows.
#include "testing/editor_frame.h"

#include "third_party/scite-src/scintilla/include/Scintilla.h"

#include "framework/control_wrappers.h"
#include "framework/dialog_responders.h"
#include "framework/sci_interface.h"
#include "framework/win32_helpers.h"
#include "shell/bars/document_tabs.h"
#include "shell/documents/file_set.h"
#include "shell/documents/save_document.h"
#include "testing/numbered_texts.h"
#include "testing/test_files.h"
#include "testing/test_folders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kRed = RGB(200, 40, 40);
constexpr COLORREF kGreen = RGB(40, 200, 40);
constexpr COLORREF kBlue = RGB(40, 40, 200);

// What is on the screen at a point of a window's client area, read from the top-level window's
// surface with the children included, so stale pixels show as they are.
COLORREF ScreenPixel(HWND window, POINT point) {
    HWND top = GetAncestor(window, GA_ROOT);
    MapWindowPoints(window, top, &point, 1);
    HDC dc = GetDCEx(top, nullptr, DCX_CACHE);
    COLORREF colour = GetPixel(dc, point.x, point.y);
    ReleaseDC(top, dc);
    return colour;
}

RECT RectIn(HWND parent, HWND child) {
    RECT r = {};
    GetWindowRect(child, &r);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

std::string Lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "print " + std::to_string(i) + "\r\n";
    return text;
}

// The frame's client area as it is on the screen.
std::vector<DWORD> Snapshot(HWND top, RECT& area) {
    GetClientRect(top, &area);
    HDC dc = GetDCEx(top, nullptr, DCX_CACHE);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, area.right, area.bottom);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, area.right, area.bottom, dc, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    BITMAPINFOHEADER info = {sizeof(info), area.right, -area.bottom, 1, 32, BI_RGB};
    std::vector<DWORD> pixels(static_cast<size_t>(area.right) * area.bottom);
    GetDIBits(memory, bitmap, 0, area.bottom, pixels.data(), reinterpret_cast<BITMAPINFO*>(&info),
              DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(top, dc);
    return pixels;
}

bool Dark(COLORREF c) { return GetRValue(c) < 0x80 && GetGValue(c) < 0x80 && GetBValue(c) < 0x80; }

// The width from the first to the last column holding a dark pixel, of the text as a plain
// label draws it in the tab strip's font.
int InkWidthOf(HWND tabs, const std::wstring& text) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 400, 40);
    ReleaseDC(nullptr, screen);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(tabs, WM_GETFONT, 0, 0)));
    RECT r = {0, 0, 400, 40};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    r.left = 10;
    DrawTextW(dc, text.c_str(), -1, &r, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
    int first = -1, last = -1;
    for (int x = 0; x < 400; ++x)
        for (int y = 0; y < 40; ++y)
            if (Dark(GetPixel(dc, x, y))) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return first < 0 ? 0 : last - first + 1;
}

// The same width of what the tab at the index shows on the screen, inside its borders.
int InkWidthOfTab(HWND tabs, int index) {
    RECT r = {};
    SendMessageW(tabs, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
    int first = -1, last = -1;
    for (int x = r.left + 4; x < r.right - 4; ++x)
        for (int y = r.top + 3; y < r.bottom - 1; ++y)
            if (Dark(ScreenPixel(tabs, {x, y}))) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

HWND EditorOf(HWND document) { return GetDlgItem(document, IDC_EDITOR); }

// Nothing but the background colour in the text area's bottom row and right column, where the
// text of these documents never reaches.
void PaintEditorPlain(HWND editor, COLORREF back) {
    SendMessageW(editor, SCI_STYLESETBACK, STYLE_DEFAULT, back);
    SendMessageW(editor, SCI_STYLECLEARALL, 0, 0);
    for (int margin = 0; margin < 5; ++margin)
        SendMessageW(editor, SCI_SETMARGINWIDTHN, margin, 0);
    SendMessageW(editor, SCI_SETCARETLINEVISIBLE, 0, 0);
    SendMessageW(editor, SCI_SETEDGEMODE, EDGE_NONE, 0);
    SendMessageW(editor, SCI_SETINDENTATIONGUIDES, SC_IV_NONE, 0);
}

class DocumentDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        UseNumberedTexts();
        frame = std::make_unique<EditorFrame>(L"drawing under test");
        ASSERT_NE(frame->window, nullptr);
        DeleteFileW(Application->GetSettingsFilePath().c_str());
        SetWindowPos(frame->window, nullptr, 0, 0, 1200, 900, SWP_NOZORDER);
        SendMessageW(frame->tabs, WM_SETFONT,
                     reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
        Application->SetMaximizeEditWindows(1);
        Application->SetWindowPlacementSetting(0);
        Application->SetAskBeforeExit(0);
        Application->SetShowCaretLine(0);
        Application->SetEdgeColumn(0);
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        folder = std::wstring(temp) + L"virn_drawing_test";
        RemoveTree(folder);
        ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
        Pump();
    }
    void TearDown() override {
        SetFileDialogResponder(nullptr);
        DeleteFileW(Application->GetSettingsFilePath().c_str());
        frame.reset();
        RemoveTree(folder);
    }

    // Lets every pending message and paint happen, as the message loop would between keys.
    void Pump() {
        DrainMessages();
        RedrawWindow(frame->window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        DrainMessages();
    }

    // A document of a thousand lines whose editor paints its text area in the given colour.
    HWND Document(const std::string& path, COLORREF back) {
        HWND doc = CreateEditorChild(path);
        SciSetText(EditorOf(doc), Lines(1000));
        PaintEditorPlain(EditorOf(doc), back);
        Pump();
        return doc;
    }

    // The editor fills its document, and the text area's bottom row and right column show the
    // editor's colour on the screen.
    void ExpectEditorDrawn(HWND doc, COLORREF back) {
        HWND editor = EditorOf(doc);
        RECT area = {};
        GetClientRect(doc, &area);
        RECT inside = RectIn(doc, editor);
        EXPECT_TRUE(EqualRect(&area, &inside));
        RECT text = {};
        GetClientRect(editor, &text);
        int misses = 0;
        for (int x = text.right / 4; x < text.right - 2; x += 7)
            misses += ScreenPixel(editor, {x, text.bottom - 3}) != back;
        for (int y = text.bottom / 4; y < text.bottom - 2; y += 7)
            misses += ScreenPixel(editor, {text.right - 3, y}) != back;
        EXPECT_EQ(misses, 0) << "pixels of the text area in another colour";
    }

    // One tab per document, and nothing but the strip's own colour after the last one.
    void ExpectTabsClean() {
        int count = TabGetItemCount(frame->tabs);
        EXPECT_EQ(count, Application->GetOpenDocumentsList().Count());
        EXPECT_EQ(count, frame->DocumentWindows());
        RECT strip = {}, last = {};
        GetClientRect(frame->tabs, &strip);
        if (count > 0)
            SendMessageW(frame->tabs, TCM_GETITEMRECT, count - 1, reinterpret_cast<LPARAM>(&last));
        COLORREF face = GetSysColor(COLOR_BTNFACE);
        int misses = 0;
        for (int x = last.right + 4; x < strip.right - 2; x += 2)
            for (int y = 3; y < strip.bottom - 6; y += 3)
                misses += ScreenPixel(frame->tabs, {x, y}) != face;
        EXPECT_EQ(misses, 0) << "pixels after the last tab in another colour";
    }

    // The screen shows what a repaint of everything would draw: no part was left out. The
    // check repaints, so it comes last.
    void ExpectNothingStale() {
        RECT area = {};
        std::vector<DWORD> shown = Snapshot(frame->window, area);
        RedrawWindow(frame->window, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        std::vector<DWORD> fresh = Snapshot(frame->window, area);
        RECT stale = {area.right, area.bottom, 0, 0};
        int count = 0;
        for (LONG y = 0; y < area.bottom; ++y)
            for (LONG x = 0; x < area.right; ++x)
                if (shown[y * area.right + x] != fresh[y * area.right + x]) {
                    ++count;
                    stale = {std::min(stale.left, x), std::min(stale.top, y),
                             std::max(stale.right, x + 1), std::max(stale.bottom, y + 1)};
                }
        EXPECT_EQ(count, 0) << "stale pixels within (" << stale.left << ", " << stale.top
                            << ") - (" << stale.right << ", " << stale.bottom << ")";
    }

    // The document is active and drawn whole, with its tabs; maximised, it fills the MDI
    // client's area.
    void ExpectShown(HWND doc, COLORREF back, const char* after) {
        SCOPED_TRACE(after);
        ASSERT_EQ(frame->ActiveDocument(), doc);
        if (IsZoomed(doc)) {
            RECT area = {}, inDoc = {};
            GetClientRect(frame->client, &area);
            GetClientRect(doc, &inDoc);
            MapWindowPoints(doc, frame->client, reinterpret_cast<POINT*>(&inDoc), 2);
            EXPECT_TRUE(EqualRect(&area, &inDoc));
        }
        ExpectEditorDrawn(doc, back);
        ExpectTabsClean();
        ExpectNothingStale();
    }

    std::wstring MakeFile(const std::wstring& name) {
        std::wstring path = folder + L"\\" + name;
        WriteBytes(path, Lines(1000));
        return path;
    }

    std::unique_ptr<EditorFrame> frame;
    std::wstring folder;
};

TEST_F(DocumentDrawing, SwitchingMaximisedDocumentsDrawsTheWholeDocument) {
    HWND first = Document("C:\\src\\first.bas", kRed);
    HWND second = Document("C:\\src\\second.bas", kGreen);
    ASSERT_TRUE(IsZoomed(second));
    ExpectShown(second, kGreen, "made");
    // What Ctrl+Tab does through the MDI system keys.
    SendMessageW(frame->client, WM_MDINEXT, reinterpret_cast<WPARAM>(second), FALSE);
    Pump();
    ExpectShown(first, kRed, "next document");
    ActivateDocumentByPath(L"C:\\src\\second.bas");  // a tab click
    Pump();
    ExpectShown(second, kGreen, "tab click");
}

TEST_F(DocumentDrawing, MaximiseRestoreAndCloseLeaveTheDocumentDrawnWhole) {
    Application->SetMaximizeEditWindows(0);
    HWND first = Document("C:\\src\\first.bas", kRed);
    HWND second = Document("C:\\src\\second.bas", kGreen);
    HWND third = Document("C:\\src\\third.bas", kBlue);
    ASSERT_FALSE(IsZoomed(third));
    ExpectShown(third, kBlue, "made side by side");
    ActivateDocumentByPath(L"C:\\src\\first.bas");
    Pump();
    ExpectShown(first, kRed, "tab click side by side");
    ActivateDocumentByPath(L"C:\\src\\third.bas");
    Pump();
    SendMessageW(frame->client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(third), 0);
    Pump();
    ExpectShown(third, kBlue, "maximised");
    SendMessageW(frame->client, WM_MDIRESTORE, reinterpret_cast<WPARAM>(third), 0);
    Pump();
    ASSERT_FALSE(IsZoomed(third));
    ExpectShown(third, kBlue, "restored");
    SendMessageW(frame->client, WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(third), 0);
    Pump();
    ShowWindow(frame->window, SW_MINIMIZE);
    Pump();
    ShowWindow(frame->window, SW_RESTORE);
    Pump();
    ExpectShown(third, kBlue, "frame restored");
    SendMessageW(frame->client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(third), 0);
    Pump();
    HWND front = frame->ActiveDocument();
    ASSERT_TRUE(front == first || front == second);
    ExpectShown(front, front == first ? kRed : kGreen, "closed");
}

TEST_F(DocumentDrawing, RestoredFileSetShowsTheFrontDocumentWhole) {
    std::wstring a = MakeFile(L"a.bas");
    std::wstring b = MakeFile(L"b.bas");
    std::wstring c = MakeFile(L"c.bas");
    std::wstring ini = Application->GetSettingsFilePath();
    IniWriteString(ini, L"File set", L"File 1", L"000000|" + a);
    IniWriteString(ini, L"File set", L"File 2", L"000000|" + b);
    IniWriteString(ini, L"File set", L"File 3", L"000000|" + c);
    IniWriteString(ini, L"File set", L"Active File", b);
    RestoreFileSet();
    Pump();
    HWND front = frame->ActiveDocument();
    ASSERT_EQ(GetWindowTextString(front), b);
    COLORREF back = static_cast<COLORREF>(
        SendMessageW(EditorOf(front), SCI_STYLEGETBACK, STYLE_DEFAULT, 0));
    ExpectShown(front, back, "restored");
    SendMessageW(frame->client, WM_MDINEXT, reinterpret_cast<WPARAM>(front), FALSE);
    Pump();
    ExpectShown(frame->ActiveDocument(), back, "next document");
}

TEST_F(DocumentDrawing, SaveAsToAShorterNameLeavesNoPieceOfTheOldTab) {
    HWND first = Document("C:\\src\\first.bas", kRed);
    HWND draft = Document("Untitled3.bas", kGreen);
    std::wstring shorter = folder + L"\\z.bas";
    SetFileDialogResponder([&](const FileDialogRequest&) { return shorter; });
    EXPECT_EQ(SaveDocument(frame->window, EditorOf(draft), 1), -1);
    Pump();
    EXPECT_EQ(DocumentTabPath(1), shorter);
    ExpectShown(draft, kGreen, "saved as");
    ActivateDocumentByPath(L"C:\\src\\first.bas");
    Pump();
    ExpectShown(first, kRed, "switched tabs");
}

// A file name is shown as it is written: "&" is no mnemonic mark in a tab. The list and every
// lookup keep the real path.
TEST_F(DocumentDrawing, TabShowsAnAmpersandOfTheFileName) {
    HWND odd = Document("C:\\src\\a&b.bas", kRed);
    HWND plain = Document("C:\\src\\plain.bas", kGreen);
    Pump();
    EXPECT_EQ(InkWidthOfTab(frame->tabs, 0), InkWidthOf(frame->tabs, L"a&b.bas"));
    EXPECT_EQ(DocumentTabPath(0), L"C:\\src\\a&b.bas");
    EXPECT_EQ(FindDocumentTabIndex(L"C:\\src\\a&b.bas"), 0);
    ActivateDocumentByPath(L"C:\\src\\a&b.bas");
    Pump();
    EXPECT_EQ(frame->ActiveDocument(), odd);
    EXPECT_EQ(TabGetCurSel(frame->tabs), 0);
    EXPECT_EQ(InkWidthOfTab(frame->tabs, 0), InkWidthOf(frame->tabs, L"a&b.bas"));
    SendMessageW(frame->client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(plain), 0);
    Pump();
    ExpectShown(odd, kRed, "after a rebuild of the tabs");
    EXPECT_EQ(InkWidthOfTab(frame->tabs, 0), InkWidthOf(frame->tabs, L"a&b.bas"));
}

}  // namespace
