/*
 * Keeps a registry of keys and values in a single file in the user's application data folder. The
 * Reg functions forward to one Registry object, whose open handles stand for full key paths and
 * not for loaded data. Each operation that needs keys or values reads the whole file again, and
 * each change writes the whole document back. A mutex is held from reading to writing, so threads
 * of the process cannot overwrite each other's changes.
 */
#include <tessarine/platform/desktop/registry.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/environment.h>
#include <tessarine/platform/system/files.h>
#include <tessarine/platform/system/native_path.h>

#include "platform/desktop/registry_document.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <mutex>
#include <string_view>
#include <system_error>

namespace tessarine {

namespace {

constexpr std::uint64_t kMaxRegistryBytes = 64ull << 20;
constexpr wchar_t kSeparator = L'\\';
constexpr std::uintptr_t kFirstHandle = 1;

struct HiveName {
    std::uintptr_t code;
    const wchar_t* name;
};

// Fixed handles that are valid without being opened. Each name is the first level of the paths
// stored below it.
constexpr std::array<HiveName, 4> kHives = {{
    {0x80000000, L"HKEY_CLASSES_ROOT"},
    {0x80000001, L"HKEY_CURRENT_USER"},
    {0x80000002, L"HKEY_LOCAL_MACHINE"},
    {0x80000003, L"HKEY_USERS"},
}};

CString RegistryFile() {
    return SpecialFolder(CSIDL_APPDATA) + L"\\tessarine\\registry";
}

bool HasLineBreak(std::wstring_view text) {
    return text.find_first_of(L"\r\n") != std::wstring_view::npos;
}

class Registry {
public:
    // Shared by opening and creating, which differ only when the key is not in the file. `result`
    // is written only on success.
    LSTATUS Open(HKEY parent, const wchar_t* subKey, HKEY* result, bool create) {
        if (!result) {
            return ERROR_INVALID_PARAMETER;
        }
        const std::scoped_lock lock(m_mutex);
        // Null and empty mean different failures: an unknown parent, or a sub-key that cannot be
        // stored. An empty sub-key is neither, and opens the parent itself again.
        const std::optional<CString> path = Below(parent, subKey);
        if (!path) {
            return ERROR_INVALID_HANDLE;
        }
        if (path->IsEmpty()) {
            return ERROR_INVALID_PARAMETER;
        }
        std::optional<RegistryDocument> document = Load();
        if (!document) {
            return ERROR_ACCESS_DENIED;
        }
        if (!document->contains(RegistryLookupName(*path))) {
            if (!create) {
                return ERROR_FILE_NOT_FOUND;
            }
            AddWithParents(*document, *path);
            if (!Save(*document, Durability::Crash)) {
                return ERROR_ACCESS_DENIED;
            }
        }
        // Every call gets a new handle, even for a key that is already open, so each one has to be
        // closed by itself.
        const std::uintptr_t handle = m_nextHandle++;
        m_open.emplace(handle, *path);
        *result = reinterpret_cast<HKEY>(handle);
        return ERROR_SUCCESS;
    }

    // With null `data` this only reports type and size, so that a caller can ask first and then
    // allocate.
    LSTATUS Query(HKEY key, const wchar_t* name, DWORD* type, BYTE* data, DWORD* size) {
        const std::scoped_lock lock(m_mutex);
        const std::optional<CString> path = OpenPath(key);
        if (!path) {
            return ERROR_INVALID_HANDLE;
        }
        if (data && !size) {
            return ERROR_INVALID_PARAMETER;
        }
        const std::optional<RegistryDocument> document = Load();
        if (!document) {
            return ERROR_ACCESS_DENIED;
        }
        const auto found = document->find(RegistryLookupName(*path));
        // An open handle does not guarantee that the key is still in the file.
        if (found == document->end()) {
            return ERROR_FILE_NOT_FOUND;
        }
        const auto value = found->second.values.find(RegistryLookupName(name));
        if (value == found->second.values.end()) {
            return ERROR_FILE_NOT_FOUND;
        }
        const Bytes& bytes = value->second.data;
        if (type) {
            *type = value->second.type;
        }
        // The caller's room is read before the same variable receives the real size. With room for
        // 4 bytes and a value of 10, `*size` becomes 10, nothing is copied and the result is
        // ERROR_MORE_DATA.
        const DWORD room = size ? *size : 0;
        if (size) {
            *size = static_cast<DWORD>(bytes.size());
        }
        if (!data) {
            return ERROR_SUCCESS;
        }
        if (bytes.size() > room) {
            return ERROR_MORE_DATA;
        }
        std::copy(bytes.begin(), bytes.end(), data);
        return ERROR_SUCCESS;
    }

