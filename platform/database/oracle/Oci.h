#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The few Oracle Call Interface entry points, types and constants the driver uses, declared from
// the public documentation: the client library is loaded at run time, so no vendor header is
// needed to build. Only the driver's own files include this.
namespace database::oci {

using sword = int;
using ub1 = std::uint8_t;
using sb1 = std::int8_t;
using ub2 = std::uint16_t;
using sb2 = std::int16_t;
using ub4 = std::uint32_t;
using sb4 = std::int32_t;
using text = unsigned char;

constexpr sword success = 0;
constexpr sword successWithInfo = 1;
constexpr sword noData = 100;

constexpr ub4 htypeEnv = 1;
constexpr ub4 htypeError = 2;
constexpr ub4 htypeStmt = 4;
constexpr ub4 dtypeParam = 53;

constexpr ub4 modeDefault = 0;
constexpr ub4 modeThreaded = 0x1;
constexpr ub4 modeObject = 0x2;
constexpr ub4 ntvSyntax = 1;
constexpr ub4 describeOnly = 0x10;
constexpr ub2 fetchNext = 0x02;

constexpr ub2 charsetAl32Utf8 = 873;
constexpr ub4 errorMessageSize = 3072;

constexpr ub4 attrDataSize = 1;
constexpr ub4 attrDataType = 2;
constexpr ub4 attrName = 4;
constexpr ub4 attrPrecision = 5;
constexpr ub4 attrScale = 6;
constexpr ub4 attrPrefetchRows = 11;
constexpr ub4 attrParamCount = 18;

constexpr ub2 sqltStr = 5;

// Text goes to the client as bytes with their count, never NUL-terminated.
inline const text* bytes(const std::string& value) {
    return reinterpret_cast<const text*>(value.data());
}
inline ub4 length(const std::string& value) {
    return static_cast<ub4>(value.size());
}

// Addresses of the client's functions, filled when the library is loaded.
struct Functions {
    sword (*envNlsCreate)(void** envhpp, ub4 mode, void* ctxp, void* (*malocfp)(void*, size_t),
                          void* (*ralocfp)(void*, void*, size_t), void (*mfreefp)(void*, void*),
                          size_t xtramemSize, void** usrmempp, ub2 charset, ub2 ncharset);
    sword (*handleAlloc)(const void* parenth, void** hndlpp, ub4 type, size_t xtramemSize,
                         void** usrmempp);
    sword (*handleFree)(void* hndlp, ub4 type);
    sword (*errorGet)(void* hndlp, ub4 recordno, text* sqlstate, sb4* errcodep, text* bufp,
                      ub4 bufsiz, ub4 type);
    sword (*logon2)(void* envhp, void* errhp, void** svchp, const text* username, ub4 unameLen,
                    const text* password, ub4 passwdLen, const text* dbname, ub4 dbnameLen,
                    ub4 mode);
    sword (*logoff)(void* svchp, void* errhp);
    sword (*stmtPrepare2)(void* svchp, void** stmtp, void* errhp, const text* stmt, ub4 stmtLen,
                          const text* key, ub4 keyLen, ub4 language, ub4 mode);
    sword (*stmtRelease)(void* stmtp, void* errhp, const text* key, ub4 keyLen, ub4 mode);
    sword (*stmtExecute)(void* svchp, void* stmtp, void* errhp, ub4 iters, ub4 rowoff,
                         const void* snapIn, void* snapOut, ub4 mode);
    sword (*stmtFetch2)(void* stmtp, void* errhp, ub4 nrows, ub2 orientation, sb4 fetchOffset,
                        ub4 mode);
    sword (*attrGet)(const void* trgthndlp, ub4 trghndltyp, void* attributep, ub4* sizep,
                     ub4 attrtype, void* errhp);
    sword (*attrSet)(void* trgthndlp, ub4 trghndltyp, void* attributep, ub4 size, ub4 attrtype,
                     void* errhp);
    sword (*paramGet)(const void* hndlp, ub4 htype, void* errhp, void** parmdpp, ub4 pos);
    sword (*descriptorFree)(void* descp, ub4 type);
    sword (*defineByPos)(void* stmtp, void** defnpp, void* errhp, ub4 position, void* valuep,
                         sb4 valueSize, ub2 dty, void* indp, ub2* rlenp, ub2* rcodep, ub4 mode);
};

} // namespace database::oci
