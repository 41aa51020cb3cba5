// Benchmark of the editing features on large real documents (not a test: it prints timings).
// Fills the procedure combo from 100,000 lines with 5,000 procedures, respaces and aligns a
// 10,000-line selection, and completes a word across ten open documents of 1 MB each.
#include "app/language.h"
#include "app/virn.h"
#include "editing/code_tips.h"
#include "editing/editing_commands.h"
#include "editing/procedure_combo.h"
#include "framework/sci_interface.h"
#include "shell/documents/open_document.h"
#include "shell/frame/ids.h"
#include "shell/startup/temp_cleanup.h"
#include "testing/editor_frame.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// Times four editor operations on generated text and prints the seconds each took. main builds a
// frame and a procedure combo, opens each source through OpenText as a real document, and passes
// the operation to Time. Generating and opening the text stay outside the measured part. The
// counts printed between the timings show how much work was done.
double Seconds(LARGE_INTEGER from) {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return double(now.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

template <class Work> void Time(const char* what, Work work) {
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    work();
    std::printf("%-58s %8.3f s\n", what, Seconds(start));
}

// Goes through a temporary file, deleted once OpenDocumentFile returns. Gives the document's
// editor control, or null when no document opened.
HWND OpenText(const std::wstring& name, const std::string& text) {
    std::wstring path = UserTempFolder() + name;
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(h);
    HWND document = OpenDocumentFile(path);
    DeleteFileW(path.c_str());
    return document ? GetDlgItem(document, IDC_EDITOR) : nullptr;
}

// 5,000 procedures of 20 lines (heading, 18 body lines, end) make the 100,000 lines. Even numbers
// give SUB Proc0, odd ones FUNCTION Calc1.
std::string ProcedureSource() {
    std::string text;
    for (int p = 0; p < 5000; ++p) {
        text += (p % 2 ? "FUNCTION Calc" : "SUB Proc") + std::to_string(p) + "(x AS LONG)\r\n";
        for (int body = 0; body < 18; ++body)
            text += "    total = total + x * " + std::to_string(body) + "\r\n";
        text += p % 2 ? "END FUNCTION\r\n" : "END SUB\r\n";
    }
    return text;
}

std::string SpacingSource() {
    std::string text;
    for (int i = 0; i < 10000; ++i)
        text += "  value" + std::to_string(i % 97) + "=a+b*c-1:f(a,b)   ' note " + std::to_string(i) + "\r\n";
    return text;
}

// Numbers of the "Co" words step by 70 modulo 5,000, so their last digit stays the document
// number: document 3 has Co3, Co73, Co143. The ten documents therefore share no "Co" word and
// together offer 5,000 different ones.
std::string MegabyteOfWords(int document) {
    std::string text;
    for (int i = 0; text.size() < 1000000; ++i)
        text += (i % 10 ? "word" : "Co") + std::to_string((i * 7 + document) % 5000) + (i % 12 ? " " : "\r\n");
    return text;
}

}  // namespace

int main() {
    UiText.assign(451, std::string());
    EditorFrame frame(L"VIRN_FB bench");
    if (!frame.window)
        return 1;
    Application->SetMaximizeEditWindows(0);
    HWND combo = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT,
                                 0, 0, 300, 400, frame.window,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_PROCEDURE_COMBO)), nullptr, nullptr);
    Application->SetProcedureCombo(combo);

    HWND editor = OpenText(L"bench_procs.bas", ProcedureSource());
    std::printf("procedure source: %d lines\n", SciGetLineCount(editor));
    Time("fill the procedure combo (5,000 items)", [&] { FillProcedureCombo(combo, editor); });
    std::printf("combo items: %d\n", static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0)));

    editor = OpenText(L"bench_spacing.bas", SpacingSource());
    SciSelectAll(editor);
    Time("operator spacing over 10,000 selected lines", [&] { NormalizeOperatorSpacing(editor); });
    // The spacing command ends by moving the caret to the last line, which drops the selection, so
    // the lines are selected again.
    SciSelectAll(editor);
    Time("column alignment over 10,000 selected lines", [&] { AlignColumns(editor); });

    // The final "Co" on a line of its own is the word to complete, and editor is left at the last
    // document opened.
    for (int d = 0; d < 10; ++d)
        editor = OpenText(L"bench_words" + std::to_wstring(d) + L".bas", MegabyteOfWords(d) + "\r\nCo");
    SciGotoPos(editor, SciGetTextLength(editor));
    size_t listed = 0;
    SetPopupObserver([&](const ShownPopup& p) { listed = p.text.size(); });
    Time("word completion of \"Co\" across ten 1 MB documents", [&] { ShowWordCompletion(frame.window); });
    std::printf("completion list: %zu bytes\n", listed);
    // The observer refers to the local variable listed but is stored in a static, so it is removed
    // before main returns.
    SetPopupObserver(nullptr);
    return 0;
}
