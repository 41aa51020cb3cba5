// The portable search rules: where a find begins in both directions, the dialog's requests,
// the cuts of the kept texts and the go-to-line field.
#include "editing/search_rules.h"

#include <gtest/gtest.h>

#include <string>

// One line end of any kind is enough, even as the last character: "end\n" spans lines although
// nothing follows it.
TEST(SearchRules, EveryLineEndMakesASelectionSpanLines) {
    struct Case { const char* selected; bool spans; } cases[] = {
        {"Dim", false}, {"", false}, {"a\r\nb", true}, {"a\nb", true}, {"a\rb", true}, {"end\n", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpansLines(c.selected), c.spans) << c.selected;
}

// "DimDim Dim" (length 10) and its matches at 0, 3 and 7; after a match the selection is the
// match and the caret stands at its end.
TEST(SearchRules, PositionFindsAdjacentMatchesAndNeverTheSameTwice) {
    // Downwards the search starts at the caret, or one further when the caret is on the anchor: 7
    // and 7 give 8. An anchor of 0 counts as no anchor, so 0 and 0 start at 0. A start past the
    // end, 11 of 10, means there is nothing to find.
    struct Case {
        const char* what;
        int anchor, caret, selectionStart;
        // Upwards the start is the smaller of anchor and selection start: 10 and 7 give 7, 3 and 7
        // give 3. With an anchor of 0 it is the selection start. The range then runs back to 0,
        // and a start of 0 leaves nothing.
        bool down;
        SearchTarget expected;
    } cases[] = {
        {"start of the text", 0, 0, 0, true, {0, 0, 10, false}},
        {"after the match at 0: the next begins where it ended", 0, 3, 0, true, {3, 3, 10, false}},
        {"caret on the anchor skips the match there", 7, 7, 7, true, {7, 8, 10, false}},
        {"caret moved elsewhere", 3, 5, 5, true, {5, 5, 10, false}},
        {"caret at the end on the anchor", 10, 10, 10, true, {10, 11, 10, true}},
        {"up after the match at 3: the one that ends there", 3, 6, 3, false, {3, 3, 0, false}},
        {"up after the match at 0: nothing above it", 0, 3, 0, false, {0, 0, 0, true}},
        {"up from position 0 is nothing found", 0, 0, 0, false, {0, 0, 0, true}},
        {"up with no anchor counts from the caret", 0, 7, 7, false, {7, 7, 0, false}},
        {"up with the caret before the anchor", 8, 2, 2, false, {2, 2, 0, false}},
        {"up after a search down found nothing past the match at 7", 10, 10, 7, false, {7, 7, 0, false}},
        {"up from a selection beyond the anchor", 3, 10, 7, false, {3, 3, 0, false}},
    };
    for (const Case& c : cases) {
        SearchTarget t = PositionSearch(c.anchor, c.caret, c.selectionStart, 10, c.down);
        EXPECT_EQ(t.anchor, c.expected.anchor) << c.what;
        EXPECT_EQ(t.start, c.expected.start) << c.what;
        EXPECT_EQ(t.end, c.expected.end) << c.what;
        EXPECT_EQ(t.none, c.expected.none) << c.what;
    }
}

// The upward search starts at the length, 10, and not at 9; otherwise a match from 7 to 10 would
// be missed. In both directions the anchor is set to the new start.
TEST(SearchRules, WrapAroundStartsAtTheOtherEndIncludingAMatchThatEndsTheText) {
    SearchTarget down = WrapAroundSearch(10, true);
    EXPECT_EQ(down.start, 0);
    EXPECT_EQ(down.end, 10);
    EXPECT_EQ(down.anchor, 0);
    SearchTarget up = WrapAroundSearch(10, false);
    EXPECT_EQ(up.start, 10);
    EXPECT_EQ(up.end, 0);
    EXPECT_EQ(up.anchor, 10);
    EXPECT_FALSE(up.none);
    // In an empty text the upward start is already 0, so there is no range to search.
    EXPECT_TRUE(WrapAroundSearch(0, false).none);
}

// When several request bits are set, one wins, in the order Closed, FindNext, Replace, ReplaceAll.
// The search flags do not depend on the request: the last row asks for nothing and still yields
// both. The direction bit adds no search flag.
TEST(SearchRules, DialogFlagsGiveOneRequestInOrderAndTheSearchFlags) {
    struct Case { unsigned flags; DialogRequest request; int search; } cases[] = {
        {kDialogClosed | kDialogFindNext, DialogRequest::Closed, 0},
        {kDialogFindNext | kDialogReplace | kDialogDown, DialogRequest::FindNext, 0},
        {kDialogReplace | kDialogReplaceAll | kDialogMatchCase, DialogRequest::Replace, kSearchMatchCase},
        {kDialogReplaceAll | kDialogWholeWord, DialogRequest::ReplaceAll, kSearchWholeWord},
        {kDialogDown | kDialogMatchCase | kDialogWholeWord, DialogRequest::None,
         kSearchMatchCase | kSearchWholeWord},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RequestOfDialog(c.flags), c.request) << c.flags;
        EXPECT_EQ(SearchFlagsOfDialog(c.flags), c.search) << c.flags;
    }
}

