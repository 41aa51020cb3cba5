// The page the print preview writes into the browser: the encoding its XML declaration names.
#pragma once

#include "shell/export/xhtml_page.h"

#include <string_view>

// UTF-8 when the first line declares encoding="UTF-8" (in any case), else windows-1252.
PageEncoding DeclaredPageEncoding(std::string_view page);
