#include "database/Config.h"

#include "database/DatabaseError.h"
#include "runtime/FileReading.h"
#include "runtime/Trim.h"

#include <algorithm>
#include <cctype>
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

// Where the text's `chars` or its comment begin: a `;` after a blank starts a comment.
std::size_t beforeComment(const std::string& text, const char* chars) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (std::strchr(chars, text[i]) && text[i] != '\0')
            return i;
        if (text[i] == ';' && i > 0 && std::isspace(static_cast<unsigned char>(text[i - 1])))
            return *chars ? std::string::npos : i;
    }
    return *chars ? std::string::npos : text.size();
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

bool Config::known(const std::string& name) const {
    return equalsIgnoringCase(name, engineSection) ? m_engineSeen : alias(name) != nullptr;
}

ConfigSection& Config::section(const std::string& name) {
    if (equalsIgnoringCase(name, engineSection)) {
        m_engineSeen = true;
        return m_engine;
    }
    return m_aliases.emplace_back(ConfigSection{name, {}});
}

const ConfigSection* Config::alias(const std::string& name) const {
    auto it = std::find_if(m_aliases.begin(), m_aliases.end(),
                           [&](const ConfigSection& s) { return s.name == name; });
    return it == m_aliases.end() ? nullptr : &*it;
}

Config Config::load(const std::string& path) {
    std::optional<std::string> text;
    try {
        text = runtime::readRegularFile(path);
    } catch (const runtime::ReadError& e) {
        failToStart(path + ": " + e.what());
    }
    Config config;
    if (text)
        config.parse(*text, path);
    return config;
}

// The syntax of the files the engine has always read: `[section]`, `key = value` (or `key:
// value`), `;` and `#` comments at a line's start, `;` after a blank ending a value, and an
// indented line after an entry continuing it (kept for old files; only the first line counts).
void Config::parse(const std::string& text, const std::string& path) {
    std::size_t lineNumber = 0;
    bool afterEntry = false;
    ConfigSection* current = nullptr;
    std::size_t position = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (position < text.size()) {
        const std::size_t end = std::min(text.find('\n', position), text.size());
        const std::string raw = text.substr(position, end - position);
        position = end + 1;
        ++lineNumber;
        const auto fail = [&](const std::string& reason) {
            failToStart(path + ", line " + std::to_string(lineNumber) + ": " + reason);
        };
        const std::string line = runtime::trim(raw);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        const bool indented = line.size() < raw.size() && static_cast<unsigned char>(raw[0]) <= ' ';
        const std::size_t stop = beforeComment(line, line.front() == '[' ? "]" : "=:");
        if (line.front() == '[') {
            if (stop == std::string::npos || line[stop] != ']')
                fail("a section without its closing ]");
            const std::string name = line.substr(1, stop - 1);
            if (known(name))
                fail("the section [" + name + "] appears a second time");
            current = &section(name);
            afterEntry = false;
        } else if (stop != std::string::npos) {
            if (!current)
                fail("an entry before any section");
            const std::string value = line.substr(stop + 1);
            current->entries.emplace_back(runtime::trim(line.substr(0, stop)),
                                          runtime::trim(value.substr(0, beforeComment(value, ""))));
            afterEntry = true;
        } else if (!(indented && afterEntry)) {
            fail("not a section, a key = value entry or a comment");
        }
    }
}

} // namespace database
