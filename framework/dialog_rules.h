// Buffer and filter rules of the open, save and prompt dialogs, on plain UTF-16 text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

std::wstring FileDialogFilter(std::wstring_view filter);
std::wstring OpenDialogBuffer(std::wstring_view fileName, int bufferSize);
std::wstring SaveDialogBuffer(std::wstring_view fileName);
std::wstring OpenDialogResult(std::wstring_view buffer);
std::wstring SaveDialogResult(std::wstring_view buffer);
std::wstring CutAtNul(std::wstring_view text);
int PromptTextLimit(int maximum);
const wchar_t* ShellErrorText(std::intptr_t code);
