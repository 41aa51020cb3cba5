// The Colors and Fonts dialog with its colour combo boxes and font pickers on real windows.
#include "editing/editor_setup.h"
#include "options/color_combo.h"
#include "options/option_dialogs.h"
#include "options/tests/options_fixture.h"

namespace {

// These tests drive the modal dialog from within its own message loop: Open hands a lambda to
// RunDialog, whose timer calls it once the window shows, and the lambda has to close the dialog
// before the call can return. Input comes from settings written to the file, mostly before
// opening, and results are read both from the controls and, after closing, from the file. Colours
// are decimal COLORREF values, with red in the lowest byte. The last test opens no dialog: it has
// a colour combo of its own paint into a bitmap and compares pixels.
const wchar_t kColor[] = L"Color options";
constexpr int kList = 5501, kFore = 5502, kBack = 5503, kFace = 5504, kCharset = 5505, kSize = 5506;

class ColorsAndFontsTest : public OptionsTest {
protected:
    // Returns RunDialog's visited flag, so the ASSERT_TRUE around each call catches a run in which
    // the lambda, and with it every check inside, was never reached.
    bool Open(std::function<void(HWND)> act) {
        return RunDialog(ShowColorsAndFontsDialog, window_, L"T143", std::move(act));
    }
    // Setting a list box selection by message sends the parent no LBN_SELCHANGE, so the
    // notification is sent by hand; without it the dialog would not load the element.
    static void Choose(HWND d, int element) {
        ListSetCurSel(GetDlgItem(d, kList), element);
        Notify(d, kList, LBN_SELCHANGE);
    }
    static std::wstring Selected(HWND d, int id) {
        HWND combo = GetDlgItem(d, id);
        int index = ComboGetCurSel(combo);
        return index < 0 ? L"<none>" : ComboGetItemText(combo, index);
    }
    static int Colour(HWND d, int id) { return static_cast<int>(SendMessageW(GetDlgItem(d, id), kGetCurrentColour, 0, 0)); }
    static bool Enabled(HWND d, int id) { return IsWindowEnabled(GetDlgItem(d, id)) != FALSE; }
    // Another face than the one shown, from the installed families.
    static int OtherFace(HWND d) {
        HWND faces = GetDlgItem(d, kFace);
        int shown = ComboGetCurSel(faces);
        for (int i = 0, n = static_cast<int>(SendMessageW(faces, CB_GETCOUNT, 0, 0)); i < n; ++i) {
            std::wstring face = ComboGetItemText(faces, i);
            // Leaves out bitmap fonts, which come in few sizes (the Courier test below sees 3
            // instead of 15), and names starting with '@', the variants for vertical text. With no
            // candidate left the result is -1.
            if (i != shown && face != L"Courier" && face != L"Fixedsys" && face != L"Terminal" && face[0] != L'@')
                return i;
        }
        return -1;
    }
};

TEST_F(ColorsAndFontsTest, ChoosingAnElementShowsItsStoredValuesAndWritesLoadDefaults) {
    // 16711680 is 0xFF0000, which is blue in a COLORREF, and 65535 is 0x00FFFF, yellow.
    SetIni(kColor, L"KeywordForeColor", L"16711680");
    SetIni(kColor, L"KeywordBackColor", L"65535");
    SetIni(kColor, L"KeywordFontSize", L"12");
    SetIni(kColor, L"KeywordFontBold", L"1");
    SetIni(kColor, L"KeywordFontCharset", L"Greek");
    SetIni(kColor, L"FoldMarginForeColor", L"0");
    SetIni(kColor, L"FoldMarginBackColor", L"0");
    ASSERT_TRUE(Open([&](HWND d) {
        EXPECT_EQ(ListGetCurSel(GetDlgItem(d, kList)), 0);
        EXPECT_EQ(SendMessageW(GetDlgItem(d, kList), LB_GETCOUNT, 0, 0), 20);
        Choose(d, 12);  // Keyword
        EXPECT_EQ(Colour(d, kFore), 16711680);
        EXPECT_EQ(Colour(d, kBack), 65535);
        // The default, 255 or pure red, is kept beside the current colour and is not replaced by
        // the stored one.
        EXPECT_EQ(SendMessageW(GetDlgItem(d, kFore), kGetDefaultColour, 0, 0), 255);
        EXPECT_EQ(ComboGetCurSel(GetDlgItem(d, kFore)), kCustomColourEntry);
        EXPECT_EQ(Selected(d, kSize), L"12");
        EXPECT_EQ(Selected(d, kCharset), L"Greek");
        // 5507 is the bold box, stored as 1 above; 5508 is italic, which the test leaves unset.
        EXPECT_TRUE(Checked(d, 5507));
        EXPECT_FALSE(Checked(d, 5508));
        // A face the list lacks shows no face, not the one of the element before.
        std::wstring installed = ComboGetItemText(GetDlgItem(d, kFace), OtherFace(d));
        // Written while the dialog is open, so choosing the element again has to read the settings
        // afresh. It also gives the face list a selection that the Comment element must then
        // clear.
        SetIni(kColor, L"KeywordFontName", installed);
        SetIni(kColor, L"CommentFontName", L"No Such Face");
        Choose(d, 12);
        EXPECT_EQ(Selected(d, kFace), installed);
        Choose(d, 4);
        EXPECT_EQ(Selected(d, kFace), L"<none>");
        Choose(d, 9);  // FoldMargin: both 0, so the dialog's pair
        EXPECT_EQ(Colour(d, kFore), 200);
        EXPECT_EQ(Colour(d, kBack), 100);
        EXPECT_FALSE(Enabled(d, kFace));
        EXPECT_EQ(ComboGetCurSel(GetDlgItem(d, kSize)), -1);
        Press(d, IDCANCEL);
    }));
    // Showing the element is enough to write the replaced pair, even though the dialog was
    // cancelled.
    EXPECT_EQ(Ini(kColor, L"FoldMarginForeColor"), L"200");
    EXPECT_EQ(Ini(kColor, L"FoldMarginBackColor"), L"100");
    EXPECT_EQ(Ini(kColor, L"DefaultFontName"), L"Courier New");  // the fresh file's defaults
    EXPECT_EQ(Ini(kColor, L"KeywordForeColor"), L"16711680");      // nothing saved
}

TEST_F(ColorsAndFontsTest, CaretAndCaretLineEnableOnlyTheirColour) {
    ASSERT_TRUE(Open([&](HWND d) {
        Choose(d, 1);
        EXPECT_TRUE(Enabled(d, kFore));
        EXPECT_FALSE(Enabled(d, kBack));
        Choose(d, 2);
        EXPECT_FALSE(Enabled(d, kFore));
        EXPECT_TRUE(Enabled(d, kBack));
        for (int id : {kFace, kCharset, kSize, 5507, 5508, 5509})
            EXPECT_FALSE(Enabled(d, id)) << id;
        // Back to an element with every setting: what the two before it disabled must be enabled
        // again.
        Choose(d, 0);
        for (int id : {kFore, kBack, kFace, kCharset, kSize, 5507, 5508, 5509})
            EXPECT_TRUE(Enabled(d, id)) << id;
        Press(d, IDCANCEL);
    }));
}

TEST_F(ColorsAndFontsTest, SaveWritesTheShownValuesAndRecoloursTheActiveDocument) {
    HWND editor = OpenDocument(L"C:\\work\\colours.bas", "Print 1\r\n");
    ConfigureEditor(editor, ".bas");
    std::wstring face;
    ASSERT_TRUE(Open([&](HWND d) {
        HWND fore = GetDlgItem(d, kFore);
        ComboSetCurSel(fore, 13);  // pure red
        // As with the list box, a selection set by message raises no notification of its own.
        Notify(d, kFore, CBN_SELCHANGE);
        int other = OtherFace(d);
        ASSERT_GE(other, 0);
        face = ComboGetItemText(GetDlgItem(d, kFace), other);
        ComboSetCurSel(GetDlgItem(d, kFace), other);
        Notify(d, kFace, CBN_SELCHANGE);
        // Chosen after the face notification, because a face change can refill the size list and
        // index 5 might then mean another size. Size and charset get no notification: saving has
        // to read what the controls show.
        ComboSetCurSel(GetDlgItem(d, kSize), 5);  // "14"
        // The -1 starts the search at the top of the list; the match is by prefix.
        SendMessageW(GetDlgItem(d, kCharset), CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"Turkish"));
        Click(d, 5508);
        Click(d, 5512);
        Click(d, 5514);
        Press(d, IDOK);
        EXPECT_TRUE(IsWindow(d));  // save leaves the dialog open
        EXPECT_EQ(GetFocus(), GetDlgItem(d, kList));
        Press(d, IDCANCEL);
    }));
    EXPECT_EQ(Ini(kColor, L"DefaultForeColor"), L"255");
    EXPECT_EQ(Ini(kColor, L"DefaultFontName"), face);
    EXPECT_EQ(Ini(kColor, L"DefaultFontSize"), L"14");
    EXPECT_EQ(Ini(kColor, L"DefaultFontCharset"), L"Turkish");
    EXPECT_EQ(Ini(kColor, L"DefaultFontItalic"), L"1");
    EXPECT_EQ(Ini(kColor, L"UseAlwaysDefaultBackColor"), L"0");
    EXPECT_EQ(Ini(kColor, L"UseAlwaysDefaultFont"), L"1");
    EXPECT_EQ(Ini(kColor, L"UseAlwaysDefaultFontSize"), L"0");
    EXPECT_EQ(SendMessageW(editor, 2481, 32, 0), 255);  // SCI_STYLEGETFORE of the default style
}

