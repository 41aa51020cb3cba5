// A real VIRN.exe is handed files of several hundred MB: the first fits and opens whole, a second
// of the same size finds no room in the 32-bit process and is the read error with its name. The
// editor keeps running, and the document with an unsaved edit and the first big one stay as they
// were. A key typed into a big document whose buffers have no room to grow is refused and told,
// leaving the document as it was; Delete and Ctrl+S go on, and the save writes the file whole,
// though the process has no room for a second copy of its text.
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

// `count` bytes of the file from `offset` on; shorter at its end.
std::string BytesAt(const std::wstring& path, ULONGLONG offset, DWORD count) {
    std::string bytes(count, '\0');
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::string();
    LARGE_INTEGER at;
    at.QuadPart = static_cast<LONGLONG>(offset);
    DWORD read = 0;
    if (!SetFilePointerEx(file, at, nullptr, FILE_BEGIN) || !ReadFile(file, bytes.data(), count, &read, nullptr))
        read = 0;
    CloseHandle(file);
    bytes.resize(read);
    return bytes;
}

ULONGLONG FileSize(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return 0;
    return (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool EnoughDiskFor(const EditorProcess& editor, ULONGLONG bytes) {
    ULARGE_INTEGER free = {};
    return GetDiskFreeSpaceExW(editor.Path(L"").c_str(), &free, nullptr, nullptr) && free.QuadPart > bytes;
}

TEST(BigFile, ASecondBigFileThatFindsNoRoomIsTheReadErrorAndTheEditorKeepsEveryDocument) {
    EditorProcess editor(L"virn big file");
    ASSERT_TRUE(EnoughDiskFor(editor, 4 * kBigSize)) << "too little free disk space";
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

TEST(BigFile, ATypedKeyWithoutRoomIsToldOnceAndDeleteAndCtrlSStillWriteTheFileWhole) {
    EditorProcess editor(L"virn big save");
    ASSERT_TRUE(EnoughDiskFor(editor, 3 * kBigSize)) << "too little free disk space";
    editor.Setting(L"Editor options", L"BackupEditorFiles", L"0");
    const std::wstring big = editor.Path(L"big.bas");
    ASSERT_TRUE(WriteBigFile(big, kBigSize));
    const std::string tail = BytesAt(big, kBigSize - 64, 64);
    ASSERT_EQ(editor.Start({big}), "");
    HWND document = editor.Document(big);
    HWND shown = EditorProcess::EditorOf(document);
    ASSERT_EQ(static_cast<ULONGLONG>(SendMessageW(shown, SCI_GETLENGTH, 0, 0)), kBigSize);

    // The loader left the text no gap: a character needs the buffers grown, which finds no room.
    editor_process::PressKey('X');
    HWND told = editor.VisibleWindow(L"#32770", 60000);
    std::wstring toldText;
    if (told)
        WaitUntil([&] { return (toldText = BoxText(told)).find(big) != std::wstring::npos; }, 5000);
    EXPECT_NE(told, nullptr) << "no message about the refused key";
    EXPECT_NE(toldText.find(L"Error 8"), std::wstring::npos) << std::string(toldText.begin(), toldText.end());
    EXPECT_NE(toldText.find(big), std::wstring::npos);
    EXPECT_EQ(SendMessageW(shown, SCI_GETMODIFY, 0, 0), 0);
    EXPECT_EQ(SendMessageW(shown, SCI_GETSTATUS, 0, 0), 0);
    EXPECT_EQ(static_cast<ULONGLONG>(SendMessageW(shown, SCI_GETLENGTH, 0, 0)), kBigSize);
    EXPECT_EQ(SendMessageW(shown, SCI_GETCHARAT, 0, 0), 'P');
    ASSERT_NE(told, nullptr);
    PostMessageW(told, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(told); }, 10000));

    editor_process::PressKey(VK_DELETE);  // an edit that needs no room: the first byte goes
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(shown, SCI_GETMODIFY, 0, 0) != 0; }, 30000));
    editor_process::PressKeys({VK_CONTROL}, 'S');
    HWND box = nullptr;
    WaitUntil([&] {
        return SendMessageW(shown, SCI_GETMODIFY, 0, 0) == 0 || (box = editor.VisibleWindow(L"#32770")) != nullptr ||
               WaitForSingleObject(editor.Process(), 0) == WAIT_OBJECT_0;
    }, 120000);
    ASSERT_EQ(WaitForSingleObject(editor.Process(), 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "the editor ended";
    std::wstring text = box ? BoxText(box) : std::wstring();
    EXPECT_EQ(box, nullptr) << std::string(text.begin(), text.end());
    EXPECT_EQ(SendMessageW(shown, SCI_GETMODIFY, 0, 0), 0);
    EXPECT_EQ(SendMessageW(shown, SCI_GETSTATUS, 0, 0), 0);
    EXPECT_EQ(static_cast<ULONGLONG>(SendMessageW(shown, SCI_GETLENGTH, 0, 0)), kBigSize - 1);
    EXPECT_EQ(FileSize(big), kBigSize - 1);
    EXPECT_EQ(BytesAt(big, 0, 12), "rint \"a line");
    EXPECT_EQ(BytesAt(big, kBigSize - 1 - 64, 64), tail);
    EXPECT_EQ(editor.Documents().size(), 1u);
    if (box)
        PostMessageW(box, WM_COMMAND, IDOK, 0);
}

}  // namespace
