// The fixed-length records of the databases: tools and backups. Any bytes read back as fields
// that write the same record again; backup names and keys keep their widths.
#include "framework/tool_record.h"
#include "fuzz/fuzz_support.h"
#include "shell/documents/backup_rules.h"

namespace {

bool SameTool(const ToolFields& a, const ToolFields& b) {
    return a.name == b.name && a.path == b.path && a.arguments == b.arguments &&
           a.showInMenu == b.showInMenu;
}

void CheckToolRecord(std::string_view record) {
    ToolFields tool = ReadToolRecord(record);
    std::string built = BuildToolRecord(tool);
    FUZZ_CHECK(built.size() == kToolRecordSize);
    FUZZ_CHECK(SameTool(ReadToolRecord(built), tool));
    FUZZ_CHECK(ToolRecordHasKey(built, tool.name));
    (void)ToolKindOf(tool.path);
}

void CheckBackup(std::string_view name, std::string_view text, int stamp) {
    std::wstring path(name.begin(), name.end());  // bytes widened, as an ANSI path would be
    LocalTime now{stamp, stamp % 13, stamp % 32, stamp % 24, stamp % 60, stamp % 61};
    for (bool withDateTime : {false, true}) {
        std::wstring backup = BackupFileName(path, withDateTime, now);
        std::wstring stored = BackupNameOf(backup);
        FUZZ_CHECK(stored.size() <= backup.size());
    }
    (void)TakesBackup(path);
    std::string record = BackupRecord(name, text);
    FUZZ_CHECK(record.size() == kBackupKeyLength + text.size());
    FUZZ_CHECK(record.compare(kBackupKeyLength, std::string::npos, text) == 0);
}

}  // namespace

// Input: a stamp byte, a tool record, then a backup's name and its text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    int stamp = static_cast<int>(in.Byte() << 24 | in.Byte() << 16 | in.Byte() << 8 | in.Byte());
    CheckToolRecord(in.Part());
    std::string_view name = in.Part();
    CheckBackup(name, in.Rest(), stamp);
    return 0;
}