TEST_F(ColorsAndFontsTest, BlackThroughTheColourButtonIsBlackAndCancelChangesNothing) {
    SetIni(kColor, L"DefaultForeColor", L"128");
    std::vector<COLORREF> offered;
    // Holds the colour 0, black, which is an answer; only nullopt stands for a cancelled colour
    // dialog. The responder captures it by reference, so the change between the two presses takes
    // effect.
    std::optional<COLORREF> answer = 0;
    SetColorDialogResponder([&](HWND, COLORREF initial) {
        offered.push_back(initial);
        return answer;
    });
    ASSERT_TRUE(Open([&](HWND d) {
        Press(d, 5510);
        EXPECT_EQ(Colour(d, kFore), 0);
        answer = std::nullopt;
        Press(d, 5511);
        EXPECT_EQ(Colour(d, kBack), 16777215);
        Press(d, IDOK);
        Press(d, IDCANCEL);
    }));
    // The responder refers to locals of this test and must not outlive them.
    SetColorDialogResponder(nullptr);
    // Each colour dialog starts from the colour shown at that moment: the stored 128, then the
    // white background.
    EXPECT_EQ(offered, (std::vector<COLORREF>{128, 16777215}));
    EXPECT_EQ(Ini(kColor, L"DefaultForeColor"), L"0");
    EXPECT_EQ(Ini(kColor, L"DefaultBackColor"), L"16777215");
}

