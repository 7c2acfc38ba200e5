#include "runtime/Console.h"

namespace runtime {

ConsoleBuffer::int_type ConsoleBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    xsputn(&ch, 1);
    return c;
}

std::streamsize ConsoleBuffer::xsputn(const char* text, std::streamsize count) {
    m_pending.append(text, static_cast<std::size_t>(count));
    // Whole lines only, so that a character of several bytes is never cut in two.
    const std::size_t end = m_pending.rfind('\n');
    if (end != std::string::npos) {
        writeStandard(m_stream, m_pending.substr(0, end + 1));
        m_pending.erase(0, end + 1);
    }
    return count;
}

int ConsoleBuffer::sync() {
    if (!m_pending.empty())
        writeStandard(m_stream, m_pending);
    m_pending.clear();
    return 0;
}

} // namespace runtime
