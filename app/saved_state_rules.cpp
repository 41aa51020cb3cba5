// Portable rules of the saved state; the INI reads and writes are the application object's.
#include "app/saved_state_rules.h"

#include "app/settings_number.h"

#include <algorithm>
#include <utility>

namespace {

// One axis of the frame, from a to b, in 64 bits: stored edges may be anywhere in 32 bits.
struct Span {
    long long a, b;
};

// Widened to the minimum from its start; then cut to the area from its start when larger, or
// moved back inside without changing its size.
Span FitSpan(Span s, long long low, long long high, long long minimum) {
    if (s.b - s.a < minimum)
        s.b = s.a + minimum;
    if (s.b - s.a > high - low)
        s = {low, high};
    if (s.a < low)
        s = {low, s.b + (low - s.a)};
    if (s.b > high)
        s = {s.a - (s.b - high), high};
    return s;
}

bool Overlaps(Span s, long long low, long long high) { return s.a < high && s.b > low; }

// A rectangle larger than the work area is cut to it from the area's origin; one partly outside
// is moved back inside without changing its size.
PlacementRect FitToWorkArea(PlacementRect r, const PlacementLimits& limits) {
    const PlacementRect& work = limits.workArea;
    Span x = FitSpan({r.left, r.right}, work.left, work.right, limits.minWidth);
    Span y = FitSpan({r.top, r.bottom}, work.top, work.bottom, limits.minHeight);
    // Inside the work area, so within 32 bits again.
    return {static_cast<int>(x.a), static_cast<int>(y.a), static_cast<int>(x.b), static_cast<int>(y.b)};
}

}  // namespace

// Each stored edge replaces the current one; a right or bottom edge of 0 gives the default size
// 800 x 570. A rectangle that cannot be a window (inverted, empty, on no screen) gives the current
// one, where the system placed the frame. Either way the frame lies wholly on the work area, at
// least its minimum size.
PlacementRect PlaceFrame(PlacementRect current, const StoredPlacement& stored,
                         const PlacementLimits& limits) {
    PlacementRect r = current;
    const std::pair<const std::string*, int*> edges[] = {{&stored.left, &r.left},
                                                         {&stored.right, &r.right},
                                                         {&stored.top, &r.top},
                                                         {&stored.bottom, &r.bottom}};
    for (const auto& [text, edge] : edges)
        if (!text->empty())
            *edge = TextToInteger(*text);
    if (r.right == 0)
        r.right = 800;
    if (r.bottom == 0)
        r.bottom = 570;
    const PlacementRect& screens = limits.screens;
    const bool window = r.right > r.left && r.bottom > r.top &&
                        Overlaps({r.left, r.right}, screens.left, screens.right) &&
                        Overlaps({r.top, r.bottom}, screens.top, screens.bottom);
    return FitToWorkArea(window ? r : current, limits);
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
