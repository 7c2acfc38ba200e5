#pragma once

#include <clocale>
#include <string>

// The character type set to a Turkish locale while it lives, when the system has one; the one
// before is set again at its end. In Turkish the upper case of "i" is a dotted capital, no ASCII
// letter, which is where a locale's case rules part from those of SQL and of the engine's
// configuration.
class TurkishCharacters {
public:
    TurkishCharacters() : m_before(std::setlocale(LC_CTYPE, nullptr)) {
        for (const char* name :
             {"tr_TR.ISO-8859-9", "tr_TR.UTF-8", "tr_TR", "Turkish_Turkey.1254"}) {
            if (std::setlocale(LC_CTYPE, name)) {
                m_set = true;
                return;
            }
        }
    }
    ~TurkishCharacters() { std::setlocale(LC_CTYPE, m_before.c_str()); }
    TurkishCharacters(const TurkishCharacters&) = delete;
    TurkishCharacters& operator=(const TurkishCharacters&) = delete;

    explicit operator bool() const { return m_set; }

private:
    std::string m_before;
    bool m_set = false;
};
