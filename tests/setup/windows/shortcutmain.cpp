// Links the Windows shortcut into a program, as the installer does on Windows:
// shortcutmain <target> <shortcut file> makes a shortcut with the installer's fields.
#include "windowsshortcut.h"

#include <string>

int wmain(int argc, wchar_t *argv[])
{
    constexpr int kArguments = 3;
    if (argc != kArguments)
        return 2;
    const std::wstring target = argv[1];
    const std::wstring folder = target.substr(0, target.find_last_of(L'\\') + 1);
    return saveShellLink({target, L"Logiciel de gestion facturation réelle", folder, target}, argv[2]) ? 0 : 1;
}