TEST_F(ColorsAndFontsTest, ACourierElementAndAFaceChangeKeepASizeTheListOffers) {
    SetIni(kColor, L"CommentFontName", L"Courier");
    SetIni(kColor, L"CommentFontSize", L"8");
    ASSERT_TRUE(Open([&](HWND d) {
        Choose(d, 4);  // Comment
        EXPECT_EQ(SendMessageW(GetDlgItem(d, kSize), CB_GETCOUNT, 0, 0), 3);
        EXPECT_EQ(Selected(d, kSize), L"10");  // 8 is not offered: the nearest
        ComboSetCurSel(GetDlgItem(d, kFace), OtherFace(d));
        Notify(d, kFace, CBN_SELCHANGE);
        // The size list grows from 3 to 15 entries with the new face, yet the selection stays at
        // 10, and that replaces the stored 8 on saving.
        EXPECT_EQ(SendMessageW(GetDlgItem(d, kSize), CB_GETCOUNT, 0, 0), 15);
        EXPECT_EQ(Selected(d, kSize), L"10");
        Press(d, IDOK);
        Press(d, IDCANCEL);
    }));
    EXPECT_EQ(Ini(kColor, L"CommentFontSize"), L"10");
}

TEST_F(ColorsAndFontsTest, TheColourComboAnswersAndTheCustomEntryAsksForAColour) {
    SetColorDialogResponder([](HWND, COLORREF) { return std::optional<COLORREF>(RGB(1, 2, 3)); });
    ASSERT_TRUE(Open([&](HWND d) {
        HWND fore = GetDlgItem(d, kFore);
        ComboSetCurSel(fore, -1);
        EXPECT_EQ(SendMessageW(fore, kGetSelectedColour, 0, 0), 0);
        ComboSetCurSel(fore, 16);
        EXPECT_EQ(SendMessageW(fore, kGetSelectedColour, 0, 0), 16777215);
        // Asking for the selected colour on this entry calls the responder, and its answer also
        // becomes the combo's current colour.
        ComboSetCurSel(fore, kCustomColourEntry);
        EXPECT_EQ(SendMessageW(fore, kGetSelectedColour, 0, 0), RGB(1, 2, 3));
        EXPECT_EQ(Colour(d, kFore), RGB(1, 2, 3));
        EXPECT_EQ(SendMessageW(fore, CB_GETCOUNT, 0, 0), 18);
        EXPECT_EQ(ComboGetItemText(fore, 0), L"T73");
        Press(d, IDCANCEL);
    }));
    SetColorDialogResponder(nullptr);
}

