// The document area of the real VIRN.exe has no scroll bars while its documents are maximised,
// however they were opened: from the file set reopened at start, or from the command line.
#include "testing/editor_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using editor_process::EditorProcess;
using editor_process::WaitUntil;

constexpr UINT kSciGotoPos = 2025, kSciGetCurrentPos = 2008;

enum class Opened { FileSet, CommandLine };

void ExpectNoScrollBars(Opened opened) {
    EditorProcess editor(L"virn start file set");
    std::vector<std::wstring> files = {editor.Path(L"one.bas"), editor.Path(L"two.bas")};
    for (size_t i = 0; i < files.size(); ++i) {
        WriteBytes(files[i], "Print 1\r\n");
        editor.Setting(L"File set", (L"File " + std::to_wstring(i + 1)).c_str(),
                       (L"000000|" + files[i]).c_str());
    }
    editor.Setting(L"Editor options", L"MaximizeEditWindows", L"1");
    if (opened == Opened::FileSet) {
        editor.Setting(L"Editor options", L"ReloadFilesAtStartup", L"1");
        ASSERT_EQ(editor.Start({}), "");
        ASSERT_TRUE(WaitUntil([&] { return editor.Documents().size() == 2; }, 30000));
    } else {
        ASSERT_EQ(editor.Start(files), "");
    }
    // A message posted now and handled: whatever the start posted to itself before has run too.
    HWND text = editor.ActiveEditor();
    PostMessageW(text, kSciGotoPos, 3, 0);
    ASSERT_TRUE(WaitUntil([&] { return SendMessageW(text, kSciGetCurrentPos, 0, 0) == 3; }, 10000));

    HWND client = editor.Client();
    const LONG style = GetWindowLongW(client, GWL_STYLE);
    EXPECT_EQ(style & (WS_HSCROLL | WS_VSCROLL), 0) << std::hex << style;
    RECT area = {};
    GetClientRect(client, &area);
    for (HWND document : editor.Documents()) {
        if (!IsZoomed(document))
            continue;
        RECT inner = {};
        GetClientRect(document, &inner);
        EXPECT_LE(inner.right, area.right) << "wider than the document area";
        EXPECT_LE(inner.bottom, area.bottom) << "taller than the document area";
    }
}

TEST(StartFileSet, ReopenedFileSetLeavesTheDocumentAreaWithoutScrollBars) {
    ExpectNoScrollBars(Opened::FileSet);
}

TEST(StartFileSet, FilesFromTheCommandLineLeaveTheDocumentAreaWithoutScrollBars) {
    ExpectNoScrollBars(Opened::CommandLine);
}

}  // namespace
