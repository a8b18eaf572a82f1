// SPDX-License-Identifier: MIT
// Reads an icon location as "Programs and Features" reads an uninstall entry's DisplayIcon
// ("FILE,INDEX", or FILE alone for its first icon) and extracts that icon through the shell, so
// that the package check sees under Wine whether the entry shows the program's icon or a blank.
//
// Usage: icon_of LOCATION
// Exits with 0 when the location gives an icon, 1 when it does not, 2 on a wrong call.
#include <windows.h>

#include <shellapi.h>
#include <shlwapi.h>

#include <cstdio>
#include <string>

int wmain(const int argc, wchar_t** const argv) {
    if (argc != 2) {
        std::fputs("usage: icon_of LOCATION\n", stderr);
        return 2;
    }
    // The shell's own split, in place: the index after the last comma, the quotes around the file
    // away.
    std::wstring file(argv[1]);
    const int index = PathParseIconLocationW(file.data());
    HICON large = nullptr;
    const UINT extracted = ExtractIconExW(file.c_str(), index, &large, nullptr, 1);
    if (extracted == 0 || extracted == UINT_MAX || large == nullptr) {
        std::fprintf(stderr, "icon_of: no icon %d in %ls\n", index, file.c_str());
        return 1;
    }
    DestroyIcon(large);
    return 0;
}
