#include "runtime/Console.h"
#include "runtime/windows/WideText.h"
#include "support/Wine.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// A console of the test's own as standard output, given back at the end.
class ConsolaPropia {
public:
    ConsolaPropia() : m_salida(::GetStdHandle(STD_OUTPUT_HANDLE)) {
        ::FreeConsole();
        m_creada = ::AllocConsole() != 0;
        m_consola =
            ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        ::SetStdHandle(STD_OUTPUT_HANDLE, m_consola);
    }
    ~ConsolaPropia() {
        ::SetStdHandle(STD_OUTPUT_HANDLE, m_salida);
        ::CloseHandle(m_consola);
        ::FreeConsole();
    }
    bool creada() const { return m_creada && m_consola != INVALID_HANDLE_VALUE; }

    // What the console shows from its first cell on, `n` characters.
    std::wstring mostrado(DWORD n) const {
        std::wstring texto(n, L' ');
        DWORD leidos = 0;
        ::ReadConsoleOutputCharacterW(m_consola, texto.data(), n, COORD{0, 0}, &leidos);
        texto.resize(leidos);
        return texto;
    }

private:
    HANDLE m_salida;
    HANDLE m_consola = INVALID_HANDLE_VALUE;
    bool m_creada = false;
};

} // namespace

// The narrow text is in the ANSI code page; the console shows its characters whatever the
// console's own code page is, here the OEM one of the United States.
TEST(ConsolaWindows, AConsoleShowsTheAccentsOfTheNarrowText) {
    // Wine's console without a window of its own passes the text to the Unix terminal and keeps
    // no screen to read back.
    if (underWine())
        GTEST_SKIP() << "wine keeps no console screen buffer to read";
    ConsolaPropia consola;
    ASSERT_TRUE(consola.creada());
    ::SetConsoleOutputCP(437);
    const std::string narrow = runtime::narrow(L"\u00d1and\u00fa: opci\u00f3n");
    ASSERT_FALSE(narrow.empty());
    runtime::writeStandard(runtime::StandardStream::output, narrow);
    EXPECT_EQ(consola.mostrado(16), L"\u00d1and\u00fa: opci\u00f3n");
}
