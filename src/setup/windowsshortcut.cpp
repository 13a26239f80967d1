#include "windowsshortcut.h"

#include <objbase.h>
#include <objidl.h>
#include <shlobj.h>

namespace {

// COM for this thread while the object lives. A thread where COM already runs in another mode
// (RPC_E_CHANGED_MODE) can still create the object, but must not uninitialise it.
class ComScope {
public:
    ComScope()
        : result(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))
    { }
    ~ComScope()
    {
        if (SUCCEEDED(result))
            CoUninitialize();
    }
    ComScope(const ComScope &) = delete;
    ComScope &operator=(const ComScope &) = delete;

private:
    HRESULT result;
};

// Releases one interface when leaving scope.
template <typename Interface> class Released {
public:
    Released() = default;
    ~Released()
    {
        if (pointer)
            pointer->Release();
    }
    Released(const Released &) = delete;
    Released &operator=(const Released &) = delete;

    Interface *operator->() const { return pointer; }
    void **out() { return reinterpret_cast<void **>(&pointer); }

private:
    Interface *pointer = nullptr;
};

constexpr int kFirstIcon = 0;

} // namespace

bool saveShellLink(const ShellLinkFields &fields, const std::wstring &shortcutFile)
{
    const ComScope com;
    Released<IShellLinkW> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.out())))
        return false;
    if (FAILED(link->SetPath(fields.target.c_str())) || FAILED(link->SetArguments(L""))
        || FAILED(link->SetDescription(fields.description.c_str()))
        || FAILED(link->SetWorkingDirectory(fields.workingFolder.c_str()))
        || FAILED(link->SetIconLocation(fields.iconFile.c_str(), kFirstIcon)))
        return false;
    Released<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.out())))
        return false;
    return SUCCEEDED(file->Save(shortcutFile.c_str(), TRUE));
}
