// Lines of owner, kind, path and target separated by tabs, which no file name holds; a line that
// does not read so (a list cut by a kill) is skipped.
#include "shell/documents/scratch_list.h"

namespace {

constexpr std::string_view kKinds[] = {"new", "old", "copy"};

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (size_t tab; (tab = line.find('\t')) != std::string_view::npos; line.remove_prefix(tab + 1))
        fields.push_back(line.substr(0, tab));
    fields.push_back(line);
    return fields;
}

}  // namespace

std::vector<ScratchEntry> ReadScratchList(std::string_view text) {
    std::vector<ScratchEntry> entries;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        std::vector<std::string_view> f = Fields(line);
        if (f.size() != 4 || f[0].empty() || f[2].empty())
            continue;
        for (size_t k = 0; k < std::size(kKinds); ++k)
            if (f[1] == kKinds[k])
                entries.push_back({std::string(f[0]), static_cast<ScratchKind>(k), std::string(f[2]),
                                   std::string(f[3])});
    }
    return entries;
}

std::string WriteScratchList(const std::vector<ScratchEntry>& entries) {
    std::string text;
    for (const ScratchEntry& e : entries)
        text += e.owner + '\t' + std::string(kKinds[static_cast<size_t>(e.kind)]) + '\t' + e.path + '\t' +
                e.target + '\n';
    return text;
}
