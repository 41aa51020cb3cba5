// Leftover names: the compile batch file, the formatter's exchange file and its backup, the
// formatter's "fmt" temporary files and the scratch list's next version. Names compare without
// regard to ASCII case, as the file system does.
#include "shell/startup/leftovers.h"

namespace {

wchar_t Lower(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + 32) : c; }

bool EqualsI(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

// prefix + 1..maxDigits characters accepted by `isDigit` + suffix
template <typename IsDigit>
bool MatchesNumbered(std::wstring_view name, std::wstring_view prefix, std::wstring_view suffix,
                     size_t maxDigits, IsDigit isDigit) {
    if (name.size() <= prefix.size() + suffix.size())
        return false;
    if (!EqualsI(name.substr(0, prefix.size()), prefix) ||
        !EqualsI(name.substr(name.size() - suffix.size()), suffix))
        return false;
    std::wstring_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (digits.size() > maxDigits)
        return false;
    for (wchar_t c : digits)
        if (!isDigit(Lower(c)))
            return false;
    return true;
}

}  // namespace

bool IsEditorLeftover(std::wstring_view name) {
    if (EqualsI(name, L"FBCompil.bat") || EqualsI(name, L"coucou.txt") || EqualsI(name, L"coucou.txt.bak") ||
        EqualsI(name, L"VIRN_SCRATCH.new"))
        return true;
    auto hex = [](wchar_t c) { return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f'); };
    // GetTempFileNameW writes at most four hexadecimal digits after the prefix.
    return MatchesNumbered(name, L"fmt", L".tmp", 4, hex);
}
