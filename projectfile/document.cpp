#include "projectfile/document.h"

#include <tessarine/platform/system/files.h>

#include "projectfile/xml_guard.h"

#include <cstdint>

#include <tinyxml.h>

namespace tessarine::projectfile {

namespace {

// A project file holds attributes only; anything larger is no project.
constexpr std::uint64_t kMaxProjectFileBytes = std::uint64_t{256} << 20;
constexpr const char* kDeclaration = "<?xml version='1.0' encoding='UTF-8'?>";
constexpr const char* kLineEnd = "\r\n";
constexpr std::size_t kTypicalLineLength = 64;

// `Info` and `SceneGraph` come from the first top-level `root` when there is one, else from the
// top level.
void FindParts(ParsedDocument& parsed) {
    const TiXmlNode* holder = parsed.document.get();
    if (const TiXmlElement* root = parsed.document->FirstChildElement("root")) {
        holder = root;
    }
    parsed.info = holder->FirstChildElement("Info");
    parsed.scene = holder->FirstChildElement("SceneGraph");
}

}  // namespace

std::optional<ParsedDocument> ParseProjectFile(const CString& path) {
    const std::optional<Bytes> file = ReadFile(path, kMaxProjectFileBytes);
    if (!file) {
        return std::nullopt;
    }
    std::optional<ParsableText> text = PrepareForParsing(AsText(*file));
    if (!text) {
        return std::nullopt;
    }
    ParsedDocument parsed;
    parsed.document = std::make_unique<TiXmlDocument>();
    parsed.document->Parse(text->text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (parsed.document->Error()) {
        return std::nullopt;
    }
    parsed.bytesEscaped = text->bytesEscaped;
    FindParts(parsed);
    return parsed;
}

std::string PrintProjectFile(const TiXmlElement& info, const TiXmlElement& scene) {
    TiXmlDocument document;
    document.Parse(kDeclaration);
    document.InsertEndChild(info);
    document.InsertEndChild(scene);
    TiXmlPrinter printer;
    document.Accept(&printer);
    std::string text;
    text.reserve(printer.Size() + printer.Size() / kTypicalLineLength);
    for (const char c : printer.Str()) {
        if (c == '\n') {
            text += kLineEnd;
        } else {
            text += c;
        }
    }
    return text;
}

}  // namespace tessarine::projectfile
