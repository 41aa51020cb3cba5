// Command 3026 and FormatSourceFile: the document's bytes go to the exchange file, the file is
// formatted in place through a ".bak" copy and a temporary output, and the result comes back
// into the editor as one replacement. The engine itself is portable (formatter.h).
#include "shell/commands/format_document.h"

#include "app/language.h"
#include "app/virn.h"
#include "editing/formatter.h"
#include "shell/commands/progress_popup.h"
#include "framework/file_io.h"
#include "framework/sci_interface.h"
#include "framework/win32_helpers.h"
#include "app/message_box.h"
#include "shell/bars/status_bar.h"
#include "shell/documents/document_file_io.h"
#include "shell/startup/temp_cleanup.h"
#include "framework/room_seam.h"

#include <commctrl.h>

#include <cwctype>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr wchar_t kLineEnd[] = L"\r\n";

// The owner of the command's message boxes while it runs (none outside a run): a box the frame
// owns takes the keyboard and keeps input from the frame until it is answered.
HWND boxOwner = nullptr;
bool running = false;

// One run of the command at a time. While it runs its boxes belong to the frame, and the windows
// the frame owns that could still take input (the modeless find dialog) are disabled, so that
// nothing changes the document or starts the formatter again while a box waits.
class RunGuard {
public:
    explicit RunGuard(HWND frame) : refused_(running) {
        if (refused_)
            return;
        running = true;
        boxOwner = frame;
        if (frame)
            EnumThreadWindows(GetCurrentThreadId(), DisableOwned, reinterpret_cast<LPARAM>(this));
    }
    ~RunGuard() {
        if (refused_)
            return;
        for (HWND window : disabled_)
            if (IsWindow(window))
                EnableWindow(window, TRUE);
        boxOwner = nullptr;
        running = false;
    }
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

    bool Refused() const { return refused_; }

private:
    static BOOL CALLBACK DisableOwned(HWND window, LPARAM guard) {
        auto* self = reinterpret_cast<RunGuard*>(guard);
        if (GetWindow(window, GW_OWNER) == boxOwner && IsWindowVisible(window) &&
            IsWindowEnabled(window)) {
            EnableWindow(window, FALSE);
            self->disabled_.push_back(window);
        }
        return TRUE;
    }

    bool refused_;
    std::vector<HWND> disabled_;
};

// Takes the text by value and changes its own copy, so a caller can still show the name in its
// original case.
std::wstring Upper(std::wstring text) {
    for (wchar_t& c : text)
        c = wchar_t(std::towupper(c));
    return text;
}