// An entry draws its whole name, however long: the text beside the swatch is what DrawText gives
// for the name on the cleared item.
TEST_F(ColorsAndFontsTest, AnEntryDrawsItsWholeName) {
    // Leaves 2400 - 28 = 2372 pixels for 200 letters, over 11 for each, so that the bitmap's edge
    // does not cut the name.
    constexpr int kWidth = 2400, kHeight = 20;
    const std::string name(200, 'x');
    // Entry 0 takes its name from text 73, so entry 7 takes it from 73 + 7 = 80.
    UiText[80] = name;  // entry 7
    HWND combo = CreateColorCombo(window_, 9001, 0, 0, 300, 200, 0, 0, 1.0f, 1.0f);
    ASSERT_NE(combo, nullptr);
    BITMAPINFO info = {};
    // The negative height puts the top row first and 32 bits make each pixel one DWORD, so row y
    // starts at pixels + y * kWidth.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB};
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const auto* pixels = static_cast<const DWORD*>(bits);
    auto textPart = [&] {
        // GDI may still hold drawing calls in its batch; they must reach the bitmap before its
        // memory is read directly.
        GdiFlush();
        std::vector<DWORD> part;
        for (int y = 0; y < kHeight; ++y)
            part.insert(part.end(), pixels + y * kWidth + 28, pixels + (y + 1) * kWidth);
        return part;
    };

    DRAWITEMSTRUCT item = {ODT_COMBOBOX, 9001, 7, ODA_DRAWENTIRE, 0, combo, dc, {0, 0, kWidth, kHeight}, 0};
    EXPECT_EQ(SendMessageW(combo, WM_DRAWITEM, 9001, reinterpret_cast<LPARAM>(&item)), TRUE);
    std::vector<DWORD> drawn = textPart();

    // The reference is painted over the same bitmap, which is why the combo's pixels were copied
    // out first.
    RECT all = {0, 0, kWidth, kHeight};
    FillRect(dc, &all, GetSysColorBrush(COLOR_WINDOW));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    RECT box = {28, 0, kWidth, kHeight};
    std::wstring wide(name.begin(), name.end());
    DrawTextW(dc, wide.c_str(), -1, &box, DT_SINGLELINE | DT_VCENTER);
    std::vector<DWORD> expected = textPart();
    // The last pixel lies in the bottom right corner, beyond the text, and so has the background
    // colour. Without this check two empty drawings would pass as equal.
    std::vector<DWORD> blank(expected.size(), expected.back());
    EXPECT_NE(expected, blank);  // the name does show
    EXPECT_TRUE(drawn == expected);

    // A bitmap cannot be deleted while it is selected into a device context.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    DestroyWindow(combo);
}

}  // namespace
