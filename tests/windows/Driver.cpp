// Drives the real lindqual.exe from outside, as a person does: it starts the program, finds its
// windows among the desktop's, clicks at the places the windows give their controls, types, and
// reads each message box through the box's own copy (Ctrl+C). For the test of the program under
// wine and for the pictures of its windows; it runs on the windows platform of the same Qt.
//
//   driver check LINDQUAL.EXE FLAT-FILE      two full generations, one per table, in the
//                                           working directory
//   driver pictures LINDQUAL.EXE DIRECTORY   the main window and its two dialogs as PNG files
//   driver start LINDQUAL.EXE                the main window shown, then "Salir"
//   driver install SETUP.EXE [DIRECTORY]     the installer's pages gone through as a person
//                                           does: the desktop shortcut asked for, Lindqual run
//                                           from the last page; each page as a PNG file
//   driver uninstall UNINSTALL.EXE [DIRECTORY]  the uninstaller's pages, the same way
//   driver shortcut LINK                     fails unless the shortcut starts lindqual.exe in
//                                           the user's Documents
//   driver window TITLE PNG [TEXT]           another program's window whose title begins with
//                                           TITLE, TEXT typed into it with Enter, saved, closed
#include <windows.h>

#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <chrono>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

std::string utf8(const std::wstring& text) {
    return QString::fromStdWString(text).toStdString();
}

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what);
}

void pause(std::chrono::milliseconds time = 300ms) {
    std::this_thread::sleep_for(time);
}

// How long a step may take before it counts as failed: generous, as a fresh wine prefix on a busy
// machine can take tens of seconds to start or end a program.
constexpr auto patience = 120s;

// Waits until `ready` holds, failing with `what` after `patience`.
template <class T> T waitFor(const std::string& what, const std::function<T()>& ready) {
    const auto end = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < end) {
        if (T value = ready())
            return value;
        pause(100ms);
    }
    fail("timed out waiting for " + what);
}

