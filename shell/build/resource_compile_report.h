// The text shown after the resource compiler has run.
#pragma once

#include <string>
#include <string_view>

std::string ResourceRunReport(std::string_view output, bool stopped, unsigned long exitCode,
                              unsigned long limitMs);
