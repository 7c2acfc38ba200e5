#include "runtime/Console.h"

#include "runtime/windows/WideText.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <windows.h>

namespace runtime {

namespace {

HANDLE handleOf(StandardStream stream) {
    return ::GetStdHandle(stream == StandardStream::output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

} // namespace

// A console reads bytes in its own code page (usually the OEM one), not in the ANSI code page
// the program's text is in; UTF-16 reaches it unchanged. What reads a pipe or a redirected file
// is, as a rule, another console program (more, find, sort, for /f) that shows or takes the
// bytes in the console's code page, the one cmd's own commands write there too: so that code
// page, or the OEM one without a console. A character it lacks is written as '?', never as a
// look-alike that would name another file.
void writeStandard(StandardStream stream, const std::string& text) {
    std::FILE* file = stream == StandardStream::output ? stdout : stderr;
    if (!isTerminal(stream)) {
        const UINT console = ::GetConsoleOutputCP();
        const std::string bytes = narrowExactly(wide(text), console ? console : ::GetOEMCP()).text;
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fflush(file);
        return;
    }
    std::fflush(file);
    const HANDLE handle = handleOf(stream);
    const std::wstring wideText = wide(text);
    DWORD written = 0;
    for (std::size_t done = 0; done < wideText.size(); done += written) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(wideText.size() - done, 8192));
        if (!::WriteConsoleW(handle, wideText.data() + done, chunk, &written, nullptr) ||
            written == 0)
            return;
    }
}

std::optional<std::string> readConsoleLine() {
    if (!isTerminal(StandardStream::input))
        return std::nullopt;
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    std::wstring line;
    wchar_t buffer[256];
    for (;;) {
        DWORD got = 0;
        if (!::ReadConsoleW(input, buffer, static_cast<DWORD>(std::size(buffer)), &got, nullptr) ||
            got == 0)
            return std::nullopt;
        line.append(buffer, got);
        const std::size_t end = line.find(L'\n');
        if (end != std::wstring::npos) {
            line.erase(end);
            if (!line.empty() && line.back() == L'\r')
                line.pop_back();
            // Ctrl-Z alone on a line is the console's end of input.
            if (line == L"\x1a")
                return std::nullopt;
            return narrow(line);
        }
    }
}

} // namespace runtime