class Program {
public:
    explicit Program(const std::wstring& exe) {
        std::wstring command = L"\"" + exe + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &startup, &m_process))
            fail("cannot start " + utf8(exe));
        CloseHandle(m_process.hThread);
    }
    ~Program() {
        if (WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(m_process.hProcess, 1);
        CloseHandle(m_process.hProcess);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The program's visible top-level window with this title, other than `other`.
    HWND window(const std::wstring& title, HWND other = nullptr) const {
        return waitFor<HWND>("the window \"" + utf8(title) + "\"", [&] {
            Search search{m_process.dwProcessId, title, other, nullptr};
            EnumWindows(
                [](HWND w, LPARAM data) -> BOOL {
                    auto& s = *reinterpret_cast<Search*>(data);
                    DWORD pid = 0;
                    GetWindowThreadProcessId(w, &pid);
                    wchar_t text[256] = {};
                    GetWindowTextW(w, text, 256);
                    if (pid != s.pid || w == s.other || !IsWindowVisible(w) || s.title != text)
                        return TRUE;
                    s.found = w;
                    return FALSE;
                },
                reinterpret_cast<LPARAM>(&search));
            if (search.found)
                pause(); // a window is shown before its first paint
            return search.found;
        });
    }

    bool endsWithin(std::chrono::milliseconds time) const {
        return WaitForSingleObject(m_process.hProcess, static_cast<DWORD>(time.count())) ==
               WAIT_OBJECT_0;
    }

    int exitCode() const {
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(patience);
        if (WaitForSingleObject(m_process.hProcess, static_cast<DWORD>(wait.count())) !=
            WAIT_OBJECT_0)
            fail("the program did not end");
        DWORD code = 0;
        GetExitCodeProcess(m_process.hProcess, &code);
        return static_cast<int>(code);
    }

private:
    struct Search {
        DWORD pid;
        std::wstring title;
        HWND other;
        HWND found;
    };
    PROCESS_INFORMATION m_process{};
};

void waitGone(HWND window) {
    waitFor<bool>("a window to close", [&] { return !IsWindowVisible(window); });
    pause();
}

std::wstring textOf(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

// A visible top-level window of any program for which `matches` holds.
HWND topWindow(const std::string& what, const std::function<bool(HWND)>& matches) {
    return waitFor<HWND>(what, [&]() -> HWND {
        struct Search {
            const std::function<bool(HWND)>* matches;
            HWND found;
        } search{&matches, nullptr};
        EnumWindows(
            [](HWND w, LPARAM data) -> BOOL {
                auto& s = *reinterpret_cast<Search*>(data);
                if (!IsWindowVisible(w) || !(*s.matches)(w))
                    return TRUE;
                s.found = w;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (search.found)
            pause();
        return search.found;
    });
}

// A visible control of `window` (at any depth) showing `text`, or null.
HWND control(HWND window, const std::wstring& text) {
    struct Search {
        const std::wstring* text;
        HWND found;
    } search{&text, nullptr};
    EnumChildWindows(
        window,
        [](HWND w, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            if (!IsWindowVisible(w) || textOf(w) != *s.text)
                return TRUE;
            s.found = w;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void send(INPUT input) {
    SendInput(1, &input, sizeof input);
}

// The pointer moved to the screen point `point`, with the buttons' `flags`.
void pointer(POINT point, DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = point.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = point.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
    send(input);
}

bool pointerAt(POINT point) {
    POINT at{};
    return GetCursorPos(&at) && at.x == point.x && at.y == point.y;
}

// A left click at the client point of `window` where its form places a control. Under wine's
// virtual desktop the pointer reaches the place of a move a moment later, and meanwhile may still
// or again be at the last click's place, where a press sent right after the move then lands. So
// the press waits until the pointer is there, and the press and the release carry the place.
void click(HWND window, int x, int y) {
    SetForegroundWindow(window);
    POINT point{x, y};
    ClientToScreen(window, &point);
    for (int attempt = 0; attempt < 10; ++attempt) {
        pointer(point, 0);
        pause(100ms);
        if (pointerAt(point))
            break;
    }
    pointer(point, MOUSEEVENTF_LEFTDOWN);
    pointer(point, MOUSEEVENTF_LEFTUP);
    pause();
}

void key(WORD code, bool control = false) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    if (control) {
        input.ki.wVk = VK_CONTROL;
        send(input);
    }
    input.ki.wVk = code;
    send(input);
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    send(input);
    if (control) {
        input.ki.wVk = VK_CONTROL;
        send(input);
    }
    pause();
}

void type(const std::wstring& text) {
    for (wchar_t c : text) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wScan = c;
        input.ki.dwFlags = KEYEVENTF_UNICODE;
        send(input);
        input.ki.dwFlags = KEYEVENTF_UNICODE | KEYEVENTF_KEYUP;
        send(input);
    }
    pause();
}

// Typing by the keys of the keyboard's layout, shift and all, for a window that does not take
// typed characters as such (wine's console).
void typeKeys(const std::wstring& text) {
    for (wchar_t c : text) {
        const SHORT scan = VkKeyScanW(c);
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        if (scan & 0x100) {
            input.ki.wVk = VK_SHIFT;
            send(input);
        }
        input.ki.wVk = LOBYTE(scan);
        send(input);
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        send(input);
        if (scan & 0x100) {
            input.ki.wVk = VK_SHIFT;
            send(input);
        }
    }
    pause();
}

std::wstring clipboard() {
    std::wstring text;
    if (!OpenClipboard(nullptr))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// Reads the message box over `owner` by its copy, closes it with Enter and returns its text,
// between the title's and the button's lines of the copy.
std::wstring answerBox(const Program& program, HWND owner) {
    const HWND box = program.window(L"Lindqual", owner);
    SetForegroundWindow(box);
    pause();
    key('C', true);
    const std::wstring copy = clipboard();
    key(VK_RETURN);
    waitGone(box);
    const std::wstring rule = L"---------------------------";
    const auto start = copy.find(rule, copy.find(L"Lindqual"));
    const auto end = copy.find(rule, start + rule.size());
    if (start == std::wstring::npos || end == std::wstring::npos)
        fail("no message box text in the clipboard: " + utf8(copy));
    std::wstring text = copy.substr(start + rule.size(), end - start - rule.size());
    while (!text.empty() && (text.front() == L'\r' || text.front() == L'\n'))
        text.erase(text.begin());
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n'))
        text.pop_back();
    return text;
}

void expectBox(const Program& program, HWND owner, const std::wstring& expected) {
    const std::wstring text = answerBox(program, owner);
    if (text != expected)
        fail("the box says \"" + utf8(text) + "\", not \"" + utf8(expected) + "\"");
    std::printf("box: %s\n", utf8(text).c_str());
}

// The main window's controls, at the client places its form gives them (group boxes' children
// offset by their box's place).
namespace main_window {
constexpr POINT generar{338 + 37, 405 + 12};
constexpr POINT salir{448 + 37, 408 + 12};
constexpr POINT tablas{2 + 100, 47 + 6};
constexpr POINT archivoPlano{248 + 10 + 35, 8 + 31 + 12};
constexpr POINT formatoFecha{248 + 8 + 56, 8 + 64 + 12};
constexpr POINT archivoControl{248 + 10 + 35, 8 + 208 + 12};
constexpr POINT usuario{256 + 8 + 56, 256 + 72 + 10};
constexpr POINT password{256 + 136 + 60, 256 + 72 + 10};
} // namespace main_window
constexpr POINT directorioOk{115 + 37, 205 + 12};

void click(HWND window, POINT place) {
    click(window, place.x, place.y);
}

// Chooses the list's first or last table, the working directory for its control file, and
// generates.
void generate(const Program& program, HWND main, WORD tableKey) {
    click(main, main_window::tablas);
    key(tableKey);
    click(main, main_window::archivoControl);
    const HWND chooser = program.window(L"Seleccionar Directorio");
    click(chooser, directorioOk);
    waitGone(chooser);
    click(main, main_window::generar);
    expectBox(program, main, L"Archivos generados");
}

int check(const std::wstring& exe, const std::wstring& flatFile) {
    Program program(exe);
    const HWND main = program.window(L"Lindqual");
    std::printf("main window shown\n");
    click(main, main_window::generar);
    expectBox(program, main, L"Archivo Plano Inválido.");

    click(main, main_window::archivoPlano);
    const HWND open = waitFor<HWND>("the open dialog", [&] {
        const HWND w = GetForegroundWindow();
        return w != main ? w : nullptr;
    });
    pause();
    type(flatFile);
    key(VK_RETURN);
    waitGone(open);
    click(main, main_window::usuario);
    type(L"SCOTT");
    click(main, main_window::password);
    type(L"tiger");
    generate(program, main, VK_HOME);
    generate(program, main, VK_END);

    click(main, main_window::salir);
    return program.exitCode();
}

void save(HWND window, const QString& path) {
    RECT r{};
    GetWindowRect(window, &r);
    const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(
        0, r.left, r.top, r.right - r.left, r.bottom - r.top);
    if (!picture.save(path))
        fail("cannot write " + path.toStdString());
    std::printf("%s\n", qPrintable(path));
}

int pictures(const std::wstring& exe, const QString& directory) {
    Program program(exe);
    const HWND main = program.window(L"Lindqual");
    click(main, main_window::tablas);
    save(main, directory + QStringLiteral("/lindqual-windows.png"));
    click(main, main_window::formatoFecha);
    const HWND dates = program.window(L"Generador de Formatos de Fecha");
    save(dates, directory + QStringLiteral("/formato-fecha-windows.png"));
    key(VK_ESCAPE);
    waitGone(dates);
    click(main, main_window::archivoControl);
    const HWND chooser = program.window(L"Seleccionar Directorio");
    save(chooser, directory + QStringLiteral("/directorio-windows.png"));
    click(chooser, directorioOk); // Esc does nothing there
    waitGone(chooser);
    click(main, main_window::salir);
    return program.exitCode();
}

int start(const std::wstring& exe) {
    Program program(exe);
    click(program.window(L"Lindqual"), main_window::salir);
    std::printf("main window shown\n");
    // What this proves is that the program starts from where it was put. In a wine prefix made
    // a moment before, wine itself sometimes keeps a closed program from ending; the window
    // tests' own runs check that "Salir" ends it.
    if (!program.endsWithin(30s))
        std::printf("the program had not ended 30 s after Salir (wine's fresh prefix)\n");
    return 0;
}

// A click inside `target`, a control of `window`, `x` pixels from its left edge (the middle when
// negative), as a person aims at a button or at a check box's square.
void clickControl(HWND window, HWND target, int x = -1) {
    RECT r{};
    GetWindowRect(target, &r);
    POINT point{x < 0 ? (r.left + r.right) / 2 : r.left + x, (r.top + r.bottom) / 2};
    ScreenToClient(window, &point);
    click(window, point.x, point.y);
}

// The wizard's window (installer or uninstaller, of whatever process it runs in) on the page
// whose default button reads `button`.
HWND wizardPage(const std::wstring& caption, const std::wstring& button) {
    return topWindow("the page with \"" + utf8(button) + "\"", [&](HWND w) {
        const HWND next = GetDlgItem(w, IDOK);
        return textOf(w).rfind(caption, 0) == 0 && next && IsWindowVisible(next) &&
               IsWindowEnabled(next) && textOf(next) == button;
    });
}

// Goes on from the page whose default button reads `button`, its picture first when asked.
HWND nextPage(const std::wstring& caption, const std::wstring& button, const QString& pictures,
              const char* name) {
    const HWND page = wizardPage(caption, button);
    if (!pictures.isEmpty())
        save(page, pictures + QLatin1Char('/') + QLatin1String(name));
    std::printf("page \"%s\"\n", utf8(button).c_str());
    return page;
}

// Presses the page's default button until the page moves on: a window just brought to the front
// under wine may miss the first click, and a person clicks again.
void goOn(HWND page) {
    const HWND next = GetDlgItem(page, IDOK);
    const std::wstring button = textOf(next);
    for (int attempt = 0; attempt < 5; ++attempt) {
        clickControl(page, next);
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < end) {
            if (!IsWindowVisible(page) || !IsWindowEnabled(next) || textOf(next) != button)
                return;
            pause(100ms);
        }
    }
    fail("the page with \"" + utf8(button) + "\" did not move on");
}

int install(const std::wstring& setup, const QString& pictures) {
    Program installer(setup);
    const std::wstring caption = L"Instalación de Lindqual";
    goOn(nextPage(caption, L"&Siguiente >", pictures, "instalador-bienvenida.png"));
    goOn(nextPage(caption, L"&Instalar", pictures, "instalador-carpeta.png"));
    const HWND page = wizardPage(caption, L"&Terminar");
    const HWND desktop = control(page, L"Crear un acceso directo en el &escritorio");
    if (!control(page, L"&Ejecutar Lindqual") || !desktop)
        fail("the last page lacks \"Ejecutar Lindqual\" or the desktop shortcut");
    for (int attempt = 0; attempt < 5 && SendMessageW(desktop, BM_GETCHECK, 0, 0) != BST_CHECKED;
         ++attempt)
        clickControl(page, desktop, 6);
    if (SendMessageW(desktop, BM_GETCHECK, 0, 0) != BST_CHECKED)
        fail("the desktop shortcut's box did not take the click");
    goOn(nextPage(caption, L"&Terminar", pictures, "instalador-final.png"));
    if (!installer.endsWithin(patience))
        fail("the installer did not end");
    const HWND main = topWindow("Lindqual's main window, run from the last page",
                                [](HWND w) { return textOf(w) == L"Lindqual"; });
    std::printf("Lindqual runs\n");
    // Not this driver's child: it is waited for through its window, and ended when wine keeps
    // it from ending after "Salir" (see start()), so that the uninstaller finds no file in use.
    DWORD pid = 0;
    GetWindowThreadProcessId(main, &pid);
    const HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, pid);
    click(main, main_window::salir);
    if (process && WaitForSingleObject(process, 30000) == WAIT_TIMEOUT) {
        std::printf("Lindqual had not ended 30 s after Salir (wine's fresh prefix)\n");
        TerminateProcess(process, 1);
        WaitForSingleObject(process, 10000);
    }
    if (process)
        CloseHandle(process);
    return 0;
}

int uninstall(const std::wstring& uninstaller, const QString& pictures) {
    // It copies itself away and runs from there, so its pages are another process's.
    Program launcher(uninstaller);
    const std::wstring caption = L"Desinstalación de Lindqual";
    goOn(nextPage(caption, L"&Desinstalar", pictures, "desinstalador.png"));
    goOn(wizardPage(caption, L"&Terminar"));
    return 0;
}

// The shortcut's target and working folder, through the shell's own reading of the file.
int shortcut(const std::wstring& link) {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        fail("no COM");
    IShellLinkW* shell = nullptr;
    IPersistFile* file = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&shell))) ||
        FAILED(shell->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) ||
        FAILED(file->Load(link.c_str(), STGM_READ)))
        fail("cannot read the shortcut " + utf8(link));
    wchar_t target[MAX_PATH] = {}, folder[MAX_PATH] = {};
    shell->GetPath(target, MAX_PATH, nullptr, 0);
    shell->GetWorkingDirectory(folder, MAX_PATH);
    file->Release();
    shell->Release();
    wchar_t* documents = nullptr;
    SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &documents);
    const std::wstring expected = documents ? documents : L"";
    CoTaskMemFree(documents);
    CoUninitialize();
    std::printf("%s starts %s in %s\n", utf8(link).c_str(), utf8(target).c_str(),
                utf8(folder).c_str());
    const std::wstring name = target;
    if (name.size() < 13 ||
        CompareStringOrdinal(name.c_str() + name.size() - 13, -1, L"\\lindqual.exe", -1, TRUE) !=
            CSTR_EQUAL ||
        GetFileAttributesW(target) == INVALID_FILE_ATTRIBUTES)
        fail("the shortcut does not start an installed lindqual.exe");
    if (expected.empty() ||
        CompareStringOrdinal(folder, -1, expected.c_str(), -1, TRUE) != CSTR_EQUAL)
        fail("the shortcut does not start in Documents (" + utf8(expected) + ")");
    return 0;
}

