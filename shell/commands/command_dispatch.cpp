// The command table of the File, Edit, Search, View, Run, Window, macro and Options groups and
// the walk over it. Ids that share an action share a row or a handler; an id without a row is
// left to the caller's default route (the active document, then the default frame processing).
#include "shell/commands/command_dispatch.h"

#include "app/virn.h"
#include "editing/goto_line.h"
#include "editing/procedure_navigation.h"
#include "framework/sci_interface.h"
#include "framework/win32_helpers.h"
#include "shell/commands/command_dispatch_handlers.h"
#include "app/command_ids.h"
#include "shell/frame/ids.h"
#include "options/option_dialogs.h"
#include "shell/commands/command_states.h"
#include "shell/documents/open_document.h"
#include "editing/code_tips.h"
#include "editing/editing_commands.h"
#include "editing/insert_room.h"
#include "editing/keyboard_macros.h"
#include "shell/commands/format_document.h"

#include <algorithm>

namespace {

// The procedure commands move the caret of the active editor.
constexpr int (*kGotoPreviousProcedure)(HWND) = GotoPreviousProcedure;
// Spelling out the pointer type fixes the signature that is meant, so the constant can serve as a
// template argument even where the function name has several overloads.
constexpr int (*kGotoNextProcedure)(HWND) = GotoNextProcedure;
constexpr int (*kGotoProcedureStart)(HWND) = GotoProcedureStart;
constexpr int (*kGotoProcedureEnd)(HWND) = GotoProcedureEnd;

// The find object's operations take the frame.
template <void (CFindReplace::*Operation)(HWND)>
void OnFindReplace(const CommandCall& call) {
    (Application->GetFindReplace().*Operation)(call.frame);
}

// With this flag a handler can count on call.editor being non-null, because the dispatcher stops
// before calling it when no editor is active.
constexpr unsigned kEdit = kNeedsEditor;
constexpr unsigned kEditRefresh = kNeedsEditor | kRefresh;
// For commands that may change the text in many places: the dispatcher brackets the handler with
// an undo step, so one Undo takes back the whole command.
constexpr unsigned kRewrite = kNeedsEditor | kOneUndoStep;

// The edits of one command as one undo step of the editor, however many it makes.
class UndoStep {
public:
    // A null editor makes both ends do nothing. The dispatcher relies on this for rows without
    // kOneUndoStep and for commands run with no editor active.
    explicit UndoStep(HWND editor) : editor_(editor) {
        if (editor_)
            SciBeginUndoAction(editor_);
    }
    // Ending in the destructor covers every way out of the handler, early returns included.
    // Scintilla counts nested undo actions, so a begin without its end would keep later edits in
    // the same step.
    ~UndoStep() {
        if (editor_)
            SciEndUndoAction(editor_);
    }
    // A copy would end the same undo action a second time.
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

private:
    // The handle is borrowed and fixed at construction, so the end goes to the editor that got the
    // begin, even if the handler activates another document.
    HWND editor_;
};

// Makes a row for a single id, with first and last equal. Rows for a run of ids are written out in
// braces in the table, and their handler tells the commands apart by the id in the call.
FrameCommandRow Row(int id, CommandHandler handler, unsigned flags = 0) {
    return {id, id, handler, flags};
}

// The search takes the first row that holds an id, so the order matters only if ranges overlap: a
// new row inside an earlier range would never be reached. The ids between the first and last of a
// braced row all go to that row's handler, so check those ranges before giving a new command an
// id.
std::vector<FrameCommandRow> BuildRows() {
    return {
        // File
        Row(IDM_FILE_NEW, NewDocument, kRepaintFirst),
        Row(IDM_FILE_OPEN, OpenDocuments, kRefresh),
        Row(IDM_FILE_INSERT, OnFrame<InsertFileAtCaret>, kRepaintFirst),
        {IDM_FILE_SAVE, IDM_FILE_SAVE_AS, SaveActiveDocument, kRepaintFirst | kRefresh},
        Row(IDM_FILE_SAVE_ALL, SaveEveryDocument, kRepaintFirst),
        Row(IDM_FILE_PRINT, PrintActiveDocument, kRepaintFirst),
        Row(IDM_FILE_CLOSE, CloseActiveDocument, kRepaintFirst),
        Row(IDM_FILE_CLOSE_ALL, CloseEveryDocument),
        Row(IDM_FILE_RELOAD, ReloadActiveDocument, kRepaintFirst),
        Row(IDM_FILE_EXIT, CloseFrame),
        Row(IDM_FILE_CHANGE_TO_DOCUMENT_FOLDER, ChangeToDocumentFolder),
        {IDM_FILE_RECENT_FIRST, IDM_FILE_RECENT_LAST, OpenRecentFile, 0},
        // One replacement puts the formatted text back. Its questions have no owner, so the
        // user may type while they are up: that typing stays out of the command's undo step.
        Row(IDM_EDIT_FORMAT_DOCUMENT, OnFrame<ReformatActiveDocument>),

        // Edit
        Row(IDM_EDIT_UNDO, OnEditor<SciUndo>, kEditRefresh),
        Row(IDM_EDIT_REDO, OnEditor<SciRedo>, kEditRefresh),
        Row(IDM_EDIT_CLEAR, OnEditor<SciClear>, kEdit),
        Row(IDM_EDIT_CLEAR_ALL, OnEditor<SciClearAll>, kEdit),
        Row(IDM_EDIT_CUT, OnEditor<SciCut>, kEdit),
        Row(IDM_EDIT_COPY, OnEditor<SciCopy>, kEdit),
        Row(IDM_EDIT_PASTE, OnEditor<SciPaste>, kEditRefresh),
        Row(IDM_EDIT_SELECT_ALL, OnEditor<SciSelectAll>, kEdit),
        Row(IDM_EDIT_DELETE_LINE, OnEditor<SciLineDelete>, kEdit),
        Row(IDM_EDIT_BLOCK_INDENT, IndentBlock, kRewrite),
        Row(IDM_EDIT_BLOCK_OUTDENT, OutdentBlock, kRewrite),
        Row(IDM_EDIT_BLOCK_COMMENT, OnEditor<CommentSelectedLines>, kRewrite),
        Row(IDM_EDIT_BLOCK_COMMENT_KEY, OnEditor<CommentSelectedLines>, kRewrite),
        Row(IDM_EDIT_BLOCK_UNCOMMENT, OnEditor<UncommentSelectedLines>, kRewrite),
        Row(IDM_EDIT_BLOCK_UNCOMMENT_KEY, OnEditor<UncommentSelectedLines>, kRewrite),
        Row(IDM_EDIT_CASE_UPPER, OnEditor<ConvertSelectionToUpperCase>, kRewrite),
        Row(IDM_EDIT_CASE_LOWER, OnEditor<ConvertSelectionToLowerCase>, kRewrite),
        Row(IDM_EDIT_CASE_MIXED, OnEditor<ConvertSelectionToMixedCase>, kRewrite),
        Row(IDM_EDIT_BLOCK_OPERATOR_SPACING, OnEditor<NormalizeOperatorSpacing>, kRewrite),
        Row(IDM_EDIT_BLOCK_ALIGN_COLUMNS, OnEditor<AlignColumns>, kRewrite),
        {IDM_EDIT_LINE_ENDS_CRLF, IDM_EDIT_LINE_ENDS_LF, ConvertLineEnds, kRewrite},
        Row(IDM_EDIT_TABS_TO_SPACES, OnEditor<ConvertTabsToSpaces>, kRewrite),
        Row(IDM_EDIT_COMPLETE_WORD, OnFrame<ShowWordCompletion>, kEdit),
        Row(IDM_EDIT_EXPORT_XHTML, ExportAsXhtmlDocument, kRepaintFirst | kEdit),
        Row(IDM_EDIT_GOTO_PREVIOUS_PROCEDURE, OnEditor<kGotoPreviousProcedure>, kEdit),
        Row(IDM_EDIT_GOTO_NEXT_PROCEDURE, OnEditor<kGotoNextProcedure>, kEdit),
        Row(IDM_EDIT_GOTO_PROCEDURE_START, OnEditor<kGotoProcedureStart>, kEdit),
        Row(IDM_EDIT_GOTO_PROCEDURE_END, OnEditor<kGotoProcedureEnd>, kEdit),
        Row(IDM_EDIT_INSERT_GUID, InsertGuid, kEdit),

        // Search
        Row(IDM_SEARCH_FIND, ShowFindOrReplace),
        Row(IDM_SEARCH_REPLACE, ShowFindOrReplace),
        Row(IDM_SEARCH_FIND_NEXT, OnFindReplace<&CFindReplace::FindNextFromSelection>),
        Row(IDM_SEARCH_FIND_PREVIOUS, OnFindReplace<&CFindReplace::FindPreviousFromSelection>),
        Row(IDM_SEARCH_FIND_AGAIN, OnFindReplace<&CFindReplace::FindAgain>),
        Row(IDM_SEARCH_GOTO_LINE, OnFrame<ShowGotoLineDialog>),
        Row(IDM_SEARCH_TOGGLE_BOOKMARK, OnEditor<ToggleBookmark>, kEdit),
        Row(IDM_SEARCH_NEXT_BOOKMARK, OnEditor<GotoNextBookmark>, kEdit),
        Row(IDM_SEARCH_PREVIOUS_BOOKMARK, OnEditor<GotoPreviousBookmark>, kEdit),
        Row(IDM_SEARCH_CLEAR_BOOKMARKS, OnEditor<ClearBookmarks>, kEdit),
        Row(IDM_SEARCH_PROCEDURE_LIST, ShowProcedureList),
        Row(IDC_PROCEDURE_COMBO, OnProcedureComboNotice),

        // View
        Row(IDM_VIEW_TOGGLE_FOLD, ToggleFoldHere, kEdit),
        Row(IDM_VIEW_TOGGLE_FOLD_AND_BELOW, ToggleFoldHereAndBelow, kEdit),
        Row(IDM_VIEW_COLLAPSE_ALL, OnEditor<CollapseAllFolds>, kEdit),
        Row(IDM_VIEW_EXPAND_ALL, OnEditor<ExpandAllFolds>, kEdit),
        Row(IDM_VIEW_USE_TABS, ToggleViewSetting, kEdit),
        Row(IDM_VIEW_AUTO_INDENT, ToggleViewSetting, kEdit),
        Row(IDM_VIEW_LINE_NUMBERS, ToggleMargin, kEdit),
        Row(IDM_VIEW_MARGIN, ToggleMargin, kEdit),
        Row(IDM_VIEW_INDENT_GUIDES, ToggleViewSetting, kEdit),
        Row(IDM_VIEW_END_OF_LINE, ToggleViewSetting, kEdit),
        Row(IDM_VIEW_WHITE_SPACE, ToggleViewSetting, kEdit),
        Row(IDM_VIEW_EDGE_COLUMN, ToggleViewSetting, kEdit),
        Row(IDM_VIEW_SHOW_PROCEDURE_NAME, ToggleProcedureName),
        Row(IDM_VIEW_ZOOM_IN, OnEditor<SciZoomIn>, kEdit),
        Row(IDM_VIEW_ZOOM_OUT, OnEditor<SciZoomOut>, kEdit),

        // Run
        {IDM_RUN_COMPILE, IDM_RUN_COMPILE_DLL, BuildActiveDocument, 0},
        Row(IDM_RUN_EXECUTE, BuildActiveDocument),
        Row(IDM_RUN_COMMAND_LINE, AskCommandLine),

        // Window
        Row(IDM_WINDOW_CASCADE, OnMdiClient<MdiCascade>),
        Row(IDM_WINDOW_TILE_HORIZONTAL, OnMdiClient<MdiTileHorizontal>),
        Row(IDM_WINDOW_TILE_VERTICAL, OnMdiClient<MdiTileVertical>),
        Row(IDM_WINDOW_ARRANGE_ICONS, OnMdiClient<MdiArrangeIcons>),
        Row(IDM_WINDOW_CLOSE, CloseActiveDocument, kRepaintFirst),
        Row(IDM_WINDOW_CLOSE_ALL, CloseEveryDocument),
        Row(IDM_WINDOW_RECENTER, RecenterFrame),
        Row(IDM_WINDOW_NEXT, ActivateNextDocument),

        // Keyboard macros and options
        {IDM_MACRO_ALT_FIRST, IDM_MACRO_CTRL_LAST, OnFrameAndCommand<InsertKeyboardMacro>, kOneUndoStep},
        Row(IDM_OPTIONS_EDITOR, OnFrame<ShowEditorOptionsDialog>),
        Row(IDM_OPTIONS_COMPILER, OnFrame<ShowCompilerOptionsDialog>),
        Row(IDM_OPTIONS_COLORS_AND_FONTS, OnFrame<ShowColorsAndFontsDialog>),
        Row(IDM_OPTIONS_FOLDING, OnFrame<ShowFoldingOptionsDialog>),
        Row(IDM_OPTIONS_LANGUAGE, OnFrame<ShowLanguageDialog>),

        // Escape in the frame's dialog navigation; from a control it is that control's.
        Row(IDCANCEL, CloseFrame, kPlainCommandOnly),
    };
}

}  // namespace

