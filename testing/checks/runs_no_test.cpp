// Expected to fail: a test program that holds no test prints a clean summary and exits 0.
#include <gtest/gtest.h>
