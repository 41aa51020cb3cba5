// Stand-in for the FreeBASIC compiler in tests: takes the compiler's options and answers in its
// forms on standard output. The source chooses what happens:
//   a line holding STANDIN_ERROR   "<full path>(<line>) error 41: ..." for that line, exit 1
//   a line holding STANDIN_LINK_FAIL  a "linking failed" message, exit 1
//   #include "name"                 the included file is searched for STANDIN_ERROR too
//   a line holding STANDIN_NUL     the second line of the output holds NUL bytes and the
//                                  arguments are not echoed: with -v the error is the fourth line
// Otherwise the -x file is made by copying recorder_standin.exe from this program's folder.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Ansi(const std::wstring& text) {
    // The conversion fails on a length of zero, so empty text is answered first. The length passed
    // leaves out the terminator, so the result holds none.
    if (text.empty())
        return {};
    int n = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

// The way back from Ansi, needed for include names, which are read from the source as bytes.
std::wstring Wide(const std::string& text) {
    if (text.empty())
        return {};
    int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

void Say(const std::string& line) {
    // Standard output is in binary mode, so the line end is written out in full. Writing by length
    // lets NUL bytes inside the line through.
    std::string text = line + "\r\n";
    fwrite(text.data(), 1, text.size(), stdout);
}

const char kCopyright[] = "Copyright (C) 2004-2023 The FreeBASIC development team.";

bool EndsWithNoCase(const std::wstring& text, const std::wstring& ending) {
    // The size is compared first, so that the pointer below cannot start before the text.
    return text.size() >= ending.size() &&
           _wcsicmp(text.c_str() + text.size() - ending.size(), ending.c_str()) == 0;
}

std::wstring FullPath(const std::wstring& path) {
    wchar_t buffer[MAX_PATH * 4];
    DWORD n = GetFullPathNameW(path.c_str(), MAX_PATH * 4, buffer, nullptr);
    // When the buffer is too small the call returns the size it needs, so a count that does not
    // fit falls back to the path as given.
    return n > 0 && n < MAX_PATH * 4 ? std::wstring(buffer, n) : path;
}

// Keeps the separator: "src\a.bas" gives "src\", and a bare name gives an empty string.
std::wstring FolderOf(const std::wstring& path) {
    size_t cut = path.find_last_of(L"\\/");
    return cut == std::wstring::npos ? std::wstring() : path.substr(0, cut + 1);
}

// Appends to what the string already holds, so callers pass an empty one. False means that the
// file could not be opened; an empty file gives true.
bool ReadFileBytes(const std::wstring& path, std::string& bytes) {
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(h, buffer, sizeof(buffer), &read, nullptr) && read > 0)
        bytes.append(buffer, read);
    CloseHandle(h);
    return true;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The test allows start to equal the size, so text ending in a line feed gives one last empty
    // line and empty text gives a single one. An index plus one is therefore the line number.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

// One of these is handed through all sources and their includes, so it holds the result of the
// whole run.
struct Scan {
    int errors = 0;
    bool linkFails = false;
};

// Reports errors as it meets them and goes on to the end of the file, so one run can list several.
// A file that cannot be read counts as an error too, whether it was named on the command line or
// in an include.
void ScanSource(const std::wstring& path, Scan& scan, int depth) {
    std::string text;
    if (!ReadFileBytes(path, text)) {
        Say("error 24: File not found, \"" + Ansi(path) + "\"");
        ++scan.errors;
        return;
    }
    std::vector<std::string> lines = Lines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.find("STANDIN_ERROR") != std::string::npos) {
            Say(Ansi(FullPath(path)) + "(" + std::to_string(i + 1) + ") error 41: Syntax error, found 'x' in 'x = '");
            ++scan.errors;
        }
        if (line.find("STANDIN_LINK_FAIL") != std::string::npos)
            scan.linkFails = true;
        size_t include = line.find("#include \"");
        // Sources start at depth 0 and files at depth 4 follow no includes, which ends the
        // recursion when a file includes itself.
        if (include != std::string::npos && depth < 4) {
            // Ten is the length of the searched text up to and including its quote. For #include
            // "b.bi" at column 0 the closing quote is at 14, and 14 - 0 - 10 gives the four
            // characters of the name.
            size_t close = line.find('"', include + 10);
            // The name is resolved against the folder of the including file, not the current
            // directory.
            if (close != std::string::npos)
                ScanSource(FolderOf(FullPath(path)) + Wide(line.substr(include + 10, close - include - 10)), scan,
                           depth + 1);
        }
    }
}