void Refresh() { UpdateToolbarButtonsAndCommandStates(); }

// The table is built on the first call and never changed afterwards, so pointers to its rows stay
// valid until the program ends.
const std::vector<FrameCommandRow>& FrameCommandRows() {
    static const std::vector<FrameCommandRow> rows = BuildRows();
    return rows;
}

const FrameCommandRow* FindFrameCommandRow(int id) { return FindCommandRowIn(FrameCommandRows(), id); }

// Walks the rows in order, with both ends of a range included: a row from 10 to 12 takes 10, 11
// and 12 but not 13. An id in no row gives null. The pointer leads into the caller's vector, so it
// must not be used after that vector changes or goes away.
const FrameCommandRow* FindCommandRowIn(const std::vector<FrameCommandRow>& rows, int id) {
    auto row = std::find_if(rows.begin(), rows.end(), [id](const FrameCommandRow& r) {
        return r.first <= id && id <= r.last;
    });
    return row == rows.end() ? nullptr : &*row;
}

// True (result 0) when the command has a row; a row needing an editor with none active is
// taken and does nothing, so that it never reaches the document or the default processing.
bool DispatchFrameCommand(HWND frame, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // The low word of WM_COMMAND's wParam is the command id. The high word is 0 for a menu item, 1
    // for an accelerator and the notification code for a control.
    int id = LOWORD(wParam);
    const FrameCommandRow* row = FindFrameCommandRow(id);
    // On false the result is left untouched, and the caller goes on with its default route.
    if (!row || !Application)
        return false;
    // For such a row a nonzero high word means the command is not taken here. A control's notice
    // that shares the id, for example IDCANCEL with code 5, therefore goes on to the caller's
    // route instead of closing the frame.
    if ((row->flags & kPlainCommandOnly) && HIWORD(wParam) != 0)
        return false;
    // Set before the editor check, so that a command taken without doing anything also reports 0.
    result = 0;
    // The active editor is read once, before the handler runs. A handler that opens or activates
    // another document still has the earlier editor in its call.
    CommandCall call{frame, Application->GetActiveEditor(), id, wParam, lParam};
    // Paste with no document open ends here: it returns true with result 0, and neither the
    // handler nor the refresh runs.
    if ((row->flags & kNeedsEditor) && !call.editor)
        return true;
    // Paints what is still pending in the editor now, before the handler can put up a dialog or
    // work for long. Rows such as IDM_FILE_NEW have this flag without needing an editor, hence the
    // check for null.
    if ((row->flags & kRepaintFirst) && call.editor)
        UpdateWindow(call.editor);
    {
        // Declared before the undo step and so destroyed after it: the undo action has ended by
        // the time this object goes. The editor may be null here for rows without kNeedsEditor.
        EditorCommandCall wholeCommand(call.editor);
        // The keyboard macro row asks for one undo step without requiring an editor, so null can
        // arrive here even with the flag set.
        UndoStep step(row->flags & kOneUndoStep ? call.editor : nullptr);
        row->handler(call);
    }
    // Runs after the block above has closed, so the toolbar and command states are worked out once
    // the edit and its undo step are complete.
    if (row->flags & kRefresh)
        Refresh();
    // True says only that the command had a row and was taken; a handler that found nothing to do
    // gives the same answer.
    return true;
}
