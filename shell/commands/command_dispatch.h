// The frame's command dispatch for the File, Edit, Search, View, Run, Window, macro and Options
// commands: one table of rows (id range, handler, flags) that every WM_COMMAND walks.
#pragma once

#include <windows.h>

#include <vector>

// What a handler gets: the frame, the active editor (null without a document) and the command.
struct CommandCall {
    HWND frame = nullptr;
    HWND editor = nullptr;
    int id = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};
using CommandHandler = void (*)(const CommandCall& call);

enum CommandFlags : unsigned {
    kRepaintFirst = 1,   // pending painting of the editor is done before the work
    kRefresh = 2,        // the toolbar buttons and the command states follow the work
    kNeedsEditor = 4,    // without an active editor there is nothing to act on
    kPlainCommandOnly = 8,  // taken only with notification code 0 (menus and dialog keys)
    kOneUndoStep = 16,   // every edit of the work is undone by one undo
};

struct FrameCommandRow {
    int first;
    int last;
    CommandHandler handler;
    unsigned flags;
};

bool DispatchFrameCommand(HWND frame, WPARAM wParam, LPARAM lParam, LRESULT& result);
const std::vector<FrameCommandRow>& FrameCommandRows();
const FrameCommandRow* FindFrameCommandRow(int id);
const FrameCommandRow* FindCommandRowIn(const std::vector<FrameCommandRow>& rows, int id);
