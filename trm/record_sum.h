// The check sum stored beside each record, since the store checks its pages but not the bytes of
// a record.
#pragma once

#include <cstdint>
#include <string_view>

std::uint32_t RecordSum(std::string_view bytes);
