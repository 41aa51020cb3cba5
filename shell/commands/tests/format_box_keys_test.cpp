// The formatter's error box in the real VIRN.exe, answered with typed keys: the box takes the
// keyboard (Enter answers it and goes nowhere else), neither the frame nor the Find dialog takes
// input while it is up, a second Reformat asked for meanwhile does not run, and the document
// stays as it was.
#include "testing/editor_process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using editor_process::EditorProcess;
using editor_process::PressKey;
using editor_process::PressKeys;
using editor_process::WaitUntil;

constexpr WPARAM kReformat = 3026;

struct ErrorRow {
    const char* name;
    const char* source;
    const wchar_t* caption;  // of the error box (English.lng)
};

const ErrorRow kRows[] = {
    {"block comment left open", "x = 1\r\n/' opened and never closed\r\n", L"Block Comments"},
    {"DIM without AS", "x = 1\r\n   DIM bad\r\n", L"DIM without AS"},
};

struct BoxSearch {
    DWORD process;
    std::vector<HWND> known;
    HWND found;
};

BOOL CALLBACK FindNewBox(HWND window, LPARAM value) {
    auto* search = reinterpret_cast<BoxSearch*>(value);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search->process && IsWindowVisible(window) &&
        GetWindowClassName(window) == L"#32770" &&
        std::find(search->known.begin(), search->known.end(), window) == search->known.end()) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// A visible box or dialog of the editor other than the known ones; null when none shows
// within `ms`.
HWND NewBox(const EditorProcess& editor, const std::vector<HWND>& known, DWORD ms) {
    BoxSearch search{GetProcessId(editor.Process()), known, nullptr};
    WaitUntil([&] {
        EnumWindows(FindNewBox, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    }, ms);
    return search.found;
}

TEST(FormatterErrorBox, TakesTheKeyboardAndHoldsTheFrameUntilAnswered) {
    EditorProcess editor(L"virn format box");
    std::vector<std::wstring> files;
    for (size_t i = 0; i < std::size(kRows); ++i) {
        files.push_back(editor.Path(L"box" + std::to_wstring(i) + L".bas"));
        WriteBytes(files.back(), kRows[i].source);
    }
    ASSERT_EQ(editor.Start(files), "");
    // The modeless Find dialog stays open beside the document; it too must wait for the box.
    PressKeys({VK_CONTROL}, 'F');
    HWND find = NewBox(editor, {}, 10000);
    ASSERT_NE(find, nullptr);

    for (size_t i = 0; i < std::size(kRows); ++i) {
        const ErrorRow& row = kRows[i];
        SCOPED_TRACE(row.name);
        HWND text = editor.BringForward(files[i]);
        ASSERT_NE(text, nullptr);

        // The toolbar button's command; the question is answered with Enter (OK).
        PostMessageW(editor.Frame(), WM_COMMAND, kReformat, 0);
        HWND question = NewBox(editor, {find}, 10000);
        ASSERT_NE(question, nullptr);
        PressKey(VK_RETURN);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(question); }, 10000));

        HWND box = NewBox(editor, {find, question}, 10000);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(GetWindowTextString(box), row.caption);
        EXPECT_FALSE(IsWindowEnabled(editor.Frame()));
        EXPECT_FALSE(IsWindowEnabled(find));
        // Asked for while the box is up, before the key: a second run would show its question.
        PostMessageW(editor.Frame(), WM_COMMAND, kReformat, 0);
        PressKey(VK_RETURN);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 10000)) << "Enter did not answer the box";
        EXPECT_EQ(EditorProcess::Text(text), row.source);
        HWND left = NewBox(editor, {find}, 0);
        EXPECT_EQ(left, nullptr) << "a box is up: " << Utf8(GetWindowTextString(left));
        if (left)
            return;  // the editor ends with the test
        EXPECT_TRUE(IsWindowEnabled(editor.Frame()));
        EXPECT_TRUE(IsWindowEnabled(find));
        EXPECT_TRUE(WaitUntil([&] { return editor.Focus() == text; }, 10000));
    }
}

}  // namespace
