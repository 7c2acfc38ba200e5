#include "database/oracle/OracleStatement.h"

#include "database/oracle/OracleTypes.h"

namespace database {

namespace {

// Enough for any dictionary name: 128 characters of up to four bytes each, and the NUL.
constexpr oci::sb4 nameBufferSize = 4 * 128 + 1;
// Rows the client fetches ahead in one round trip; a catalogue listing can be long.
constexpr oci::ub4 prefetchRows = 500;

struct ParameterDescriptor {
    const oci::Functions& api;
    void* handle = nullptr;

    ~ParameterDescriptor() {
        if (handle)
            api.descriptorFree(handle, oci::dtypeParam);
    }
};

struct ColumnBuffer {
    std::vector<char> text = std::vector<char>(nameBufferSize);
    oci::sb2 indicator = 0;
    oci::ub2 length = 0;
    oci::ub2 code = 0;
    void* define = nullptr;
};

} // namespace

OracleStatement::OracleStatement(const OciEnvironment& environment, void* service,
                                 const std::string& sql)
    : m_environment(environment), m_service(service) {
    m_environment.check(m_environment.api().stmtPrepare2(
                            m_service, &m_handle, m_environment.error(), oci::bytes(sql),
                            oci::length(sql), nullptr, 0, oci::ntvSyntax, oci::modeDefault),
                        "OCIStmtPrepare2");
}

OracleStatement::~OracleStatement() {
    // Releasing only hands the statement back to the client; there is nothing to report.
    m_environment.api().stmtRelease(m_handle, m_environment.error(), nullptr, 0, oci::modeDefault);
}

std::vector<Field> OracleStatement::describe() {
    const oci::Functions& api = m_environment.api();
    m_environment.check(api.stmtExecute(m_service, m_handle, m_environment.error(), 0, 0, nullptr,
                                        nullptr, oci::describeOnly),
                        "OCIStmtExecute");
    oci::ub4 count = 0;
    m_environment.check(api.attrGet(m_handle, oci::htypeStmt, &count, nullptr, oci::attrParamCount,
                                    m_environment.error()),
                        "OCIAttrGet");
    std::vector<Field> fields;
    for (oci::ub4 position = 1; position <= count; ++position) {
        fields.push_back(column(position));
    }
    return fields;
}

Field OracleStatement::column(oci::ub4 position) const {
    const oci::Functions& api = m_environment.api();
    void* error = m_environment.error();
    ParameterDescriptor parameter{api};
    m_environment.check(api.paramGet(m_handle, oci::htypeStmt, error, &parameter.handle, position),
                        "OCIParamGet");
    oci::ub2 type = 0;
    oci::ub2 size = 0;
    oci::sb2 precision = 0;
    oci::sb1 scale = 0;
    oci::text* name = nullptr;
    oci::ub4 nameLength = 0;
    const auto get = [&](void* value, oci::ub4* size, oci::ub4 attribute) {
        m_environment.check(
            api.attrGet(parameter.handle, oci::dtypeParam, value, size, attribute, error),
            "OCIAttrGet");
    };
    get(&type, nullptr, oci::attrDataType);
    get(&size, nullptr, oci::attrDataSize);
    get(&name, &nameLength, oci::attrName);
    get(&precision, nullptr, oci::attrPrecision);
    get(&scale, nullptr, oci::attrScale);
    // A type the engine cannot represent stays in the description as ftUnknown, so that the
    // query can name what it leaves out.
    const FieldType fieldType =
        oracleFieldType(type, precision, scale).value_or(FieldType::ftUnknown);
    const auto [digits, decimals] = oracleNumberDigits(type, precision, scale);
    // The name is not NUL-terminated and lives only as long as the descriptor.
    return Field{std::string(reinterpret_cast<const char*>(name), nameLength),
                 fieldType,
                 oracleHasTextSize(type) ? size : std::size_t{0},
                 oracleIsTimestamp(type),
                 digits,
                 decimals,
                 oracleTimeZone(type)};
}

std::vector<std::vector<std::string>> OracleStatement::rows(std::size_t columns) {
    const oci::Functions& api = m_environment.api();
    void* error = m_environment.error();
    oci::ub4 prefetch = prefetchRows;
    m_environment.check(
        api.attrSet(m_handle, oci::htypeStmt, &prefetch, 0, oci::attrPrefetchRows, error),
        "OCIAttrSet");
    m_environment.check(
        api.stmtExecute(m_service, m_handle, error, 0, 0, nullptr, nullptr, oci::modeDefault),
        "OCIStmtExecute");
    std::vector<ColumnBuffer> buffers(columns);
    for (std::size_t i = 0; i < columns; ++i) {
        ColumnBuffer& buffer = buffers[i];
        m_environment.check(api.defineByPos(m_handle, &buffer.define, error,
                                            static_cast<oci::ub4>(i + 1), buffer.text.data(),
                                            nameBufferSize, oci::sqltStr, &buffer.indicator,
                                            &buffer.length, &buffer.code, oci::modeDefault),
                            "OCIDefineByPos");
    }
    std::vector<std::vector<std::string>> result;
    for (;;) {
        const oci::sword status =
            api.stmtFetch2(m_handle, error, 1, oci::fetchNext, 0, oci::modeDefault);
        if (status == oci::noData)
            break;
        m_environment.check(status, "OCIStmtFetch2");
        std::vector<std::string>& row = result.emplace_back();
        for (const ColumnBuffer& buffer : buffers)
            row.push_back(buffer.indicator == -1 ? std::string() : std::string(buffer.text.data()));
    }
    return result;
}

} // namespace database
