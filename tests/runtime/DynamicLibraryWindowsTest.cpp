#include "runtime/DynamicLibrary.h"
#include "support/Environment.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <windows.h>

using runtime::DynamicLibrary;
using runtime::LoadFailure;

namespace {

// The directory a loaded module came from, by its last part.
std::string directoryOf(HMODULE module) {
    wchar_t file[MAX_PATH] = {};
    GetModuleFileNameW(module, file, MAX_PATH);
    return std::filesystem::path(file).parent_path().filename().string();
}

// Whether "oci.dll" by bare name loads, and from where.
std::string loadedFrom() {
    LoadFailure failure;
    const std::optional<DynamicLibrary> library = DynamicLibrary::open("oci.dll", failure);
    if (!library) {
        EXPECT_EQ(failure.kind, LoadFailure::Kind::missing) << failure.text;
        return "not loaded";
    }
    return directoryOf(GetModuleHandleW(L"oci.dll"));
}

} // namespace

// A folder the user browsed to is the working directory: an oci.dll planted there never loads,
// neither for the Oracle client nor for any other load by bare name once the program has
// started. Instant Client's directory in PATH still serves, when PATH names it by its full path,
// and what the client loads later by bare name is found beside it.
TEST(DynamicLibrary, APlantedOciDllInTheWorkingDirectoryIsNotLoaded) {
    runtime::excludeWorkingDirectoryFromLibrarySearch();
    TempDir dir;
    std::filesystem::create_directories(dir / "descargas");
    std::filesystem::create_directories(dir / "instantclient");
    std::filesystem::copy_file(PLANTED_OCI, dir / "descargas/oci.dll");
    std::filesystem::copy_file(PLANTED_OCI, dir / "instantclient/oci.dll");
    std::filesystem::copy_file(PLANTED_OCI, dir / "instantclient/oraparte.dll");
    const WorkingDirectory dentro(dir / "descargas");

    {
        const Environment path("PATH", "C:\\windows\\system32");
        EXPECT_EQ(loadedFrom(), "not loaded");
        EXPECT_EQ(LoadLibraryW(L"oci.dll"), nullptr);
    }
    // PATH entries that stand for wherever the program is are passed over.
    for (const std::string& entries :
         {std::string("."), std::string("..\\descargas"), dir / "descargas",
          "C:\\windows\\system32;;" + dir / "descargas\\"}) {
        const Environment path("PATH", entries.c_str());
        EXPECT_EQ(loadedFrom(), "not loaded") << entries;
    }
    EXPECT_EQ(GetModuleHandleW(L"oci.dll"), nullptr);

    const Environment path("PATH",
                           ("C:\\windows\\system32;\"" + dir / "instantclient" + "\"").c_str());
    LoadFailure failure;
    std::optional<DynamicLibrary> client = DynamicLibrary::open("oci.dll", failure);
    ASSERT_TRUE(client) << failure.text;
    EXPECT_EQ(directoryOf(GetModuleHandleW(L"oci.dll")), "instantclient");
    EXPECT_EQ(LoadLibraryW(L"oraparte.dll"), nullptr);
    client->keep();
    const HMODULE parte = LoadLibraryW(L"oraparte.dll");
    ASSERT_NE(parte, nullptr);
    EXPECT_EQ(directoryOf(parte), "instantclient");
}
