// trmtool's text form of records: every record survives encoding, and any line either decodes
// to a record that encodes back to a line decoding the same, or is refused.
#include "fuzz/fuzz_support.h"
#include "trm/tool/record_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string decoded;
    std::string line = EncodeRecordLine(bytes);
    FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
    FUZZ_CHECK(line.empty() || (line.front() != '#' && line.back() != ' '));
    FUZZ_CHECK(DecodeRecordLine(line, &decoded) && decoded == bytes);

    // the same bytes read as an import file
    for (const RecordLine& read : SplitRecordLines(bytes)) {
        FUZZ_CHECK(read.lineNumber >= 1);
        FUZZ_CHECK(!read.text.empty() && read.text.front() != '#');
        if (DecodeRecordLine(read.text, &decoded)) {
            std::string again;
            FUZZ_CHECK(DecodeRecordLine(EncodeRecordLine(decoded), &again) && again == decoded);
        }
    }
    return 0;
}
