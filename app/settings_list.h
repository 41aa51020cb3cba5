// The 165 settings of the settings file, in the class's order: one row each, walked by the
// settings table, the VIRN getter/setter declarations and their one-line bodies.
#pragma once

// X(Name, Key, Section, Kind, Default, WriteBack, Normalise, MenuCommand, Effect)
//   Name       the property: GetName / SetName
//   Key        the INI key
//   Section    Editor "Editor options", Compiler "Compiler options", Fold "Fold options",
//              Color "Color options"
//   Kind       Flag, Integer, Path, Text, Colour, FontName, FontCharset, FontSize
//   Default    number or text given when the key is missing or empty (CurrentFolder: the
//              process's current folder)
//   WriteBack  Yes: a missing or empty value writes the default; No: nothing is written;
//              WhenZero: a value whose number is 0 writes the default
//   Normalise  Normalised: the setter stores every non-zero number as 1; AsGiven otherwise
//   MenuCommand the command whose check mark the setter keeps, or 0
//   Effect     what the setter changes in the active editor
#define VIRN_EDITOR_SETTINGS(X)                                                                    \
    X(UseTabs, UseTabs, Editor, Flag, 0, Yes, Normalised, 3405, None)                              \
    X(TabSize, TabSize, Editor, Integer, 3, Yes, AsGiven, 0, None)                                 \
    X(AutoIndent, AutoIndent, Editor, Flag, 1, Yes, Normalised, 3406, None)                        \
    X(IndentSize, IndentSize, Editor, Integer, 3, Yes, AsGiven, 0, None)                           \
    X(LineNumbers, LineNumbers, Editor, Flag, 0, Yes, Normalised, 3407, LineNumberMargin)          \
    X(LineNumbersWidth, LineNumbersWidth, Editor, Integer, 50, Yes, AsGiven, 0, None)              \
    X(Margin, Margin, Editor, Flag, 1, Yes, Normalised, 3408, FoldMargin)                          \
    X(MarginWidth, MarginWidth, Editor, Integer, 20, Yes, AsGiven, 0, None)                        \
    X(EdgeColumn, EdgeColumn, Editor, Flag, 1, Yes, Normalised, 3414, EdgeColumn)                  \
    X(EdgeWidth, EdgeWidth, Editor, Integer, 255, Yes, AsGiven, 0, None)                           \
    X(IndentGuides, IndentGuides, Editor, Flag, 1, Yes, Normalised, 3409, None)                    \
    X(Magnification, Magnification, Editor, Integer, 0, No, AsGiven, 0, None)                      \
    X(WhiteSpace, WhiteSpace, Editor, Flag, 0, Yes, Normalised, 3413, None)                        \
    X(EndOfLine, EndOfLine, Editor, Flag, 0, Yes, Normalised, 3410, None)                          \
    X(SyntaxHighlighting, SyntaxHighlighting, Editor, Flag, 1, Yes, AsGiven, 0, None)              \
    X(CodeTips, CodeTips, Editor, Flag, 0, No, AsGiven, 0, None)                                   \
    X(MaximizeMainWindow, MaximizeMainWindow, Editor, Flag, 0, No, AsGiven, 0, None)               \
    X(MaximizeEditWindows, MaximizeEditWindows, Editor, Flag, 1, Yes, AsGiven, 0, None)            \
    X(AskBeforeExit, AskBeforeExit, Editor, Flag, 1, Yes, AsGiven, 0, None)                        \
    X(AllowMultipleInstances, AllowMultipleInstances, Editor, Flag, 0, Yes, AsGiven, 0, None)      \
    X(DefaultCase, DefaultCase, Editor, Integer, 0, Yes, AsGiven, 0, None)                         \
    X(KeywordCase, KeywordCase, Editor, Integer, 0, Yes, AsGiven, 0, None)                         \
    X(ConstructAutocompletion, ConstructAutocompletion, Editor, Flag, 0, Yes, AsGiven, 0, None)    \
    X(TrimTrailingBlanks, TrimTrailingBlanks, Editor, Flag, 0, Yes, AsGiven, 0, None)              \
    X(ShowProcedureName, ShowProcedureName, Editor, Flag, 0, Yes, AsGiven, 0, None)                \
    X(ShowCaretLine, ShowCaretLine, Editor, Flag, 1, Yes, AsGiven, 0, None)                        \
    X(StartInLastFolder, StartInLastFolder, Editor, Flag, 1, Yes, AsGiven, 0, None)                \
    X(LastFolder, LastFolder, Editor, Path, CurrentFolder, Yes, AsGiven, 0, None)                  \
    X(ReloadFilesAtStartup, ReloadFilesAtStartup, Editor, Flag, 0, Yes, AsGiven, 0, None)          \
    X(BackupEditorFiles, BackupEditorFiles, Editor, Flag, 1, Yes, AsGiven, 0, None)                \
    X(UseMSDNHelp, UseMSDNHelp, Editor, Flag, 0, Yes, AsGiven, 0, None)                            \
    X(SaveBookmarksToFile, SaveBookmarksToFile, Editor, Flag, 0, Yes, AsGiven, 0, None)            \
    X(WindowPlacementSetting, WindowPlacement, Editor, Flag, 0, Yes, AsGiven, 0, None)             \
    X(PasteConvertEndings, PasteConvertEndings, Editor, Flag, 1, Yes, AsGiven, 0, None)            \
    X(MultipleSelection, MultipleSelection, Editor, Flag, 0, Yes, Normalised, 0, None)             \
    X(UnicodeEnabled, UnicodeEnabled, Editor, Flag, 0, Yes, Normalised, 0, None)

