#include "editing/formatter.h"
#include <gtest/gtest.h>
