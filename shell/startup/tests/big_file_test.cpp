// A real VIRN.exe is handed files of several hundred MB: the first fits and opens whole, a second
// of the same size finds no room in the 32-bit process and is the read error with its name. The
// editor keeps running, and the document with an unsaved edit and the first big one stay as they
// were.
#include "testing/editor_process.h"
#include "testing/test_files.h"
#include "third_party/scite-src/scintilla/include/Scintilla.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

using editor_process::BoxText;
using editor_process::EditorProcess;
using editor_process::WaitUntil;

constexpr ULONGLONG kBigSize = 400ull << 20;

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

TEST(BigFile, ASecondBigFileThatFindsNoRoomIsTheReadErrorAndTheEditorKeepsEveryDocument) {
    EditorProcess editor(L"virn big file");
    ULARGE_INTEGER free = {};
    ASSERT_TRUE(GetDiskFreeSpaceExW(editor.Path(L"").c_str(), &free, nullptr, nullptr));
    ASSERT_GT(free.QuadPart, 4 * kBigSize) << "too little free disk space";
    editor.Setting(L"Editor options", L"AllowMultipleInstances", L"1");
    const std::wstring small = editor.Path(L"doc.bas");
    const std::wstring first = editor.Path(L"big one.bas");
    const std::wstring second = editor.Path(L"big two.bas");
    WriteBytes(small, "Print 1\r\n");
    ASSERT_TRUE(WriteBigFile(first, kBigSize));
    ASSERT_TRUE(CreateHardLinkW(second.c_str(), first.c_str(), nullptr) || CopyFileW(first.c_str(), second.c_str(), FALSE));

    ASSERT_TRUE(editor.Launch(small));
    ASSERT_TRUE(editor.WaitForFrame());
    HWND edited = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (edited = EditorProcess::EditorOf(editor.Document(small))) != nullptr; }, 30000));
    PostMessageW(edited, WM_CHAR, 'x', 1);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(edited, SCI_GETMODIFY, 0, 0) != 0; }, 10000));
    const LRESULT editedLength = SendMessageW(edited, SCI_GETLENGTH, 0, 0);

    editor.HandOver(first);
    HWND big = EditorProcess::EditorOf(editor.Document(first));
    ASSERT_NE(big, nullptr) << "the first big file did not open";
    EXPECT_EQ(static_cast<ULONGLONG>(SendMessageW(big, SCI_GETLENGTH, 0, 0)), kBigSize);

    std::thread handing([&] { editor.HandOver(second); });
    HWND box = editor.VisibleWindow(L"#32770", 30000);
    bool boxShown = box != nullptr;
    std::wstring text;
    if (boxShown) {
        WaitUntil([&] { return (text = BoxText(box)).find(second) != std::wstring::npos; }, 5000);
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    }
    handing.join();
    EXPECT_TRUE(boxShown) << "no message about the second file";
    EXPECT_NE(text.find(L"Error 8"), std::wstring::npos) << std::string(text.begin(), text.end());
    EXPECT_NE(text.find(second), std::wstring::npos);
    EXPECT_EQ(WaitForSingleObject(editor.Process(), 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the editor ended";
    EXPECT_EQ(editor.Documents().size(), 2u);
    EXPECT_EQ(editor.Document(second), nullptr);
    EXPECT_NE(SendMessageW(edited, SCI_GETMODIFY, 0, 0), 0);
    EXPECT_EQ(SendMessageW(edited, SCI_GETLENGTH, 0, 0), editedLength);
    EXPECT_EQ(static_cast<ULONGLONG>(SendMessageW(big, SCI_GETLENGTH, 0, 0)), kBigSize);
}

}  // namespace
