// The prompt window answered by a timer acting as the user; the open and save dialogs, the file
// properties and the system information program answered through the responders.
#include "framework/dialog_responders.h"
#include "framework/dialog_rules.h"
#include "framework/prompt_dialog.h"
#include "framework/shell_dialogs.h"
#include "testing/test_seams.h"
#include "framework/win32_helpers.h"

#include <windows.h>
#include <commdlg.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

using namespace std::string_literals;

// Exercises modal dialogs without a person at the screen. A prompt call does not return until its
// window closes, so each prompt test starts a timer first; its callback runs in the prompt's
// message loop, finds the window by this caption, records what it sees and posts the closing
// action. The test and the callback share the visit and owner pointers. File dialogs and error
// boxes are answered by responders instead, and the system information tests temporarily rewrite a
// registry value that the fixture puts back.
const wchar_t kCaption[] = L"Prompt under test";

// What the timer saw in the open prompt, and what it did there.
struct PromptVisit {
    enum Action { Ok, CancelButton, CloseBox } action = Ok;
    // Empty means the field is left as it was found.
    std::wstring typed;
    std::wstring shownText;
    LRESULT limit = 0;
    // Starts as true, so a false afterwards can only come from the callback having seen a disabled
    // owner.
    bool ownerEnabled = true;
    bool visited = false;
};
PromptVisit* visit = nullptr;
HWND promptOwner = nullptr;

// Called every 30 ms until the prompt exists. The window argument is null because the timer
// belongs to the thread, so the timer is stopped by the id passed in.
void CALLBACK ActInPrompt(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND prompt = FindWindowW(nullptr, kCaption);
    if (!prompt || !visit)
        return;
    // Stopped before acting, so one prompt is answered once and no later prompt is hit by this
    // timer.
    KillTimer(nullptr, timer);
    HWND edit = GetDlgItem(prompt, 101);
    visit->visited = true;
    // The initial text has to be read before the typed text replaces it.
    visit->shownText = GetWindowTextString(edit);
    visit->limit = SendMessageW(edit, EM_GETLIMITTEXT, 0, 0);
    visit->ownerEnabled = IsWindowEnabled(promptOwner) != FALSE;
    if (!visit->typed.empty())
        SetWindowTextW(edit, visit->typed.c_str());
    // Posted, not sent, so this callback returns before the prompt starts closing.
    switch (visit->action) {
    case PromptVisit::Ok: PostMessageW(prompt, WM_COMMAND, IDOK, 0); break;
    case PromptVisit::CancelButton: PostMessageW(prompt, WM_COMMAND, IDCANCEL, 0); break;
    case PromptVisit::CloseBox: PostMessageW(prompt, WM_SYSCOMMAND, SC_CLOSE, 0); break;
    }
}

class Prompt : public ::testing::Test {
protected:
    void SetUp() override {
        promptOwner = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP | WS_VISIBLE, 100, 100, 300,
                                      200, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(promptOwner, nullptr);
    }
    void TearDown() override {
        DestroyWindow(promptOwner);
        // It points to a local of the finished test, and a late callback checks it for null.
        visit = nullptr;
    }
    // The timer has to be set before the prompt call, which blocks. The visit object must live
    // until that call returns.
    std::wstring Run(PromptVisit& v, const std::wstring& initial, int maximum) {
        visit = &v;
        SetTimer(nullptr, 0, 30, ActInPrompt);
        return PromptForText(promptOwner, 0, 0, kCaption, L"Name:", initial, maximum);
    }
};

TEST_F(Prompt, OkReturnsTheTypedTextAndTheOwnerIsEnabledAgain) {
    PromptVisit v;
    v.typed = L"typed text";
    EXPECT_EQ(Run(v, L"start", 0), L"typed text");
    EXPECT_TRUE(v.visited);
    EXPECT_EQ(v.shownText, L"start");
    EXPECT_FALSE(v.ownerEnabled);
    // The owner was disabled while the prompt was open; it must be usable again, and the window
    // gone, once the call has returned.
    EXPECT_TRUE(IsWindowEnabled(promptOwner));
    EXPECT_EQ(FindWindowW(nullptr, kCaption), nullptr);
}

TEST_F(Prompt, CancelAndCloseBoxReturnEmptyText) {
    for (PromptVisit::Action action : {PromptVisit::CancelButton, PromptVisit::CloseBox}) {
        PromptVisit v;
        v.action = action;
        // Text is typed before cancelling, so the empty result proves that it was discarded and
        // not merely absent.
        v.typed = L"not taken";
        EXPECT_EQ(Run(v, L"start", 0), L"") << action;
        EXPECT_TRUE(v.visited);
        EXPECT_TRUE(IsWindowEnabled(promptOwner));
    }
}

