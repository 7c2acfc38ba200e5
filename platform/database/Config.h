#pragma once

#include <string>
#include <utility>
#include <vector>

namespace database {

// One section of the engine's configuration file.
struct ConfigSection {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries; // in file order, keys as written

    // The value of `key`, compared without regard to case; empty when absent.
    std::string value(const std::string& key) const;
};

// The engine's own configuration: [ENGINE] and one section per alias, in the file's order.
class Config {
public:
    static constexpr const char* engineSection = "ENGINE";

    // The file the engine reads: $DBENGINE_CONFIG, else the user's, else the system's file.
    static std::string locate();

    // A missing file is an empty configuration; an unreadable or malformed one is the engine's
    // start-up error.
    static Config load(const std::string& path);

    const std::vector<ConfigSection>& aliases() const { return m_aliases; }
    const ConfigSection* alias(const std::string& name) const;
    std::string engineValue(const std::string& key) const { return m_engine.value(key); }

private:
    void parse(const std::string& text, const std::string& path);
    bool known(const std::string& name) const;
    ConfigSection& section(const std::string& name);

    ConfigSection m_engine{engineSection, {}};
    bool m_engineSeen = false;
    std::vector<ConfigSection> m_aliases;
};

} // namespace database
