#pragma once

#include <windows.h>

// Whether the tests run under wine, whose own locale data and file rules differ from Windows'
// in places; a test written for Windows notes where it leaves such a point out.
inline bool underWine() {
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}
