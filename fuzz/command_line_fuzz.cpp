// The editor's command line, the list file it may name, and the path a hand-over record carries.
// Input: the command line, the list file, the current folder, then the record's bytes.
#include "fuzz/fuzz_support.h"
#include "shell/startup/command_line_forms.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    std::string_view commandLine = in.Part();
    std::string_view listFile = in.Part();
    std::string_view folder = in.Part();
    std::string_view record = in.Rest();

    std::string tail = CommandTail(commandLine);
    FUZZ_CHECK(tail.size() <= commandLine.size());
    for (const std::string& word : CommandWords(tail))
        FUZZ_CHECK(!word.empty() && word.size() <= tail.size());
    EditorCommand command = ParseEditorCommand(tail);
    int line = CopyDataLine(command);
    FUZZ_CHECK(command.form != CommandForm::FileAndLine || line == command.line - 1);
    if (command.form == CommandForm::List)
        for (const std::string& path : ListFilePaths(listFile, command.count))
            (void)AbsoluteIfBare(path, folder);
    if (!command.file.empty())
        (void)AbsoluteIfBare(command.file, folder);

    std::string path = CopyDataPath(record.data(), record.size());
    FUZZ_CHECK(path.size() <= record.size() && path.find('\0') == std::string::npos);
    return 0;
}
