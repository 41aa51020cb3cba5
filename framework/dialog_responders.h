// Seams for the boxes and dialogs that wait for the user: a test installs a responder that
// answers in the user's place; with none installed the real box or dialog is shown.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

// Message boxes
using MessageResponder = std::function<int(HWND owner, const std::wstring& text, UINT style,
                                           const std::wstring& caption)>;
void SetMessageResponder(MessageResponder responder);
int AskMessageBox(HWND owner, const std::wstring& text, UINT style, const std::wstring& caption);

// Open and save dialogs; the responder returns the chosen name(s) in the dialog's buffer form
// (a multiple selection as folder and names separated by single NULs), or "" for Cancel.
struct FileDialogRequest {
    bool save = false;
    HWND owner = nullptr;
    std::wstring title;
    std::wstring fileName;
    std::wstring initialFolder;
    std::wstring filter;
    std::wstring defaultExtension;
    DWORD flags = 0;
};
using FileDialogResponder = std::function<std::wstring(const FileDialogRequest& request)>;
void SetFileDialogResponder(FileDialogResponder responder);
const FileDialogResponder& CurrentFileDialogResponder();

// One-line text prompt; the responder returns what the user would have entered ("" = Cancel).
using PromptResponder = std::function<std::wstring(const std::wstring& caption,
                                                   const std::wstring& prompt,
                                                   const std::wstring& initialText)>;
void SetPromptResponder(PromptResponder responder);
const PromptResponder& CurrentPromptResponder();

// The same prompt where OK with an empty text differs from Cancel (std::nullopt).
using PromptOrCancelResponder = std::function<std::optional<std::wstring>(
    const std::wstring& caption, const std::wstring& prompt, const std::wstring& initialText)>;
void SetPromptOrCancelResponder(PromptOrCancelResponder responder);
const PromptOrCancelResponder& CurrentPromptOrCancelResponder();

// The colour dialog; the responder returns the chosen colour, or std::nullopt for Cancel.
using ColorDialogResponder = std::function<std::optional<COLORREF>(HWND owner, COLORREF initial)>;
void SetColorDialogResponder(ColorDialogResponder responder);
const ColorDialogResponder& CurrentColorDialogResponder();