// The size test comes first because the sizes are unsigned: for a text shorter than the ending the
// subtraction would wrap round. The comparison is case-sensitive, so callers pass upper-cased
// text.
bool EndsWith(const std::wstring& text, const std::wstring& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void ShowFormatterError(const FormatterResult& result) {
    std::wstring text;
    int caption = 285;
    if (result.error == FormatterError::UnbalancedBlockComments) {
        text = UiTextWide(279) + L"\r\n\r\n\r\n\r\n" + UiTextWide(280) + kLineEnd +
               UiTextWide(281) + kLineEnd + UiTextWide(282) + kLineEnd + UiTextWide(283) +
               L"\r\n\r\n\r\n" + UiTextWide(284);
    } else {
        text = UiTextWide(287) + L" " + std::to_wstring(result.errorLine) + kLineEnd +
               UiTextWide(284);
        caption = result.error == FormatterError::DimWithoutAs ? 286 : 288;
    }
    ShowMessage(boxOwner, text, MB_ICONEXCLAMATION, UiTextWide(caption));
}

FormatFileStep failingStep = FormatFileStep::None;
DWORD failingError = 0;

// The file steps of one run: each runs only while the ones before worked, and the first that
// fails is told to the user with its path.
class FileSteps {
public:
    template <class Step>
    bool Run(FormatFileStep step, const std::wstring& path, Step work) {
        if (failed_ != FormatFileStep::None)
            return false;
        DWORD error = 0;
        if (step == failingStep) {
            failingStep = FormatFileStep::None;
            error = failingError;
        } else if (work()) {
            return true;
        } else {
            error = GetLastError();
        }
        failed_ = step;
        error_ = error;
        path_ = path;
        return false;
    }
    bool Failed() const { return failed_ != FormatFileStep::None; }
    // The message of the failed step; -1, the result of a run that changed no file.
    int Report() const;

private:
    FormatFileStep failed_ = FormatFileStep::None;
    DWORD error_ = 0;
    std::wstring path_;
};

// A built-in text, for what the language file has no text for: "... (error N)."
std::wstring BuiltInErrorText(const wchar_t* text, DWORD error) {
    return text + std::to_wstring(error) + L").";
}

std::wstring StepFailureText(FormatFileStep step, DWORD error) {
    switch (step) {
    case FormatFileStep::BackupCopy:
        return BuiltInErrorText(L"The backup copy could not be made (error ", error);
    case FormatFileStep::Read:
        return FileErrorText(2, error, 245);
    case FormatFileStep::TemporaryName:
        return BuiltInErrorText(L"No temporary file could be made (error ", error);
    case FormatFileStep::Write:
        return FileErrorText(2, error, 255);
    case FormatFileStep::CopyBack:
        return BuiltInErrorText(L"The formatted text could not be copied back (error ", error);
    case FormatFileStep::None:
        break;
    }
    return std::wstring();
}

void ShowFileFailure(HWND owner, const std::wstring& text, const std::wstring& path) {
    ShowMessage(owner, text + kLineEnd + path, MB_ICONERROR, UiTextWide(19));
}

int FileSteps::Report() const {
    if (Failed())
        ShowFileFailure(boxOwner, StepFailureText(failed_, error_), path_);
    return -1;
}

// GetTempFileNameW makes names in a folder of at most MAX_PATH - 14 characters; with a longer
// one some systems run past the name's buffer instead of failing.
std::wstring TempOutputFile(const std::wstring& folder) {
    if (folder.size() > MAX_PATH - 14) {
        SetLastError(ERROR_BUFFER_OVERFLOW);
        return std::wstring();
    }
    wchar_t name[MAX_PATH] = {};
    if (folder.empty() || GetTempFileNameW(folder.c_str(), L"fmt", 0, name) == 0)
        return std::wstring();
    return name;
}

// Nothing when the formatted text found no room: the file it was to be written to is not.
std::optional<FormatterResult> RunWithProgress(std::string_view source, FormatterOptions& options) {
    HWND popup = CreateProgressPopup(nullptr, UiTextWide(278));
    std::optional<FormatterResult> result;
    try {
        if (RoomStepRefused())
            throw std::bad_alloc();
        result = FormatSourceLines(source, options, [popup](int percent) {
            SendMessageW(popup, PBM_SETPOS, WPARAM(percent), 0);
        });
    } catch (const std::bad_alloc&) {
        result.reset();
    }
    DestroyProgressPopup(popup);
    return result;
}

// The editor's own sources are not formatted, nor files that are not FreeBASIC sources.
bool RefusedByName(const std::wstring& name) {
    std::wstring upper = Upper(name);
    if (upper.rfind(L"VIRN_", 0) == 0 || upper == L"VIRN.BAS") {
        ShowMessage(boxOwner, UiTextWide(3) + name + L"\r\n\r\n" + UiTextWide(7) + kLineEnd +
                    UiTextWide(8), MB_ICONINFORMATION, UiTextWide(9));
        return true;
    }
    if (!EndsWith(upper, L"BAS") && !EndsWith(upper, L"INC") && !EndsWith(upper, L"BI")) {
        ShowMessage(boxOwner, name + L"\r\n\r\n" + UiTextWide(10) + L"\r\n\r\n" + UiTextWide(11),
                    MB_ICONEXCLAMATION, UiTextWide(2));
        return true;
    }
    return false;
}

// Texts 14 and 15 warn that the clipboard is lost; the command no longer uses it.
bool UserAgrees() {
    std::wstring question = UiTextWide(13) + L"\r\n\r\n" + UiTextWide(16);
    return ShowMessage(boxOwner, question, MB_OKCANCEL | MB_ICONQUESTION, UiTextWide(17)) == IDOK;
}

void ShowReadBackFailure(HWND frame, DWORD error) {
    ShowMessage(frame, UiTextWide(2) + L" " + std::to_wstring(error) + UiTextWide(18), MB_ICONERROR,
                UiTextWide(19));
}

// The formatted text in place of the document's, as one undo step. The exchange file gained a
// line end that the document did not have; it is taken off again. The component must have room
// for the new text first: a replacement it cannot finish would leave the document damaged.
void PutBack(HWND frame, HWND editor, const std::wstring& exchange) {
    std::optional<std::string> text = ReadWholeFile(exchange);
    if (!text) {
        ShowReadBackFailure(frame, GetLastError());
        return;
    }
    if (text->size() >= 2 && text->compare(text->size() - 2, 2, "\r\n") == 0)
        text->resize(text->size() - 2);
    std::optional<std::string_view> shown = SciTextView(editor);
    if (shown && *text == *shown)
        return;
    if (!shown || !SciHasRoomFor(editor, text->size())) {
        ShowReadBackFailure(frame, ERROR_NOT_ENOUGH_MEMORY);
        return;
    }
    SciSetTargetStart(editor, 0);
    SciSetTargetEnd(editor, SciGetTextLength(editor));
    SciReplaceTarget(editor, *text);
}

}  // namespace

