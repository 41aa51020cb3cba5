// Operator spacing and column alignment of whole sources keep the FreeBASIC reading: the same
// tokens, string literals and comment texts, over the formatter's fixtures and a generated
// corpus of every construct.
#include "editing/formatter_check.h"
#include "editing/formatter_corpus.h"
#include "editing/tests/formatter_test_support.h"
#include "editing/tests/spacing_test_support.h"

#include <gtest/gtest.h>

namespace {

void ExpectSameReading(const std::string& name, const std::string& source) {
    std::string before = JoinedLines(TextLines(source));
    EXPECT_EQ(FindReadingChange(before, SpacedText(source)).value_or(""), "") << name << " spaced";
    for (int tab : {3, 4})
        EXPECT_EQ(FindReadingChange(before, AlignedText(source, tab)).value_or(""), "")
            << name << " aligned";
}

TEST(SpacingReading, FixturesAndCorpusKeepTheirCode) {
    EXPECT_GT(ForEachFixture(ExpectSameReading), 0);
    ExpectSameReading("corpus", GenerateFormatterCorpus(200000, 7));
}

}  // namespace
