// One table for the run, filled while the Tools and Documentation menus are built.
#include "shell/commands/tool_menu_keys.h"

#include <map>

namespace {
std::map<int, std::string> keys;
}

void ForgetToolMenuKeys() { keys.clear(); }

void RememberToolMenuKey(int command, const std::string& key) { keys[command] = key; }

std::optional<std::string> ToolMenuKey(int command) {
    auto found = keys.find(command);
    if (found == keys.end())
        return std::nullopt;
    return found->second;
}
