#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace database {

// One section of the engine's configuration file.
struct ConfigSection {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries; // in file order, keys as written
    std::vector<std::size_t> lines; // the file's line of each entry, at the entry's index

    // The value of `key`, compared without regard to case; empty when absent.
    std::string value(const std::string& key) const;
    // Where `key` got its value, as "KEY, line N of FILE" for messages that send the user there;
    // empty when the section does not set it.
    std::string origin(const std::string& key, const std::string& file) const;
};

// The engine's own configuration: [ENGINE] and one section per alias, in the file's order.
class Config {
public:
    static constexpr const char* engineSection = "ENGINE";
    // Far above any real file (a long connect descriptor is a few kilobytes), and small enough
    // that a wrong path cannot make the engine read gigabytes.
    static constexpr std::uintmax_t maxFileSize = 1024 * 1024;

    // The file the engine reads: $DBENGINE_CONFIG, else the user's, else the system's file.
    static std::string locate();
    // The files locate() looks at, in its order: $DBENGINE_CONFIG alone when it is set.
    static std::vector<std::string> places();

    // A missing file is an empty configuration; an unreadable or malformed one is the engine's
    // start-up error, naming the file, the line and the reason.
    static Config load(const std::string& path);

    const std::vector<ConfigSection>& aliases() const { return m_aliases; }
    const ConfigSection* alias(const std::string& name) const;
    const ConfigSection& engine() const { return m_engine; }
    // Whether a file was there to read; without one the configuration is empty.
    bool found() const { return m_found; }
    // The file it was read from, or would have been.
    const std::string& path() const { return m_path; }
    std::string engineValue(const std::string& key) const { return m_engine.value(key); }
    // What the empty alias name opens, made absolute: LOCAL DATABASE, else local.sqlite in the
    // working directory.
    std::string localDatabase() const;
    bool localDatabaseIsDefault() const { return engineValue("LOCAL DATABASE").empty(); }

private:
    void read(const std::string& text, const std::string& path);
    // The new section a header names, or null when the file already had it.
    ConfigSection* addSection(const std::string& name);

    ConfigSection m_engine{engineSection, {}, {}};
    bool m_engineSeen = false;
    bool m_found = false;
    std::string m_path;
    std::vector<ConfigSection> m_aliases;
    std::unordered_map<std::string, std::size_t> m_aliasIndex; // by exact name, into m_aliases
};

} // namespace database
