// Messages per second to a document editor (the Scintilla control) made by the framework: without
// a subclass, and with one that hands every message on to the editor's own procedure through
// CallReplacedWindowProc, as the document editor's and the tab strip's do. Not a test: it prints
// its figures and asserts nothing.
#include "framework/narvo.h"

#include <windows.h>

#include <cstdio>

namespace {

constexpr int kMessages = 200000;
constexpr UINT kSciGetLength = 2006;
constexpr UINT kSciSetText = 2181;

LRESULT CALLBACK HandOn(HWND editor, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallReplacedWindowProc(editor, message, wParam, lParam);
}

double Seconds(LARGE_INTEGER from) {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void Measure(const char* what, HWND editor) {
    SendMessageW(editor, kSciSetText, 0, reinterpret_cast<LPARAM>("Print 1\r\n"));
    LRESULT length = 0;
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    for (int i = 0; i < kMessages; ++i)
        length += SendMessageW(editor, kSciGetLength, 0, 0);
    double took = Seconds(start);
    std::printf("%-22s %d SCI_GETLENGTH in %.3f s: %12.0f messages/s%s\n", what, kMessages, took,
                kMessages / took, length == 9L * kMessages ? "" : " (wrong length)");
}

}  // namespace

int main() {
    if (!LoadLibraryW(VIRN_TEST_PROGRAM_DIR L"\\SciLexer.dll")) {
        std::printf("SciLexer.dll did not load\n");
        return 1;
    }
    CNarvo owner;
    HWND window = owner.OpenWindow(nullptr, L"subclass bench", 0, 0, 400, 300, kDefaultStyle, kDefaultStyle,
                                   nullptr);
    HWND plain = owner.MakeChild(L"Scintilla", window, 1, L"", 0, 0, 190, 100, kDefaultStyle, 0, nullptr, nullptr);
    HWND subclassed = owner.MakeChild(L"Scintilla", window, 2, L"", 200, 0, 190, 100, kDefaultStyle, 0, nullptr,
                                      HandOn);
    if (!plain || !subclassed) {
        std::printf("the editors were not made\n");
        return 1;
    }
    Measure("without the subclass:", plain);
    Measure("with the subclass:", subclassed);
    DestroyWindow(window);
    return 0;
}
