// The prompt window: label, edit 101, OK and Cancel. OK copies the edit's text into the caller's
// result buffer, whose address arrives once with UM_PROMPT_RESULT_BUFFER; one prompt at a time.
#include "framework/prompt_dialog.h"

#include "framework/dialog_responders.h"
#include "framework/dialog_rules.h"
#include "framework/modal_window.h"
#include "framework/narvo.h"

#include <memory>
#include <new>
#include <vector>

namespace {

// Asks the user for one text and hands it back, unless a responder is set to answer instead. Both
// entry points try the responders first and reach RunPrompt only when none is set. RunPrompt
// builds the window and its controls, sends the buffer address to PromptForTextProc and then sits
// in the message loop. OK makes the procedure fill that buffer before closing the window. The two
// sides share only the file-level resultBuffer and textConfirmed, so a second prompt opened inside
// the first would overwrite both.
constexpr UINT kResultBufferMessage = WM_USER + 1;  // UM_PROMPT_RESULT_BUFFER
constexpr int kEditId = 101;
constexpr size_t kResultCapacity = 2049;             // characters, without the terminator
constexpr DWORD kPromptStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kPromptExStyle = WS_EX_CONTROLPARENT | WS_EX_DLGMODALFRAME;

// Not owned: it points into RunPrompt's local vector, and WM_DESTROY clears it so that nothing
// writes there once the window is gone.
wchar_t* resultBuffer = nullptr;
// Set when OK copied the text, so that an empty text entered differs from Cancel.
bool textConfirmed = false;

void StoreEnteredText(HWND window) {
    if (!resultBuffer)
        return;
    HWND edit = GetDlgItem(window, kEditId);
    size_t length = static_cast<size_t>(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0));
    // The WM_GETTEXT count includes the terminator: a length of 5 asks for 6, while 3000 is held
    // to 2049, which copies 2048 characters and the terminator.
    size_t room = length + 1 > kResultCapacity ? kResultCapacity : length + 1;
    SendMessageW(edit, WM_GETTEXT, room, reinterpret_cast<LPARAM>(resultBuffer));
    textConfirmed = true;
}

// The prompt window itself; std::nullopt unless OK was pressed.
std::optional<std::wstring> RunPrompt(HWND owner, int x, int y, const std::wstring& caption,
                                      const std::wstring& prompt, const std::wstring& text,
                                      int maximum) {
    std::unique_ptr<CNarvo> dialog(new (std::nothrow) CNarvo());
    if (!dialog)
        return std::nullopt;
    HWND window = dialog->OpenWindow(owner, caption, x, y, 276, 142, kPromptStyle, kPromptExStyle,
                                     PromptForTextProc);
    if (!window)
        return std::nullopt;
    if (x == 0 && y == 0)
        dialog->CenterOn(window, owner);
    dialog->MakeLabel(window, -1, prompt, 21, 10, 240, 19, kDefaultStyle, kDefaultStyle, nullptr);
    HWND edit = dialog->MakeEdit(window, kEditId, L"", 21, 33, 230, 19, kDefaultStyle,
                                 kDefaultStyle, nullptr);
    dialog->MakeButton(window, IDOK, L"&Ok", 21, 72, 75, 22, kDefaultStyle, kDefaultStyle, nullptr);
    dialog->MakeButton(window, IDCANCEL, L"&Cancel", 176, 72, 75, 22, kDefaultStyle,
                       kDefaultStyle, nullptr);
    int limit = PromptTextLimit(maximum);
    SendMessageW(edit, EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
    // EM_LIMITTEXT restrains typing but not WM_SETTEXT, so the initial text has to be cut here.
    std::wstring initial = text.substr(0, static_cast<size_t>(limit));
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(initial.c_str()));
    SetFocus(edit);

    std::vector<wchar_t> buffer(kResultCapacity + 1, L'\0');
    // Cleared before the loop, because the flag still holds the outcome of the previous prompt.
    textConfirmed = false;
    SendMessageW(window, kResultBufferMessage, reinterpret_cast<WPARAM>(buffer.data()), 0);
    dialog->RunMessageLoop(0);
    // WM_CLOSE has normally done this already; it matters when the window was destroyed without
    // that message, which would leave the owner disabled.
    if (owner)
        EnableWindow(owner, TRUE);
    if (!textConfirmed)
        return std::nullopt;
    return std::wstring(buffer.data());
}

}  // namespace

// The modal convention, OK and the result buffer.
LRESULT CALLBACK PromptForTextProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case kResultBufferMessage:
        if (wParam) {
            resultBuffer = reinterpret_cast<wchar_t*>(wParam);
            return 0;
        }
        break;
    case WM_COMMAND:
        if (HIWORD(wParam) == 0 && LOWORD(wParam) == IDOK) {
            StoreEnteredText(window);
            SendMessageW(window, WM_CLOSE, 0, 0);
            return 0;
        }
        break;
    case WM_DESTROY:
        resultBuffer = nullptr;
        break;
    }
    LRESULT result = 0;
    if (HandleModalMessage(window, message, wParam, result))
        return result;
    return DefWindowProcW(window, message, wParam, lParam);
}

// x = y = 0 centres the prompt on its owner. Maximum 0 means 260, beyond 1..2048 means 2048.
std::wstring PromptForText(HWND owner, int x, int y, const std::wstring& caption,
                           const std::wstring& prompt, const std::wstring& text, int maximum) {
    if (const PromptResponder& responder = CurrentPromptResponder())
        return responder(caption, prompt, text);
    // Cancel and an empty text both come back as "" here.
    return RunPrompt(owner, x, y, caption, prompt, text, maximum).value_or(std::wstring());
}

// The same prompt; std::nullopt when cancelled or closed. A plain responder's "" is Cancel.
std::optional<std::wstring> PromptForTextOrCancel(HWND owner, int x, int y,
                                                  const std::wstring& caption,
                                                  const std::wstring& prompt,
                                                  const std::wstring& text, int maximum) {
    // The responder that can express Cancel itself takes precedence over the plain one.
    if (const PromptOrCancelResponder& responder = CurrentPromptOrCancelResponder())
        return responder(caption, prompt, text);
    if (const PromptResponder& responder = CurrentPromptResponder()) {
        std::wstring answer = responder(caption, prompt, text);
        if (answer.empty())
            return std::nullopt;
        return answer;
    }
    return RunPrompt(owner, x, y, caption, prompt, text, maximum);
}
