// Helpers the record manager's tests share: scratch folders, key descriptions, reads into strings
// and child processes.
#pragma once

#include "trm/trm.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A fresh folder in the temporary folder, removed with its files at the end of the test.
class ScratchFolder {
public:
    // GetTempPathW ends its path with a backslash, so the name can follow directly. Folders alive
    // at once in one process need different names, since the second would clear the first.
    explicit ScratchFolder(const wchar_t* name) {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        path_ = std::wstring(temp) + name + std::to_wstring(GetCurrentProcessId());
        Clear();
        CreateDirectoryW(path_.c_str(), nullptr);
    }
    // Declare the folder before the handles and children that use its files. Locals end in reverse
    // order, so the files are closed by the time they are deleted here.
    ~ScratchFolder() {
        Clear();
        RemoveDirectoryW(path_.c_str());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    // An empty name gives the folder's own path with a backslash at its end.
    std::wstring File(const wchar_t* name) const { return path_ + L"\\" + name; }

private:
    // This goes one level deep: RemoveDirectoryW takes away a subfolder only when it is empty.
    void Clear() {
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((path_ + L"\\*").c_str(), &found);
        // On the first use of a name there is no folder yet, and so nothing to clear.
        if (search == INVALID_HANDLE_VALUE)
            return;
        do {
            std::wstring item = path_ + L"\\" + found.cFileName;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveDirectoryW(item.c_str());
            else
                DeleteFileW(item.c_str());
        } while (FindNextFileW(search, &found));
        // An open search holds on to the folder, so it has to be closed before the destructor
        // removes the folder.
        FindClose(search);
    }
    std::wstring path_;
};

// The 33 bytes are three 1s, the name in bytes 3 to 27 padded by the blank fill, the key number,
// the start as a little-endian 16-bit number, the length, and 2. The name may have at most 25
// characters and the length must fit one byte.
inline std::vector<unsigned char> KeySpec(const std::string& name, int length) {
    std::vector<unsigned char> keySpec(TRM_KEY_SPEC_SIZE, ' ');
    keySpec[0] = keySpec[1] = keySpec[2] = 1;
    std::copy(name.begin(), name.end(), keySpec.begin() + 3);
    keySpec[28] = 1;
    keySpec[29] = 1;
    keySpec[30] = 0;
    keySpec[31] = static_cast<unsigned char>(length);
    keySpec[32] = 2;
    return keySpec;
}

// The closing 0 means no overwriting: when the file exists, the answer is -TRM_FILE_EXISTS and the
// file stays as it is.
inline int CreateDb(const std::wstring& path, int keyLength) {
    return trm_Create(path.c_str(), KeySpec("Test Key", keyLength).data(), 0);
}

// An open handle, closed at the end of the scope.
struct OpenDb {
    // This is 0 when the open failed. A test that closes the handle itself must set it to 0, or
    // the destructor closes it a second time.
    int h;
    explicit OpenDb(const std::wstring& path) : h(trm_Open(path.c_str(), 1)) {}
    ~OpenDb() {
        if (h)
            trm_Close(h);
    }
    OpenDb(const OpenDb&) = delete;
    OpenDb& operator=(const OpenDb&) = delete;
};

// The length is passed on its own, so a record may hold NUL bytes.
inline int Insert(int h, const std::string& record) {
    return trm_Insert(h, record.data(), static_cast<int>(record.size()));
}
inline int Update(int h, const std::string& record) {
    return trm_Update(h, record.data(), static_cast<int>(record.size()));
}

// The Get calls as strings, "" when none. A record longer than the first buffer is read again
// whole by its first bytes, as the header tells callers to.
template <class Call>
std::string ReadWith(int h, Call call) {
    std::vector<char> b(4096);
    int n = call(b.data(), static_cast<int>(b.size()));
    // The calls answer the length of the whole record, even when only its start fitted. A
    // 200020-byte record fills the 4096 bytes and answers 200020. Making the same call again would
    // not do for GetNext, which would step on to the following record.
    if (n > static_cast<int>(b.size())) {
        // The key is copied out first because the buffer it lies in is resized and then written by
        // the second read.
        std::string start(b.data(), b.size());
        b.resize(n);
        n = trm_GetEqual(h, 1, start.data(), static_cast<int>(start.size()), b.data(), n);
    }
    return std::string(b.data(), n > 0 ? n : 0);
}
inline std::string GetEqual(int h, const std::string& key) {
    return ReadWith(h, [&](char* b, int n) {
        return trm_GetEqual(h, 1, key.data(), static_cast<int>(key.size()), b, n);
    });
}
inline std::string GetEqualOrGreater(int h, const std::string& key) {
    return ReadWith(h, [&](char* b, int n) {
        return trm_GetEqualOrGreater(h, 1, key.data(), static_cast<int>(key.size()), b, n);
    });
}
inline std::string GetFirst(int h) {
    return ReadWith(h, [&](char* b, int n) { return trm_GetFirst(h, 1, b, n); });
}
inline std::string GetNext(int h) {
    return ReadWith(h, [&](char* b, int n) { return trm_GetNext(h, b, n); });
}

// Every record in key order, by GetFirst and GetNext.
inline std::vector<std::string> ListAll(int h) {
    std::vector<std::string> all;
    // An error gives "" as well and ends the list early, so a caller that must know the list is
    // complete checks trm_Result for TRM_END_OF_FILE. No stored record can be mistaken for the
    // end, as an empty one is refused at the insert.
    for (std::string r = GetFirst(h); !r.empty(); r = GetNext(h))
        all.push_back(r);
    return all;
}

inline std::string ReadBytes(const std::wstring& path) {
    // The sharing flags allow reading while a database handle still has the file open for writing.
    HANDLE f = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    // The marker keeps a missing file apart from an empty one, which gives "".
    if (f == INVALID_HANDLE_VALUE)
        return "<missing>";
    std::string bytes(GetFileSize(f, nullptr), '\0');
    DWORD got = 0;
    ReadFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
    CloseHandle(f);
    return bytes;
}

inline void WriteBytes(const std::wstring& path, const std::string& bytes) {
    // CREATE_ALWAYS cuts an existing file to nothing first, so no old bytes remain behind a
    // shorter content.
    HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD put = 0;
    WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &put, nullptr);
    CloseHandle(f);
}

