// A fake Oracle client library that exists only for the tests. It exports the OCI functions the
// ORACLE driver calls, over an in-memory catalogue (services, users with passwords, schemas with
// tables and typed columns) that the tests fill through the fakeoci_* functions at the end. The
// driver loads it through ORACLE CLIENT like the real client, so the driver's own code is what
// runs. It knows only the statements the driver sends and is strict about handles, so that a
// misuse fails a test instead of passing unnoticed.

#include "database/oracle/Oci.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace database::oci;

namespace {

constexpr sword failure = -1;
constexpr sword invalidHandle = -2;

struct Column {
    std::string name;
    ub2 type = 0;
    ub2 size = 0;
    sb2 precision = 0;
    sb1 scale = 0;
};

struct Table {
    std::string owner;
    std::string name;
    std::vector<Column> columns;
    bool dropped = false;
};

struct User {
    std::string name;
    std::string password;
    bool oracleMaintained = false;
    int refusal = 0; // the ORA- code every logon of the user gets (28000 locked, 28001 expired)
};

struct Session;

struct Catalogue {
    std::set<std::string> services;
    std::vector<User> users;
    std::vector<Table> tables;
    std::set<Session*> sessions;
    int logons = 0;
    int logonAttempts = 0; // refused ones too
    int liveHandles = 0;
    // Older servers' dictionaries lack these columns.
    bool hasDropped = true;
    bool hasOracleMaintained = true;
};

Catalogue& catalogue() {
    static Catalogue instance;
    return instance;
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The data size describe reports. A text type's is its length in bytes, a length in characters
// counting the most bytes a character takes: four in AL32UTF8, two in the national AL16UTF16.
// Other types report the size of their internal form, which says nothing of a text's length.
ub2 dataSize(ub2 code, const std::string& type) {
    int length = 1;
    char unit[5] = "";
    switch (code) {
    case 1:
    case 96:
        std::sscanf(type.c_str(), "%*[A-Z2](%d %4[A-Z]", &length, unit);
        return static_cast<ub2>(length * (type.front() == 'N'           ? 2
                                          : std::string(unit) == "CHAR" ? 4
                                                                        : 1));
    case 2:
        return 22;
    case 12:
        return 7;
    case 112:
    case 113:
        return 4000;
    default:
        return 0;
    }
}

// What describe reports for a declared column type, as the server does.
Column describedColumn(const std::string& name, const std::string& declared) {
    const std::string type = upper(declared);
    const auto startsWith = [&](const char* prefix) { return type.rfind(prefix, 0) == 0; };
    Column column{name};
    int precision = 0;
    int scale = 0;
    if (type == "DATE")
        column.type = 12;
    else if (startsWith("TIMESTAMP"))
        column.type = type.find("LOCAL TIME ZONE") != std::string::npos ? 232
                      : type.find("TIME ZONE") != std::string::npos     ? 188
                                                                        : 187;
    else if (startsWith("INTERVAL YEAR"))
        column.type = 189;
    else if (startsWith("INTERVAL DAY"))
        column.type = 190;
    else if (type == "NUMBER")
        std::tie(column.type, column.scale) = std::make_tuple(ub2{2}, sb1{-127});
    else if (type == "FLOAT")
        std::tie(column.type, column.precision, column.scale) =
            std::make_tuple(ub2{2}, sb2{126}, sb1{-127});
    else if (std::sscanf(type.c_str(), "NUMBER(%d,%d)", &precision, &scale) >= 1)
        std::tie(column.type, column.precision, column.scale) =
            std::make_tuple(ub2{2}, static_cast<sb2>(precision), static_cast<sb1>(scale));
    else if (startsWith("VARCHAR2") || startsWith("NVARCHAR2"))
        column.type = 1;
    else if (startsWith("CHAR") || startsWith("NCHAR"))
        column.type = 96;
    else if (type == "CLOB" || type == "NCLOB")
        column.type = 112;
    else if (type == "BLOB")
        column.type = 113;
    else if (startsWith("RAW"))
        column.type = 23;
    else if (type == "LONG RAW")
        column.type = 24;
    else if (type == "LONG")
        column.type = 8;
    else if (type == "BINARY_FLOAT")
        column.type = 100;
    else if (type == "BINARY_DOUBLE")
        column.type = 101;
    else if (type == "ROWID")
        column.type = 104;
    else if (startsWith("REF "))
        column.type = 110;
    else // a named object type such as MDSYS.SDO_GEOMETRY
        column.type = 108;
    column.size = dataSize(column.type, type);
    return column;
}

constexpr ub4 magic = 0x0f4ce0c1;

struct Handle {
    explicit Handle(ub4 kind) : kind(kind) { ++catalogue().liveHandles; }
    virtual ~Handle() { --catalogue().liveHandles; }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    ub4 check = magic;
    ub4 kind;
};

struct Environment : Handle {
    Environment() : Handle(htypeEnv) {}
};

struct Error : Handle {
    Error() : Handle(htypeError) {}
    sb4 code = 0;
    std::string message;
};

struct Session : Handle {
    explicit Session(std::string user) : Handle(3), user(std::move(user)) {
        catalogue().sessions.insert(this);
    }
    ~Session() override { catalogue().sessions.erase(this); }

    std::string user;
    enum { alive, lost, reported } state = alive;
};

struct Define : Handle {
    Define() : Handle(6) {}
    char* buffer = nullptr;
    sb4 size = 0;
    sb2* indicator = nullptr;
    ub2* length = nullptr;
    ub2* code = nullptr;
};

struct Parameter : Handle {
    explicit Parameter(Column column) : Handle(dtypeParam), column(std::move(column)) {}
    Column column;
};

struct Statement : Handle {
    Statement(Session* session, std::string sql)
        : Handle(htypeStmt), session(session), sql(std::move(sql)) {}

    Session* session;
    std::string sql;
    bool described = false;
    bool executed = false;
    std::vector<Column> columns;
    std::vector<std::vector<std::string>> rows;
    std::size_t next = 0;
    std::map<ub4, std::unique_ptr<Define>> defines;
};

template <typename T> T* as(const void* handle, ub4 kind) {
    auto* base = static_cast<Handle*>(const_cast<void*>(handle));
    if (!base || base->check != magic || base->kind != kind)
        return nullptr;
    return static_cast<T*>(base);
}

sword fail(void* errorHandle, sb4 code, const char* message) {
    if (Error* error = as<Error>(errorHandle, htypeError)) {
        error->code = code;
        error->message = message;
    }
    return failure;
}

// A lost session answers its first call with end-of-file, every later one with not connected.
bool reportLoss(Session* session, void* error, sword& status) {
    if (session->state == Session::alive)
        return false;
    status = session->state == Session::lost
                 ? fail(error, 3113, "end-of-file on communication channel")
                 : fail(error, 3114, "not connected to ORACLE");
    session->state = Session::reported;
    return true;
}

std::string normalised(const std::string& sql) {
    return upper(std::regex_replace(sql, std::regex("\\s+"), " "));
}

// Resolves the table of "SELECT * FROM <reference> WHERE 1=0", parsing the reference as Oracle
// does: an unquoted part means its upper case, a quoted one is taken exactly.
const Table* describedTable(const std::string& sql, const std::string& user, sb4& code) {
    static const std::regex statement(
        "^\\s*SELECT\\s+\\*\\s+FROM\\s+(.*?)\\s+WHERE\\s+1\\s*=\\s*0\\s*$", std::regex::icase);
    static const std::regex part("^(?:\"([^\"]+)\"|([A-Za-z][A-Za-z0-9_$#]*))");
    std::smatch match;
    if (!std::regex_match(sql, match, statement)) {
        code = 900;
        return nullptr;
    }
    std::string rest = match[1];
    std::vector<std::string> parts;
    for (;;) {
        std::smatch piece;
        if (!std::regex_search(rest, piece, part)) {
            code = 903;
            return nullptr;
        }
        parts.push_back(piece[1].matched ? piece[1].str() : upper(piece[2]));
        rest = piece.suffix();
        if (rest.empty())
            break;
        if (rest.front() != '.' || parts.size() == 2) {
            code = 903;
            return nullptr;
        }
        rest.erase(0, 1);
    }
    const std::string owner = parts.size() == 2 ? parts[0] : user;
    for (const Table& table : catalogue().tables) {
        if (!table.dropped && table.owner == owner && table.name == parts.back())
            return &table;
    }
    code = 942;
    return nullptr;
}

bool isOracleMaintained(const std::string& owner) {
    const auto& users = catalogue().users;
    return std::any_of(users.begin(), users.end(), [&](const User& user) {
        return user.name == owner && user.oracleMaintained;
    });
}

sword run(Statement* statement, void* error, bool describeOnly) {
    const std::string sql = normalised(statement->sql);
    statement->columns.clear();
    statement->rows.clear();
    statement->next = 0;
    if (sql == "SELECT USER FROM DUAL") {
        statement->columns = {describedColumn("USER", "VARCHAR2(128)")};
        statement->rows = {{statement->session->user}};
    } else if (sql.find(" FROM ALL_TABLES") != std::string::npos) {
        if (!catalogue().hasDropped && sql.find("DROPPED") != std::string::npos)
            return fail(error, 904, "\"DROPPED\": invalid identifier");
        if (!catalogue().hasOracleMaintained && sql.find("ORACLE_MAINTAINED") != std::string::npos)
            return fail(error, 904, "\"ORACLE_MAINTAINED\": invalid identifier");
        statement->columns = {describedColumn("OWNER", "VARCHAR2(128)"),
                              describedColumn("TABLE_NAME", "VARCHAR2(128)")};
        const bool hideDropped = sql.find("DROPPED = 'NO'") != std::string::npos;
        const bool hideMaintained = sql.find("ORACLE_MAINTAINED = 'Y'") != std::string::npos;
        for (const Table& table : catalogue().tables) {
            // A server without a recycle bin has no dropped table left to list.
            if (((hideDropped || !catalogue().hasDropped) && table.dropped) ||
                (hideMaintained && isOracleMaintained(table.owner)))
                continue;
            statement->rows.push_back({table.owner, table.name});
        }
        if (sql.find("ORDER BY OWNER, TABLE_NAME") != std::string::npos)
            std::sort(statement->rows.begin(), statement->rows.end());
    } else {
        sb4 code = 0;
        const Table* table = describedTable(statement->sql, statement->session->user, code);
        if (!table)
            return fail(error, code,
                        code == 942   ? "table or view does not exist"
                        : code == 903 ? "invalid table name"
                                      : "invalid SQL statement");
        statement->columns = table->columns;
    }
    if (describeOnly)
        statement->rows.clear();
    statement->described = true;
    statement->executed = !describeOnly;
    return success;
}

sword copyValue(const Define& define, const std::string& value) {
    *define.indicator = 0;
    const auto room = static_cast<std::size_t>(define.size);
    if (value.size() < room) {
        std::memcpy(define.buffer, value.c_str(), value.size() + 1);
        *define.length = static_cast<ub2>(value.size());
        *define.code = 0;
        return success;
    }
    std::memcpy(define.buffer, value.data(), room - 1);
    define.buffer[room - 1] = '\0';
    *define.length = static_cast<ub2>(room - 1);
    *define.code = 1406;
    return successWithInfo;
}

} // namespace

extern "C" {

sword OCIEnvNlsCreate(void** envhpp, ub4, void*, void* (*)(void*, size_t),
                      void* (*)(void*, void*, size_t), void (*)(void*, void*), size_t, void**,
                      ub2 charset, ub2 ncharset) {
    // The tests' catalogue is UTF-8 text; any other request is the driver's mistake.
    if (charset != charsetAl32Utf8 || ncharset != charsetAl32Utf8) {
        *envhpp = nullptr;
        return failure;
    }
    *envhpp = new Environment;
    return success;
}

sword OCIHandleAlloc(const void* parenth, void** hndlpp, ub4 type, size_t, void**) {
    if (!as<Environment>(parenth, htypeEnv) || type != htypeError)
        return invalidHandle;
    *hndlpp = new Error;
    return success;
}

sword OCIHandleFree(void* hndlp, ub4 type) {
    Handle* handle = type == htypeEnv     ? as<Handle>(hndlp, htypeEnv)
                     : type == htypeError ? as<Handle>(hndlp, htypeError)
                                          : nullptr;
    if (!handle)
        return invalidHandle;
    delete handle;
    return success;
}

sword OCIErrorGet(void* hndlp, ub4 recordno, text*, sb4* errcodep, text* bufp, ub4 bufsiz,
                  ub4 type) {
    const Error* error = type == htypeError ? as<Error>(hndlp, htypeError) : nullptr;
    if (!error || error->code == 0 || recordno != 1)
        return noData;
    *errcodep = error->code;
    std::snprintf(reinterpret_cast<char*>(bufp), bufsiz, "ORA-%05d: %s\n", error->code,
                  error->message.c_str());
    return success;
}

sword OCILogon2(void* envhp, void* errhp, void** svchp, const text* username, ub4 unameLen,
                const text* password, ub4 passwdLen, const text* dbname, ub4 dbnameLen, ub4) {
    if (!as<Environment>(envhp, htypeEnv) || !as<Error>(errhp, htypeError))
        return invalidHandle;
    const std::string service(reinterpret_cast<const char*>(dbname), dbnameLen);
    const std::string user = upper(std::string(reinterpret_cast<const char*>(username), unameLen));
    const std::string secret(reinterpret_cast<const char*>(password), passwdLen);
    ++catalogue().logonAttempts;
    if (!catalogue().services.count(service))
        return fail(errhp, 12154, "TNS:could not resolve the connect identifier specified");
    if (secret.empty())
        return fail(errhp, 1005, "null password given; logon denied");
    const auto& users = catalogue().users;
    if (std::none_of(users.begin(), users.end(), [&](const User& known) {
            return known.name == user && known.password == secret;
        }))
        return fail(errhp, 1017, "invalid username/password; logon denied");
    for (const User& known : users) {
        if (known.name == user && known.refusal == 28000)
            return fail(errhp, 28000, "The account is locked.");
        if (known.name == user && known.refusal == 28001)
            return fail(errhp, 28001, "the password has expired");
    }
    ++catalogue().logons;
    *svchp = new Session(user);
    return success;
}

sword OCILogoff(void* svchp, void* errhp) {
    auto* session = as<Session>(svchp, 3);
    if (!session || !as<Error>(errhp, htypeError))
        return invalidHandle;
    sword status = success;
    reportLoss(session, errhp, status);
    delete session;
    return status;
}

sword OCIStmtPrepare2(void* svchp, void** stmtp, void* errhp, const text* stmt, ub4 stmtLen,
                      const text*, ub4, ub4 language, ub4) {
    auto* session = as<Session>(svchp, 3);
    if (!session || !as<Error>(errhp, htypeError) || language != ntvSyntax)
        return invalidHandle;
    *stmtp = new Statement(session, std::string(reinterpret_cast<const char*>(stmt), stmtLen));
    return success;
}

sword OCIStmtRelease(void* stmtp, void* errhp, const text*, ub4, ub4) {
    auto* statement = as<Statement>(stmtp, htypeStmt);
    if (!statement || !as<Error>(errhp, htypeError))
        return invalidHandle;
    delete statement;
    return success;
}

sword OCIStmtExecute(void* svchp, void* stmtp, void* errhp, ub4 iters, ub4, const void*, void*,
                     ub4 mode) {
    auto* session = as<Session>(svchp, 3);
    auto* statement = as<Statement>(stmtp, htypeStmt);
    if (!session || !statement || statement->session != session || !as<Error>(errhp, htypeError))
        return invalidHandle;
    sword status = success;
    if (reportLoss(session, errhp, status))
        return status;
    if (iters != 0)
        return fail(errhp, 24333, "zero iteration count");
    return run(statement, errhp, (mode & describeOnly) != 0);
}

sword OCIStmtFetch2(void* stmtp, void* errhp, ub4 nrows, ub2 orientation, sb4, ub4) {
    auto* statement = as<Statement>(stmtp, htypeStmt);
    if (!statement || !as<Error>(errhp, htypeError) || nrows != 1 || orientation != fetchNext)
        return invalidHandle;
    sword status = success;
    if (reportLoss(statement->session, errhp, status))
        return status;
    if (!statement->executed)
        return fail(errhp, 24338, "statement handle not executed");
    if (statement->next == statement->rows.size())
        return noData;
    const std::vector<std::string>& row = statement->rows[statement->next++];
    for (const auto& [position, define] : statement->defines) {
        if (copyValue(*define, row[position - 1]) == successWithInfo) {
            fail(errhp, 24345, "A Truncation or null fetch error occurred");
            status = successWithInfo;
        }
    }
    return status;
}

sword OCIAttrGet(const void* trgthndlp, ub4 trghndltyp, void* attributep, ub4* sizep, ub4 attrtype,
                 void* errhp) {
    if (!as<Error>(errhp, htypeError))
        return invalidHandle;
    if (trghndltyp == htypeStmt) {
        const auto* statement = as<Statement>(trgthndlp, htypeStmt);
        if (!statement)
            return invalidHandle;
        if (attrtype != attrParamCount)
            return fail(errhp, 24315, "illegal attribute type");
        if (!statement->described)
            return fail(errhp, 24338, "statement handle not executed");
        *static_cast<ub4*>(attributep) = static_cast<ub4>(statement->columns.size());
        return success;
    }
    const auto* parameter =
        trghndltyp == dtypeParam ? as<Parameter>(trgthndlp, dtypeParam) : nullptr;
    if (!parameter)
        return invalidHandle;
    const Column& column = parameter->column;
    switch (attrtype) {
    case attrDataSize:
        *static_cast<ub2*>(attributep) = column.size;
        return success;
    case attrDataType:
        *static_cast<ub2*>(attributep) = column.type;
        return success;
    case attrName:
        *static_cast<const text**>(attributep) = reinterpret_cast<const text*>(column.name.data());
        *sizep = static_cast<ub4>(column.name.size());
        return success;
    case attrPrecision:
        *static_cast<sb2*>(attributep) = column.precision;
        return success;
    case attrScale:
        *static_cast<sb1*>(attributep) = column.scale;
        return success;
    default:
        return fail(errhp, 24315, "illegal attribute type");
    }
}

sword OCIAttrSet(void* trgthndlp, ub4 trghndltyp, void* attributep, ub4, ub4 attrtype,
                 void* errhp) {
    if (!as<Error>(errhp, htypeError) || trghndltyp != htypeStmt ||
        !as<Statement>(trgthndlp, htypeStmt) || !attributep)
        return invalidHandle;
    return attrtype == attrPrefetchRows ? success : fail(errhp, 24315, "illegal attribute type");
}

sword OCIParamGet(const void* hndlp, ub4 htype, void* errhp, void** parmdpp, ub4 pos) {
    const auto* statement = htype == htypeStmt ? as<Statement>(hndlp, htypeStmt) : nullptr;
    if (!statement || !as<Error>(errhp, htypeError))
        return invalidHandle;
    if (!statement->described)
        return fail(errhp, 24338, "statement handle not executed");
    if (pos < 1 || pos > statement->columns.size())
        return fail(errhp, 24334, "no descriptor for this position");
    *parmdpp = new Parameter(statement->columns[pos - 1]);
    return success;
}

sword OCIDescriptorFree(void* descp, ub4 type) {
    auto* parameter = type == dtypeParam ? as<Parameter>(descp, dtypeParam) : nullptr;
    if (!parameter)
        return invalidHandle;
    delete parameter;
    return success;
}

sword OCIDefineByPos(void* stmtp, void** defnpp, void* errhp, ub4 position, void* valuep,
                     sb4 valueSize, ub2 dty, void* indp, ub2* rlenp, ub2* rcodep, ub4) {
    auto* statement = as<Statement>(stmtp, htypeStmt);
    if (!statement || !as<Error>(errhp, htypeError) || !valuep || valueSize <= 0 || !indp ||
        !rlenp || !rcodep)
        return invalidHandle;
    if (dty != sqltStr)
        return fail(errhp, 3115, "unsupported network datatype or representation");
    if (!statement->executed || position < 1 || position > statement->columns.size())
        return fail(errhp, 1007, "variable not in select list");
    auto define = std::make_unique<Define>();
    define->buffer = static_cast<char*>(valuep);
    define->size = valueSize;
    define->indicator = static_cast<sb2*>(indp);
    define->length = rlenp;
    define->code = rcodep;
    *defnpp = define.get();
    statement->defines[position] = std::move(define);
    return success;
}

// The tests' own controls.

void fakeoci_reset() {
    Catalogue& state = catalogue();
    state.services.clear();
    state.users.clear();
    state.tables.clear();
    state.logons = 0;
    state.logonAttempts = 0;
    state.hasDropped = true;
    state.hasOracleMaintained = true;
}

void fakeoci_set_dictionary(int hasDropped, int hasOracleMaintained) {
    catalogue().hasDropped = hasDropped != 0;
    catalogue().hasOracleMaintained = hasOracleMaintained != 0;
}

void fakeoci_add_service(const char* name) {
    catalogue().services.insert(name);
}

void fakeoci_add_user(const char* name, const char* password, int oracleMaintained) {
    catalogue().users.push_back({name, password, oracleMaintained != 0});
}

void fakeoci_add_column(const char* owner, const char* table, const char* column,
                        const char* declaredType) {
    auto& tables = catalogue().tables;
    auto it = std::find_if(tables.begin(), tables.end(), [&](const Table& known) {
        return known.owner == owner && known.name == table && !known.dropped;
    });
    if (it == tables.end())
        it = tables.insert(tables.end(), Table{owner, table, {}});
    it->columns.push_back(describedColumn(column, declaredType));
}

// Moves a table to the recycle bin, where the dictionary still lists it under another name.
void fakeoci_drop_table(const char* owner, const char* table) {
    for (Table& known : catalogue().tables) {
        if (known.owner == owner && known.name == table && !known.dropped) {
            known.name = "BIN$" + known.name + "==$0";
            known.dropped = true;
        }
    }
}

void fakeoci_drop_connections() {
    for (Session* session : catalogue().sessions)
        session->state = Session::lost;
}

int fakeoci_logons() {
    return catalogue().logons;
}

int fakeoci_logon_attempts() {
    return catalogue().logonAttempts;
}

void fakeoci_refuse_user(const char* name, int code) {
    for (User& known : catalogue().users) {
        if (known.name == name)
            known.refusal = code;
    }
}

int fakeoci_open_sessions() {
    return static_cast<int>(catalogue().sessions.size());
}

int fakeoci_live_handles() {
    return catalogue().liveHandles;
}
}
