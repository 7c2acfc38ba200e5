#include "runtime/InputFile.h"

#include "runtime/windows/WideText.h"

#include <system_error>
#include <windows.h>

namespace runtime {

namespace {

[[noreturn]] void fail(DWORD error) {
    throw ReadError(std::system_category().message(static_cast<int>(error)));
}

HANDLE handleOf(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

// A directory does not open without backup semantics, and a pipe or a device is told by the
// opened handle's type.
InputFile::InputFile(const std::string& path)
    : m_handle(reinterpret_cast<std::intptr_t>(::CreateFileW(
          widePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr))) {
    if (handleOf(m_handle) == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        // Wine refuses a directory here where Windows opens it; nothing was opened to misread.
        const DWORD attributes = ::GetFileAttributesW(widePath(path).c_str());
        if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & FILE_ATTRIBUTE_DIRECTORY))
            throw ReadError("not a regular file");
        fail(error);
    }
    if (::GetFileType(handleOf(m_handle)) != FILE_TYPE_DISK) {
        ::CloseHandle(handleOf(m_handle));
        throw ReadError("not a regular file");
    }
}

InputFile::~InputFile() {
    ::CloseHandle(handleOf(m_handle));
}

std::size_t InputFile::read(char* buffer, std::size_t size) {
    DWORD got = 0;
    const DWORD want = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    if (!::ReadFile(handleOf(m_handle), buffer, want, &got, nullptr))
        fail(::GetLastError());
    return got;
}

} // namespace runtime
