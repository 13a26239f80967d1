/*
 * Gives the tests a way to check a shortcut file by loading it with the shell's link object and
 * copying its target, working folder, description and icon location into a plain struct.
 * readShellLink sets up COM for the calling thread, creates the link object, loads the file
 * through its persistence interface, then reads each field through one reused buffer. The loaded
 * flag ends true only when the load and all four reads succeed.
 */
#pragma once

// Reads a Windows shortcut back through the shell's own object, as the desktop does when the
// shortcut is opened.
#include <QString>

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>

#include <array>

struct ShellLinkRead {
    bool loaded = false;
    QString target;
    QString workingFolder;
    QString description;
    QString iconFile;
    // Stays -1 when the file cannot be loaded, since GetIconLocation is then never reached.
    int iconIndex = -1;
};

inline ShellLinkRead readShellLink(const QString &file)
{
    ShellLinkRead read;
    // The result is kept so CoUninitialize runs only when this call succeeded, which includes
    // S_FALSE when COM was already set up on the thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellLinkW *link = nullptr;
    IPersistFile *persisted = nullptr;
    if (SUCCEEDED(CoCreateInstance(
            CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, reinterpret_cast<void **>(&link)))
        && SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&persisted)))
        && SUCCEEDED(persisted->Load(reinterpret_cast<LPCOLESTR>(file.utf16()), STGM_READ))) {
        std::array<wchar_t, MAX_PATH> text{};
        const auto fromText = [&text] { return QString::fromWCharArray(text.data()); };
        // SLGP_RAWPATH returns the target as stored, without expanding environment strings.
        read.loaded = SUCCEEDED(link->GetPath(text.data(), int(text.size()), nullptr, SLGP_RAWPATH));
        read.target = fromText();
        // The short-circuit skips each read after the first failure, so loaded reports whether
        // every step worked.
        read.loaded = read.loaded && SUCCEEDED(link->GetWorkingDirectory(text.data(), int(text.size())));
        read.workingFolder = fromText();
        read.loaded = read.loaded && SUCCEEDED(link->GetDescription(text.data(), int(text.size())));
        read.description = fromText();
        read.loaded = read.loaded && SUCCEEDED(link->GetIconLocation(text.data(), int(text.size()), &read.iconIndex));
        read.iconFile = fromText();
    }
    // Released in reverse order of acquisition; a pointer stays null when its creation failed, so
    // only what was obtained is released.
    if (persisted)
        persisted->Release();
    if (link)
        link->Release();
    if (SUCCEEDED(com))
        CoUninitialize();
    return read;
}
