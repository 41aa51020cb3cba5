// Names of the files the editor itself leaves in the user's temporary folder.
#pragma once

#include <string_view>

bool IsEditorLeftover(std::wstring_view fileName);
