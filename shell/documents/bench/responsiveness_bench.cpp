// Responsiveness benchmark, run by hand and not by ctest: the real editor (RunEditor, with its
// frame, bars, menus and accelerators) opens generated FreeBASIC sources of 10 MB and 50 MB and is
// driven through the keyboard input queue as a user drives it. Printed for each size: the time to
// open the file until idle, Ctrl+End until idle, and the median and worst time of 50 typed
// characters and 5 Enter keys, at the end of the text and in the middle of a long procedure; then
// the same keys at the end of the text in the component alone, for comparison.
// VIRN_BENCH_MB (for example "10", or "256k" for 256 KB) picks the sizes; VIRN_BENCH_PROCEDURE_NAME=1
// turns on the procedure name in the status bar.
#include "app/program_folder.h"
#include "app/virn.h"
#include "framework/dialog_responders.h"
#include "framework/narvo.h"
#include "framework/sci_interface.h"
#include "app/command_ids.h"
#include "editing/editor_setup.h"
#include "shell/documents/open_document.h"
#include "shell/documents/bench/bench_source.h"
#include "shell/startup/startup.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr char kTyped[] = "    total = total + Len(\"typed\") ' fifty characters";
constexpr int kTypedCount = 50;
constexpr int kEnterCount = 5;

struct Run {
    std::string size;  // as asked: "10" (MB) or "256k"
    std::wstring path;
    int middleLine;
};
std::vector<Run> runs;

