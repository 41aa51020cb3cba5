// The handlers that the rows of the frame's command table name, by menu group, and the adapters
// that let one row call a single operation on the editor, the frame or the MDI client.
#pragma once

#include "shell/commands/command_dispatch.h"

#include "framework/narvo.h"

// Adapters
template <auto Operation> void OnEditor(const CommandCall& call) { Operation(call.editor); }
template <auto Operation> void OnFrame(const CommandCall& call) { Operation(call.frame); }
template <auto Operation> void OnFrameAndCommand(const CommandCall& call) {
    Operation(call.frame, call.id);
}
template <auto Operation> void OnMdiClient(const CommandCall& call) {
    if (HWND client = MdiClientOfFrame(call.frame))
        Operation(client);
}
void Refresh();

// File
void NewDocument(const CommandCall& call);
void OpenDocuments(const CommandCall& call);
void SaveActiveDocument(const CommandCall& call);
void SaveEveryDocument(const CommandCall& call);
void PrintActiveDocument(const CommandCall& call);
void CloseActiveDocument(const CommandCall& call);
void CloseEveryDocument(const CommandCall& call);
void ReloadActiveDocument(const CommandCall& call);
void CloseFrame(const CommandCall& call);
void ChangeToDocumentFolder(const CommandCall& call);
void OpenRecentFile(const CommandCall& call);

// Edit
void IndentBlock(const CommandCall& call);
void OutdentBlock(const CommandCall& call);
void ConvertLineEnds(const CommandCall& call);
void ExportAsXhtmlDocument(const CommandCall& call);
void InsertGuid(const CommandCall& call);

// Search
void ShowFindOrReplace(const CommandCall& call);
void ShowProcedureList(const CommandCall& call);
void OnProcedureComboNotice(const CommandCall& call);

// View
void ToggleFoldHere(const CommandCall& call);
void ToggleFoldHereAndBelow(const CommandCall& call);
void ToggleViewSetting(const CommandCall& call);
void ToggleMargin(const CommandCall& call);
void ToggleProcedureName(const CommandCall& call);

// Run
void BuildActiveDocument(const CommandCall& call);
void AskCommandLine(const CommandCall& call);

// Window
void RecenterFrame(const CommandCall& call);
void ActivateNextDocument(const CommandCall& call);
