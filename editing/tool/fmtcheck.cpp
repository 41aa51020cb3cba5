// fmtcheck: runs the source formatter on files with the format command's options and reports,
// for each, any change to what the program means.
//   fmtcheck [--tab N] [--corpus BYTES] FILE...
// --tab sets the indentation step (the TabSize setting, 3 by default); --corpus also checks a
// generated source of every construct of about that size. Exit code 0: no break; 1: a break;
// 2: a usage error or a file that cannot be read.
#include "editing/formatter_check.h"
#include "editing/formatter_corpus.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

std::optional<std::string> ReadFileBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// 0 when the formatter kept the program (or refused the file), 1 on a break.
int Report(const std::string& name, const std::string& source, int indentStep) {
    FileCheck check = CheckFormatting(source, indentStep);
    if (check.error != FormatterError::None) {
        std::printf("%s: not formatted, error %d at line %d\n", name.c_str(), int(check.error),
                    check.errorLine);
        return 0;
    }
    if (check.brokenAt) {
        std::printf("%s: BREAK %s\n", name.c_str(), check.brokenAt->c_str());
        return 1;
    }
    std::printf("%s: ok\n", name.c_str());
    return 0;
}

int Usage() {
    std::fprintf(stderr, "usage: fmtcheck [--tab N] [--corpus BYTES] FILE...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int indentStep = 3;
    int result = 0;
    bool checked = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--tab" || arg == "--corpus") && i + 1 >= argc)
            return Usage();
        if (arg == "--tab") {
            indentStep = std::atoi(argv[++i]);
        } else if (arg == "--corpus") {
            long bytes = std::atol(argv[++i]);
            result |= Report("corpus", GenerateFormatterCorpus(std::size_t(bytes > 0 ? bytes : 0)),
                             indentStep);
            checked = true;
        } else {
            std::optional<std::string> source = ReadFileBytes(argv[i]);
            if (!source) {
                std::fprintf(stderr, "%s: cannot be read\n", argv[i]);
                return 2;
            }
            result |= Report(arg, *source, indentStep);
            checked = true;
        }
    }
    return checked ? result : Usage();
}
