// Under Wine the process is a Linux process: the file's status comes from the kernel (lstat64 on
// Wine's Unix name of the path), since Win32 maps a mode to little more than a read-only flag.
// Outside Wine kernel32 has no Unix names, and nothing is known.
#include "framework/host_file_facts.h"

#include <windows.h>

#include <cstring>

namespace {

constexpr long kLstat64 = 196;  // i386 system call number
constexpr unsigned kTypeBits = 0170000, kSymlinkType = 0120000;

long Lstat64(const char* name, void* status) {
    long result;
    asm volatile("push %%ebx\n\tmov %2, %%ebx\n\tint $0x80\n\tpop %%ebx"
                 : "=a"(result) : "a"(kLstat64), "r"(name), "c"(status) : "memory");
    return result;
}

using UnixNameOf = char*(CDECL*)(const wchar_t*);

UnixNameOf WineUnixNames() {
    static const UnixNameOf convert = reinterpret_cast<UnixNameOf>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    return convert;
}

}  // namespace

HostFileFacts ReadHostFileFacts(const std::wstring& path) {
    HostFileFacts facts;
    UnixNameOf convert = WineUnixNames();
    char* name = convert ? convert(path.c_str()) : nullptr;
    if (!name)
        return facts;
    unsigned char status[128] = {};  // struct stat64: 96 bytes on i386
    long result = Lstat64(name, status);
    HeapFree(GetProcessHeap(), 0, name);
    if (result != 0)
        return facts;
    unsigned mode = 0;
    std::memcpy(&mode, status + 16, 4);
    std::memcpy(&facts.uid, status + 24, 4);
    std::memcpy(&facts.gid, status + 28, 4);
    facts.known = true;
    facts.symlink = (mode & kTypeBits) == kSymlinkType;
    facts.mode = mode & 07777;
    return facts;
}
