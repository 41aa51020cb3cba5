// Removes the editor's own leftovers from a folder (at start: the user's temporary folder).
#pragma once

#include "framework/win32_helpers.h"

#include <string>

int DeleteEditorLeftovers(const std::wstring& folder);
