// A real VIRN.exe is handed files of several hundred MB: the first fits and opens whole, a second
// of the same size finds no room in the 32-bit process and is the read error with its name. The
// editor keeps running, and the document with an unsaved edit and the first big one stay as they
// were.
#include "framework/win32_helpers.h"
#include "testing/standin_paths.h"
#include "testing/test_files.h"
#include "testing/test_folders.h"
#include "third_party/scite-src/scintilla/include/Scintilla.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

constexpr int kMdiClientId = 101;
constexpr int kEditorId = 101;
constexpr ULONGLONG kBigSize = 400ull << 20;

template <typename Condition>
bool WaitUntil(Condition condition, DWORD ms) {
    for (DWORD waited = 0; !condition() && waited < ms; waited += 50)
        Sleep(50);
    return condition();
}

struct Search {
    DWORD process;
    const wchar_t* className;
    HWND found;
};

BOOL CALLBACK FindWindowOfProcess(HWND window, LPARAM value) {
    auto* search = reinterpret_cast<Search*>(value);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search->process || !IsWindowVisible(window) || GetWindowClassName(window) != search->className)
        return TRUE;
    search->found = window;
    return FALSE;
}

HWND VisibleWindow(DWORD process, const wchar_t* className) {
    Search search{process, className, nullptr};
    EnumWindows(FindWindowOfProcess, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring BoxText(HWND box) {
    std::wstring texts;
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        wchar_t text[1024] = {};
        DWORD_PTR length = 0;
        SendMessageTimeoutW(c, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 500, &length);
        texts += text;
    }
    return texts;
}

// Lines of text up to the size, written in large blocks.
bool WriteBigFile(const std::wstring& path, ULONGLONG size) {
    std::string line = "Print \"a line of a big file\"\r\n";
    std::string block;
    while (block.size() < (8u << 20))
        block += line;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    bool ok = true;
    for (ULONGLONG done = 0; ok && done < size;) {
        DWORD part = static_cast<DWORD>(std::min<ULONGLONG>(block.size(), size - done));
        DWORD written = 0;
        ok = WriteFile(file, block.data(), part, &written, nullptr) && written == part;
        done += written;
    }
    CloseHandle(file);
    return ok;
}

// The hand-over of a second start: the path in ANSI, the line to show in dwData.
void HandOver(HWND frame, const std::wstring& path) {
    std::string ansi(path.begin(), path.end());
    COPYDATASTRUCT data = {};
    data.dwData = 0;
    data.cbData = static_cast<DWORD>(ansi.size() + 1);
    data.lpData = ansi.data();
    SendMessageW(frame, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}

int DocumentWindows(HWND client) {
    int n = 0;
    for (HWND c = GetWindow(client, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        ++n;
    return n;
}

HWND EditorOfDocument(HWND client, const std::wstring& path) {
    for (HWND c = GetWindow(client, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (CompareStringOrdinal(GetWindowTextString(c).c_str(), -1, path.c_str(), -1, TRUE) == CSTR_EQUAL)
            return GetDlgItem(c, kEditorId);
    return nullptr;
}

// The editor ends and the big files go however the test ends.
struct Leftovers {
    std::wstring folder;
    PROCESS_INFORMATION process = {};
    ~Leftovers() {
        if (process.hProcess) {
            TerminateProcess(process.hProcess, 0);
            WaitForSingleObject(process.hProcess, 10000);
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
        RemoveTree(folder);
    }
};

TEST(BigFile, ASecondBigFileThatFindsNoRoomIsTheReadErrorAndTheEditorKeepsEveryDocument) {
    Leftovers leftovers{MakeTestFolder(L"virn big file")};
    const std::wstring& folder = leftovers.folder;
    ULARGE_INTEGER free = {};
    ASSERT_TRUE(GetDiskFreeSpaceExW(folder.c_str(), &free, nullptr, nullptr));
    ASSERT_GT(free.QuadPart, 4 * kBigSize) << "too little free disk space";
    const std::wstring built = VIRN_TEST_PROGRAM_DIR L"\\";
    CreateDirectoryW((folder + L"Keywords").c_str(), nullptr);
    for (const wchar_t* file : {L"VIRN.exe", L"TRM.dll", L"SciLexer.dll", L"English.lng",
                                L"Keywords\\VIRN_FB_KEYWORDS.TXT", L"Keywords\\VIRN_API_KEYWORDS.TXT"})
        CopyFileW((built + file).c_str(), (folder + file).c_str(), FALSE);
    const std::wstring ini = folder + L"VIRN_FB.ini";
    IniWriteString(ini, L"Editor options", L"AllowMultipleInstances", L"1");
    IniWriteString(ini, L"Editor options", L"AskBeforeExit", L"0");
    const std::wstring small = folder + L"doc.bas";
    const std::wstring first = folder + L"big one.bas";
    const std::wstring second = folder + L"big two.bas";
    WriteBytes(small, "Print 1\r\n");
    ASSERT_TRUE(WriteBigFile(first, kBigSize));
    ASSERT_TRUE(CreateHardLinkW(second.c_str(), first.c_str(), nullptr) || CopyFileW(first.c_str(), second.c_str(), FALSE));

    std::wstring exe = folder + L"VIRN.exe";
    std::wstring line = L"\"" + exe + L"\" \"" + small + L"\"";
    STARTUPINFOW si = {sizeof(si)};
    PROCESS_INFORMATION& pi = leftovers.process;
    ASSERT_TRUE(CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi));
    HWND frame = nullptr;
    HWND client = nullptr;
    HWND edited = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (frame = VisibleWindow(pi.dwProcessId, L"QorWindowClass:0")) != nullptr; }, 30000));
    client = GetDlgItem(frame, kMdiClientId);
    ASSERT_TRUE(WaitUntil([&] { return (edited = EditorOfDocument(client, small)) != nullptr; }, 30000));
    PostMessageW(edited, WM_CHAR, 'x', 1);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(edited, SCI_GETMODIFY, 0, 0) != 0; }, 10000));
    const LRESULT editedLength = SendMessageW(edited, SCI_GETLENGTH, 0, 0);

    HandOver(frame, first);
    HWND big = EditorOfDocument(client, first);
    ASSERT_NE(big, nullptr) << "the first big file did not open";
    EXPECT_EQ(static_cast<ULONGLONG>(SendMessageW(big, SCI_GETLENGTH, 0, 0)), kBigSize);

    std::thread handing([&] { HandOver(frame, second); });
    HWND box = nullptr;
    bool boxShown = WaitUntil([&] { return (box = VisibleWindow(pi.dwProcessId, L"#32770")) != nullptr; }, 30000);
    std::wstring text;
    if (boxShown) {
        WaitUntil([&] { return (text = BoxText(box)).find(second) != std::wstring::npos; }, 5000);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    handing.join();
    EXPECT_TRUE(boxShown) << "no message about the second file";
    EXPECT_NE(text.find(L"Error 8"), std::wstring::npos) << std::string(text.begin(), text.end());
    EXPECT_NE(text.find(second), std::wstring::npos);
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the editor ended";
    EXPECT_EQ(DocumentWindows(client), 2);
    EXPECT_EQ(EditorOfDocument(client, second), nullptr);
    EXPECT_NE(SendMessageW(edited, SCI_GETMODIFY, 0, 0), 0);
    EXPECT_EQ(SendMessageW(edited, SCI_GETLENGTH, 0, 0), editedLength);
    EXPECT_EQ(static_cast<ULONGLONG>(SendMessageW(big, SCI_GETLENGTH, 0, 0)), kBigSize);
}

}  // namespace
