// Keyword files: the kept lines and the word list built from them.
#include "app/language_file.h"
#include "editing/keyword_text.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view file(reinterpret_cast<const char*>(data), size);
    std::string words = KeywordFileWords(file);
    std::size_t at = 0;
    for (const std::string& line : SplitLineFile(file)) {
        if (!IsKeywordLine(line))
            continue;
        // each kept line, in file order, then one blank
        FUZZ_CHECK(words.compare(at, line.size(), line) == 0);
        at += line.size();
        FUZZ_CHECK(at < words.size() && words[at] == ' ');
        ++at;
    }
    FUZZ_CHECK(at == words.size());
    return 0;
}
