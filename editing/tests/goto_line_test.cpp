// The go-to-line window on a real frame, answered by a timer acting as the user inside its
// modal loop: what it shows, what may be typed, when OK is enabled, and where the caret goes.
#include "editing/tests/find_fixture.h"

#include <string>
#include <vector>

namespace {

// What the timer does in the window and what it saw there.
struct GotoVisit {
    enum Action { Ok, Cancel, Destroy } action = Ok;
    std::wstring typed;  // key by key
    bool visited = false;
    std::vector<std::wstring> labels;
    LRESULT limit = 0;
    bool okAtStart = true;
    bool okAfterTyping = false;
    bool ownerEnabled = true;
    std::wstring shown;
};
GotoVisit* visit = nullptr;

BOOL CALLBACK CollectLabel(HWND child, LPARAM labels) {
    if (GetWindowClassName(child) == L"Static")
        reinterpret_cast<std::vector<std::wstring>*>(labels)->push_back(GetWindowTextString(child));
    return TRUE;
}

void Click(HWND window, int id) {
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

void CALLBACK ActInGotoLine(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND window = FindWindowW(nullptr, L"T289");
    if (!window || !visit)
        return;
    KillTimer(nullptr, timer);
    GotoVisit& v = *visit;
    v.visited = true;
    EnumChildWindows(window, CollectLabel, reinterpret_cast<LPARAM>(&v.labels));
    HWND edit = GetDlgItem(window, 100);
    HWND ok = GetDlgItem(window, IDOK);
    v.limit = SendMessageW(edit, EM_GETLIMITTEXT, 0, 0);
    v.okAtStart = IsWindowEnabled(ok) != FALSE;
    v.ownerEnabled = IsWindowEnabled(GetParent(window)) != FALSE;
    for (wchar_t key : v.typed)
        SendMessageW(edit, WM_CHAR, key, 0);
    v.shown = GetWindowTextString(edit);
    v.okAfterTyping = IsWindowEnabled(ok) != FALSE;
    if (v.action == GotoVisit::Destroy)
        DestroyWindow(window);
    else
        Click(window, v.action == GotoVisit::Ok && v.okAfterTyping ? IDOK : IDCANCEL);
    if (IsWindow(window))
        SendMessageW(window, WM_CLOSE, 0, 0);  // never leave the test waiting
}

// Keys pressed as the user presses them: the input goes through the system to the window that
// has the focus, inside the window's own loop.
void PressKey(WORD key) {
    INPUT input[2] = {};
    for (INPUT& i : input) {
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = key;
    }
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
}

// What the window did with Enter: typed digits, then Enter; a later look tells whether it is
// still open, then closes it.
struct EnterVisit {
    std::string digits;
    bool okEnabled = false;
    bool openAfterEnter = false;
    std::wstring shownAfterEnter;
    UINT_PTR look = 0;
};
EnterVisit* enterVisit = nullptr;

void CALLBACK LookAfterEnter(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    HWND window = FindWindowW(nullptr, L"T289");
    if (!window || !enterVisit)
        return;
    enterVisit->openAfterEnter = true;
    enterVisit->shownAfterEnter = GetWindowTextString(GetDlgItem(window, 100));
    Click(window, IDCANCEL);
    if (IsWindow(window))
        SendMessageW(window, WM_CLOSE, 0, 0);
}

void CALLBACK TypeAndPressEnter(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND window = FindWindowW(nullptr, L"T289");
    if (!window || !enterVisit)
        return;
    KillTimer(nullptr, timer);
    HWND edit = GetDlgItem(window, 100);
    SetForegroundWindow(window);
    SetFocus(edit);
    for (char digit : enterVisit->digits)
        SendMessageW(edit, WM_CHAR, static_cast<WPARAM>(digit), 0);
    enterVisit->okEnabled = IsWindowEnabled(GetDlgItem(window, IDOK)) != FALSE;
    PressKey(VK_RETURN);
    enterVisit->look = SetTimer(nullptr, 0, 300, LookAfterEnter);
}

class GotoLine : public SearchTest {
protected:
    void Visit(GotoVisit& v) {
        visit = &v;
        UINT_PTR timer = SetTimer(nullptr, 0, 30, ActInGotoLine);
        Command(IDM_SEARCH_GOTO_LINE);
        KillTimer(nullptr, timer);
        visit = nullptr;
    }
    static int CaretLine() { return SciLineFromPosition(Editor(), SciGetCurrentPos(Editor())); }
};

// Twelve lines; the count has two digits.
std::string TwelveLines() {
    std::string text;
    for (int n = 1; n <= 12; ++n)
        text += "line " + std::to_string(n) + (n < 12 ? "\r\n" : "");
    return text;
}

TEST_F(GotoLine, OkOnlyForALineWithinTheCountAndTheCaretGoesThere) {
    struct Case {
        int caretLine;
        GotoVisit::Action action;
        std::wstring typed, shown;
        bool okEnabled;
        int lineAfter;
    } cases[] = {
        {2, GotoVisit::Ok, L"", L"", false, 2},        // empty: OK stays disabled
        {2, GotoVisit::Ok, L"13", L"13", false, 2},    // above the count
        {2, GotoVisit::Ok, L"123", L"12", true, 11},   // no more digits than the count has
        {2, GotoVisit::Ok, L"0", L"0", true, 0},       // 0 is the first line
        {0, GotoVisit::Ok, L"7", L"7", true, 6},
        {5, GotoVisit::Cancel, L"3", L"3", true, 5},
        {5, GotoVisit::Destroy, L"3", L"3", true, 5},  // gone without closing: the frame is enabled
    };
    NewDocument(TwelveLines());
    for (const Case& c : cases) {
        SciGotoLine(Editor(), c.caretLine);
        GotoVisit v;
        v.action = c.action;
        v.typed = c.typed;
        Visit(v);
        const std::wstring what = c.typed + L" " + std::to_wstring(c.action);
        ASSERT_TRUE(v.visited) << std::string(what.begin(), what.end());
        EXPECT_EQ(v.labels, (std::vector<std::wstring>{L"T290", L"12", L"T291",
                                                        std::to_wstring(c.caretLine + 1), L"T292"}));
        EXPECT_EQ(v.limit, 2);
        EXPECT_FALSE(v.okAtStart);
        EXPECT_FALSE(v.ownerEnabled);
        EXPECT_EQ(v.shown, c.shown);
        EXPECT_EQ(v.okAfterTyping, c.okEnabled) << std::string(what.begin(), what.end());
        EXPECT_EQ(CaretLine(), c.lineAfter) << std::string(what.begin(), what.end());
        EXPECT_TRUE(IsWindowEnabled(Frame()));
        EXPECT_EQ(FindWindowW(nullptr, L"T289"), nullptr);
    }
    EXPECT_TRUE(boxes_.asked.empty());
}

// Enter is OK only while OK is enabled; otherwise the window stays as it is, open.
TEST_F(GotoLine, EnterActsOnlyWhenOkIsEnabled) {
    struct Case {
        std::string digits;
        bool okEnabled;
        bool closes;
        int lineAfter;
    } cases[] = {
        {"", false, false, 4},
        {"0", true, true, 0},
        {"13", false, false, 4},
        {"7", true, true, 6},
    };
    NewDocument(TwelveLines());
    for (const Case& c : cases) {
        SCOPED_TRACE("typed: " + c.digits);
        SciGotoLine(Editor(), 4);
        EnterVisit v;
        v.digits = c.digits;
        enterVisit = &v;
        UINT_PTR timer = SetTimer(nullptr, 0, 30, TypeAndPressEnter);
        Command(IDM_SEARCH_GOTO_LINE);
        KillTimer(nullptr, timer);
        KillTimer(nullptr, v.look);
        enterVisit = nullptr;
        EXPECT_EQ(v.okEnabled, c.okEnabled);
        EXPECT_EQ(v.openAfterEnter, !c.closes);
        if (!c.closes) {
            EXPECT_EQ(v.shownAfterEnter, std::wstring(c.digits.begin(), c.digits.end()));
        }
        EXPECT_EQ(CaretLine(), c.lineAfter);
        EXPECT_EQ(SciGetTextBytes(Editor()), TwelveLines());
        EXPECT_TRUE(IsWindowEnabled(Frame()));
        EXPECT_EQ(FindWindowW(nullptr, L"T289"), nullptr);
    }
    EXPECT_TRUE(boxes_.asked.empty());
}

TEST_F(GotoLine, NothingOpensWithoutADocument) {
    GotoVisit v;
    Visit(v);
    EXPECT_FALSE(v.visited);
    EXPECT_TRUE(IsWindowEnabled(Frame()));
}

}  // namespace
