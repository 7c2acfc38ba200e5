#pragma once

#include <string>

// A fresh directory under the system's temporary directory, removed with all its contents.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    // `name` (parts separated by "/") inside the directory, written the host's way.
    std::string operator/(const std::string& name) const;

private:
    std::string m_path;
};

// Changes the process's working directory and restores it on destruction.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::string& path);
    ~WorkingDirectory();
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::string m_previous;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);