// Looks only in the sources themselves, not in their includes; one that cannot be read is passed
// over here and reported later by ScanSource.
bool AnyHolds(const std::vector<std::wstring>& sources, const char* word) {
    for (const std::wstring& source : sources) {
        std::string text;
        if (ReadFileBytes(source, text) && text.find(word) != std::string::npos)
            return true;
    }
    return false;
}

std::wstring OwnFolder() {
    wchar_t buffer[MAX_PATH * 4];
    DWORD n = GetModuleFileNameW(nullptr, buffer, MAX_PATH * 4);
    return FolderOf(std::wstring(buffer, n));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    std::wstring output;
    std::vector<std::wstring> sources, resources, strays;
    bool verbose = false;
    bool library = false;
    for (int i = 1; i < argc; ++i) {
        std::wstring arg = argv[i];
        bool takesValue = arg == L"-x" || arg == L"-s" || arg == L"-Wl" || arg == L"-m" || arg == L"-i" ||
                          arg == L"-p" || arg == L"-l" || arg == L"-d" || arg == L"-o";
        // The value is skipped together with its option, so that a name after -m or -o is not
        // taken for a source. Such an option at the very end has no value and is ignored like
        // other unknown ones.
        if (takesValue && i + 1 < argc) {
            if (arg == L"-x")
                output = argv[i + 1];
            ++i;
        } else if (arg == L"-v") {
            verbose = true;
        } else if (arg == L"-dll") {
            library = true;
        } else if (!arg.empty() && arg[0] == L'-') {
        } else if (EndsWithNoCase(arg, L".bas")) {
            sources.push_back(arg);
        } else if (EndsWithNoCase(arg, L".rc")) {
            resources.push_back(arg);
        } else {
            strays.push_back(arg);
        }
    }
    // Settled before anything is printed, because it changes the output from the second line on.
    const bool nulOutput = AnyHolds(sources, "STANDIN_NUL");
    Say("FreeBASIC Compiler - Version 1.10.1 (stand-in), built for win32 (32bit)");
    if (nulOutput) {
        std::string copyright = kCopyright;
        // The three NUL bytes go between the year and " The"; Say writes them as they are.
        copyright.insert(copyright.find(" The"), std::string(3, '\0'));
        Say(copyright);
    } else {
        Say(kCopyright);
        for (int i = 1; i < argc; ++i)
            Say("argument:     " + Ansi(argv[i]));
    }
    if (sources.empty()) {
        Say("error 80: No input files");
        return 1;
    }
    // Without -x the name comes from the first source: cutting three characters from "prog.bas"
    // leaves "prog.", to which "exe" or "dll" is added.
    if (output.empty())
        output = sources[0].substr(0, sources[0].size() - 3) + (library ? L"dll" : L"exe");
    if (verbose && !nulOutput)
        Say("target:       win32, 486, 32bit");
    Scan scan;
    // All sources are scanned before the errors are judged, so a later source still reports its
    // own.
    for (const std::wstring& source : sources) {
        if (verbose)
            Say("compiling:    " + Ansi(source) + " -o " + Ansi(source.substr(0, source.size() - 3)) + "asm (main module)");
        ScanSource(source, scan, 0);
    }
    // Leaves before resources and linking, so a source with both an error and a link failure shows
    // only the error, and no output file is written.
    if (scan.errors > 0)
        return 1;
    for (const std::wstring& resource : resources) {
        if (verbose)
            Say("compiling rc: GoRC.exe /ni /nw /o /fo \"" + Ansi(resource) + ".obj\" \"" + Ansi(resource) + "\"");
        // The resource script is only checked for existence; its content is not read.
        if (GetFileAttributesW(resource.c_str()) == INVALID_FILE_ATTRIBUTES) {
            Say("compiling rc failed: Error: file not found: " + Ansi(resource));
            return 1;
        }
    }
    if (verbose)
        Say("assembling:   as.exe --32 --strip-local-absolute \"prog.asm\" -o \"prog.o\"");
    if (verbose)
        Say("linking:      ld.exe -m i386pe -o \"" + Ansi(output) + "\"");
    if (scan.linkFails) {
        Say("ld.exe: cannot find -lmissing");
        Say("linking failed: 'ld.exe' terminated with exit code 1");
        return 1;
    }
    // FALSE lets the copy replace an output file from an earlier build. It fails when the recorder
    // is not in this folder or the target cannot be written, for example while it is running.
    if (!CopyFileW((OwnFolder() + L"recorder_standin.exe").c_str(), output.c_str(), FALSE)) {
        Say("linking failed: cannot write \"" + Ansi(output) + "\"");
        return 1;
    }
    return 0;
}
