#pragma once

#include <tessarine/platform/system/cstring.h>

#include <memory>
#include <optional>
#include <string>

class TiXmlDocument;
class TiXmlElement;

namespace tessarine::projectfile {

/// A parsed project file.
struct ParsedDocument {
    std::unique_ptr<TiXmlDocument> document;
    const TiXmlElement* info = nullptr;
    const TiXmlElement* scene = nullptr;
    bool bytesEscaped = false;
};

/// Reads and parses the file at the full path `path`; nothing when it is missing, too large or
/// not well-formed, or nests too deeply.
std::optional<ParsedDocument> ParseProjectFile(const CString& path);

/// The text of a file with `info` and `scene` at its top level, lines ended by CR LF.
std::string PrintProjectFile(const TiXmlElement& info, const TiXmlElement& scene);

}  // namespace tessarine::projectfile