int run(const QStringList& args) {
    const std::wstring exe = args.value(2).toStdWString();
    if (args.size() == 4 && args[1] == QLatin1String("check"))
        return check(exe, args[3].toStdWString());
    if (args.size() == 4 && args[1] == QLatin1String("pictures"))
        return pictures(exe, args[3]);
    if (args.size() == 3 && args[1] == QLatin1String("start"))
        return start(exe);
    if ((args.size() == 4 || args.size() == 5) && args[1] == QLatin1String("window")) {
        const std::wstring title = args[2].toStdWString();
        const HWND window = topWindow("a window \"" + utf8(title) + "\"",
                                      [&](HWND w) { return textOf(w).rfind(title, 0) == 0; });
        if (args.size() == 5) {
            SetForegroundWindow(window);
            pause();
            typeKeys(args[4].toStdWString());
            key(VK_RETURN);
        }
        pause(2000ms);
        save(window, args[3]);
        PostMessageW(window, WM_CLOSE, 0, 0);
        return 0;
    }
    if ((args.size() == 3 || args.size() == 4) && args[1] == QLatin1String("install"))
        return install(exe, args.value(3));
    if ((args.size() == 3 || args.size() == 4) && args[1] == QLatin1String("uninstall"))
        return uninstall(exe, args.value(3));
    if (args.size() == 3 && args[1] == QLatin1String("shortcut"))
        return shortcut(exe);
    std::fprintf(stderr, "usage: driver check|pictures|start LINDQUAL.EXE [FLAT-FILE|DIRECTORY]\n"
                         "       driver install|uninstall SETUP.EXE|UNINSTALL.EXE [DIRECTORY]\n"
                         "       driver shortcut LINK\n"
                         "       driver window TITLE PNG [TEXT]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    try {
        const int code = run(QGuiApplication::arguments());
        if (code != 0 && code != 2)
            fail("lindqual.exe ended with " + std::to_string(code));
        return code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "driver: %s\n", e.what());
        return 1;
    }
}
