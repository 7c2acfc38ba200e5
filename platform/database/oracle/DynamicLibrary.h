#pragma once

#include <optional>
#include <string>

namespace database {

// A shared library opened through the platform's dynamic loader; closed when it goes unless kept.
class DynamicLibrary {
public:
    // `name` is a path or a bare name for the loader's own search. On failure the result is empty
    // and `error` holds the loader's text.
    static std::optional<DynamicLibrary> open(const std::string& name, std::string& error);

    DynamicLibrary(DynamicLibrary&& other) noexcept;
    DynamicLibrary& operator=(DynamicLibrary&&) = delete;
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;
    ~DynamicLibrary();

    // The address of an exported symbol, or null.
    void* symbol(const char* name) const;

    // Leaves the library loaded for the rest of the process.
    void keep() { m_kept = true; }

private:
    explicit DynamicLibrary(void* handle) : m_handle(handle) {}

    void* m_handle;
    bool m_kept = false;
};

} // namespace database
