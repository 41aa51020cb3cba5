// Language files and lang.ini: the line rules and the text each line gives.
#include "app/language_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view file(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines = SplitLineFile(file);
    std::vector<std::string> texts(1);
    std::size_t kept = 0;
    for (const std::string& line : lines) {
        FUZZ_CHECK(line.find_first_of("\r\x1A") == std::string::npos);
        kept += line.size();
        std::string text = LanguageLineText(line);
        FUZZ_CHECK(text.size() <= line.size());
        FUZZ_CHECK(text.empty() || (text.front() != '"' && text.back() != '"'));
        texts.push_back(std::move(text));
    }
    FUZZ_CHECK(kept <= size);
    // lang.ini names the file on its first line
    if (!lines.empty())
        FUZZ_CHECK(LanguageNameOf(lines.front()).size() <= lines.front().size());
    for (int number : {-1, 0, 1, int(texts.size()) - 1, int(texts.size()), 1 << 30})
        (void)NumberedText(texts, number);
    return 0;
}