std::wstring ReformatTempFile() {
    std::wstring folder = UserTempFolder();
    return folder.empty() ? folder : folder + L"coucou.txt";
}

void FailNextFormatStep(FormatFileStep step, DWORD error) {
    failingStep = step;
    failingError = error;
}

int FormatSourceFile(const std::wstring& path) {
    if (path.empty())
        return -1;
    if (!RegularFileExists(path)) {
        ShowMessage(boxOwner, UiTextWide(276) + L"\r" + path, MB_ICONINFORMATION, UiTextWide(277));
        return -1;
    }
    FormatterOptions options;
    options.IndentStep = Application ? Application->GetTabSize() : 3;
    FileSteps steps;
    const std::wstring backup = path + L".bak";
    bool copied = steps.Run(FormatFileStep::BackupCopy, backup,
                            [&] { return CopyFileW(path.c_str(), backup.c_str(), FALSE) != FALSE; });
    std::optional<std::string> source;
    steps.Run(FormatFileStep::Read, backup, [&] { return (source = ReadWholeFile(backup)).has_value(); });
    if (copied)
        DeleteFileW(backup.c_str());
    const std::wstring folder = UserTempFolder();
    std::wstring output;
    steps.Run(FormatFileStep::TemporaryName, folder,
              [&] { return !(output = TempOutputFile(folder)).empty(); });
    if (steps.Failed())
        return steps.Report();
    std::optional<FormatterResult> formatted = RunWithProgress(*source, options);
    FormatterResult result = formatted ? std::move(*formatted) : FormatterResult();
    if (!formatted)
        steps.Run(FormatFileStep::Write, output, [] { SetLastError(ERROR_NOT_ENOUGH_MEMORY); return false; });
    if (result.error == FormatterError::None) {
        steps.Run(FormatFileStep::Write, output, [&] { return WriteWholeFileBytes(output, result.text); });
        steps.Run(FormatFileStep::CopyBack, path,
                  [&] { return CopyFileW(output.c_str(), path.c_str(), FALSE) != FALSE; });
    }
    DeleteFileW(output.c_str());
    if (result.error != FormatterError::None) {
        ShowFormatterError(result);
        return result.errorLine;
    }
    return steps.Failed() ? steps.Report() : 0;
}

void ReformatActiveDocument(HWND frame) {
    HWND client = Application ? Application->GetMdiClientWindow() : nullptr;
    HWND document = client ? MdiGetActive(client) : nullptr;
    HWND editor = document ? GetDlgItem(document, IDC_EDITOR) : nullptr;
    if (!editor)
        return;
    RunGuard guard(frame);
    if (guard.Refused())
        return;
    std::wstring path = GetWindowTextString(document);
    std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
    if (RefusedByName(name))
        return;
    // Without a temporary folder the exchange file would be a bare name in the current folder,
    // which can be a file of the user's.
    const std::wstring exchange = ReformatTempFile();
    if (exchange.empty()) {
        DWORD error = GetLastError();
        ShowMessage(frame, BuiltInErrorText(L"The user's temporary folder could not be read (error ", error),
                    MB_ICONERROR, UiTextWide(19));
        return;
    }
    if (!UserAgrees())
        return;
    int line = SciLineFromPosition(editor, SciGetCurrentPos(editor)) + 1;
    // Written from where the component keeps the text, so that no copy needs room.
    std::optional<std::string_view> text = SciTextView(editor);
    if (!text)
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    if (!text || !WriteWholeFilePieces(exchange, {*text, "\r\n"})) {
        ShowFileFailure(frame, StepFailureText(FormatFileStep::Write, GetLastError()), exchange);
        DeleteFileW(exchange.c_str());
        return;
    }
    if (!RegularFileExists(exchange))
        return;
    int result = FormatSourceFile(exchange);
    if (result == 0)
        PutBack(frame, editor, exchange);
    else if (result > 0)
        line = result;
    SciGotoLine(editor, line - 1);
    UpdateStatusBar();
    DeleteFileW(exchange.c_str());
}
