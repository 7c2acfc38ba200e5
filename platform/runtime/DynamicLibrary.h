#pragma once

#include <optional>
#include <string>

namespace runtime {

// Why a library did not load.
struct LoadFailure {
    enum class Kind {
        missing,           // no file of that name where the loader looked
        dependencyMissing, // the file is there, a library it needs is not
        other,
    };
    Kind kind = Kind::other;
    std::string text; // the loader's own words, without a final full stop
};

// Takes the working directory out of the places where the host's loader looks for a library
// named without its path, for the rest of the process; each program calls it first thing. On
// Windows the working directory is any folder the user browsed to, where a planted DLL would run
// as the user. POSIX loaders never look there unless told to.
void excludeWorkingDirectoryFromLibrarySearch();

// A shared library opened through the host's dynamic loader; closed when it goes unless kept.
class DynamicLibrary {
public:
    // `name` is a path or a bare name for the loader's own search, which never looks in the
    // working directory. A library given by its path finds the libraries it needs beside it,
    // where the host allows that.
    static std::optional<DynamicLibrary> open(const std::string& name, LoadFailure& failure);

    // Where the host's loader looks for the libraries a library needs, as advice to a person,
    // in Spanish: what must hold for them to be found.
    static std::string dependencySearchAdvice();

    // The places where open() looks for a bare name, in its order, as a person reads them (in
    // Spanish), the folders of the search path each by its name.
    static std::string searchPlaces();

    DynamicLibrary(DynamicLibrary&& other) noexcept;
    DynamicLibrary& operator=(DynamicLibrary&&) = delete;
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;
    ~DynamicLibrary();

    // The address of an exported symbol, or null.
    void* symbol(const char* name) const;

    // Leaves the library loaded for the rest of the process. On Windows its directory joins the
    // search for what it loads later by bare name, as PATH served it before the program took PATH
    // out of that search.
    void keep();

private:
    explicit DynamicLibrary(void* handle) : m_handle(handle) {}
    static void close(void* handle);

    void* m_handle;
    bool m_kept = false;
};

} // namespace runtime
