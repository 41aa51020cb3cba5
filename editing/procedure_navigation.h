// The procedure around the caret and the four go-to commands, on a Scintilla editor. The forms
// without an editor work on the active one; the go-to commands return the caret position.
#pragma once

#include "editing/procedure_bounds.h"

#include <windows.h>

// On the active editor
void FindEnclosingProcedure(ProcedureBounds& bounds);
int GotoProcedureStart();
int GotoProcedureEnd();
int GotoPreviousProcedure();
int GotoNextProcedure();

// On the given editor
void FindEnclosingProcedure(HWND editor, ProcedureBounds& bounds);
int GotoProcedureStart(HWND editor);
int GotoProcedureEnd(HWND editor);
int GotoPreviousProcedure(HWND editor);
int GotoNextProcedure(HWND editor);
