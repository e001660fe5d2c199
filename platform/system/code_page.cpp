/*
 * Converts between wide strings and the byte text of numbered code pages. UTF-8 has its own loops,
 * other pages go through iconv, and plain ASCII stands in when no converter can be opened. Text
 * that does not convert is not reported as an error: encoding puts "?" in its place and decoding
 * puts `kReplacementCharacter`. The ANSI page is one setting for the whole process, but
 * `EncodeText` and `DecodeText` use the page they are passed.
 */
#include <tessarine/platform/system/code_page.h>

#include "platform/system/utf8.h"

#include <atomic>
#include <cerrno>
#include <memory>
#include <string>

#include <iconv.h>

namespace tessarine {

namespace {

// Atomic, so one thread may change the page while others read it. `SetAnsiCodePage` stores a new
// value only after checking it.
std::atomic<unsigned> g_ansiCodePage = kUtf8CodePage;

struct NamedCodePage {
    unsigned codePage;
    const char* name;
};

// Pages whose converter is not called "CP" and the number.
constexpr NamedCodePage kNamedCodePages[] = {
    {874, "WINDOWS-874"},  {20127, "ASCII"},       {20866, "KOI8-R"},      {21866, "KOI8-U"},
    {20932, "EUC-JP"},     {20936, "GB2312"},      {51932, "EUC-JP"},      {51936, "GB2312"},
    {51949, "EUC-KR"},     {52936, "HZ-GB-2312"},  {54936, "GB18030"},     {10000, "MACINTOSH"},
    {28591, "ISO-8859-1"}, {28592, "ISO-8859-2"},  {28593, "ISO-8859-3"},  {28594, "ISO-8859-4"},
    {28595, "ISO-8859-5"}, {28596, "ISO-8859-6"},  {28597, "ISO-8859-7"},  {28598, "ISO-8859-8"},
    {28599, "ISO-8859-9"}, {28603, "ISO-8859-13"}, {28605, "ISO-8859-15"},
};

struct OemPair {
    unsigned ansi;
    unsigned oem;
};

constexpr OemPair kOemPages[] = {
    {1250, 852}, {1251, 866},  {1252, 437}, {1253, 737}, {1254, 857}, {1255, 862}, {1256, 720},
    {1257, 775}, {1258, 1258}, {874, 874},  {932, 932},  {936, 936},  {949, 949},  {950, 950},
};

// UTF-16 is not a byte code page, whatever the converter might accept.
constexpr unsigned kUtf16LittleEndian = 1200;
constexpr unsigned kUtf16BigEndian = 1201;

// The table goes first and the "CP" form covers the rest: 28591 gives "ISO-8859-1" and 1252 gives
// "CP1252".
std::string ConverterName(unsigned codePage) {
    for (const NamedCodePage& named : kNamedCodePages) {
        if (named.codePage == codePage) {
            return named.name;
        }
    }
    return "CP" + std::to_string(codePage);
}

// Lets a `unique_ptr` own the iconv handle, so it is closed on every way out, exceptions included.
struct ConverterCloser {
    void operator()(void* converter) const { iconv_close(static_cast<iconv_t>(converter)); }
};
using Converter = std::unique_ptr<void, ConverterCloser>;

/// Wide characters are UTF-32 in the machine's byte order on every platform that we build for.
constexpr const char* kWideName = "WCHAR_T";

Converter OpenConverter(const char* to, const char* from) {
    const iconv_t converter = iconv_open(to, from);
    // iconv_open reports failure as -1, not null. Turned into null here, a failure tests as false
    // and is never passed to iconv_close.
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        return nullptr;
    }
    return Converter(converter);
}

// Page 0 is refused along with the UTF-16 pages; `EncodeText` and `DecodeText` then fall back to
// ASCII.
bool IsByteCodePage(unsigned codePage) {
    return codePage != kUtf16LittleEndian && codePage != kUtf16BigEndian && codePage != 0;
}

Converter OpenEncoder(unsigned codePage) {
    // The temporary name lives until the end of the full expression, so the pointer from `c_str`
    // stays good during the call.
    return IsByteCodePage(codePage) ? OpenConverter(ConverterName(codePage).c_str(), kWideName)
                                    : nullptr;
}

Converter OpenDecoder(unsigned codePage) {
    return IsByteCodePage(codePage) ? OpenConverter(kWideName, ConverterName(codePage).c_str())
                                    : nullptr;
}

std::string EncodeUtf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (const wchar_t character : text) {
        if (!AppendUtf8(out, static_cast<char32_t>(character))) {
            out += '?';
        }
    }
    return out;
}

CString DecodeUtf8(std::string_view bytes) {
    std::wstring out;
    out.reserve(bytes.size());
    // This ends only because `TakeUtf8` shortens `bytes` on failure too; a version that left them
    // alone would loop for ever.
    while (!bytes.empty()) {
        char32_t code = 0;
        out += TakeUtf8(bytes, code) ? static_cast<wchar_t>(code) : kReplacementCharacter;
    }
    return CString(std::move(out));
}

std::string EncodeAscii(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (const wchar_t character : text) {
        // `wchar_t` is signed on some platforms, so the lower bound is needed to keep negative
        // values out.
        out += character >= 0 && character < 0x80 ? static_cast<char>(character) : '?';
    }
    return out;
}