double Now() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Dispatches as the main loop does (the frame's accelerators first) until nothing is queued.
void PumpUntilIdle() {
    HWND frame = Application->GetMainWindow();
    CNarvo* narvo = WindowObjectOfRoot(frame);
    HACCEL accelerators = narvo ? narvo->GetAccelTable() : nullptr;
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (accelerators && TranslateAcceleratorW(frame, accelerators, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void SendKey(WORD vk, WORD unicode, bool up) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = unicode;
    input.ki.dwFlags = (unicode ? KEYEVENTF_UNICODE : 0) | (up ? KEYEVENTF_KEYUP : 0);
    SendInput(1, &input, sizeof(input));
}

// Seconds from the key press until the editor is idle again.
double TimeKey(WORD vk, WORD unicode = 0, bool control = false) {
    double start = Now();
    if (control)
        SendKey(VK_CONTROL, 0, false);
    SendKey(vk, unicode, false);
    SendKey(vk, unicode, true);
    if (control)
        SendKey(VK_CONTROL, 0, true);
    PumpUntilIdle();
    return Now() - start;
}

std::string Milliseconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.2f ms", seconds * 1000.0);
    return text;
}

void PrintKeys(const char* what, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    std::printf("  %-32s median %s, worst %s (%zu keys)\n", what,
                Milliseconds(times[times.size() / 2]).c_str(), Milliseconds(times.back()).c_str(),
                times.size());
}

void TypeAndEnter(const char* where) {
    std::vector<double> typed, enters;
    for (int i = 0; i < kTypedCount; ++i)
        typed.push_back(TimeKey(0, static_cast<unsigned char>(kTyped[i % (sizeof(kTyped) - 1)])));
    for (int i = 0; i < kEnterCount; ++i)
        enters.push_back(TimeKey(VK_RETURN));
    PrintKeys((std::string("typed character, ") + where).c_str(), typed);
    PrintKeys((std::string("Enter, ") + where).c_str(), enters);
}

// The same component with the same set-up in a window of its own, without the frame, its bars or
// the notification handler: what Scintilla and Wine cost by themselves.
void MeasureBareEditor(const Run& run) {
    std::ifstream in(std::filesystem::path(run.path), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    HWND editor = CreateWindowExW(0, L"Scintilla", L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                  1000, 800, nullptr, nullptr, nullptr, nullptr);
    ConfigureEditor(editor, ".bas");
    LoadEditorBytes(editor, bytes);
    SetForegroundWindow(editor);
    SetFocus(editor);
    PumpUntilIdle();
    std::printf("  the component alone, same set-up, no frame:\n");
    std::printf("  %-32s %.3f s\n", "Ctrl+End until idle", TimeKey(VK_END, 0, true));
    TypeAndEnter("end of text");
    DestroyWindow(editor);
    PumpUntilIdle();
}

void MeasureRun(const Run& run) {
    HWND frame = Application->GetMainWindow();
    SetForegroundWindow(frame);
    double start = Now();
    OpenDocumentFile(run.path);
    PumpUntilIdle();
    double open = Now() - start;
    HWND editor = Application->GetActiveEditor();
    if (!editor) {
        std::printf("%s: the file did not open\n", run.size.c_str());
        return;
    }
    SetFocus(editor);
    PumpUntilIdle();
    std::printf("%s source (%d bytes, %d lines)\n", run.size.c_str(), SciGetTextLength(editor),
                SciGetLineCount(editor));
    std::printf("  %-32s %.3f s\n", "open until idle", open);
    std::printf("  %-32s %.3f s\n", "Ctrl+End until idle", TimeKey(VK_END, 0, true));
    int length = SciGetTextLength(editor);
    TypeAndEnter("end of text");
    if (SciGetTextLength(editor) <= length)
        std::printf("  (the keys did not reach the editor: is its window in the foreground?)\n");
    SciGotoLine(editor, run.middleLine);
    PumpUntilIdle();
    TypeAndEnter("long procedure");
    SendMessageW(frame, WM_COMMAND, IDM_FILE_CLOSE_ALL, 0);
    PumpUntilIdle();
    MeasureBareEditor(run);
    std::fflush(stdout);
}

void CALLBACK Drive(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    for (const Run& run : runs)
        MeasureRun(run);
    PostMessageW(Application->GetMainWindow(), WM_CLOSE, 0, 0);
}

std::vector<std::string> SizesWanted() {
    const char* wanted = std::getenv("VIRN_BENCH_MB");
    std::vector<std::string> sizes;
    std::istringstream words(wanted ? wanted : "10 50");
    for (std::string size; words >> size;)
        sizes.push_back(size);
    return sizes;
}

// "10" is 10 MB, "256k" 256 KB.
size_t BytesOf(const std::string& size) {
    const bool kilobytes = !size.empty() && (size.back() == 'k' || size.back() == 'K');
    return static_cast<size_t>(std::atoi(size.c_str())) << (kilobytes ? 10 : 20);
}

// The sources are made once; a later run reuses them.
Run PrepareSource(const std::string& size) {
    std::wstring path = ProgramFolder() + L"\\bench_" + std::to_wstring(BytesOf(size)) + L".bas";
    BenchSource source = GenerateBenchSource(BytesOf(size));
    std::ifstream existing(std::filesystem::path(path), std::ios::binary | std::ios::ate);
    if (!existing || static_cast<size_t>(existing.tellg()) != source.text.size()) {
        existing.close();
        std::ofstream out(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
        out.write(source.text.data(), static_cast<std::streamsize>(source.text.size()));
    }
    return {size, path, source.longProcedureMiddleLine};
}

// A new user's settings, except that no running editor takes the files over and closing asks
// nothing; the close prompts of the modified documents are answered No.
void PrepareSettings() {
    const char* name = std::getenv("VIRN_BENCH_PROCEDURE_NAME");
    VIRN settings;
    DeleteFileW(settings.GetSettingsFilePath().c_str());
    settings.SetAllowMultipleInstances(1);
    settings.SetAskBeforeExit(0);
    settings.SetShowProcedureName(name && std::string(name) == "1" ? 1 : 0);
    SetMessageResponder([](HWND, const std::wstring&, UINT, const std::wstring&) { return IDNO; });
}

}  // namespace

int main() {
    for (const std::string& size : SizesWanted())
        runs.push_back(PrepareSource(size));
    PrepareSettings();
    SetTimer(nullptr, 0, 200, Drive);
    return RunEditor(GetModuleHandleW(nullptr), SW_SHOWNORMAL);
}
