// The main of every Wine test program: GoogleTest with a guard for message boxes. A box that the
// running test did not expect is answered at once (see test_seams.h) and fails that test when it
// ends; one met outside any test fails the program.
#include "framework/text_convert.h"
#include "testing/test_seams.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

std::string Describe(const AskedBox& box) {
    return "unexpected message box \"" + WideToAnsi(box.caption) + "\": " + WideToAnsi(box.text);
}

// Appended after GoogleTest's printer, so that it sees a test's end first (end events run in
// reverse order) and its failure is printed and counted with the test.
class BoxGuard : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        ReportOutside();
        InstallUnexpectedBoxGuard();
    }
    void OnTestEnd(const testing::TestInfo&) override {
        for (const AskedBox& box : UnexpectedBoxes())
            ADD_FAILURE() << Describe(box);
        UnexpectedBoxes().clear();
        InstallUnexpectedBoxGuard();
    }

public:
    // Boxes met between tests: printed, and the program's exit code tells.
    void ReportOutside() {
        for (const AskedBox& box : UnexpectedBoxes()) {
            std::printf("%s (outside any test)\n", Describe(box).c_str());
            outside = true;
        }
        UnexpectedBoxes().clear();
    }
    bool outside = false;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    InstallUnexpectedBoxGuard();
    auto* guard = new BoxGuard;
    testing::UnitTest::GetInstance()->listeners().Append(guard);  // owned by GoogleTest
    int result = RUN_ALL_TESTS();
    guard->ReportOutside();
    return result != 0 || guard->outside ? 1 : 0;
}