    LSTATUS Set(HKEY key, const wchar_t* name, DWORD type, const BYTE* data, DWORD size) {
        const CString valueName = name;
        // No data is fine as long as the size is 0, which stores an empty value.
        if ((size != 0 && !data) || HasLineBreak(valueName.View())) {
            return ERROR_INVALID_PARAMETER;
        }
        const std::scoped_lock lock(m_mutex);
        const std::optional<CString> path = OpenPath(key);
        if (!path) {
            return ERROR_INVALID_HANDLE;
        }
        std::optional<RegistryDocument> document = Load();
        if (!document) {
            return ERROR_ACCESS_DENIED;
        }
        const auto found = document->find(RegistryLookupName(*path));
        if (found == document->end()) {
            return ERROR_FILE_NOT_FOUND;  // removed from the file since the key was opened
        }
        // The lookup name is the map's key, while the name as given is kept in the value. An
        // existing value is replaced whole, with its type.
        found->second.values[RegistryLookupName(valueName)] =
            RegistryValue{valueName, type, Bytes(data, data + size)};
        return Save(*document, Durability::Crash) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
    }

    // Writes the document again, unchanged, with the durability PowerCut, where Open and Set use
    // Crash. The whole file is written, whichever valid key is given.
    LSTATUS Flush(HKEY key) {
        const std::scoped_lock lock(m_mutex);
        if (!OpenPath(key)) {
            return ERROR_INVALID_HANDLE;
        }
        const std::optional<RegistryDocument> document = Load();
        if (!document) {
            return ERROR_ACCESS_DENIED;
        }
        return Save(*document, Durability::PowerCut) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
    }

    LSTATUS Close(HKEY key) {
        const std::scoped_lock lock(m_mutex);
        // Handles are not given out twice, as the counter only grows, so closing one a second time
        // is reported as an error.
        return m_open.erase(reinterpret_cast<std::uintptr_t>(key)) ? ERROR_SUCCESS
                                                                   : ERROR_INVALID_HANDLE;
    }

private:
    // The full path of `subKey` below `parent`; null for a parent that is not a hive or an
    // open key, empty for a sub-key that cannot be stored.
    std::optional<CString> Below(HKEY parent, const wchar_t* subKey) const {
        const std::optional<CString> base = OpenPath(parent);
        if (!base) {
            return std::nullopt;
        }
        CString tail = subKey;
        // Separators at either end are dropped: "\Software\App\" below HKEY_CURRENT_USER becomes
        // "HKEY_CURRENT_USER\Software\App".
        while (!tail.IsEmpty() && tail.GetAt(0) == kSeparator) {
            tail = tail.Mid(1);
        }
        while (!tail.IsEmpty() && tail.GetAt(tail.GetLength() - 1) == kSeparator) {
            tail = tail.Left(tail.GetLength() - 1);
        }
        // Two separators in a row inside the path would make a level without a name.
        if (HasLineBreak(tail.View()) || tail.Find(L"\\\\") >= 0) {
            return CString();
        }
        return tail.IsEmpty() ? *base : *base + kSeparator + tail;
    }

