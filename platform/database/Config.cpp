#include "database/Config.h"

#include "database/DatabaseError.h"
#include "runtime/Trim.h"

#include <ini.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace database {

namespace {

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

bool fileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The engine's own error code for a configuration it cannot use.
constexpr unsigned configErrorCode = 0x2108;

[[noreturn]] void failToStart(const std::string& detail) {
    char head[128];
    std::snprintf(head, sizeof head,
                  "An error occurred while attempting to initialize the database engine (error "
                  "$%.4x)",
                  configErrorCode);
    throw DatabaseError(std::string(head) + ": " + detail);
}

} // namespace

std::string ConfigSection::value(const std::string& key) const {
    for (const auto& [k, v] : entries) {
        if (equalsIgnoringCase(k, key))
            return v;
    }
    return {};
}

std::string Config::locate() {
    const std::string explicitPath = environment("DBENGINE_CONFIG");
    if (!explicitPath.empty())
        return explicitPath;
#ifdef _WIN32
    const std::string user = environment("APPDATA") + "\\dbengine\\dbengine.ini";
    const std::string system = environment("ProgramData") + "\\dbengine\\dbengine.ini";
#else
    std::string base = environment("XDG_CONFIG_HOME");
    if (base.empty())
        base = environment("HOME") + "/.config";
    const std::string user = base + "/dbengine/dbengine.ini";
    const std::string system = "/etc/dbengine/dbengine.ini";
#endif
    return fileExists(user) ? user : system;
}

ConfigSection& Config::section(const std::string& name) {
    if (equalsIgnoringCase(name, engineSection))
        return m_engine;
    auto it = std::find_if(m_aliases.begin(), m_aliases.end(),
                           [&](const ConfigSection& s) { return s.name == name; });
    if (it != m_aliases.end())
        return *it;
    return m_aliases.emplace_back(ConfigSection{name, {}});
}

const ConfigSection* Config::alias(const std::string& name) const {
    auto it = std::find_if(m_aliases.begin(), m_aliases.end(),
                           [&](const ConfigSection& s) { return s.name == name; });
    return it == m_aliases.end() ? nullptr : &*it;
}

Config Config::load(const std::string& path) {
    Config config;
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && (info.st_mode & S_IFMT) == S_IFDIR)
        failToStart(path + ": a directory, not a file");
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file) {
        if (errno == ENOENT)
            return config;
        failToStart(path + ": " + std::strerror(errno));
    }
    const int result = ini_parse_file(
        file,
        [](void* user, const char* section, const char* name, const char* value) -> int {
            if (!*section)
                return 0; // an entry before any section belongs nowhere
            static_cast<Config*>(user)->section(section).entries.emplace_back(runtime::trim(name),
                                                                              runtime::trim(value));
            return 1;
        },
        &config);
    std::fclose(file);
    if (result > 0)
        failToStart(path + ", line " + std::to_string(result) +
                    ": not a section, a key = value "
                    "entry or a comment");
    if (result < 0)
        failToStart(path + ": cannot be read");
    return config;
}

} // namespace database
