// Expected to fail, and at once: a test that installed no answerer meets a message box.
#include "framework/dialog_responders.h"

#include <gtest/gtest.h>

namespace {

TEST(UnexpectedBox, FailsTheTestInsteadOfWaiting) {
    EXPECT_EQ(AskMessageBox(nullptr, L"Nobody answers this.", MB_YESNO, L"Check"), IDNO);
}

}  // namespace
