#pragma once

#include <QString>

#include <string>

namespace ui {

// The run-time and database layers hold text as the bytes of the system's narrow encoding
// (UTF-8 on Linux, the ANSI code page on Windows); these are the only crossings to Qt's text.
inline std::string narrow(const QString& text) {
    return text.toLocal8Bit().toStdString();
}

inline QString widen(const std::string& text) {
    return QString::fromLocal8Bit(text);
}

} // namespace ui