    // The hives are tried first, then the handles given by Open. The caller must hold the mutex,
    // since m_open is read here.
    std::optional<CString> OpenPath(HKEY key) const {
        const auto code = reinterpret_cast<std::uintptr_t>(key);
        for (const HiveName& hive : kHives) {
            if (hive.code == code) {
                return CString(hive.name);
            }
        }
        const auto found = m_open.find(code);
        return found == m_open.end() ? std::nullopt : std::optional(found->second);
    }

    static void AddWithParents(RegistryDocument& document, const CString& path) {
        // Visits each level from the hive down, and the last round, where no separator is left,
        // takes the full path. "HKEY_USERS\A\B" yields "HKEY_USERS", "HKEY_USERS\A" and
        // "HKEY_USERS\A\B".
        for (int end = path.Find(kSeparator);; end = path.Find(kSeparator, end + 1)) {
            const CString level = end < 0 ? path : path.Left(end);
            RegistryKey& key = document[RegistryLookupName(level)];
            // Only a key just made by the lookup has no path yet, so existing keys keep their
            // spelling and values.
            if (key.path.IsEmpty()) {
                key.path = level;
            }
            if (end < 0) {
                return;
            }
        }
    }

    // Nothing when the file is there but cannot be read, so that it is never written over.
    static std::optional<RegistryDocument> Load() {
        const CString file = RegistryFile();
        // A file that does not exist counts as an empty registry, which is how the first start
        // works.
        const std::optional<Bytes> bytes =
            KindOfEntry(file) == EntryKind::Missing ? Bytes() : ReadFile(file, kMaxRegistryBytes);
        if (!bytes) {
            return std::nullopt;
        }
        RegistryDocument document = ParseRegistry(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        for (const HiveName& hive : kHives) {
            // Adds the hives that the file lacks and leaves those it has alone, so a hive can
            // always be opened.
            document.try_emplace(RegistryLookupName(hive.name), RegistryKey{hive.name, {}});
        }
        return document;
    }

    static bool Save(const RegistryDocument& document, Durability durability) {
        const CString file = RegistryFile();
        std::error_code error;
        // The error code overload does not throw. Its result is not looked at, as the outcome is
        // that of ReplaceFile.
        std::filesystem::create_directories(ToNativePath(file).parent_path(), error);
        const std::string text = FormatRegistry(document);
        return ReplaceFile(file, std::span(reinterpret_cast<const BYTE*>(text.data()), text.size()),
                           durability);
    }

    std::mutex m_mutex;
    // Full path of each open key by handle; hives are not listed here.
    std::map<std::uintptr_t, CString> m_open;
    std::uintptr_t m_nextHandle = kFirstHandle;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

}  // namespace tessarine

// Fails with ERROR_FILE_NOT_FOUND for a key that is not there, where RegCreateKeyExW adds it
// together with its parents.
LSTATUS RegOpenKeyExW(HKEY parent, const wchar_t* subKey, HKEY* result) {
    return tessarine::TheRegistry().Open(parent, subKey, result, false);
}

LSTATUS RegCreateKeyExW(HKEY parent, const wchar_t* subKey, HKEY* result) {
    return tessarine::TheRegistry().Open(parent, subKey, result, true);
}

LSTATUS RegQueryValueExW(HKEY key, const wchar_t* name, DWORD* type, BYTE* data, DWORD* size) {
    return tessarine::TheRegistry().Query(key, name, type, data, size);
}

LSTATUS RegSetValueExW(HKEY key, const wchar_t* name, DWORD type, const BYTE* data, DWORD size) {
    return tessarine::TheRegistry().Set(key, name, type, data, size);
}

LSTATUS RegFlushKey(HKEY key) {
    return tessarine::TheRegistry().Flush(key);
}

LSTATUS RegCloseKey(HKEY key) {
    return tessarine::TheRegistry().Close(key);
}