TEST(SearchRules, KeptTextsAreCutOnCharacterBoundaries) {
    const std::string umlauts = [] {
        std::string s;
        for (int i = 0; i < 300; ++i)
            s += "\xC3\xBC";
        return s;
    }();
    const std::string euros = [] {
        std::string s;
        for (int i = 0; i < 200; ++i)
            s += "\xE2\x82\xAC";
        return s;
    }();
    EXPECT_EQ(Utf8CutLength(std::string(600, 'a'), 511), 511u);
    // Each character takes 2 bytes, so byte 511 would be half of the 256th; the cut falls back to
    // 255 whole ones, 510 bytes.
    EXPECT_EQ(Utf8CutLength(umlauts, 511), 510u);
    // With 3 bytes each, 170 characters fill 510 bytes, and byte 511 would be the first of the
    // next.
    EXPECT_EQ(Utf8CutLength(euros, 511), 510u);
    // Shorter than the limit, so the full length comes back: 2 + 2 + 2 + 1 bytes. The literal is
    // split because "e" would otherwise be read as part of the hex escape.
    EXPECT_EQ(Utf8CutLength("Gr\xC3\xBC\xC3\x9F" "e", 511), 7u);

    std::u16string plain(300, u'a');
    EXPECT_EQ(Utf16CutLength(std::u16string_view(plain), 255), 255u);
    std::u16string pair = std::u16string(254, u'a') + u"\xD83D\xDE00";
    // The pair takes units 254 and 255. A cut at 255 would leave a lone high surrogate, so the
    // whole pair is dropped.
    EXPECT_EQ(Utf16CutLength(std::u16string_view(pair), 255), 254u);
    std::u16string shortText(5, u'b');
    EXPECT_EQ(Utf16CutLength(std::u16string_view(shortText), 255), 5u);
}

TEST(SearchRules, GotoLineFieldTakesNumbersUpToTheLineCount) {
    // Zero still has one digit, so a field sized by this count can never be zero characters wide.
    EXPECT_EQ(LineNumberDigits(0), 1u);
    EXPECT_EQ(LineNumberDigits(9), 1u);
    EXPECT_EQ(LineNumberDigits(10), 2u);
    EXPECT_EQ(LineNumberDigits(12345), 5u);
    struct Case { const char* typed; bool accepted; } cases[] = {
        {"", false}, {"0", true}, {"1", true}, {"12", true}, {"13", false}, {"99", false},
    };
    // The upper bound is the line count itself: 12 passes and 13 does not. Empty input is refused,
    // but 0 is accepted.
    for (const Case& c : cases)
        EXPECT_EQ(GotoLineAccepts(c.typed, 12), c.accepted) << c.typed;
    // Targets count from 0, so typed 5 gives 4 and an accepted 0 gives -1. Whoever moves the caret
    // must cope with that negative line.
    EXPECT_EQ(GotoLineTarget("0"), -1);
    EXPECT_EQ(GotoLineTarget("5"), 4);
}
