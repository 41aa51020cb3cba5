// The system colour dialog, answered by a test's responder when one is installed
// (framework/dialog_responders.h).
#pragma once

#include <windows.h>

#include <optional>

// Opens fully, starting at the colour; the 16 custom colours are read and updated. Cancel gives
// std::nullopt, so that a chosen black stays black.
std::optional<COLORREF> ChooseColorValue(HWND owner, COLORREF initial, COLORREF* customColours);
