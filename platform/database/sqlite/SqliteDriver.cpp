#include "database/sqlite/SqliteDriver.h"

#include "database/DatabaseError.h"
#include "database/OracleNames.h"
#include "runtime/Directories.h"
#include "runtime/Paths.h"
#include "runtime/Utf8.h"

#include <sqlite3.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace database {

namespace {

// The checks below are plain loops, not regular expressions: std::regex recurses once a character
// and overflows the stack on the names and declared types of a hostile file.
bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// An identifier SQLite reads without quotes: [A-Za-z_][A-Za-z0-9_]*.
bool isPlainName(const std::string& name) {
    if (name.empty() || !(isAsciiLetter(name[0]) || name[0] == '_'))
        return false;
    return std::all_of(name.begin() + 1, name.end(),
                       [](char c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == '_'; });
}

bool contains(std::string_view upper, std::string_view word) {
    return upper.find(word) != std::string_view::npos;
}

// The field type for a declared type in upper case. Only ASCII letters are folded: a locale's
// own rules would make the "i" of "datetime" some other letter in Turkish.
FieldType fieldTypeOf(std::string_view upper) {
    if (contains(upper, "DATETIME") || contains(upper, "TIMESTAMP"))
        return FieldType::ftDateTime;
    if (contains(upper, "DATE"))
        return FieldType::ftDate;
    if (contains(upper, "TIME"))
        return FieldType::ftTime;
    // SQLite's column affinity rules, in their order.
    if (contains(upper, "INT"))
        return FieldType::ftInteger;
    if (contains(upper, "CHAR") || contains(upper, "CLOB") || contains(upper, "TEXT"))
        return FieldType::ftString;
    if (upper.empty() || contains(upper, "BLOB"))
        return FieldType::ftBlob;
    if (contains(upper, "REAL") || contains(upper, "FLOA") || contains(upper, "DOUB"))
        return FieldType::ftFloat;
    return FieldType::ftBCD;
}

// The numbers in the parentheses that end a declared type from its "(" at `open`: "(n)" or
// "(n, m)", one to nine digits each, blanks allowed around them; none for any other ending.
struct TrailingNumbers {
    std::size_t count = 0;
    std::size_t values[2] = {};
};

TrailingNumbers trailingNumbers(std::string_view declaredType, std::size_t open) {
    TrailingNumbers numbers;
    std::size_t i = open + 1;
    const auto skipBlanks = [&] {
        while (i < declaredType.size() && isBlank(declaredType[i]))
            ++i;
    };
    for (;;) {
        skipBlanks();
        std::size_t value = 0;
        const std::size_t digits = i;
        for (; i < declaredType.size() && isAsciiDigit(declaredType[i]); ++i) {
            if (i - digits < 9)
                value = value * 10 + static_cast<std::size_t>(declaredType[i] - '0');
        }
        const std::size_t count = i - digits;
        if (count < 1 || count > 9 || numbers.count == 2)
            return {};
        numbers.values[numbers.count++] = value;
        skipBlanks();
        if (i >= declaredType.size())
            return {};
        if (declaredType[i++] == ')')
            break;
        if (declaredType[i - 1] != ',')
            return {};
    }
    skipBlanks();
    return i == declaredType.size() ? numbers : TrailingNumbers{};
}

// sqliteCharacterSize, given the type in upper case too.
std::size_t characterSize(std::string_view declaredType, std::string_view upper) {
    // The whole type must read: letters and blanks, CHAR, letters, digits and blanks, then "(",
    // one to nine digits and ")", blanks allowed around them (VARCHAR(30), NATIONAL CHAR (10)).
    const std::size_t open = declaredType.find('(');
    if (open == std::string_view::npos)
        return 0;
    const std::string_view head = upper.substr(0, open);
    const std::size_t word = head.find("CHAR");
    const auto isHeadChar = [](char c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == ' '; };
    if (word == std::string_view::npos || !std::all_of(head.begin(), head.end(), isHeadChar) ||
        std::any_of(head.begin(), head.begin() + static_cast<std::ptrdiff_t>(word), isAsciiDigit))
        return 0;
    const TrailingNumbers size = trailingNumbers(declaredType, open);
    return size.count == 1 ? size.values[0] : 0;
}

// sqliteNumberDigits, given the field type the declared type maps to.
std::pair<int, int> numberDigits(std::string_view declaredType, FieldType type) {
    if (type != FieldType::ftInteger && type != FieldType::ftBCD)
        return {0, 0};
    const std::size_t open = declaredType.find('(');
    if (open == std::string_view::npos)
        return {0, 0};
    const TrailingNumbers digits = trailingNumbers(declaredType, open);
    // As Oracle declares a number: 1 to 38 digits, a scale of at most 127.
    constexpr std::size_t largestPrecision = 38;
    constexpr std::size_t largestScale = 127;
    if (digits.count == 0 || digits.values[0] < 1 || digits.values[0] > largestPrecision ||
        (digits.count == 2 && digits.values[1] > largestScale))
        return {0, 0};
    return {static_cast<int>(digits.values[0]),
            digits.count == 2 ? static_cast<int>(digits.values[1]) : 0};
}

class SqliteConnection : public Connection {
public:
    explicit SqliteConnection(sqlite3* db) : m_db(db) {}
    ~SqliteConnection() override { sqlite3_close(m_db); }

    std::vector<std::string> tableNames(bool systemTables) override {
        std::vector<std::string> names;
        Statement statement(m_db, "SELECT name FROM sqlite_master WHERE type = 'table'");
        while (statement.step()) {
            const std::string name(Statement::text(sqlite3_column_text(statement, 0)));
            if (systemTables || name.rfind("sqlite_", 0) != 0)
                names.push_back(runtime::narrowFromUtf8(name));
        }
        return names;
    }

