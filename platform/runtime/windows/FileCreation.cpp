#include "runtime/FileCreation.h"

#include "runtime/windows/WideText.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <fcntl.h>
#include <io.h>
#include <memory>
#include <vector>
#include <windows.h>

#include <sddl.h> // after windows.h, which it builds on

namespace runtime {

namespace {

struct LocalFreer {
    void operator()(void* memory) const { LocalFree(memory); }
};

// An owner-only security descriptor: the user the program runs as has every right and nobody
// else any, whatever the directory would pass on (the DACL is protected from inheritance).
std::unique_ptr<void, LocalFreer> ownerOnlyDescriptor(DWORD& error) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        error = GetLastError();
        return nullptr;
    }
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> user(size);
    const bool known = size > 0 && GetTokenInformation(token, TokenUser, user.data(), size, &size);
    error = GetLastError();
    CloseHandle(token);
    wchar_t* sid = nullptr;
    if (!known ||
        !ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &sid)) {
        error = GetLastError();
        return nullptr;
    }
    const std::wstring sddl = L"D:P(A;;FA;;;" + std::wstring(sid) + L")";
    LocalFree(sid);
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1,
                                                              &descriptor, nullptr)) {
        error = GetLastError();
        return nullptr;
    }
    return std::unique_ptr<void, LocalFreer>(descriptor);
}

// The new file's name beside the final one (its directory is what comes before the last
// separator or drive colon), short and picked by no other run.
std::wstring scratchName(const std::wstring& path) {
    static std::atomic<unsigned> counter{0};
    const std::size_t end = path.find_last_of(L"\\/:");
    return path.substr(0, end == std::wstring::npos ? 0 : end + 1) + L".lq" +
           std::to_wstring(GetCurrentProcessId()) + L'-' + std::to_wstring(counter++) + L'-' +
           std::to_wstring(GetTickCount() % 1000000);
}

// What is at the name now, if anything, may be replaced: a directory, a reparse point (a
// symbolic link, a junction) or a device (NUL, COM1) is refused. Opening it for deletion also
// meets a program that holds it open without sharing it, as the replacing move would.
DWORD checkExisting(const std::wstring& path) {
    const HANDLE existing =
        CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (existing == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : error;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool plainFile =
        GetFileType(existing) == FILE_TYPE_DISK &&
        GetFileInformationByHandle(existing, &information) &&
        !(information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
    CloseHandle(existing);
    return plainFile ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

} // namespace

int createReplacing(const std::string& path, bool ownerOnly, int& error) {
    const std::wstring name = widePath(path);
    DWORD code = checkExisting(name);
    if (code != ERROR_SUCCESS) {
        error = static_cast<int>(code);
        return -1;
    }
    std::unique_ptr<void, LocalFreer> descriptor;
    if (ownerOnly && !(descriptor = ownerOnlyDescriptor(code))) {
        error = static_cast<int>(code);
        return -1;
    }
    SECURITY_ATTRIBUTES security{sizeof(SECURITY_ATTRIBUTES), descriptor.get(), FALSE};

    // Made under a scratch name and moved to the final name before any byte is written, so that
    // an existing file is replaced, never emptied: a hard link to it and a program holding it
    // open keep the old content, and the new file has its own security from the start. A partly
    // written file still ends at the final name.
    std::wstring scratch;
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (int attempt = 0; handle == INVALID_HANDLE_VALUE && attempt < 100; ++attempt) {
        scratch = scratchName(name);
        // Shared for deletion: the move below opens it again for that.
        handle = CreateFileW(scratch.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                             ownerOnly ? &security : nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                             nullptr);
        if (handle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            break;
    }
    if (handle == INVALID_HANDLE_VALUE) {
        error = static_cast<int>(GetLastError());
        return -1;
    }
    if (!MoveFileExW(scratch.c_str(), name.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        error = static_cast<int>(GetLastError());
        CloseHandle(handle);
        DeleteFileW(scratch.c_str());
        return -1;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        error = ERROR_TOO_MANY_OPEN_FILES;
        CloseHandle(handle);
    }
    return fd;
}

int writeAll(int file, const char* data, std::size_t size) {
    while (size > 0) {
        const unsigned int chunk = static_cast<unsigned int>(std::min<std::size_t>(size, INT_MAX));
        _doserrno = 0;
        const int written = ::_write(file, data, chunk);
        // A disk that fills is the C library's ENOSPC, with no system code behind it.
        if (written < 0)
            return _doserrno != 0 ? static_cast<int>(_doserrno) : ERROR_DISK_FULL;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

int closeFile(int file) {
    return ::_close(file) == 0 ? 0 : static_cast<int>(_doserrno);
}

} // namespace runtime
