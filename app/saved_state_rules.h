// The text rules of the saved state: the frame's rectangle from the stored placement, bookmark
// lists, file-set entries, the recent-files count and the recent-files menu captions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct PlacementRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const PlacementRect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// The texts of "Window placement", one per edge; "" for a missing or empty key.
struct StoredPlacement {
    std::string left, right, top, bottom;
};

// Where the frame may start, in the coordinates of its placement.
struct PlacementLimits {
    PlacementRect workArea;
    PlacementRect screens;  // every monitor together
    int minWidth = 0, minHeight = 0;
};

constexpr int kRecentFilesLimit = 99;

PlacementRect PlaceFrame(PlacementRect current, const StoredPlacement& stored,
                         const PlacementLimits& limits);

std::string BookmarkListText(const std::vector<int>& lines);
std::vector<int> ParseBookmarkList(std::string_view text);

std::string FileSetEntryText(int caret, std::string_view path);
bool ParseFileSetEntry(std::string_view entry, int& caret, std::string& path);

int BoundedRecentCount(std::string_view stored);
std::string RecentMenuCaption(int n, std::string_view path);
