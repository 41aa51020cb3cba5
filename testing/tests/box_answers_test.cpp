// The message-box answers of the Wine tests: queued answers first, then the default; a default
// answer that the test never looked at, or a box with no answerer, is unexpected.
#include "testing/test_seams.h"

#include <gtest/gtest.h>

namespace {

int Ask(UINT style) { return AskMessageBox(nullptr, L"text", style, L"caption"); }

// Takes the unexpected boxes over, so that this test's own do not fail it.
size_t TakeUnexpected() {
    size_t n = UnexpectedBoxes().size();
    UnexpectedBoxes().clear();
    return n;
}

TEST(BoxAnswers, QueuedAnswersComeFirstThenTheDefault) {
    {
        BoxAnswers boxes(IDNO);
        boxes.answers = {IDYES};
        EXPECT_EQ(Ask(MB_YESNO), IDYES);
        EXPECT_EQ(Ask(MB_YESNO), IDNO);
        ASSERT_EQ(boxes.asked.size(), 2u);
        EXPECT_EQ(boxes.asked[1].caption, L"caption");
    }
    EXPECT_EQ(TakeUnexpected(), 0u);
}

TEST(BoxAnswers, ADefaultAnswerTheTestNeverLookedAtIsUnexpected) {
    {
        BoxAnswers boxes;
        boxes.answers = {IDOK};
        Ask(MB_OK);  // queued: expected
        Ask(MB_OK);  // default, then looked at
        EXPECT_EQ(boxes.asked.size(), 2u);
        Ask(MB_OK);  // default, never looked at
    }
    EXPECT_EQ(TakeUnexpected(), 1u);
}

TEST(BoxAnswers, WithoutAnAnswererABoxGetsItsMostCautiousButton) {
    const std::pair<UINT, int> cautious[] = {
        {MB_OK, IDOK},          {MB_OKCANCEL, IDCANCEL},    {MB_YESNO, IDNO},
        {MB_YESNOCANCEL, IDCANCEL}, {MB_RETRYCANCEL, IDCANCEL}, {MB_ABORTRETRYIGNORE, IDABORT},
    };
    { BoxAnswers gone; }  // the guard answers again once a test's answers are gone
    for (auto [style, answer] : cautious)
        EXPECT_EQ(Ask(style | MB_ICONWARNING), answer) << style;
    EXPECT_EQ(TakeUnexpected(), std::size(cautious));
}

}  // namespace
