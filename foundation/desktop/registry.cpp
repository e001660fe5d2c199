#include <tessarine/foundation/registry.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr DWORD kIntBytes = 4;
constexpr int kBitsPerByte = 8;

/// Closes the key it holds when it goes.
class OpenKey {
public:
    OpenKey(HKEY root, const CString& path, bool create, DWORD* error) {
        const LSTATUS result =
            create ? RegCreateKeyExW(root, path, &m_key) : RegOpenKeyExW(root, path, &m_key);
        if (error) {
            *error = static_cast<DWORD>(result);
        }
        if (result != ERROR_SUCCESS) {
            m_key = nullptr;
        }
    }
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;
    ~OpenKey() {
        if (m_key) {
            RegCloseKey(m_key);
        }
    }

    explicit operator bool() const { return m_key != nullptr; }
    HKEY Get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

}  // namespace

CRegistry::~CRegistry() {
    ClearKey();
}

bool CRegistry::ClearKey() {
    m_strCurrentPath.Empty();
    m_hRootKey = HKEY_CURRENT_USER;
    m_bLazyWrite = TRUE;
    return true;
}

bool CRegistry::SetRootKey(HKEY root) {
    const std::array accepted = {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE,
                                 HKEY_USERS};
    if (std::find(accepted.begin(), accepted.end(), root) == accepted.end()) {
        return false;
    }
    m_hRootKey = root;
    return true;
}

bool CRegistry::SetKey(CString path, bool create) {
    if (path.IsEmpty()) {
        m_strCurrentPath.Empty();
        return true;
    }
    const OpenKey key(m_hRootKey, path, create, &m_nLastError);
    if (!key) {
        return false;
    }
    m_strCurrentPath = path;
    if (!m_bLazyWrite) {
        RegFlushKey(key.Get());
    }
    return true;
}

DWORD CRegistry::GetDataType(CString name) {
    const OpenKey key(m_hRootKey, m_strCurrentPath, false, &m_nLastError);
    if (!key) {
        return REG_NONE;
    }
    DWORD type = REG_NONE;
    const LSTATUS result = RegQueryValueExW(key.Get(), name, &type, nullptr, nullptr);
    m_nLastError = static_cast<DWORD>(result);
    return result == ERROR_SUCCESS ? type : REG_NONE;
}

CString CRegistry::ReadString(CString name, CString defaultValue) {
    const OpenKey key(m_hRootKey, m_strCurrentPath, false, nullptr);
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (!key || RegQueryValueExW(key.Get(), name, &type, nullptr, &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ)) {
        return defaultValue;
    }
    std::vector<wchar_t> text(size / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(key.Get(), name, &type, reinterpret_cast<BYTE*>(text.data()), &size) !=
        ERROR_SUCCESS) {
        return defaultValue;
    }
    return CString(text.data());
}

DWORD CRegistry::ReadInt(CString name, DWORD defaultValue) {
    const OpenKey key(m_hRootKey, m_strCurrentPath, false, nullptr);
    std::array<BYTE, kIntBytes> bytes{};
    DWORD size = kIntBytes;
    if (!key || RegQueryValueExW(key.Get(), name, nullptr, bytes.data(), &size) != ERROR_SUCCESS) {
        return defaultValue;
    }
    DWORD value = 0;
    for (DWORD i = kIntBytes; i-- > 0;) {
        value = value << kBitsPerByte | bytes[i];
    }
    return value;
}

bool CRegistry::WriteString(CString name, CString value) {
    const auto size = static_cast<DWORD>((value.GetLength() + 1) * sizeof(wchar_t));
    return Write(name, REG_SZ, reinterpret_cast<const BYTE*>(value.GetString()), size);
}

bool CRegistry::WriteInt(CString name, DWORD value) {
    std::array<BYTE, kIntBytes> bytes{};
    for (BYTE& byte : bytes) {
        byte = static_cast<BYTE>(value);
        value >>= kBitsPerByte;
    }
    return Write(name, REG_BINARY, bytes.data(), kIntBytes);
}

bool CRegistry::Write(const CString& name, DWORD type, const BYTE* data, DWORD size) {
    const OpenKey key(m_hRootKey, m_strCurrentPath, false, nullptr);
    if (!key || RegSetValueExW(key.Get(), name, type, data, size) != ERROR_SUCCESS) {
        return false;
    }
    if (!m_bLazyWrite) {
        RegFlushKey(key.Get());
    }
    return true;
}
