#pragma once

// The Windows desktop shortcut, written by the shell-link object. No Qt here: it is built with the
// Windows compiler alone.
#include <string>

struct ShellLinkFields {
    std::wstring target;
    std::wstring description;
    std::wstring workingFolder;
    // Its first icon is the shortcut's.
    std::wstring iconFile;
};

// Saves a ".lnk" shortcut file; false when the shell-link object could not be created, filled or saved.
bool saveShellLink(const ShellLinkFields &fields, const std::wstring &shortcutFile);
