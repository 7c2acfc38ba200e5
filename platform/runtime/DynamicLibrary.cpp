#include "runtime/DynamicLibrary.h"

namespace runtime {

DynamicLibrary::DynamicLibrary(DynamicLibrary&& other) noexcept
    : m_handle(other.m_handle), m_kept(other.m_kept) {
    other.m_handle = nullptr;
}

DynamicLibrary::~DynamicLibrary() {
    if (m_handle && !m_kept)
        close(m_handle);
}

} // namespace runtime
