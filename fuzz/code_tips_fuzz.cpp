// Code-tip and keyboard-macro records and the tip layout: any record bytes give fields of the
// layout's widths, and any declaration lays out without running away.
// Input: a word, then the record's bytes.
#include "editing/code_tip_rules.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    std::string_view word = in.Part();
    std::string_view record = in.Rest();
    std::string name = CodeTipName(record);
    FUZZ_CHECK(name.size() <= kCodeTipNameSize);
    std::string declaration = CodeTipDeclaration(record);
    FUZZ_CHECK(declaration.size() <= kCodeTipRecordSize - kCodeTipNameSize);
    (void)CodeTipNameIs(record, word);
    std::string tip = LayOutCodeTip(declaration);
    FUZZ_CHECK(tip.size() <= 8 * declaration.size() + 16);
    (void)LayOutCodeTip(std::string(record));
    (void)KeywordsStartingWith(record, word);
    CompletionWords words;
    words.Add(word);
    words.Add(name);
    (void)words.Joined();
    for (int command : {3700, 3709, 3710, 3719})
        (void)MacroTextOf(record, MacroKeyOf(command));
    return 0;
}