    // The file holds its names in UTF-8; the program's strings are in the host's narrow encoding.
    std::vector<Field> describe(const std::string& sql) override {
        Statement statement(m_db, runtime::utf8FromNarrow(sql));
        // A prepared statement keeps the schema the connection last read; stepping it checks the
        // file's schema and prepares it again when another connection changed it.
        statement.step();
        std::vector<Field> fields;
        const int count = sqlite3_column_count(statement);
        fields.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const char* declaredType = sqlite3_column_decltype(statement, i);
            const std::string_view declared = declaredType ? declaredType : "";
            const std::string upper = oracleUnquotedName(declared);
            const FieldType type = fieldTypeOf(upper);
            const auto [precision, scale] = numberDigits(declared, type);
            fields.push_back({columnName(statement, i), type,
                              type == FieldType::ftString ? characterSize(declared, upper) : 0,
                              false, precision, scale});
        }
        return fields;
    }

private:
    // A column the narrow encoding cannot name would be written into the control file as another.
    static std::string columnName(sqlite3_stmt* statement, int i) {
        std::string name = Statement::text(sqlite3_column_name(statement, i));
        // ASCII is the same in every narrow encoding.
        if (std::all_of(name.begin(), name.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            return name;
        std::string narrow = runtime::narrowFromUtf8(name);
        if (runtime::utf8FromNarrow(narrow) != name)
            throw DatabaseError("The column " + narrow +
                                " has a name the system's code page cannot write");
        return narrow;
    }

    class Statement {
    public:
        Statement(sqlite3* db, const std::string& sql) : m_db(db) {
            if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &m_statement,
                                   nullptr) != SQLITE_OK)
                throw DatabaseError(runtime::narrowFromUtf8(sqlite3_errmsg(db)));
        }
        ~Statement() { sqlite3_finalize(m_statement); }
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        operator sqlite3_stmt*() const { return m_statement; }

        // A text SQLite hands back; it is null only when SQLite ran out of memory.
        template <typename Char> static std::string text(const Char* value) {
            if (!value)
                throw DatabaseError("out of memory");
            return reinterpret_cast<const char*>(value);
        }

        bool step() {
            const int result = sqlite3_step(m_statement);
            if (result != SQLITE_ROW && result != SQLITE_DONE)
                throw DatabaseError(runtime::narrowFromUtf8(sqlite3_errmsg(m_db)));
            return result == SQLITE_ROW;
        }

    private:
        sqlite3* m_db;
        sqlite3_stmt* m_statement = nullptr;
    };

    sqlite3* m_db;
};

class SqliteDriver : public Driver {
public:
    SqliteDriver(std::string localDatabase, bool localIsDefault, const Config& config)
        : m_localDatabase(std::move(localDatabase)), m_localIsDefault(localIsDefault),
          m_localOrigin(config.engine().origin("LOCAL DATABASE", config.path())),
          m_configPath(config.path()) {}

    bool needsLogin() const override { return false; }

    std::unique_ptr<Connection> connect(const ConfigSection& alias, const Credentials&) override {
        if (alias.name.empty()) {
            // Lindqual never creates a database: a first start without one lists no tables.
            if (m_localIsDefault && !runtime::isRegularFile(m_localDatabase))
                return open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY);
            return openFile(m_localDatabase, m_localOrigin);
        }
        const std::string path = alias.value("PATH");
        if (path.empty())
            throw DatabaseError("Alias " + alias.name + " names no database file (PATH)");
        return openFile(path, alias.origin("PATH", m_configPath));
    }

    std::string tableReference(const std::string& name) const override {
        if (isPlainName(name) &&
            !sqlite3_keyword_check(name.c_str(), static_cast<int>(name.size())))
            return name;
        return quotedIdentifier(name);
    }

    bool namesIgnoreCase() const override { return true; }

private:
    // `origin` is the configuration line that named the file, which the user will want to fix.
    static std::unique_ptr<Connection> openFile(const std::string& path,
                                                const std::string& origin) {
        if (!runtime::isRegularFile(path))
            throw DatabaseError("Database file not found: " + path +
                                (origin.empty() ? "" : " (" + origin + ")"));
        return open(path, SQLITE_OPEN_READONLY);
    }

    static std::unique_ptr<Connection> open(const std::string& path, int flags) {
        sqlite3* db = nullptr;
        // SQLite takes its file names in UTF-8, whatever the host's narrow encoding. A connection
        // is used from one thread at a time: SQLite need not lock it on every call.
        if (sqlite3_open_v2(runtime::utf8FromNarrow(path).c_str(), &db, flags | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            const std::string message =
                db ? runtime::narrowFromUtf8(sqlite3_errmsg(db)) : "out of memory";
            sqlite3_close(db);
            throw DatabaseError("Cannot open " + path + ": " + message);
        }
        return std::make_unique<SqliteConnection>(db);
    }

    std::string m_localDatabase;
    bool m_localIsDefault;
    std::string m_localOrigin;
    std::string m_configPath;
};

} // namespace

FieldType sqliteFieldType(const std::string& declaredType) {
    return fieldTypeOf(oracleUnquotedName(declaredType));
}

std::size_t sqliteCharacterSize(const std::string& declaredType) {
    return characterSize(declaredType, oracleUnquotedName(declaredType));
}

std::pair<int, int> sqliteNumberDigits(const std::string& declaredType) {
    return numberDigits(declaredType, sqliteFieldType(declaredType));
}

std::unique_ptr<Driver> makeSqliteDriver(const Config& config) {
    // Resolved once, so that moving the working directory later does not move the database.
    return std::make_unique<SqliteDriver>(config.localDatabase(), config.localDatabaseIsDefault(),
                                          config);
}

} // namespace database
