// The text rules of the saved state: the work-area correction of the frame's rectangle, bookmark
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

constexpr int kRecentFilesLimit = 99;

PlacementRect FitToWorkArea(PlacementRect r, int workRight, int workBottom);

std::string BookmarkListText(const std::vector<int>& lines);
std::vector<int> ParseBookmarkList(std::string_view text);

std::string FileSetEntryText(int caret, std::string_view path);
bool ParseFileSetEntry(std::string_view entry, int& caret, std::string& path);

int BoundedRecentCount(std::string_view stored);
std::string RecentMenuCaption(int n, std::string_view path);
