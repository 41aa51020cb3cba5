// A modal one-line text prompt on a framework window. Tests answer it through
// SetPromptResponder (framework/dialog_responders.h).
#pragma once

#include <windows.h>

#include <optional>
#include <string>

std::wstring PromptForText(HWND owner, int x, int y, const std::wstring& caption,
                           const std::wstring& prompt, const std::wstring& text, int maximum);
std::optional<std::wstring> PromptForTextOrCancel(HWND owner, int x, int y,
                                                  const std::wstring& caption,
                                                  const std::wstring& prompt,
                                                  const std::wstring& text, int maximum);
LRESULT CALLBACK PromptForTextProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
