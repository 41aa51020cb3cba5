// Portable rules of the saved state; the INI reads and writes are the application object's.
#include "app/saved_state_rules.h"

#include "app/settings_number.h"

#include <algorithm>

// A rectangle larger than the work area is cut to it from the origin; one partly outside is
// moved back inside without changing its size. The lower bounds are 0.
PlacementRect FitToWorkArea(PlacementRect r, int workRight, int workBottom) {
    if (r.right - r.left > workRight)
        r.left = 0, r.right = workRight;
    if (r.bottom - r.top > workBottom)
        r.top = 0, r.bottom = workBottom;
    if (r.left < 0)
        r.right -= r.left, r.left = 0;
    if (r.right > workRight)
        r.left -= r.right - workRight, r.right = workRight;
    if (r.top < 0)
        r.bottom -= r.top, r.top = 0;
    if (r.bottom > workBottom)
        r.top -= r.bottom - workBottom, r.bottom = workBottom;
    return r;
}

std::string BookmarkListText(const std::vector<int>& lines) {
    std::string text;
    for (int line : lines)
        text += (text.empty() ? "" : "|") + std::to_string(line);
    return text;
}

// A field that is no number gives line 0.
std::vector<int> ParseBookmarkList(std::string_view text) {
    std::vector<int> lines;
    if (text.empty())
        return lines;
    for (size_t from = 0;;) {
        size_t bar = text.find('|', from);
        lines.push_back(TextToInteger(text.substr(from, bar == std::string_view::npos ? bar : bar - from)));
        if (bar == std::string_view::npos)
            return lines;
        from = bar + 1;
    }
}

// At least six digits, so entries written before read the same; a longer caret takes more.
std::string FileSetEntryText(int caret, std::string_view path) {
    std::string digits = std::to_string(std::max(caret, 0));
    if (digits.size() < 6)
        digits.insert(0, 6 - digits.size(), '0');
    return digits + "|" + std::string(path);
}

// The caret is what stands before the first "|", the path what follows it.
bool ParseFileSetEntry(std::string_view entry, int& caret, std::string& path) {
    size_t bar = entry.find('|');
    if (bar == std::string_view::npos)
        return false;
    caret = TextToInteger(entry.substr(0, bar));
    path.assign(entry.substr(bar + 1));
    return !path.empty();
}

// A stored count outside 0 to 99 is taken as the nearest bound.
int BoundedRecentCount(std::string_view stored) {
    return std::clamp(TextToInteger(stored), 0, kRecentFilesLimit);
}

// "&n path", with the path's own "&" doubled so it shows as itself.
std::string RecentMenuCaption(int n, std::string_view path) {
    std::string caption = "&" + std::to_string(n) + " ";
    for (char c : path)
        caption += c == '&' ? std::string("&&") : std::string(1, c);
    return caption;
}
