// Names and extensions, the Save target, the Open dialog's selection and the include search.
#include "shell/documents/document_paths.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

TEST(DocumentPaths, NameFolderAndExtension) {
    // The folder keeps its separator, so folder plus name gives back the path in every row. An
    // extension starts at the last dot of the name alone: "C:\my.dir\prog" has none, and
    // "b.tar.GZ" yields ".GZ" with its case kept. A drive colon ends a folder as a backslash does.
    struct Case { const wchar_t* path; const wchar_t* folder; const wchar_t* name; const wchar_t* ext; } cases[] = {
        {L"C:\\src\\prog.bas", L"C:\\src\\", L"prog.bas", L".bas"},
        {L"C:\\my.dir\\prog", L"C:\\my.dir\\", L"prog", L""},
        {L"C:\\a\\b.tar.GZ", L"C:\\a\\", L"b.tar.GZ", L".GZ"},
        {L"C:/a/x.bi", L"C:/a/", L"x.bi", L".bi"},
        {L"C:prog.bi", L"C:", L"prog.bi", L".bi"},
        {L"Untitled3", L"", L"Untitled3", L""},
        {L"C:\\", L"C:\\", L"", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FolderWithSeparatorOf(c.path), c.folder) << c.path;
        EXPECT_EQ(FileNameOf(c.path), c.name) << c.path;
        EXPECT_EQ(ExtensionOf(c.path), c.ext) << c.path;
    }
    EXPECT_EQ(WithoutExtension(L"C:\\my.dir\\prog.bas"), L"C:\\my.dir\\prog");
    // The dot in "my.dir" belongs to the folder, so nothing is cut here.
    EXPECT_EQ(WithoutExtension(L"C:\\my.dir\\prog"), L"C:\\my.dir\\prog");
}

TEST(SaveTarget, TitleWithoutFolderGoesToSaveAsInTheCurrentFolder) {
    // saveAs is the caller's request, asked the flag expected back in the plan. They differ where
    // the title has no folder: "Untitled3" with saveAs false still comes back true, placed in
    // "C:\work\" with ".BAS" added.
    struct Case { const wchar_t* title; const wchar_t* current; bool saveAs;
                  const wchar_t* folder; const wchar_t* name; bool asked; } cases[] = {
        {L"Untitled3", L"C:\\work", false, L"C:\\work\\", L"Untitled3.BAS", true},
        {L"untitled4.bi", L"C:\\work\\", false, L"C:\\work\\", L"untitled4.bi", true},
        {L"notes", L"D:\\", false, L"D:\\", L"notes", true},   // not untitled: no ".BAS"
        {L"C:\\src\\prog.bas", L"C:\\work", false, L"C:\\src\\", L"prog.bas", false},
        {L"C:\\src\\prog.bas", L"C:\\work", true, L"C:\\src\\", L"prog.bas", true},
    };
    for (const Case& c : cases) {
        SaveTarget t = PlanSaveTarget(c.title, c.current, c.saveAs);
        EXPECT_EQ(t.folder, c.folder) << c.title;
        EXPECT_EQ(t.name, c.name) << c.title;
        EXPECT_EQ(t.saveAs, c.asked) << c.title;
    }
}

TEST(DialogSelection, OnePathOrAFolderWithNames) {
    // The s suffix keeps the embedded nulls in the string; a plain literal would convert only up
    // to the first null and lose the names after the folder.
    DialogSelection one = SplitDialogSelection(L"C:\\src\\a.bas\0\0"s);
    EXPECT_TRUE(one.single);
    EXPECT_EQ(one.paths, std::vector<std::wstring>{L"C:\\src\\a.bas"});

    DialogSelection many = SplitDialogSelection(L"C:\\src\0b.bas\0a.bi\0\0"s);
    EXPECT_FALSE(many.single);
    EXPECT_EQ(many.paths, (std::vector<std::wstring>{L"C:\\src\\b.bas", L"C:\\src\\a.bi"}));

    // At a drive root the folder already ends with "\": no doubled backslash.
    DialogSelection root = SplitDialogSelection(L"C:\\\0x.bas\0y.bas"s);
    // This input has no closing null after "y.bas", so the last name must also end at the end of
    // the string.
    EXPECT_EQ(root.paths, (std::vector<std::wstring>{L"C:\\x.bas", L"C:\\y.bas"}));

    EXPECT_TRUE(SplitDialogSelection(L"").paths.empty());
}

TEST(IncludeSearch, ListByCompileModeAndCandidatesInOrder) {
    // Modes 0 and 1 share a list; a mode outside 0 to 4 selects none.
    EXPECT_EQ(IncludeListFor(0), IncludeListSetting::ZELIncPath1);
    EXPECT_EQ(IncludeListFor(1), IncludeListSetting::ZELIncPath1);
    EXPECT_EQ(IncludeListFor(2), IncludeListSetting::ZELIncPath2);
    EXPECT_EQ(IncludeListFor(3), IncludeListSetting::QorIncPath1);
    EXPECT_EQ(IncludeListFor(4), IncludeListSetting::QorIncPath2);
    EXPECT_EQ(IncludeListFor(5), IncludeListSetting::None);
    EXPECT_EQ(IncludeListFor(-1), IncludeListSetting::None);

    EXPECT_EQ(IncludeCandidates(L"C:\\inc;D:\\more", L"win.bi"),
              (std::vector<std::wstring>{L"C:\\inc\\win.bi", L"D:\\more\\win.bi"}));
    // An empty list counts as one empty entry, which gives "\win.bi", not an empty result.
    EXPECT_EQ(IncludeCandidates(L"", L"win.bi"), std::vector<std::wstring>{L"\\win.bi"});
    // The empty entry between the semicolons keeps its place, so three entries give three
    // candidates.
    EXPECT_EQ(IncludeCandidates(L"a;;b", L"x"),
              (std::vector<std::wstring>{L"a\\x", L"\\x", L"b\\x"}));
}

TEST(DocumentPaths, TrimBlanksOnBothSides) {
    // The blank inside the name stays; only the ends are trimmed.
    EXPECT_EQ(TrimBlanks(L"  C:\\a b.bas  "), L"C:\\a b.bas");
    EXPECT_EQ(TrimBlanks(L"   "), L"");
    EXPECT_EQ(TrimBlanks(L""), L"");
}

TEST(CloseQuestion, NamesTheFileBetweenTheTwoTexts) {
    // The folder is dropped from the path, and an empty line separates the name from each text.
    EXPECT_EQ(ClosePromptText(L"Save?", L"C:\\src\\main.bas", L"Yes saves."),
              L"Save?\r\n\r\nmain.bas\r\n\r\nYes saves.");
    EXPECT_EQ(ClosePromptText(L"a", L"Untitled3.bas", L"b"), L"a\r\n\r\nUntitled3.bas\r\n\r\nb");
}
