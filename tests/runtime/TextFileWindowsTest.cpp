#include "runtime/TextFile.h"
#include "support/IoErrorOf.h"
#include "support/TempDir.h"
#include "support/Wine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <tuple>
#include <vector>
#include <windows.h>

#include <aclapi.h> // after windows.h, which it builds on

using runtime::HostProfile;
using runtime::TextFile;

TEST(TextFile, CreationFailuresCarryTheSystemsCodes) {
    TempDir dir;
    writeFile(dir / "plain", "x");
    std::filesystem::create_directory(dir / "carpeta");
    // A file another program holds open without sharing it.
    const HANDLE held = CreateFileA((dir / "held.ctl").c_str(), GENERIC_WRITE, 0, nullptr,
                                    CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {dir / "missing/x.ctl", "Invalid filename"}, // 3, a missing directory
        {dir / "plain/x.ctl", "Invalid filename"},   // 3, a file in the way
        {dir / "carpeta", "File access denied"},     // 5, a directory as the file
        {dir / "held.ctl", "I/O error 32"},          // a sharing violation
        {dir / "a<b.ctl", "I/O error 123"},          // a name the system refuses
        {"NUL", "File access denied"},               // a device, never written
    };
    for (const auto& c : cases)
        EXPECT_EQ(ioErrorOf([&] { TextFile file(c.path); }), c.message) << c.path;
    CloseHandle(held);
}

TEST(TextFile, WritesCrLfAndReplacesAnExistingFile) {
    TempDir dir;
    writeFile(dir / "T.bat", "an older and longer script\r\n");
    TextFile file(dir / "T.bat", HostProfile::windows());
    file.writeLine("sqlldr");
    file.close();
    EXPECT_EQ(readFile(dir / "T.bat"), "sqlldr\r\n");
}

// A hard link to the old file keeps the old content: the file is replaced, not written through.
TEST(TextFile, AHardLinkToTheOldFileKeepsItsContent) {
    TempDir dir;
    writeFile(dir / "T.bat", "sqlldr userid=SCOTT/old@ORCL\r\n");
    ASSERT_TRUE(CreateHardLinkA((dir / "enlace.bat").c_str(), (dir / "T.bat").c_str(), nullptr));
    TextFile file(dir / "T.bat", HostProfile::windows(), true);
    file.writeLine("sqlldr userid=SCOTT/new@ORCL");
    file.close();
    EXPECT_EQ(readFile(dir / "T.bat"), "sqlldr userid=SCOTT/new@ORCL\r\n");
    EXPECT_EQ(readFile(dir / "enlace.bat"), "sqlldr userid=SCOTT/old@ORCL\r\n");
    // No scratch file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              2);
}

namespace {

// The DACL of `path`: whether it is protected from inheritance, and its entries as
// (kind, rights, whether the SID is the user's).
struct Dacl {
    bool protectedFromInheritance = false;
    std::vector<std::tuple<int, DWORD, bool>> entries;
};

Dacl daclOf(const std::string& path) {
    PACL acl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    EXPECT_EQ(GetNamedSecurityInfoA(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                    nullptr, nullptr, &acl, nullptr, &descriptor),
              static_cast<DWORD>(ERROR_SUCCESS));
    HANDLE token = nullptr;
    OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
    unsigned char user[256] = {};
    DWORD size = sizeof user;
    GetTokenInformation(token, TokenUser, user, size, &size);
    CloseHandle(token);
    const PSID self = reinterpret_cast<TOKEN_USER*>(user)->User.Sid;

    Dacl dacl;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    GetSecurityDescriptorControl(descriptor, &control, &revision);
    dacl.protectedFromInheritance = control & SE_DACL_PROTECTED;
    for (DWORD i = 0; acl && i < acl->AceCount; ++i) {
        ACE_HEADER* header = nullptr;
        GetAce(acl, i, reinterpret_cast<void**>(&header));
        const auto* allowed = reinterpret_cast<ACCESS_ALLOWED_ACE*>(header);
        dacl.entries.emplace_back(header->AceType, allowed->Mask,
                                  EqualSid(const_cast<DWORD*>(&allowed->SidStart), self) != 0);
    }
    LocalFree(descriptor);
    return dacl;
}

} // namespace

// The script holds the password: only the user reads it, whatever the directory passes on.
TEST(TextFile, AnOwnerOnlyFileGrantsTheUserAloneWhateverItReplaces) {
    if (underWine())
        GTEST_SKIP() << "wine keeps no DACL of its own for a file: it gives the file a Unix mode "
                        "and reads back a DACL made from that mode";
    TempDir dir;
    writeFile(dir / "T.bat", "old\r\n");
    for (int vez = 0; vez < 2; ++vez) {
        TextFile file(dir / "T.bat", HostProfile::windows(), true);
        file.writeLine("sqlldr");
        file.close();
        const Dacl dacl = daclOf(dir / "T.bat");
        EXPECT_TRUE(dacl.protectedFromInheritance);
        ASSERT_EQ(dacl.entries.size(), 1u);
        EXPECT_EQ(std::get<0>(dacl.entries[0]), ACCESS_ALLOWED_ACE_TYPE);
        EXPECT_EQ(std::get<1>(dacl.entries[0]), static_cast<DWORD>(FILE_ALL_ACCESS));
        EXPECT_TRUE(std::get<2>(dacl.entries[0]));
    }
    // Other files take what the directory passes on.
    TextFile control(dir / "T.ctl", HostProfile::windows());
    control.close();
    EXPECT_FALSE(daclOf(dir / "T.ctl").protectedFromInheritance);
}
