// The installed responders; each is used on the user-interface thread only.
#include "framework/dialog_responders.h"

#include <utility>

namespace {
// Keeps one replaceable callback per kind of dialog in variables that start out empty. Message
// boxes are decided here, in AskMessageBox; for the other kinds the Current functions hand out the
// callback, and their caller must test it and show the real dialog when it is empty.
MessageResponder messageResponder;
FileDialogResponder fileDialogResponder;
PromptResponder promptResponder;
PromptOrCancelResponder promptOrCancelResponder;
ColorDialogResponder colorDialogResponder;
}  // namespace

// An empty responder uninstalls the present one, so the next AskMessageBox reaches MessageBoxW
// again.
void SetMessageResponder(MessageResponder responder) { messageResponder = std::move(responder); }

int AskMessageBox(HWND owner, const std::wstring& text, UINT style, const std::wstring& caption) {
    if (messageResponder)
        return messageResponder(owner, text, style, caption);
    return MessageBoxW(owner, text.c_str(), caption.c_str(), style);
}

void SetFileDialogResponder(FileDialogResponder responder) {
    fileDialogResponder = std::move(responder);
}

// The reference is to the variable itself, so a kept one follows later Set calls.
const FileDialogResponder& CurrentFileDialogResponder() { return fileDialogResponder; }

void SetPromptResponder(PromptResponder responder) { promptResponder = std::move(responder); }

const PromptResponder& CurrentPromptResponder() { return promptResponder; }

void SetPromptOrCancelResponder(PromptOrCancelResponder responder) {
    promptOrCancelResponder = std::move(responder);
}

const PromptOrCancelResponder& CurrentPromptOrCancelResponder() { return promptOrCancelResponder; }

void SetColorDialogResponder(ColorDialogResponder responder) {
    colorDialogResponder = std::move(responder);
}

const ColorDialogResponder& CurrentColorDialogResponder() { return colorDialogResponder; }
