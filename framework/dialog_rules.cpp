// The common dialogs read a filter of NUL-separated pairs ending in a double NUL and write the
// chosen name(s) into a caller-sized buffer; these rules build and read those forms.
#include "framework/dialog_rules.h"

namespace {
constexpr size_t kSaveBufferLength = 260;
constexpr int kDefaultOpenBuffer = 32768;
constexpr int kSmallestOpenBuffer = 260;
}  // namespace

// "Text|*.txt|" -> "Text\0*.txt\0\0\0": every "|" a NUL, then two NULs, so the list always ends
// with a double NUL whether or not the text ended with "|".
std::wstring FileDialogFilter(std::wstring_view filter) {
    std::wstring result(filter);
    for (wchar_t& c : result)
        if (c == L'|')
            c = L'\0';
    result.append(2, L'\0');
    return result;
}

// The name up to and including its first NUL (a NUL is appended when it has none).
std::wstring CutAtNul(std::wstring_view text) {
    size_t nul = text.find(L'\0');
    return std::wstring(text.substr(0, nul)) + L'\0';
}

// The name (cut after its first NUL), padded with blanks to the buffer size: 0 means 32768,
// anything below 260 means 260. The dialog's nMaxFile is the buffer's length.
std::wstring OpenDialogBuffer(std::wstring_view fileName, int bufferSize) {
    if (bufferSize == 0)
        bufferSize = kDefaultOpenBuffer;
    else if (bufferSize < kSmallestOpenBuffer)
        bufferSize = kSmallestOpenBuffer;
    std::wstring buffer = CutAtNul(fileName);
    if (static_cast<size_t>(bufferSize) > buffer.size())
        buffer.resize(static_cast<size_t>(bufferSize), L' ');
    return buffer;
}

// The name cut to 260; with a NUL inside it, up to that NUL and padded to 260; otherwise the
// name, a NUL and blanks up to 261 characters in all.
std::wstring SaveDialogBuffer(std::wstring_view fileName) {
    std::wstring_view name = fileName.substr(0, kSaveBufferLength);
    size_t nul = name.find(L'\0');
    std::wstring buffer;
    if (nul != std::wstring_view::npos) {
        buffer = std::wstring(name.substr(0, nul + 1));
        buffer.resize(kSaveBufferLength, L' ');
    } else {
        buffer = std::wstring(name) + L'\0';
        buffer.resize(kSaveBufferLength + 1, L' ');
    }
    return buffer;
}

// Up to the first double NUL (a multiple selection keeps folder and names separated by single
// NULs), else up to the first NUL, else "".
std::wstring OpenDialogResult(std::wstring_view buffer) {
    size_t doubleNul = buffer.find(std::wstring_view(L"\0\0", 2));
    if (doubleNul != std::wstring_view::npos)
        return std::wstring(buffer.substr(0, doubleNul));
    return SaveDialogResult(buffer);
}

std::wstring SaveDialogResult(std::wstring_view buffer) {
    size_t nul = buffer.find(L'\0');
    return nul == std::wstring_view::npos ? std::wstring() : std::wstring(buffer.substr(0, nul));
}

// 0 means 260; anything below 1 or above 2048 means 2048.
int PromptTextLimit(int maximum) {
    if (maximum == 0)
        return 260;
    if (maximum < 1 || maximum > 2048)
        return 2048;
    return maximum;
}

// The texts of the shell's failure codes (32 or less); nullptr for a code without one.
const wchar_t* ShellErrorText(std::intptr_t code) {
    static const struct { std::intptr_t code; const wchar_t* text; } texts[] = {
        {2, L"File not found."},
        {3, L"Path not found."},
        {5, L"Access denied."},
        {8, L"Out of memory."},
        {26, L"Cannot share an open file."},
        {27, L"File association information not complete."},
        {28, L"DDE operation timed out."},
        {29, L"DDE operation failed."},
        {30, L"DDE operation is busy."},
        {31, L"File association not available."},
        {32, L"Dynamic-link library not found."},
    };
    for (const auto& row : texts)
        if (row.code == code)
            return row.text;
    return nullptr;
}
