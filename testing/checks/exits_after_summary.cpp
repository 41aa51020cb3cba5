// Expected to fail: every test passes, then the program exits with 3 on its way out, as a leak
// report or a failing static destructor would make it.
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct FailsOnExit {
    ~FailsOnExit() { std::_Exit(3); }
} failsOnExit;

TEST(ExitsAfterSummary, Passes) { EXPECT_TRUE(true); }

}  // namespace
