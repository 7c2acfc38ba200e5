#include "runtime/Console.h"
#include "runtime/windows/WideText.h"
#include "support/Wine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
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

namespace {

// What lindqual-cli.exe, beside this test, writes to a pipe, as more or find reads it.
std::string salidaPorTuberia(const std::wstring& argumentos) {
    std::wstring programa(MAX_PATH, L'\0');
    programa.resize(::GetModuleFileNameW(nullptr, programa.data(), MAX_PATH));
    programa = programa.substr(0, programa.find_last_of(L'\\') + 1) + L"lindqual-cli.exe";
    SECURITY_ATTRIBUTES heredable{sizeof heredable, nullptr, TRUE};
    HANDLE lectura = nullptr, escritura = nullptr;
    if (!::CreatePipe(&lectura, &escritura, &heredable, 0))
        throw std::runtime_error("no pipe");
    ::SetHandleInformation(lectura, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW inicio{};
    inicio.cb = sizeof inicio;
    inicio.dwFlags = STARTF_USESTDHANDLES;
    inicio.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    inicio.hStdOutput = escritura;
    inicio.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    std::wstring linea = L"\"" + programa + L"\" " + argumentos;
    PROCESS_INFORMATION proceso{};
    const BOOL creado = ::CreateProcessW(programa.c_str(), linea.data(), nullptr, nullptr, TRUE, 0,
                                         nullptr, nullptr, &inicio, &proceso);
    ::CloseHandle(escritura);
    std::string salida;
    char trozo[4096];
    DWORD leidos = 0;
    while (creado && ::ReadFile(lectura, trozo, sizeof trozo, &leidos, nullptr) && leidos > 0)
        salida.append(trozo, leidos);
    ::CloseHandle(lectura);
    if (!creado)
        throw std::runtime_error("cannot start lindqual-cli.exe");
    ::WaitForSingleObject(proceso.hProcess, INFINITE);
    ::CloseHandle(proceso.hProcess);
    ::CloseHandle(proceso.hThread);
    return salida;
}

} // namespace

// `lindqual-cli --help | more`: more shows the bytes in the console's code page, the OEM one
// (437 and 850 agree on ó, 0xA2, which is 0xF3 in the ANSI code page).
TEST(ConsolaWindows, PipedOutputIsInTheConsolesCodePage) {
    const UINT pagina = ::GetConsoleOutputCP() ? ::GetConsoleOutputCP() : ::GetOEMCP();
    ASSERT_TRUE(pagina == 437 || pagina == 850) << pagina;
    const std::string ayuda = salidaPorTuberia(L"--help");
    EXPECT_NE(ayuda.find("la versi\xA2n del programa"), std::string::npos) << ayuda;
    EXPECT_EQ(ayuda.find("\xF3"), std::string::npos);
}
