// Speed of find and replace over a 10 MB document: Replace All of 100,000 matches through the
// real Replace dialog, F3 from match to match to the last one, and one F3 across the whole
// text. Not a test: it prints its figures and asserts nothing.
#include "app/command_ids.h"
#include "app/virn.h"
#include "framework/sci_interface.h"
#include "testing/editor_frame.h"
#include "testing/numbered_texts.h"
#include "testing/test_seams.h"

#include <commdlg.h>
#include <dlgs.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kLines = 100000;

// 100,000 lines of 100 bytes, one "Dim" in every `spacing` lines.
std::string DocumentWithMatches(int spacing) {
    std::string line = "    Dim value As Integer = 12345 ' a comment that pads the line";
    line.append(98 - line.size(), '.');
    line += "\r\n";
    std::string plain = line;
    plain.replace(4, 3, "Let");
    std::string text;
    text.reserve(line.size() * kLines);
    for (int i = 0; i < kLines; ++i)
        text += i % spacing == 0 ? line : plain;
    return text;
}

// The same size with one match, at the very end.
std::string DocumentWithLastMatch() {
    std::string line(98, 'x');
    line += "\r\n";
    std::string text;
    text.reserve(line.size() * kLines + 3);
    for (int i = 0; i < kLines; ++i)
        text += line;
    return text + "Dim";
}

double Seconds(LARGE_INTEGER from) {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

LARGE_INTEGER Now() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now;
}

void Command(HWND frame, int id) { SendMessageW(frame, WM_COMMAND, id, 0); }

void ReplaceAll(HWND frame, HWND editor, BoxAnswers& boxes) {
    SciSetText(editor, DocumentWithMatches(1));
    SciSetSel(editor, 0, 0);
    Command(frame, IDM_SEARCH_REPLACE);
    HWND dialog = Application->GetFindReplace().GetDialogWindow();
    SetDlgItemTextW(dialog, edt1, L"Dim");
    SetDlgItemTextW(dialog, edt2, L"Variable");
    LARGE_INTEGER start = Now();
    SendMessageW(GetDlgItem(dialog, psh2), BM_CLICK, 0, 0);
    double took = Seconds(start);
    std::wstring said = boxes.asked.empty() ? L"(no message)" : boxes.asked.back().text;
    std::printf("Replace All, %d bytes: %.3f s (%ls)\n", kLines * 100, took, said.c_str());
    SendMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
}

// Each press scrolls the view, which costs Wine on Xvfb some milliseconds: 1,000 matches show
// the cost of a press, and that the searches through the text add up to one pass.
void StepThroughMatches(HWND frame, HWND editor, BoxAnswers& boxes) {
    SciSetText(editor, DocumentWithMatches(100));
    SciSetSel(editor, 4, 7);
    size_t asked = boxes.asked.size();
    int steps = 0;
    LARGE_INTEGER start = Now();
    while (boxes.asked.size() == asked) {  // until the prompt at the end, answered No
        Command(frame, IDM_SEARCH_FIND_NEXT);
        ++steps;
    }
    std::printf("F3 through %d bytes, %d matches, to the last: %.3f s (%d presses, caret at %d)\n",
                SciGetTextLength(editor), kLines / 100, Seconds(start), steps, SciGetCurrentPos(editor));
}

void AcrossTheText(HWND frame, HWND editor) {
    SciSetText(editor, DocumentWithLastMatch());
    SciSetSel(editor, 0, 0);
    LARGE_INTEGER start = Now();
    Command(frame, IDM_SEARCH_FIND_NEXT);
    std::printf("One F3 across %d bytes to the only match: %.3f s (selection at %d)\n",
                SciGetTextLength(editor), Seconds(start), SciGetSelectionStart(editor));
}

}  // namespace

int main() {
    UseNumberedTexts();
    BoxAnswers boxes(IDNO);
    EditorFrame frame(L"VIRN_FB find speed");
    if (!frame.window)
        return 1;
    Application->SetMaximizeEditWindows(0);
    Command(frame.window, IDM_FILE_NEW);
    DrainMessages();
    HWND editor = Application->GetActiveEditor();
    if (!editor)
        return 1;
    ReplaceAll(frame.window, editor, boxes);
    StepThroughMatches(frame.window, editor, boxes);
    AcrossTheText(frame.window, editor);
    return 0;
}
