// The tools-database key behind each tool and documentation menu item: a caption shows a "&" of
// the name doubled, so the command finds its record by its id, not by its caption.
#pragma once

#include <optional>
#include <string>

void ForgetToolMenuKeys();
void RememberToolMenuKey(int command, const std::string& key);
std::optional<std::string> ToolMenuKey(int command);
