// The Linux side of the tests' files under Wine: symbolic links, modes and link counts that Win32
// cannot make or show, asked of the kernel directly (i386 system calls on Wine's Unix names).
#pragma once

#include <windows.h>

#include <cstring>
#include <string>

namespace host_files {

constexpr long kLink = 9, kUnlink = 10, kChmod = 15, kSymlink = 83, kStat64 = 195, kLstat64 = 196;

inline long Call2(long number, const void* a, long b) {
    long result;
    asm volatile("push %%ebx\n\tmov %2, %%ebx\n\tint $0x80\n\tpop %%ebx"
                 : "=a"(result) : "a"(number), "r"(a), "c"(b) : "memory");
    return result;
}

// The Unix name of a Windows path; "" outside Wine.
inline std::string UnixName(const std::wstring& path) {
    using Convert = char*(CDECL*)(const wchar_t*);
    auto convert = reinterpret_cast<Convert>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    char* name = convert ? convert(path.c_str()) : nullptr;
    if (!name)
        return {};
    std::string unixName(name);
    HeapFree(GetProcessHeap(), 0, name);
    return unixName;
}

inline bool OnWine() { return !UnixName(L"C:\\").empty(); }

struct Status {
    bool ok = false;
    unsigned mode = 0;  // type and permission bits, as st_mode
    unsigned links = 0;
};

// The file itself (a link as a link) with `link`, else what it leads to.
inline Status Stat(const std::wstring& path, bool link = true) {
    unsigned char buffer[128] = {};
    std::string unixName = UnixName(path);
    Status s;
    if (unixName.empty() || Call2(link ? kLstat64 : kStat64, unixName.c_str(), reinterpret_cast<long>(buffer)) != 0)
        return s;
    s.ok = true;
    std::memcpy(&s.mode, buffer + 16, 4);
    std::memcpy(&s.links, buffer + 20, 4);
    return s;
}

inline bool IsSymlink(const std::wstring& path) {
    Status s = Stat(path);
    return s.ok && (s.mode & 0170000) == 0120000;
}
inline unsigned Permissions(const std::wstring& path) { return Stat(path).mode & 07777; }
inline bool SetPermissions(const std::wstring& path, unsigned mode) {
    return Call2(kChmod, UnixName(path).c_str(), static_cast<long>(mode)) == 0;
}
// `link` names `target` as written (a relative target stays relative).
inline bool MakeSymlink(const std::string& target, const std::wstring& link) {
    return Call2(kSymlink, target.c_str(), reinterpret_cast<long>(UnixName(link).c_str())) == 0;
}
// Removes the name itself: Win32 cannot remove a symbolic link under Wine.
inline bool Unlink(const std::wstring& path) {
    return Call2(kUnlink, UnixName(path).c_str(), 0) == 0;
}
inline bool MakeHardLink(const std::wstring& existing, const std::wstring& link) {
    return Call2(kLink, UnixName(existing).c_str(), reinterpret_cast<long>(UnixName(link).c_str())) == 0;
}

}  // namespace host_files
