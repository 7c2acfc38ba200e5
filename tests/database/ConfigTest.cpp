#include "database/Config.h"
#include "database/Engine.h"
#include "runtime/HostDirectories.h"
#include "runtime/HostProfile.h"
#include "support/EngineTest.h"
#include "support/Spellings.h"
#include "support/SqliteFile.h"
#include "support/StartupError.h"
#include "support/TempDir.h"
#include "support/TurkishCharacters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

using database::Config;

namespace {

const std::string startFailure =
    "An error occurred while attempting to initialize the database engine (error $2108): ";

using Entry = std::tuple<std::string, std::string, std::string>; // section, key, value

std::vector<Entry> entriesOf(const Config& config) {
    std::vector<Entry> entries;
    for (const auto& [key, value] : config.engine().entries)
        entries.emplace_back(config.engine().name, key, value);
    for (const auto& alias : config.aliases())
        for (const auto& [key, value] : alias.entries)
            entries.emplace_back(alias.name, key, value);
    return entries;
}

} // namespace

TEST(Config, EachLineIsReadOrRefusedWithItsNumberAndReason) {
    struct Case {
        std::string text;
        std::vector<Entry> read;
        std::string refused; // "line N: reason"; empty when the file is read
    };
    const std::string descriptor = "(DESCRIPTION= (ADDRESS=(PROTOCOL=TCP)(HOST=dbhost)(PORT=1521)) "
                                   "(CONNECT_DATA=(SERVICE_NAME=ORCL)))";
    const Case cases[] = {
        // A descriptor over indented lines, each holding a `=`, is one value.
        {"[PRODUCCION]\nSERVER NAME = (DESCRIPTION=\n    (ADDRESS=(PROTOCOL=TCP)(HOST=dbhost)"
         "(PORT=1521))\n    (CONNECT_DATA=(SERVICE_NAME=ORCL)))\nTYPE = ORACLE\n",
         {{"PRODUCCION", "SERVER NAME", descriptor}, {"PRODUCCION", "TYPE", "ORACLE"}},
         ""},
        {"[A]\nSERVER NAME =\n\t(DESCRIPTION=   ; its comment\n; a comment line between\n\t  "
         "(ADDRESS=(HOST=h)))\n",
         {{"A", "SERVER NAME", "(DESCRIPTION= (ADDRESS=(HOST=h)))"}},
         ""},
        // Keys indented alike are entries of their own.
        {"[A]\n  TYPE = ORACLE\n  PATH = x\n    y\n  USER NAME = SCOTT\n",
         {{"A", "TYPE", "ORACLE"}, {"A", "PATH", "x y"}, {"A", "USER NAME", "SCOTT"}},
         ""},
        // Every line end ends a line: CR alone, LF, CR LF.
        {"[ENGINE]\rLOCAL DATABASE = /x/local.sqlite\r[A]\r\nTYPE = ORACLE\r\n\r\n[B]\nPATH = y",
         {{"ENGINE", "LOCAL DATABASE", "/x/local.sqlite"},
          {"A", "TYPE", "ORACLE"},
          {"B", "PATH", "y"}},
         ""},
        {"\xEF\xBB\xBF[A]   ; a comment after the section\nTYPE = ORACLE\n[B] # another\n",
         {{"A", "TYPE", "ORACLE"}},
         ""},
        {"[ENGINE] LOCAL DATABASE = /x/local.sqlite\n",
         {},
         "line 1: text after the closing ] of a section"},
        {"[A]\r[B]]\r", {}, "line 2: text after the closing ] of a section"},
        {"[A]\nPATH = x\n\n    y\n",
         {},
         "line 4: an indented line after a blank line: it may continue the value above or begin an "
         "entry"},
        {"[A]\n\tPATH = x\n    y\n",
         {},
         "line 3: indented with other blanks than the entry above: it may continue its value or "
         "begin an entry"},
        {"[A]\n    (ADDRESS\n", {}, "line 2: not a section, a key = value entry or a comment"},
        {"    KEY = x\n", {}, "line 1: an entry before any section"},
        // CR LF is one line end, two CRs are two.
        {"[A]\r\n\r\nwrong\r\n", {}, "line 3: not a section, a key = value entry or a comment"},
        {"[A]\r\rwrong\r", {}, "line 3: not a section, a key = value entry or a comment"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const std::string path = writeEngineConfig(dir.path(), c.text);
        if (c.refused.empty())
            EXPECT_EQ(entriesOf(Config::load(path)), c.read) << c.text;
        else
            EXPECT_EQ(startupErrorOf(path), startFailure + path + ", " + c.refused) << c.text;
    }
}

TEST(Config, AFileOverOneMebibyteIsRefusedWithItsSize) {
    TempDir dir;
    std::string text = "[A]\nTYPE = ORACLE\n";
    text += std::string(Config::maxFileSize - text.size(), '\n');
    const std::string path = writeEngineConfig(dir.path(), text);
    EXPECT_EQ(entriesOf(Config::load(path)), (std::vector<Entry>{{"A", "TYPE", "ORACLE"}}));
    writeFile(path, text + "\n");
    EXPECT_EQ(startupErrorOf(path),
              startFailure + path +
                  ": the file is 1048577 bytes long, over the limit of 1048576 bytes");
}

TEST(Config, AliasesInFileOrderWithTypesAsWritten) {
    TempDir dir;
    const auto path = writeEngineConfig(dir.path(), R"(; comment
# another comment
[ENGINE]
LOCAL DATABASE = /x/local.sqlite   ; what the empty name opens

[ZETA]
type = oracle
SERVER NAME = dbhost:1521/ORCL
User Name =   SCOTT

[alfa]
TYPE = ORACLE
PATH: extra   ; an older separator
    on a second line
)");
    const Config config = Config::load(path);
    ASSERT_EQ(config.aliases().size(), 2u);
    EXPECT_EQ(config.aliases()[0].name, "ZETA");
    EXPECT_EQ(config.aliases()[1].name, "alfa");
    EXPECT_EQ(config.alias("ZETA")->value("TYPE"), "oracle"); // keys ignore case, values do not
    EXPECT_EQ(config.alias("ZETA")->value("user name"), "SCOTT");
    EXPECT_EQ(config.alias("alfa")->value("path"), "extra on a second line");
    EXPECT_EQ(config.alias("ZETA")->value("nothing"), "");
    EXPECT_EQ(config.engineValue("Local Database"), "/x/local.sqlite");
    EXPECT_EQ(config.alias("zeta"), nullptr);
}

// Sections and keys ignore the case of ASCII letters only: in a Turkish locale "engine" would not
// name the ENGINE section, nor "Library" a LIBRARY key.
TEST(Config, NamesIgnoreCaseAlikeInATurkishLocale) {
    TempDir dir;
    const auto path = writeEngineConfig(dir.path(), "[engine]\nlocal database = /x/local.sqlite\n"
                                                    "[Oracle_Dim]\nLibrary = oci\n");
    const TurkishCharacters turkish;
    if (!turkish)
        GTEST_SKIP() << "the system has no Turkish locale";
    const Config config = Config::load(path);
    EXPECT_EQ(config.engineValue("LOCAL DATABASE"), "/x/local.sqlite");
    ASSERT_EQ(config.aliases().size(), 1u);
    EXPECT_EQ(config.aliases()[0].value("LIBRARY"), "oci");
}

TEST(Config, LinesOfAnyLengthAreReadWhole) {
    TempDir dir;
    std::string descriptor = "(DESCRIPTION=(ADDRESS_LIST=";
    while (descriptor.size() < 1000)
        descriptor += "(ADDRESS=(PROTOCOL=TCP)(HOST=db" + std::to_string(descriptor.size()) +
                      ".example.com)(PORT=1521))";
    descriptor += ")(CONNECT_DATA=(SERVICE_NAME=ORCL)))";
    const std::string client = "/opt/" + std::string(400, 'c') + "/libclntsh.so";
    const std::string longName = std::string(60, 'A');
    const auto path =
        writeEngineConfig(dir.path(), "[ENGINE]\nORACLE CLIENT = " + client + "\n[" + longName +
                                          "1]\nSERVER NAME = " + descriptor + "   ; a comment\n[" +
                                          longName + "2]\nTYPE = ORACLE\n");
    const Config config = Config::load(path);
    EXPECT_EQ(config.engineValue("ORACLE CLIENT"), client);
    ASSERT_EQ(config.aliases().size(), 2u);
    EXPECT_EQ(config.aliases()[0].name, longName + "1");
    EXPECT_EQ(config.aliases()[0].value("SERVER NAME"), descriptor);
    EXPECT_EQ(config.aliases()[1].name, longName + "2");
    // An error after a long line is reported at its own line.
    writeFile(path, "[A]\nSERVER NAME = " + descriptor + "\n" + std::string(300, 'x') + "\n");
    EXPECT_NE(startupErrorOf(path).find(", line 3: not a section"), std::string::npos)
        << startupErrorOf(path);
}

TEST(Config, NoFileIsAnEmptyConfiguration) {
    TempDir dir;
    EXPECT_TRUE(Config::load(dir / "none.ini").aliases().empty());
}

TEST(Config, BadFilesStopTheEngineWithFileLineAndReason) {
    TempDir dir;
    const auto path = writeEngineConfig(dir.path(), "[A]\nTYPE = ORACLE\nthis line is wrong\n");
    EXPECT_EQ(startupErrorOf(path),
              startFailure + path + ", line 3: not a section, a key = value entry or a comment");
    writeFile(path, "KEY = before any section\n");
    EXPECT_NE(startupErrorOf(path).find(", line 1: "), std::string::npos);
    writeFile(path, "[A]\nTYPE = ORACLE\n\n[B]\n[A]\nPATH = x\n");
    EXPECT_NE(startupErrorOf(path).find(", line 5: the section [A] appears a second time"),
              std::string::npos)
        << startupErrorOf(path);
    writeFile(path, "[engine]\n[ENGINE]\n");
    EXPECT_NE(startupErrorOf(path).find(", line 2: the section [ENGINE]"), std::string::npos);
    writeFile(path, "[A\n");
    EXPECT_NE(startupErrorOf(path).find(", line 1: a section without its closing ]"),
              std::string::npos);
}

// The first start of a Spanish user: a configuration saved by Notepad in any of its encodings,
// with its own name, a path and an alias outside ASCII.
TEST_F(EngineTest, AConfigurationOfAnyEditorsSpellingOpensItsLocalDatabase) {
    ASSERT_TRUE(runtime::makeDirectory(m_dir / "año"));
    createSqliteDatabase(m_dir / "año/local.sqlite", "CREATE TABLE CLIENTES (ID INTEGER)");
    const char16_t separator = static_cast<char16_t>(runtime::HostProfile::native().separator);
    const std::string path = m_dir / "configuración.ini";
    for (const Spelling& spelling :
         spellingsOf(u"[ENGINE]\r\nLOCAL DATABASE = " + utf16FromAscii(m_dir.path()) + separator +
                     u"a\u00F1o" + separator +
                     u"local.sqlite\r\n[PRODUCCI\u00D3N]\r\nTYPE = "
                     u"ORACLE\r\n")) {
        writeFile(path, spelling.bytes);
        database::Engine::instance().shutdown();
        database::Engine::instance().setConfigPath(path);
        EXPECT_EQ(tables(""), std::vector<std::string>{"CLIENTES"}) << spelling.name;
        std::vector<std::string> aliases;
        database::Engine::instance().aliasNames(aliases);
        EXPECT_EQ(aliases, std::vector<std::string>{"PRODUCCIÓN"}) << spelling.name;
    }
}

// The Windows download's example as it comes names nothing, so that the window shows the local
// tables at the first start; each of its commented entries, taken in, names a Windows place.
TEST(Config, TheWindowsExampleNamesNothingUntilItsEntriesAreTakenIn) {
    const std::string example = readFile(WINDOWS_EXAMPLE_CONFIG);
    TempDir dir;
    const Config asItComes = Config::load(writeEngineConfig(dir.path(), example));
    EXPECT_EQ(entriesOf(asItComes), std::vector<Entry>{});
    std::string takenIn;
    for (std::size_t start = 0; start < example.size();) {
        const std::size_t end = std::min(example.find('\n', start), example.size());
        const bool entry = example[start] == ';' && start + 1 < end && example[start + 1] != ' ';
        takenIn += example.substr(entry ? start + 1 : start, end + 1 - (entry ? start + 1 : start));
        start = end + 1;
    }
    EXPECT_EQ(entriesOf(Config::load(writeEngineConfig(dir.path(), takenIn))),
              (std::vector<Entry>{
                  {"ENGINE", "LOCAL DATABASE", "C:\\Users\\ana\\Documents\\cargas\\local.sqlite"},
                  {"ENGINE", "ORACLE CLIENT", "C:\\oracle\\instantclient_23_6\\oci.dll"},
                  {"PRODUCCION", "TYPE", "ORACLE"},
                  {"PRODUCCION", "SERVER NAME", "dbhost:1521/ORCLPDB1"},
                  {"PRODUCCION", "USER NAME", "SCOTT"},
                  {"PRUEBAS", "TYPE", "STANDARD"},
                  {"PRUEBAS", "PATH", "C:\\Users\\ana\\Documents\\cargas\\pruebas.sqlite"},
              }));
}
