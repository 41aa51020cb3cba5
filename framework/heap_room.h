// Whether the process heap has room for some blocks at once, asked of the C runtime's heap that
// SciLexer.dll allocates from too (both import malloc from msvcrt.dll).
#pragma once

#include <cstddef>
#include <cstdint>

// Every block of a size other than 0 is taken, all at the same time, and given back at once.
bool HeapHasRoomFor(const uint64_t* sizes, size_t count);