// SelectedCompiler and SelectedHeaders are WhenZero rows, so a stored 0 is replaced by 1 at the
// next read. The path and text rows have an empty default and no write-back: their getters return
// the empty text for a missing key and leave the file untouched. AddDateTimeToBackupFiles and
// SaveBackupFilesToDatabase are listed here but stored in the Editor section. CommandLineSetting
// differs from its key CommandLine; a property with the key's name would generate GetCommandLine,
// which windows.h defines as a macro.
#define VIRN_COMPILER_SETTINGS(X)                                                                  \
    X(SelectedCompiler, SelectedCompiler, Compiler, Integer, 1, WhenZero, AsGiven, 0, None)        \
    X(SelectedHeaders, SelectedHeaders, Compiler, Integer, 1, WhenZero, AsGiven, 0, None)          \
    X(DisplayResults, DisplayResults, Compiler, Flag, 0, No, AsGiven, 0, None)                     \
    X(DeleteLogFile, DeleteLogFile, Compiler, Flag, 0, No, AsGiven, 0, None)                       \
    X(BeepOnCompletion, BeepOnCompletion, Compiler, Flag, 0, No, AsGiven, 0, None)                 \
    X(AddDateTimeToBackupFiles, AddDateTimeToBackupFiles, Editor, Flag, 0, No, AsGiven, 0, None)   \
    X(SaveBackupFilesToDatabase, SaveBackupFilesToDatabase, Editor, Flag, 0, No, AsGiven, 0, None) \
    X(QorWINPath, QorWINPath, Compiler, Path, "", No, AsGiven, 0, None)                            \
    X(QorCCPath, QorCCPath, Compiler, Path, "", No, AsGiven, 0, None)                              \
    X(RCPath, RCPath, Compiler, Path, "", No, AsGiven, 0, None)                                    \
    X(QorFormsPath, QorFormsPath, Compiler, Path, "", No, AsGiven, 0, None)                        \
    X(QorCOMBrowserPath, QorCOMBrowserPath, Compiler, Path, "", No, AsGiven, 0, None)              \
    X(TypeLibBrowserPath, TypeLibBrowserPath, Compiler, Path, "", No, AsGiven, 0, None)            \
    X(QorIncPath1, QorIncPath1, Compiler, Text, "", No, AsGiven, 0, None)                          \
    X(QorIncPath2, QorIncPath2, Compiler, Text, "", No, AsGiven, 0, None)                          \
    X(ZELIncPath1, ZELIncPath1, Compiler, Text, "", No, AsGiven, 0, None)                          \
    X(ZELIncPath2, ZELIncPath2, Compiler, Text, "", No, AsGiven, 0, None)                          \
    X(DebugToolPath, DebugToolPath, Compiler, Path, "", No, AsGiven, 0, None)                      \
    X(ZendoPath, ZendoPath, Compiler, Path, "", No, AsGiven, 0, None)                              \
    X(VisualDesignerPath, VisualDesignerPath, Compiler, Path, "", No, AsGiven, 0, None)            \
    X(IconEditorPath, IconEditorPath, Compiler, Path, "", No, AsGiven, 0, None)                    \
    X(ImageEditorPath, ImageEditorPath, Compiler, Path, "", No, AsGiven, 0, None)                  \
    X(QorWinHelpPath, QorWinHelpPath, Compiler, Path, "", No, AsGiven, 0, None)                    \
    X(QorCCHelpPath, QorCCHelpPath, Compiler, Path, "", No, AsGiven, 0, None)                      \
    X(SDKHelpPath, SDKHelpPath, Compiler, Path, "", No, AsGiven, 0, None)                          \
    X(CommandLineSetting, CommandLine, Compiler, Text, "", No, AsGiven, 0, None)

