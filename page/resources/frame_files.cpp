/*
 * Reads and writes the XML behind two kinds of frame: the margins of an image frame, and the
 * library's list of plain coloured borders. Numbers are read through ReadInteger, which turns a
 * missing or malformed attribute into 0 instead of an error, so a load fails only when the
 * document itself cannot be loaded. Saving uses the same element and attribute names as loading,
 * so a saved list can be read back.
 */
#include <tessarine/page/resources/border_manager.h>
#include <tessarine/page/resources/frame_files.h>
#include <tessarine/platform/system/files.h>
#include <tessarine/platform/system/host.h>
#include <tessarine/platform/system/native_path.h>
#include <tessarine/platform/system/numeric.h>

#include <cstdint>
#include <string>

#include <tinyxml.h>

namespace tessarine {
namespace {

constexpr const char* kMarginElement = "ComplexBoarder";
constexpr const char* kListElement = "Category";
constexpr const char* kTemplateElement = "ColorFrame";
constexpr int kByteBits = 8;
constexpr COLORREF kByteMask = 0xFF;

// Attribute values read the way C's atoi reads them, without the locale: blanks, a sign and the
// leading digits; 0 when there are none or the attribute is missing.
int ReadInteger(const TiXmlElement& element, const char* name) {
    const char* text = element.Attribute(name);
    if (text == nullptr) {
        return 0;
    }
    while (*text == ' ' || (*text >= '\t' && *text <= '\r')) {
        ++text;
    }
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') {
        ++text;
    }
    std::int64_t value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        value = value * 10 + (*text - '0');
        // Stopping past 2^32, already beyond int, keeps a long run of digits from overflowing the
        // 64-bit value: 99999999999 ends the loop at its tenth digit, with 9999999999.
        if (value > std::int64_t{1} << 32) {
            break;
        }
    }
    return Saturate(negative ? -value : value);
}

bool LoadDocument(TiXmlDocument& document, const wchar_t* path) {
    const std::string native = ToNativePath(path).string();
    // With the encoding given as unknown, TinyXML goes by the byte order mark or the declaration
    // in the file.
    return !native.empty() && document.LoadFile(native.c_str(), TIXML_ENCODING_UNKNOWN);
}

SColorBorderProp ReadTemplate(const TiXmlElement& element) {
    SColorBorderProp border;
    // COLORREF keeps red in the low byte, so 255, 128, 0 becomes 0x0080FF. The mask holds each
    // channel to its own byte: 300 is stored as 44 and does not spill into the next.
    border.m_crBorderColor =
        (static_cast<COLORREF>(ReadInteger(element, "ColorR")) & kByteMask) |
        ((static_cast<COLORREF>(ReadInteger(element, "ColorG")) & kByteMask) << kByteBits) |
        ((static_cast<COLORREF>(ReadInteger(element, "ColorB")) & kByteMask) << (2 * kByteBits));
    border.m_iBorderWidth = ReadInteger(element, "Width");
    border.m_iBorderUnit = ReadInteger(element, "Unit");
    return border;
}

// Undoes the packing in ReadTemplate: index 1 of 0x0080FF gives 128.
int ColorByte(COLORREF color, int index) {
    return static_cast<int>((color >> (index * kByteBits)) & kByteMask);
}

}  // namespace

bool LoadFrameMargins(SComplexBorder& frame, const wchar_t* path) {
    TiXmlDocument document;
    if (!LoadDocument(document, path)) {
        AfxMessageBox(Format(L"Load XML file %s failed", path ? path : L""));
        return false;
    }
    const TiXmlNode* node = document.FirstChild(kMarginElement);
    // A document without this element still counts as loaded and leaves the margins as they were.
    // If the element is there, an attribute it lacks sets that margin to 0.
    if (const TiXmlElement* element = node ? node->ToElement() : nullptr) {
        frame.m_iMarginLeft = ReadInteger(*element, "MarginLeft");
        frame.m_iMarginRight = ReadInteger(*element, "MarginRight");
        frame.m_iMarginTop = ReadInteger(*element, "MarginTop");
        frame.m_iMarginBottom = ReadInteger(*element, "MarginBottom");
    }
    return true;
}

bool SaveColorFrameList(const BoarderManager& library, const wchar_t* path) {
    if (IsNullOrEmpty(path)) {
        return false;
    }
    TiXmlDocument document;
    // LinkEndChild hands the node to its parent, which frees it, so nothing made with new here is
    // deleted by hand.
    document.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    auto* list = new TiXmlElement(kListElement);
    document.LinkEndChild(list);
    for (int index = 0; index < library.GetColorBorderTemplatesCount(); ++index) {
        const SColorBorderProp& border = *library.GetColorBorderTemplate(index);
        auto* element = new TiXmlElement(kTemplateElement);
        element->SetAttribute("ColorR", ColorByte(border.m_crBorderColor, 0));
        element->SetAttribute("ColorG", ColorByte(border.m_crBorderColor, 1));
        element->SetAttribute("ColorB", ColorByte(border.m_crBorderColor, 2));
        element->SetAttribute("Width", border.m_iBorderWidth);
        element->SetAttribute("Unit", border.m_iBorderUnit);
        list->LinkEndChild(element);
    }
    // The text is completed in memory before the target file is touched.
    TiXmlPrinter printer;
    document.Accept(&printer);
    return ReplaceFile(path, AsBytes(printer.Str()));
}

bool LoadColorFrameList(BoarderManager& library, const wchar_t* path) {
    TiXmlDocument document;
    if (!LoadDocument(document, path)) {
        return false;
    }
    const TiXmlNode* first = document.FirstChild(kListElement);
    // The first list is looked up by name; the sibling elements after it are searched for
    // templates too.
    for (const TiXmlElement* list = first ? first->ToElement() : nullptr; list;
         list = list->NextSiblingElement()) {
        for (const TiXmlElement* element = list->FirstChildElement(kTemplateElement); element;
             element = element->NextSiblingElement()) {
            // Adds to the templates the library already holds; nothing is cleared first.
            library.AddColorBorderTemplate(ReadTemplate(*element));
        }
    }
    return true;
}

}  // namespace tessarine
