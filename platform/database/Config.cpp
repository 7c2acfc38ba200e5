#include "database/Config.h"

#include "database/DatabaseError.h"
#include "database/OracleNames.h"
#include "runtime/ConfigPlaces.h"
#include "runtime/Directories.h"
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
               return upperCaseAscii(x) == upperCaseAscii(y);
           });
}

bool fileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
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

bool startsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

// The characters that trimming drops before a line's text.
std::string indentationOf(const std::string& line) {
    std::size_t end = 0;
    while (end < line.size() && static_cast<unsigned char>(line[end]) <= ' ')
        ++end;
    return line.substr(0, end);
}

// The lines of a text, numbered from 1, however they end: CR LF, LF or a lone CR.
class Lines {
public:
    explicit Lines(const std::string& text) : m_text(text) {}

    bool next(std::string& line) {
        if (m_position >= m_text.size())
            return false;
        const std::size_t end = std::min(m_text.find_first_of("\r\n", m_position), m_text.size());
        line.assign(m_text, m_position, end - m_position);
        m_position = end + (m_text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        ++m_number;
        return true;
    }
    std::size_t number() const { return m_number; }

private:
    const std::string& m_text;
    std::size_t m_position = 0;
    std::size_t m_number = 0;
};

} // namespace

std::string ConfigSection::value(const std::string& key) const {
    for (const auto& [k, v] : entries) {
        if (equalsIgnoringCase(k, key))
            return v;
    }
    return {};
}

std::string ConfigSection::origin(const std::string& key, const std::string& file) const {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (equalsIgnoringCase(entries[i].first, key))
            return entries[i].first + ", line " + std::to_string(lines[i]) + " of " + file;
    }
    return {};
}

std::string Config::localDatabase() const {
    return runtime::absolutePath(localDatabaseIsDefault() ? "local.sqlite"
                                                          : engineValue("LOCAL DATABASE"));
}

std::vector<std::string> Config::places() {
    if (const char* explicitPath = std::getenv("DBENGINE_CONFIG"); explicitPath && *explicitPath)
        return {explicitPath};
    const runtime::ConfigPlaces places = runtime::configPlaces("dbengine", "dbengine.ini");
    return {places.user, places.machine};
}

std::string Config::locate() {
    const std::vector<std::string> looked = places();
    return looked.size() > 1 && fileExists(looked[0]) ? looked[0] : looked.back();
}

ConfigSection* Config::addSection(const std::string& name) {
    if (equalsIgnoringCase(name, engineSection)) {
        if (m_engineSeen)
            return nullptr;
        m_engineSeen = true;
        return &m_engine;
    }
    if (!m_aliasIndex.emplace(name, m_aliases.size()).second)
        return nullptr;
    return &m_aliases.emplace_back(ConfigSection{name, {}, {}});
}

const ConfigSection* Config::alias(const std::string& name) const {
    const auto found = m_aliasIndex.find(name);
    return found == m_aliasIndex.end() ? nullptr : &m_aliases[found->second];
}

Config Config::load(const std::string& path) {
    std::optional<std::string> text;
    try {
        text = runtime::readTextFile(path, maxFileSize);
    } catch (const runtime::ReadError& e) {
        failToStart(path + ": " + e.what());
    }
    Config config;
    config.m_path = path;
    config.m_found = text.has_value();
    if (text)
        config.read(*text, path);
    return config;
}

// `[section]`, `key = value` (or the older `key: value`), `;` and `#` comments at a line's
// start, `;` after a blank ending a value. A line indented deeper than the entry above continues
// its value, joined with one blank, as multi-line INI readers do (a connect descriptor is usually
// written so); an indented line that could as well begin an entry is refused rather than guessed.
void Config::read(const std::string& text, const std::string& path) {
    Lines lines(text);
    ConfigSection* current = nullptr;
    std::string* value = nullptr; // the value a deeper line continues, until the entry ends
    std::string entryIndentation;
    bool blankSinceEntry = false;
    std::string raw;
    while (lines.next(raw)) {
        const auto fail = [&](const std::string& reason) {
            failToStart(path + ", line " + std::to_string(lines.number()) + ": " + reason);
        };
        const std::string line = runtime::trim(raw);
        if (line.empty()) {
            blankSinceEntry = value != nullptr;
            continue;
        }
        if (line.front() == ';' || line.front() == '#')
            continue;
        if (value) {
            const std::string indentation = indentationOf(raw);
            if (indentation.size() > entryIndentation.size() &&
                startsWith(indentation, entryIndentation)) {
                if (blankSinceEntry)
                    fail("an indented line after a blank line: it may continue the value above "
                         "or begin an entry");
                const std::string more = runtime::trim(line.substr(0, beforeComment(line, "")));
                *value += value->empty() ? more : ' ' + more;
                continue;
            }
            if (!startsWith(entryIndentation, indentation))
                fail("indented with other blanks than the entry above: it may continue its value "
                     "or begin an entry");
            value = nullptr;
            blankSinceEntry = false;
        }
        if (line.front() == '[') {
            const std::size_t close = beforeComment(line, "]");
            if (close == std::string::npos)
                fail("a section without its closing ]");
            const std::string after = runtime::trim(line.substr(close + 1));
            if (!after.empty() && after.front() != ';' && after.front() != '#')
                fail("text after the closing ] of a section");
            const std::string name = line.substr(1, close - 1);
            current = addSection(name);
            if (!current)
                fail("the section [" + name + "] appears a second time");
        } else if (const std::size_t stop = beforeComment(line, "=:"); stop != std::string::npos) {
            if (!current)
                fail("an entry before any section");
            const std::string rest = line.substr(stop + 1);
            current->lines.push_back(lines.number());
            value = &current->entries
                         .emplace_back(runtime::trim(line.substr(0, stop)),
                                       runtime::trim(rest.substr(0, beforeComment(rest, ""))))
                         .second;
            entryIndentation = indentationOf(raw);
        } else {
            fail("not a section, a key = value entry or a comment");
        }
    }
}

} // namespace database