TEST_F(Prompt, MaximumLengthRules) {
    // The initial text has 300 characters. Limit 260 cuts it to 260 and limit 10 to 10, while 2048
    // leaves all 300; 5000 and -1 are outside the range and become 2048.
    struct Case { int maximum; LRESULT limit; size_t shown; } cases[] = {
        {0, 260, 260}, {5000, 2048, 300}, {-1, 2048, 300}, {10, 10, 10},
    };
    for (const Case& c : cases) {
        PromptVisit v;
        v.action = PromptVisit::CancelButton;
        Run(v, std::wstring(300, L'q'), c.maximum);
        EXPECT_EQ(v.limit, c.limit) << c.maximum;
        EXPECT_EQ(v.shownText.size(), c.shown) << c.maximum;
    }
}

TEST_F(Prompt, OkTakesTheWholeLongestText) {
    PromptVisit v;
    // Exactly as long as the highest limit, so a result one character short would be caught.
    v.typed = std::wstring(2048, L'z');
    EXPECT_EQ(Run(v, L"", 5000), std::wstring(2048, L'z'));
}

// OK on an empty field is an answer; Cancel and the close box are none.
TEST_F(Prompt, OrCancelTellsAnEmptyOkFromCancel) {
    // An empty string and nullopt are different results here, which PromptForText would both
    // return as "".
    struct Case { PromptVisit::Action action; std::wstring typed; std::optional<std::wstring> result; } cases[] = {
        {PromptVisit::Ok, L"", std::wstring()},
        {PromptVisit::Ok, L"typed", std::wstring(L"typed")},
        {PromptVisit::CancelButton, L"", std::nullopt},
        {PromptVisit::CloseBox, L"typed", std::nullopt},
    };
    for (const Case& c : cases) {
        PromptVisit v;
        v.action = c.action;
        v.typed = c.typed;
        visit = &v;
        SetTimer(nullptr, 0, 30, ActInPrompt);
        EXPECT_EQ(PromptForTextOrCancel(promptOwner, 0, 0, kCaption, L"Name:", L"", 0), c.result)
            << c.action << " " << std::string(c.typed.begin(), c.typed.end());
        EXPECT_TRUE(v.visited);
    }
}

TEST(PromptResponder, AnswersInsteadOfTheWindow) {
    std::wstring askedCaption, askedInitial;
    // The lambda refers to locals of this test, so it must be removed again before they go out of
    // scope.
    SetPromptResponder([&](const std::wstring& caption, const std::wstring&, const std::wstring& initial) {
        askedCaption = caption;
        askedInitial = initial;
        return std::wstring(L"answer");
    });
    EXPECT_EQ(PromptForText(nullptr, 0, 0, L"Cap", L"Prompt", L"init", 0), L"answer");
    EXPECT_EQ(askedCaption, L"Cap");
    EXPECT_EQ(askedInitial, L"init");
    SetPromptResponder(nullptr);
}

TEST(FileDialogs, ResponderChoosesOrCancels) {
    std::vector<FileDialogRequest> asked;
    std::wstring answer = L"C:\\chosen.bas";
    // Holds answer by reference, so changing that variable later changes what the next dialog
    // returns.
    SetFileDialogResponder([&](const FileDialogRequest& r) {
        asked.push_back(r);
        return answer;
    });
    std::wstring name = L"start.bas";
    DWORD flags = OFN_FILEMUSTEXIST;
    EXPECT_TRUE(ChooseOpenFile(nullptr, L"Open", name, L"C:\\src", L"Basic|*.bas|", L"bas", flags, 0));
    EXPECT_EQ(name, L"C:\\chosen.bas");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].save);
    // The request carries the name as it was before the answer replaced it.
    EXPECT_EQ(asked[0].fileName, L"start.bas");
    EXPECT_EQ(asked[0].initialFolder, L"C:\\src");
    EXPECT_EQ(asked[0].filter, L"Basic|*.bas|");
    EXPECT_EQ(asked[0].flags, static_cast<DWORD>(OFN_FILEMUSTEXIST));

    answer.clear();  // Cancel: the name comes back cut at its first NUL
    name = L"kept.bas\0tail"s;
    EXPECT_FALSE(ChooseSaveFile(nullptr, L"", name, L"", L"All|*.*|", L"", flags));
    EXPECT_EQ(name, L"kept.bas");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[1].save);
    wchar_t current[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, current);
    EXPECT_EQ(asked[1].initialFolder, current);  // empty folder means the current one
    SetFileDialogResponder(nullptr);
}

class ErrorBoxes : public ::testing::Test {
protected:
    // Stands in for message boxes during a test; asked lists those that were raised.
    BoxAnswers boxes_;
};

