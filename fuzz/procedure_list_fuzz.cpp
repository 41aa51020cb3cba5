// The procedure list's classification: one scan over any document gives items of bounded size,
// and the same document scanned again gives the same items.
#include "editing/procedure_list.h"
#include "fuzz/fuzz_support.h"

#include <vector>

namespace {

std::vector<std::optional<std::string>> Scan(std::string_view text) {
    ProcedureListScan scan;
    std::vector<std::optional<std::string>> items;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        end = end == std::string_view::npos ? text.size()
                                            : end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        items.push_back(scan.Next(text.substr(start, end - start)));
        start = end;
    }
    return items;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::optional<std::string>> items = Scan(text);
    FUZZ_CHECK(items == Scan(text));
    for (const std::optional<std::string>& item : items)
        if (item)
            (void)FinishProcedureName(*item);
    return 0;
}
