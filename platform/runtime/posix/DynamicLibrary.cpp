#include "runtime/DynamicLibrary.h"

#include <cstdlib>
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
    return "su carpeta está en LD_LIBRARY_PATH o en la caché de ldconfig antes de que el programa "
           "arranque";
}

std::string DynamicLibrary::searchPlaces() {
    const char* path = std::getenv("LD_LIBRARY_PATH");
    return std::string("las carpetas de LD_LIBRARY_PATH (") + (path && *path ? path : "ninguna") +
           "), la caché de ldconfig, /lib y /usr/lib";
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
