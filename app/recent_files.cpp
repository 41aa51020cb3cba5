// The recent-files list in "Recent files" of the settings file: "Index" and "File n", oldest
// first. Every loop stops at entry 99, whatever the file says.
#include "app/virn.h"

#include "app/paths.h"
#include "app/saved_state_rules.h"
#include "framework/text_convert.h"
#include "framework/win32_helpers.h"

namespace {

const wchar_t kSection[] = L"Recent files";
const wchar_t kIndexKey[] = L"Index";

std::wstring EntryKey(int n) { return L"File " + std::to_wstring(n); }

// The detour through UTF-16 lets CharUpperBuffW fold letters beyond A to Z. The result serves
// comparison only; entries are stored with the spelling they came in.
std::string UpperAnsi(const std::string& text) {
    std::wstring wide = AnsiToWide(text);
    CharUpperBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return WideToAnsi(wide);
}

}  // namespace

int VIRN::GetRecentFilesCount() {
    // A missing "Index" reads as 0, and a stored "150" as 99.
    return BoundedRecentCount(WideToAnsi(IniReadString(settingsFilePath_, kSection, kIndexKey, L"")));
}

void VIRN::SetRecentFilesCount(int count) {
    IniWriteString(settingsFilePath_, kSection, kIndexKey, std::to_wstring(count));
}

std::string VIRN::GetRecentFile(int n) {
    return WideToAnsi(IniReadString(settingsFilePath_, kSection, EntryKey(n), L""));
}

// Leaves a gap in the numbering and does not touch "Index"; CompactRecentFiles afterwards closes
// the gap and corrects the count.
BOOL VIRN::RemoveRecentFile(int n) { return IniDeleteKey(settingsFilePath_, kSection, EntryKey(n)); }

BOOL VIRN::ClearRecentFiles() { return IniDeleteSection(settingsFilePath_, kSection); }

namespace {

// Reads every possible entry into memory before clearing, because clearing deletes the whole
// section, "Index" included. Survivors keep their order and are numbered from 1: entries 1, 3 and
// 4 become 1, 2 and 3, with "Index" 3. The scan ignores the old "Index", so entries beyond a wrong
// count are recovered.
template <typename Keep>
void RewriteRecentFiles(VIRN& app, Keep keep) {
    std::vector<std::string> kept;
    for (int n = 1; n <= kRecentFilesLimit; ++n) {
        std::string path = app.GetRecentFile(n);
        if (!path.empty() && keep(path))
            kept.push_back(path);
    }
    app.ClearRecentFiles();
    for (size_t i = 0; i < kept.size(); ++i)
        IniWriteString(app.GetSettingsFilePath(), kSection, EntryKey(static_cast<int>(i) + 1), AnsiToWide(kept[i]));
    app.SetRecentFilesCount(static_cast<int>(kept.size()));
}

}  // namespace

void VIRN::CompactRecentFiles() {
    RewriteRecentFiles(*this, [](const std::string&) { return true; });
}

void VIRN::PurgeRecentFiles() {
    RewriteRecentFiles(*this, [](const std::string& path) {
        return !HoldsWildcard(path) && RegularFileExists(AnsiToWide(path)) != 0;
    });
}

// A path added again moves to the end; a full list loses its oldest entry.
void VIRN::AddRecentFile(const std::string& path) {
    if (path.empty() || IsUntitledDocument(path))
        return;
    std::string upper = UpperAnsi(path);
    for (int n = 1; n <= kRecentFilesLimit; ++n) {
        std::string entry = GetRecentFile(n);
        // An empty entry is a gap in the numbering, not a match.
        if (!entry.empty() && UpperAnsi(entry) == upper) {
            RemoveRecentFile(n);
            CompactRecentFiles();
        }
    }
    // Read after the loop, since removing a match has rewritten "Index".
    int count = GetRecentFilesCount();
    if (count >= kRecentFilesLimit) {
        RemoveRecentFile(1);
        CompactRecentFiles();
        // Compaction counts the entries really present, so the count is read again: from 99 full
        // entries it becomes 98, and the new path is stored as "File 99".
        count = GetRecentFilesCount();
    }
    SetRecentFilesCount(count + 1);
    IniWriteString(settingsFilePath_, kSection, EntryKey(count + 1), AnsiToWide(path));
}
