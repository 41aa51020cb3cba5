// Operator spacing and column alignment of whole sources keep the FreeBASIC reading: the same
// tokens, string literals and comment texts, over the formatter's fixtures and a generated
// corpus of every construct.
#include "editing/formatter_check.h"
#include "editing/formatter_corpus.h"
#include "editing/tests/spacing_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ExpectSameReading(const std::string& source, const std::string& name) {
    std::string before = JoinedLines(TextLines(source));
    EXPECT_EQ(FindReadingChange(before, SpacedText(source)).value_or(""), "") << name << " spaced";
    for (int tab : {3, 4})
        EXPECT_EQ(FindReadingChange(before, AlignedText(source, tab)).value_or(""), "")
            << name << " aligned";
}

TEST(SpacingReading, FixturesAndCorpusKeepTheirCode) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(FORMATTER_FIXTURES)) {
        if (entry.path().extension() != ".bas")
            continue;
        ++files;
        ExpectSameReading(ReadFile(entry.path()), entry.path().filename().string());
    }
    EXPECT_GT(files, 0);
    ExpectSameReading(GenerateFormatterCorpus(200000, 7), "corpus");
}

}  // namespace
