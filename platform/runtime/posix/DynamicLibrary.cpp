#include "runtime/DynamicLibrary.h"

#include <dlfcn.h>

namespace runtime {

namespace {

// The loader names the file it could not open first: the one asked for when it does not exist,
// or a library it depends on.
const std::string cannotOpen = ": cannot open shared object file";

} // namespace

void excludeWorkingDirectoryFromLibrarySearch() {}

std::optional<DynamicLibrary> DynamicLibrary::open(const std::string& name, LoadFailure& failure) {
    // Lazy binding, as the Oracle client expects of its loaders.
    void* handle = dlopen(name.c_str(), RTLD_LAZY);
    if (handle)
        return DynamicLibrary(handle);
    const char* text = dlerror();
    failure.text = text ? text : "unknown loader error";
    if (failure.text.compare(0, name.size() + cannotOpen.size(), name + cannotOpen) == 0)
        failure.kind = LoadFailure::Kind::missing;
    else if (failure.text.find(cannotOpen) != std::string::npos)
        failure.kind = LoadFailure::Kind::dependencyMissing;
    else
        failure.kind = LoadFailure::Kind::other;
    return std::nullopt;
}

std::string DynamicLibrary::dependencySearchAdvice() {
    return "its directory is in LD_LIBRARY_PATH or in the ldconfig cache before the program starts";
}

void DynamicLibrary::keep() {
    m_kept = true;
}

void DynamicLibrary::close(void* handle) {
    dlclose(handle);
}

void* DynamicLibrary::symbol(const char* name) const {
    return dlsym(m_handle, name);
}

} // namespace runtime