// The shell's code for a missing file differs between systems; the box follows whatever code
// comes back.
TEST_F(ErrorBoxes, FilePropertiesOfAMissingFileReportsTheShellsCode) {
    const wchar_t* missing = L"C:\\no\\such\\file.bas";
    // The silent call comes first: it yields the code to compare with and must add no box.
    INT_PTR quiet = ShowFileProperties(nullptr, missing, false);
    EXPECT_LE(quiet, 32);
    EXPECT_TRUE(boxes_.asked.empty());
    INT_PTR code = ShowFileProperties(nullptr, missing, true);
    EXPECT_EQ(code, quiet);
    // A code with a known text must raise exactly one box, and a code without one must raise none.
    if (const wchar_t* text = ShellErrorText(code)) {
        ASSERT_EQ(boxes_.asked.size(), 1u);
        EXPECT_EQ(boxes_.asked[0].text, text);
        EXPECT_EQ(boxes_.asked[0].caption, L"Error");
        EXPECT_EQ(boxes_.asked[0].style, static_cast<UINT>(MB_ICONERROR));
        EXPECT_EQ(boxes_.asked[0].owner, nullptr);
    } else {
        EXPECT_TRUE(boxes_.asked.empty()) << code;
    }
}

// The registry value "Path" is replaced for the test and put back afterwards.
class SystemInformation : public ErrorBoxes {
protected:
    void SetUp() override {
        ErrorBoxes::SetUp();
        // Opens the key or creates it, and disposition_ remembers which. Without write access the
        // test is skipped and key_ stays null, so TearDown leaves the registry alone.
        if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_,
                            &disposition_) != ERROR_SUCCESS)
            GTEST_SKIP() << "the registry key cannot be written";
        DWORD size = 0;
        // Asks for the size first, then reads the data into a buffer of that size. The type is
        // kept as well, so the value can be restored byte for byte.
        if (RegQueryValueExW(key_, L"Path", nullptr, &type_, nullptr, &size) == ERROR_SUCCESS) {
            saved_.resize(size);
            RegQueryValueExW(key_, L"Path", nullptr, &type_, saved_.data(), &size);
            hadValue_ = true;
        }
    }
    void TearDown() override {
        if (key_) {
            // A value that existed is written back; one that did not is deleted, so no test path
            // stays behind.
            if (hadValue_)
                RegSetValueExW(key_, L"Path", 0, type_, saved_.data(), static_cast<DWORD>(saved_.size()));
            else
                RegDeleteValueW(key_, L"Path");
            RegCloseKey(key_);
            // The key itself is removed only if SetUp created it, and after its handle is closed.
            if (disposition_ == REG_CREATED_NEW_KEY)
                RegDeleteKeyW(HKEY_LOCAL_MACHINE, kKey);
        }
        ErrorBoxes::TearDown();
    }
    static constexpr const wchar_t* kKey = L"SOFTWARE\\Microsoft\\Shared Tools\\MSInfo";
    HKEY key_ = nullptr;
    DWORD disposition_ = 0;
    DWORD type_ = REG_SZ;
    std::vector<BYTE> saved_;
    bool hadValue_ = false;
};

TEST_F(SystemInformation, WithoutAPathReports53) {
    // Clears a value that may really be present on this machine; TearDown restores it.
    RegDeleteValueW(key_, L"Path");
    EXPECT_EQ(LaunchSystemInformation(nullptr, false), 53);
    EXPECT_TRUE(boxes_.asked.empty());
    EXPECT_EQ(LaunchSystemInformation(nullptr, true), 53);
    ASSERT_EQ(boxes_.asked.size(), 1u);
    EXPECT_EQ(boxes_.asked[0].text, L"Can't find MSInfo32.exe");
    EXPECT_EQ(boxes_.asked[0].caption, L"Error");
    EXPECT_EQ(boxes_.asked[0].style, static_cast<UINT>(MB_ICONERROR));
}

TEST_F(SystemInformation, AProgramThatCannotStartReportsItsErrorNumber) {
    // Stored without a terminator and followed by no NUL: the reader must end the text itself.
    std::wstring path = L"C:\\no such folder\\msinfo32.exe";
    // The byte count covers the characters alone, 2 bytes each, leaving out the string's
    // terminator.
    RegSetValueExW(key_, L"Path", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.data()),
                   static_cast<DWORD>(path.size() * sizeof(wchar_t)));
    int result = LaunchSystemInformation(nullptr, true);
    // Either code is accepted, as both the folder and the file are missing. The box must show the
    // same number, such as "Error 3" for a missing path.
    EXPECT_TRUE(result == ERROR_FILE_NOT_FOUND || result == ERROR_PATH_NOT_FOUND) << result;
    ASSERT_EQ(boxes_.asked.size(), 1u);
    EXPECT_EQ(boxes_.asked[0].text, L"Error " + std::to_wstring(result));
}

}  // namespace