CString DecodeAscii(std::string_view bytes) {
    std::wstring out;
    out.reserve(bytes.size());
    for (const char byte : bytes) {
        // `char` may be signed, and without the cast bytes from 0x80 up would compare as negative
        // and pass for ASCII.
        out += static_cast<unsigned char>(byte) < 0x80 ? static_cast<wchar_t>(byte)
                                                       : kReplacementCharacter;
    }
    return CString(std::move(out));
}

// Converts one unit at a time past what the page cannot take, so that one bad character costs
// only itself.
std::string Encode(iconv_t converter, std::wstring_view text) {
    std::string out;
    std::string chunk(64, '\0');
    // iconv wants a pointer to non-const input although it does not write to the text. It moves
    // `in` and `inLeft` past whatever it has converted.
    auto* in = reinterpret_cast<char*>(const_cast<wchar_t*>(text.data()));
    std::size_t inLeft = text.size() * sizeof(wchar_t);
    while (inLeft > 0) {
        char* outAt = chunk.data();
        std::size_t outLeft = chunk.size();
        const std::size_t result = iconv(converter, &in, &inLeft, &outAt, &outLeft);
        out.append(chunk.data(), static_cast<std::size_t>(outAt - chunk.data()));
        // E2BIG only means that the chunk is full, so the loop carries on with the rest. On other
        // errors `in` stands at the refused character. The output before it has already been
        // appended, so the "?" lands in the right place.
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out += '?';
            in += sizeof(wchar_t);
            inLeft -= sizeof(wchar_t);
        }
    }
    // A stateful encoding such as HZ-GB-2312 may need closing bytes to return to its initial
    // state. The call without input writes them; leaving it out could cut the text off in a
    // shifted state.
    char* outAt = chunk.data();
    std::size_t outLeft = chunk.size();
    iconv(converter, nullptr, nullptr, &outAt, &outLeft);
    out.append(chunk.data(), static_cast<std::size_t>(outAt - chunk.data()));
    return out;
}

CString Decode(iconv_t converter, std::string_view bytes) {
    std::wstring out;
    std::wstring chunk(64, L'\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        auto* outAt = reinterpret_cast<char*>(chunk.data());
        std::size_t outLeft = chunk.size() * sizeof(wchar_t);
        const std::size_t result = iconv(converter, &in, &inLeft, &outAt, &outLeft);
        // iconv counts in bytes, so the distance is divided back into characters: 12 bytes are 3
        // characters where `wchar_t` has four bytes.
        out.append(chunk.data(),
                   static_cast<std::size_t>(outAt - reinterpret_cast<char*>(chunk.data())) /
                       sizeof(wchar_t));
        // A multi-byte character cut off at the end of the input arrives here as well. One byte is
        // given up per round, so the loop still finishes.
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out += kReplacementCharacter;
            ++in;
            --inLeft;
            // Puts the converter back in its initial state, so a bad byte does not leave a
            // half-finished shift to affect what follows.
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return CString(std::move(out));
}

}  // namespace

bool SetAnsiCodePage(unsigned codePage) {
    // Opening a decoder serves as the test for whether the page is supported, and it is closed
    // again at once. A refused page leaves the current setting unchanged.
    if (codePage != kUtf8CodePage && !OpenDecoder(codePage)) {
        return false;
    }
    g_ansiCodePage = codePage;
    return true;
}

unsigned GetAnsiCodePage() {
    return g_ansiCodePage;
}

unsigned GetOemCodePage() {
    // Read once, so the whole search and the fallback use the same value even if another thread
    // changes the page meanwhile. A page without an entry is returned as its own OEM page.
    const unsigned ansi = g_ansiCodePage;
    for (const OemPair& pair : kOemPages) {
        if (pair.ansi == ansi) {
            return pair.oem;
        }
    }
    return ansi;
}

std::string EncodeText(std::wstring_view text, unsigned codePage) {
    if (codePage == kUtf8CodePage) {
        return EncodeUtf8(text);
    }
    // Each call opens its own converter, so threads share no conversion state.
    const Converter converter = OpenEncoder(codePage);
    return converter ? Encode(static_cast<iconv_t>(converter.get()), text) : EncodeAscii(text);
}

CString DecodeText(std::string_view bytes, unsigned codePage) {
    if (codePage == kUtf8CodePage) {
        return DecodeUtf8(bytes);
    }
    const Converter converter = OpenDecoder(codePage);
    return converter ? Decode(static_cast<iconv_t>(converter.get()), bytes) : DecodeAscii(bytes);
}

CString FromUtf16(std::u16string_view units) {
    std::wstring out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        // A surrogate pair becomes one character: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
        // 0x1F600. The length test keeps a high surrogate at the very end from reading past the
        // text, and halves without a partner are replaced.
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            out +=
                static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            out += high || low ? kReplacementCharacter : static_cast<wchar_t>(unit);
        }
    }
    return CString(std::move(out));
}

// Empty input counts as valid, and the first malformed sequence ends the check.
bool IsValidUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        char32_t code = 0;
        if (!TakeUtf8(bytes, code)) {
            return false;
        }
    }
    return true;
}

}  // namespace tessarine
