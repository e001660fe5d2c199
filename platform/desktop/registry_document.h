#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/types.h>

#include <map>
#include <optional>
#include <string>

namespace tessarine {

struct RegistryValue {
    CString name;
    DWORD type = 0;
    Bytes data;
};

struct RegistryKey {
    CString path;  ///< "HKEY_CURRENT_USER\Control Panel\Desktop", as it was created
    std::map<CString, RegistryValue> values;  ///< by lower-cased name
};

/// Every key of the registry file, by lower-cased path.
using RegistryDocument = std::map<CString, RegistryKey>;

/// The lower-cased form under which a path or a name is looked up.
CString RegistryLookupName(CString text);

/// Reads the file's text; lines that do not parse are left out.
RegistryDocument ParseRegistry(std::string_view text);

std::string FormatRegistry(const RegistryDocument& document);

}  // namespace tessarine