// Both rows are AsGiven and without effect, so the setters store the number they get and leave the
// active editor as it is. A missing key writes 1 or 3 at the first read, while a stored 0 stays 0,
// unlike in a WhenZero row. In these lists each line but the last must end with its backslash, and
// a line comment cannot stand between rows: lines are joined before comments are removed, so it
// would swallow the rest of the list.
#define VIRN_FOLD_SETTINGS(X)                                                                      \
    X(FoldLevel, FoldLevel, Fold, Integer, 1, Yes, AsGiven, 0, None)                               \
    X(FoldSymbol, FoldSymbol, Fold, Integer, 3, Yes, AsGiven, 0, None)

// The eight attributes of one text style.
#define VIRN_STYLE_SETTINGS(X, Style, fore, back, size)                                            \
    X(Style##ForeColor, Style##ForeColor, Color, Colour, fore, Yes, AsGiven, 0, None)              \
    X(Style##BackColor, Style##BackColor, Color, Colour, back, Yes, AsGiven, 0, None)              \
    X(Style##FontName, Style##FontName, Color, FontName, "Courier New", Yes, AsGiven, 0, None)     \
    X(Style##FontCharset, Style##FontCharset, Color, FontCharset, "Default", Yes, AsGiven, 0, None) \
    X(Style##FontSize, Style##FontSize, Color, FontSize, size, Yes, AsGiven, 0, None)              \
    X(Style##FontBold, Style##FontBold, Color, Flag, 0, No, AsGiven, 0, None)                      \
    X(Style##FontItalic, Style##FontItalic, Color, Flag, 0, No, AsGiven, 0, None)                  \
    X(Style##FontUnderline, Style##FontUnderline, Color, Flag, 0, No, AsGiven, 0, None)

// One style line expands to eight rows: Comment gives CommentForeColor through
// CommentFontUnderline, with 32768, 16777215 and 8 as the defaults for fore colour, back colour
// and font size. The style word is pasted into the INI key as well, so renaming a style orphans
// the values already stored. Colours are written in decimal: 16777215 is 0xFFFFFF and 16711680 is
// 0xFF0000. Read as a Win32 COLORREF, whose low byte is red, these are white and blue, and 255 is
// red. The Default style starts at size 10, the other nine at 8.
#define VIRN_COLOR_SETTINGS(X)                                                                     \
    VIRN_STYLE_SETTINGS(X, Default, 0, 16777215, 10)                                               \
    VIRN_STYLE_SETTINGS(X, Comment, 32768, 16777215, 8)                                            \
    VIRN_STYLE_SETTINGS(X, Constant, 13030, 16777215, 8)                                           \
    VIRN_STYLE_SETTINGS(X, Identifier, 0, 16777215, 8)                                             \
    VIRN_STYLE_SETTINGS(X, Keyword, 16711680, 16777215, 8)                                         \
    VIRN_STYLE_SETTINGS(X, Number, 25792, 16777215, 8)                                             \
    VIRN_STYLE_SETTINGS(X, LineNumber, 0, 12632256, 8)                                             \
    VIRN_STYLE_SETTINGS(X, Operator, 8421376, 16777215, 8)                                         \
    VIRN_STYLE_SETTINGS(X, Preprocessor, 255, 16777215, 8)                                         \
    VIRN_STYLE_SETTINGS(X, String, 16711935, 16777215, 8)                                          \
    X(CaretForeColor, CaretForeColor, Color, Colour, 0, Yes, AsGiven, 0, None)                     \
    X(EdgeForeColor, EdgeForeColor, Color, Colour, 0, Yes, AsGiven, 0, None)                       \
    X(EdgeBackColor, EdgeBackColor, Color, Colour, 16777215, Yes, AsGiven, 0, None)                \
    X(FoldForeColor, FoldForeColor, Color, Colour, 255, Yes, AsGiven, 0, None)                     \
    X(FoldBackColor, FoldBackColor, Color, Colour, 16777215, Yes, AsGiven, 0, None)                \
    X(FoldOpenForeColor, FoldOpenForeColor, Color, Colour, 255, Yes, AsGiven, 0, None)             \
    X(FoldOpenBackColor, FoldOpenBackColor, Color, Colour, 16777215, Yes, AsGiven, 0, None)        \
    X(FoldMarginForeColor, FoldMarginForeColor, Color, Colour, 13107400, Yes, AsGiven, 0, None)    \
    X(FoldMarginBackColor, FoldMarginBackColor, Color, Colour, 13107400, Yes, AsGiven, 0, None)    \
    X(IndentGuideForeColor, IndentGuideForeColor, Color, Colour, 0, Yes, AsGiven, 0, None)         \
    X(IndentGuideBackColor, IndentGuideBackColor, Color, Colour, 16777215, Yes, AsGiven, 0, None)  \
    X(SelectionForeColor, SelectionForeColor, Color, Colour, 0, Yes, AsGiven, 0, None)             \
    X(SelectionBackColor, SelectionBackColor, Color, Colour, 12632256, Yes, AsGiven, 0, None)      \
    X(WhitespaceForeColor, WhitespaceForeColor, Color, Colour, 0, Yes, AsGiven, 0, None)           \
    X(WhitespaceBackColor, WhitespaceBackColor, Color, Colour, 16777215, Yes, AsGiven, 0, None)    \
    X(CodetipForeColor, CodetipForeColor, Color, Colour, 0, Yes, AsGiven, 0, None)                 \
    X(CodetipBackColor, CodetipBackColor, Color, Colour, 14548991, Yes, AsGiven, 0, None)          \
    X(CaretLineBackColor, CaretLineBackColor, Color, Colour, 65535, Yes, AsGiven, 0, None)         \
    X(UseAlwaysDefaultBackColor, UseAlwaysDefaultBackColor, Color, Flag, 1, Yes, AsGiven, 0, None) \
    X(UseAlwaysDefaultFont, UseAlwaysDefaultFont, Color, Flag, 1, Yes, AsGiven, 0, None)           \
    X(UseAlwaysDefaultFontSize, UseAlwaysDefaultFontSize, Color, Flag, 1, Yes, AsGiven, 0, None)

// X is the name of a macro that is applied to each row in turn. The total of 165 is 36 editor
// rows, 26 compiler rows, 2 fold rows and 101 colour rows, the last being ten styles of eight rows
// plus 21 single ones. Nothing stands between two rows, so a macro that needs a comma or semicolon
// has to supply it itself. A user of the list may name only the first columns and take the rest
// with dots, as VIRN_DEFINE_SETTING does; a new column must also go into the rows of
// VIRN_STYLE_SETTINGS.
#define VIRN_SETTINGS(X)                                                                           \
    VIRN_EDITOR_SETTINGS(X)                                                                        \
    VIRN_COMPILER_SETTINGS(X)                                                                      \
    VIRN_FOLD_SETTINGS(X)                                                                          \
    VIRN_COLOR_SETTINGS(X)

// The C++ type of a kind's values: numbers for Flag, Integer, Colour and FontSize, byte text
// (system ANSI code page) for the others.
#define VIRN_SETTING_TYPE_Flag int
// The names are built by pasting the Kind word onto a prefix, so the spelling must match the rows
// exactly. A new kind needs a TYPE and an ARG line here and a FORM line in app/settings.cpp;
// without the FORM line the pasted accessor macro does not exist and the build stops.
#define VIRN_SETTING_TYPE_Integer int
// An int is wide enough: the largest three-byte colour, 0xFFFFFF, is 16777215, so a colour never
// turns negative.
#define VIRN_SETTING_TYPE_Colour int
// Whole sizes only: 8.5 handed to an int setter would arrive as 8.
#define VIRN_SETTING_TYPE_FontSize int
// Text is returned by value because each getter reads it afresh from the settings file into a
// local string; a reference to that would dangle as soon as the getter returned.
#define VIRN_SETTING_TYPE_Path std::string
#define VIRN_SETTING_TYPE_Text std::string
#define VIRN_SETTING_TYPE_FontName std::string
// The charset travels as a word such as "Default" and not as a number; the accessors pass it
// through like any other text. In app/settings.cpp the four text kinds share one accessor form, so
// they differ in name only there.
#define VIRN_SETTING_TYPE_FontCharset std::string
#define VIRN_SETTING_ARG_Flag int
// The argument types are listed apart from the value types because texts differ: a getter returns
// std::string, while a setter takes const std::string&. For the number kinds both are int. The
// bodies generated in app/settings.cpp spell these types out themselves, so a change here has to
// be made there too, or a definition no longer matches its declaration.
#define VIRN_SETTING_ARG_Integer int
#define VIRN_SETTING_ARG_Colour int
#define VIRN_SETTING_ARG_FontSize int
// A reference is enough, since SetTextSetting writes the text to the file within the call and
// keeps no hold on it.
#define VIRN_SETTING_ARG_Path const std::string&
#define VIRN_SETTING_ARG_Text const std::string&
#define VIRN_SETTING_ARG_FontName const std::string&
// Turning a text kind into a number kind means changing its TYPE, ARG and FORM lines together, and
// also the default in its rows: "Default" here would have to become a number.
#define VIRN_SETTING_ARG_FontCharset const std::string&