inline std::wstring TestProgramFolder() {
    wchar_t exe[MAX_PATH];
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring path = exe;
    return path.substr(0, path.find_last_of(L'\\'));
}

// A child process, ended at the end of the scope when still running.
class Child {
public:
    // Starts exe with the arguments; standard output goes to outputFile when one is given.
    Child(const std::wstring& exe, const std::wstring& args, const std::wstring& outputFile = L"") {
        // The program is quoted here, but arguments that hold blanks must come already quoted.
        std::wstring line = L"\"" + exe + L"\" " + args;
        STARTUPINFOW si = {sizeof(si)};
        // The child can write to the file only if the handle is inheritable and CreateProcessW is
        // told to pass handles on, which happens only when there is an output file.
        SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
        HANDLE out = INVALID_HANDLE_VALUE;
        if (!outputFile.empty()) {
            out = CreateFileW(outputFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0,
                              nullptr);
            si.dwFlags = STARTF_USESTDHANDLES;
            si.hStdOutput = out;
            si.hStdError = out;
            si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        }
        started_ = CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, out != INVALID_HANDLE_VALUE, 0,
                                  nullptr, nullptr, &si, &pi_) != 0;
        // The child has its own copy of the handle; this one would keep the file open after the
        // child's end.
        if (out != INVALID_HANDLE_VALUE)
            CloseHandle(out);
    }
    ~Child() {
        if (!started_)
            return;
        if (WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT)
            Kill();
        CloseHandle(pi_.hProcess);
        CloseHandle(pi_.hThread);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() const { return started_; }
    // The exit code, or STILL_ACTIVE when it did not end in time.
    DWORD Wait(DWORD ms = 60000) {
        // A child that never started answers STILL_ACTIVE too, so check Started before waiting in
        // a loop.
        DWORD code = STILL_ACTIVE;
        if (started_ && WaitForSingleObject(pi_.hProcess, ms) == WAIT_OBJECT_0)
            GetExitCodeProcess(pi_.hProcess, &code);
        return code;
    }
    void Kill() {
        TerminateProcess(pi_.hProcess, 99);
        // TerminateProcess returns before the process is gone. Only after this wait are the
        // child's files closed, so that the next open meets what it left behind.
        WaitForSingleObject(pi_.hProcess, INFINITE);
    }

private:
    PROCESS_INFORMATION pi_ = {};
    bool started_ = false;
};
