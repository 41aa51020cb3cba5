// What the tools manager's tests and the editor's tool-command tests share: a numbered language
// file, the help seam recording its calls, the records of a tools database and a stand-in's record.
#pragma once

#include "framework/help_calls.h"
#include "framework/text_convert.h"
#include "framework/tool_record.h"
#include "testing/standin_paths.h"
#include "trm/trm.h"

#include <windows.h>

#include <set>
#include <string>
#include <vector>

// lang.ini naming "Numbered.lng", whose line n reads "n;T<n>" (or "n;" for the numbers given).
inline void WriteNumberedLanguage(const std::wstring& folder, const std::set<int>& empty = {}) {
    std::string lines;
    for (int n = 1; n <= 511; ++n)
        lines += std::to_string(n) + ";" + (empty.count(n) ? "" : "T" + std::to_string(n)) + "\r\n";
    WriteBytes(folder + L"Numbered.lng", lines);
    WriteBytes(folder + L"lang.ini", "Numbered.lng\r\n");
}

struct HelpCall {
    std::string kind;  // "html", "win" or "shell"
    std::wstring file;
    UINT command = 0;
    std::wstring verb, parameters;
    int searchSize = -1;  // cbStruct of the search record HH_DISPLAY_SEARCH gets
};

inline std::vector<HelpCall>& RecordedHelpCalls() {
    static std::vector<HelpCall> calls;
    return calls;
}

// While it lives, the help calls are recorded instead of made.
class HelpCallRecorder {
public:
    HelpCallRecorder() {
        RecordedHelpCalls().clear();
        HelpCalls calls;
        calls.htmlHelp = [](HWND, const wchar_t* file, UINT command, DWORD_PTR data) -> HWND {
            HelpCall call{"html", file, command};
            if (command == 3 && data)  // HH_DISPLAY_SEARCH
                call.searchSize = *reinterpret_cast<const int*>(data);
            RecordedHelpCalls().push_back(call);
            return nullptr;
        };
        calls.winHelp = [](HWND, const wchar_t* file, UINT command, ULONG_PTR) -> BOOL {
            RecordedHelpCalls().push_back({"win", file, command});
            return TRUE;
        };
        calls.shellExecute = [](HWND, const wchar_t* verb, const wchar_t* file, const wchar_t* parameters,
                                const wchar_t*, int) -> HINSTANCE {
            RecordedHelpCalls().push_back({"shell", file, 0, verb ? verb : L"", parameters ? parameters : L""});
            return reinterpret_cast<HINSTANCE>(33);
        };
        previous_ = SetHelpCalls(calls);
    }
    ~HelpCallRecorder() { SetHelpCalls(previous_); }
    HelpCallRecorder(const HelpCallRecorder&) = delete;
    HelpCallRecorder& operator=(const HelpCallRecorder&) = delete;
    const std::vector<HelpCall>& calls() const { return RecordedHelpCalls(); }

private:
    HelpCalls previous_;
};

// Every record of the database, in key order, read through a handle of its own.
inline std::vector<ToolFields> DatabaseTools(const std::wstring& path) {
    std::vector<ToolFields> tools;
    int handle = trm_Open(path.c_str(), 1);
    if (handle <= 0)
        return tools;
    char buffer[kToolRecordSize];
    const int capacity = static_cast<int>(kToolRecordSize);
    for (int n = trm_GetFirst(handle, 1, buffer, capacity); n > 0; n = trm_GetNext(handle, buffer, capacity))
        tools.push_back(ReadToolRecord(std::string_view(buffer, static_cast<size_t>(n < capacity ? n : capacity))));
    trm_Close(handle);
    return tools;
}

// The value of one "name=value" line of a run record.
inline std::string RecordedValue(const std::string& record, const std::string& name) {
    size_t at = record.find(name + "=");
    if (at == std::string::npos)
        return std::string();
    at += name.size() + 1;
    return record.substr(at, record.find("\r\n", at) - at);
}

inline bool CopyProgram(const std::wstring& from, const std::wstring& to) {
    return CopyFileW(from.c_str(), to.c_str(), FALSE) != 0;
}
