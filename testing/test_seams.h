// What the Wine tests share: the editing component loaded once per test program, and message
// boxes answered from a queue with a record of what they asked; a box that no test expected is
// answered at once and fails the running test.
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

// The boxes that no test expected since the running test began; the test program's main fails
// the test when it ends with any here.
inline std::vector<AskedBox>& UnexpectedBoxes() {
    static std::vector<AskedBox> boxes;
    return boxes;
}

// Records an unexpected box and answers at once with its most cautious button, so the test
// goes on instead of waiting for a user.
inline int AnswerUnexpectedBox(HWND owner, const std::wstring& text, UINT style,
                               const std::wstring& caption) {
    UnexpectedBoxes().push_back({owner, text, style, caption});
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL:
    case MB_YESNOCANCEL:
    case MB_RETRYCANCEL:
        return IDCANCEL;
    case MB_YESNO:
        return IDNO;
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    default:
        return IDOK;
    }
}

// What answers a box while no test installed a responder of its own.
inline void InstallUnexpectedBoxGuard() { SetMessageResponder(AnswerUnexpectedBox); }

// The boxes a BoxAnswers was asked, as the test reads them: reading marks every box so far as
// seen by the test.
class AskedBoxes {
public:
    size_t size() const { return Seen().size(); }
    bool empty() const { return Seen().empty(); }
    const AskedBox& operator[](size_t i) const { return Seen()[i]; }
    const AskedBox& front() const { return Seen().front(); }
    const AskedBox& back() const { return Seen().back(); }
    std::vector<AskedBox>::const_iterator begin() const { return Seen().begin(); }
    std::vector<AskedBox>::const_iterator end() const { return Seen().end(); }
    void clear() {
        boxes_.clear();
        defaulted_.clear();
        seen_ = 0;
    }

    void Add(const AskedBox& box, bool defaulted) {
        boxes_.push_back(box);
        defaulted_.push_back(defaulted);
    }
    // Boxes answered by the default that the test never looked at.
    std::vector<AskedBox> Unseen() const {
        std::vector<AskedBox> unseen;
        for (size_t i = seen_; i < boxes_.size(); ++i)
            if (defaulted_[i])
                unseen.push_back(boxes_[i]);
        return unseen;
    }

private:
    const std::vector<AskedBox>& Seen() const {
        seen_ = boxes_.size();
        return boxes_;
    }

    std::vector<AskedBox> boxes_;
    std::vector<bool> defaulted_;
    mutable size_t seen_ = 0;
};

// While it lives, every message box is recorded and answered by the next queued answer, or by
// whenEmpty once the queue has run dry. A box that got whenEmpty and that the test never looked
// at in asked was not expected: it fails the test.
class BoxAnswers {
public:
    explicit BoxAnswers(int whenEmpty = IDOK) : whenEmpty_(whenEmpty) {
        SetMessageResponder([this](HWND owner, const std::wstring& text, UINT style,
                                   const std::wstring& caption) {
            bool defaulted = answers.empty();
            asked.Add({owner, text, style, caption}, defaulted);
            if (defaulted)
                return whenEmpty_;
            int answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    ~BoxAnswers() {
        for (const AskedBox& box : asked.Unseen())
            UnexpectedBoxes().push_back(box);
        InstallUnexpectedBoxGuard();
    }
    BoxAnswers(const BoxAnswers&) = delete;
    BoxAnswers& operator=(const BoxAnswers&) = delete;

    std::deque<int> answers;
    AskedBoxes asked;

private:
    int whenEmpty_;
};
