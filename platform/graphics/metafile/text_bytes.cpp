/*
 * Turns the single-byte or multi-byte text of a record into wide characters, going by the
 * character set of the font. Symbol fonts are decoded through two tables of this file, and other
 * sets through a Windows code page.
 */
#include "platform/graphics/metafile/text_bytes.h"

#include <tessarine/platform/system/code_page.h>

#include <string_view>

namespace tessarine::metafile {

namespace {

constexpr BYTE kSymbolCharset = 2;
constexpr unsigned kWesternCodePage = 1252;

struct CharsetCodePage {
    BYTE charset;
    unsigned codePage;
};

// A character set missing from this table is read as kWesternCodePage. Each set is listed once, so
// the lookup loop gives the same result whichever way it runs.
constexpr CharsetCodePage kCodePages[] = {
    {128, 932},  {129, 949},  {134, 936},  {136, 950},  {161, 1253}, {162, 1254}, {163, 1258},
    {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251}, {222, 874},  {238, 1250}, {255, 437},
};

// The symbol faces' letters from 0x41 to 0x7A: Greek where the Latin letters stand.
constexpr std::wstring_view kSymbolLetters =
    L"\u0391\u0392\u03A7\u0394\u0395\u03A6\u0393\u0397\u0399\u03D1\u039A\u039B\u039C\u039D"
    L"\u039F\u03A0\u0398\u03A1\u03A3\u03A4\u03A5\u03C2\u03A9\u039E\u03A8\u0396[\u2234]\u22A5_"
    L"\u203E\u03B1\u03B2\u03C7\u03B4\u03B5\u03C6\u03B3\u03B7\u03B9\u03D5\u03BA\u03BB\u03BC"
    L"\u03BD\u03BF\u03C0\u03B8\u03C1\u03C3\u03C4\u03C5\u03D6\u03C9\u03BE\u03C8\u03B6";
constexpr std::size_t kFirstSymbolLetter = 0x41;

// The symbol faces' signs from 0xA0 to 0xFF.
constexpr std::wstring_view kSymbolSigns =
    L"\u20AC\u03D2\u2032\u2264\u2044\u221E\u0192\u2663\u2666\u2665\u2660\u2194\u2190\u2191\u2192"
    L"\u2193\u00B0\u00B1\u2033\u2265\u00D7\u221D\u2202\u2022\u00F7\u2260\u2261\u2248\u2026\u23D0"
    L"\u23AF\u21B5\u2135\u2111\u211C\u2118\u2297\u2295\u2205\u2229\u222A\u2283\u2287\u2284\u2282"
    L"\u2286\u2208\u2209\u2220\u2207\u00AE\u00A9\u2122\u220F\u221A\u22C5\u00AC\u2227\u2228\u21D4"
    L"\u21D0\u21D1\u21D2\u21D3\u25CA\u2329\u00AE\u00A9\u2122\u2211\u239B\u239C\u239D\u23A1\u23A2"
    L"\u23A3\u23A7\u23A8\u23A9\u23AA\u20AC\u232A\u222B\u2320\u23AE\u2321\u239E\u239F\u23A0\u23A4"
    L"\u23A5\u23A6\u23AB\u23AC\u23AD\u0020";
constexpr std::size_t kFirstSymbolSign = 0xA0;

constexpr std::size_t kSymbolMinus = 0x2D;

std::wstring DecodeSymbols(std::span<const BYTE> bytes) {
    std::wstring text;
    for (const BYTE byte : bytes) {
        const std::size_t c = byte;
        // The size checks keep the index inside the table. Byte 0x61 gives index 0x20, which is
        // alpha; 0xB0 misses the letters, then gives index 0x10 among the signs, the degree sign.
        if (c >= kFirstSymbolLetter && c - kFirstSymbolLetter < kSymbolLetters.size()) {
            text.push_back(kSymbolLetters[c - kFirstSymbolLetter]);
        } else if (c >= kFirstSymbolSign && c - kFirstSymbolSign < kSymbolSigns.size()) {
            text.push_back(kSymbolSigns[c - kFirstSymbolSign]);
        } else {
            // Bytes outside both tables, such as digits and 0x7B to 0x9F, keep their value as the
            // character. Only the hyphen changes, to a true minus sign.
            text.push_back(c == kSymbolMinus ? L'\u2212' : static_cast<wchar_t>(c));
        }
    }
    return text;
}

bool IsSymbolFont(const LOGFONTW& font) {
    return font.lfCharSet == kSymbolCharset;
}

}  // namespace

std::wstring DecodeFontText(std::span<const BYTE> bytes, const LOGFONTW& font) {
    if (IsSymbolFont(font)) {
        return DecodeSymbols(bytes);
    }
    unsigned codePage = kWesternCodePage;
    for (const CharsetCodePage& entry : kCodePages) {
        if (entry.charset == font.lfCharSet) {
            codePage = entry.codePage;
        }
    }
    // Both the view and the returned string carry explicit lengths, so a zero byte in the text
    // does not cut it short. The result can have fewer characters than there were bytes, as code
    // pages such as 932 use two bytes for some characters.
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const CString decoded = DecodeText(view, codePage);
    return {decoded.GetString(), static_cast<std::size_t>(decoded.GetLength())};
}

}  // namespace tessarine::metafile
