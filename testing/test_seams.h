// What the Wine tests share: the editing component loaded once per test program, and message
// boxes answered from a queue with a record of what they asked.
#pragma once

#include "framework/dialog_responders.h"
#include "framework/sci_library.h"

#include <windows.h>

#include <deque>
#include <string>
#include <vector>

// SciLexer.dll of the build's program folder, loaded and bound once; nullptr when either fails.
inline HMODULE LoadTestSciLexer() {
    static HMODULE library = [] {
        HMODULE m = LoadLibraryW(VIRN_TEST_PROGRAM_DIR L"\\SciLexer.dll");
        return m && BindSciLibrary(m) ? m : nullptr;
    }();
    return library;
}

struct AskedBox {
    HWND owner;
    std::wstring text;
    UINT style;
    std::wstring caption;
};

// While it lives, every message box is recorded and answered by the next queued answer, or by
// whenEmpty once the queue has run dry.
class BoxAnswers {
public:
    explicit BoxAnswers(int whenEmpty = IDOK) : whenEmpty_(whenEmpty) {
        SetMessageResponder([this](HWND owner, const std::wstring& text, UINT style,
                                   const std::wstring& caption) {
            asked.push_back({owner, text, style, caption});
            if (answers.empty())
                return whenEmpty_;
            int answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    ~BoxAnswers() { SetMessageResponder(nullptr); }
    BoxAnswers(const BoxAnswers&) = delete;
    BoxAnswers& operator=(const BoxAnswers&) = delete;

    std::deque<int> answers;
    std::vector<AskedBox> asked;

private:
    int whenEmpty_;
};
