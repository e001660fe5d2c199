/*
 * Walks the sections of a JPEG file up to its image data and takes the orientation from an Exif
 * block on the way. ReadJpegSections reads each section into one reused buffer and passes Exif
 * data to ParseExifBlock, which checks the TIFF header, sets the byte order and starts
 * ParseExifDirectory, which calls itself for linked directories. m_pTiff and m_uTiffLength
 * describe the block only while it is parsed, and offsets taken from the file are tested against
 * them by Inside before they are followed.
 */
#include <tessarine/page/imaging/exif.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int kMaxSections = 20;
constexpr int kMaxFillBytes = 6;
constexpr BYTE kMarkerPrefix = 0xFF;
constexpr BYTE kStartOfImage = 0xD8;
constexpr BYTE kEndOfImage = 0xD9;
constexpr BYTE kStartOfScan = 0xDA;
constexpr BYTE kApp1 = 0xE1;

constexpr unsigned int kSignatureLength = 6;  // "Exif" and two zero bytes
constexpr unsigned int kTiffHeaderLength = 8;
constexpr WORD kTiffMagic = 42;
constexpr unsigned int kFirstDirectoryMin = 8;
constexpr unsigned int kFirstDirectoryMax = 16;
constexpr unsigned int kEntryLength = 12;
constexpr unsigned int kInlineValueBytes = 4;

constexpr WORD kTagOrientation = 0x0112;
constexpr WORD kTagExifDirectory = 0x8769;
constexpr WORD kTagInteropDirectory = 0xA005;
constexpr int kOrientationFirst = 1;
constexpr int kOrientationLast = 8;

enum TiffType : int {
    kTypeNone = 0,
    kTypeByte = 1,
    kTypeAscii = 2,
    kTypeShort = 3,
    kTypeLong = 4,
    kTypeRational = 5,
    kTypeSignedByte = 6,
    kTypeUndefined = 7,
    kTypeSignedShort = 8,
    kTypeSignedLong = 9,
    kTypeSignedRational = 10,
    kTypeFloat = 11,
    kTypeDouble = 12,
};

// Bytes per component, indexed by TiffType. kTypeNone takes 0 bytes, so an entry of that type has
// no value to read.
constexpr std::array<unsigned int, kTypeDouble + 1> kTypeBytes = {0, 1, 1, 2, 4, 8, 1,
                                                                  1, 2, 4, 8, 4, 8};

}  // namespace

// Without a caller's object the reader fills one of its own, so the parsing code can write through
// m_pInfo without a test. A caller's object is only borrowed and must stay alive while the reader
// is used.
CExifReader::CExifReader(SExifInfo* info) : m_pInfo(info) {
    if (!m_pInfo) {
        m_ownInfo = std::make_unique<SExifInfo>();
        m_pInfo = m_ownInfo.get();
    }
}

CExifReader::~CExifReader() = default;

bool CExifReader::Fail(const wchar_t* why) {
    m_strError = why;
    return false;
}

// Testing the offset first keeps the subtraction from wrapping, and offset + size is never formed,
// so it cannot overflow. In a block of 100 bytes, offset 96 with size 4 passes and with size 5
// fails.
bool CExifReader::Inside(unsigned long long offset, unsigned long long size) const {
    return offset <= m_uTiffLength && size <= m_uTiffLength - offset;
}

// JPEG section lengths are big-endian whatever byte order the Exif block declares, so this does
// not look at m_bMotorola.
WORD CExifReader::Get16BigEndian(const BYTE* bytes) {
    return static_cast<WORD>(bytes[0] << 8 | bytes[1]);
}

// Each byte that is shifted is widened first, since a byte promoted to int and shifted by 24 could
// run into the sign bit.
DWORD CExifReader::Get32BigEndian(const BYTE* bytes) {
    return static_cast<DWORD>(bytes[0]) << 24 | static_cast<DWORD>(bytes[1]) << 16 |
           static_cast<DWORD>(bytes[2]) << 8 | bytes[3];
}

// Relies on the byte order set by ParseExifBlock: the bytes 06 00 are 6 in Intel order but 1536 in
// Motorola order.
WORD CExifReader::Get16(const BYTE* bytes) const {
    return m_bMotorola ? Get16BigEndian(bytes) : static_cast<WORD>(bytes[1] << 8 | bytes[0]);
}

DWORD CExifReader::Get32(const BYTE* bytes) const {
    if (m_bMotorola) {
        return Get32BigEndian(bytes);
    }
    return static_cast<DWORD>(bytes[3]) << 24 | static_cast<DWORD>(bytes[2]) << 16 |
           static_cast<DWORD>(bytes[1]) << 8 | bytes[0];
}

// Converts the first component only. The caller must make sure that the whole component is
// readable: up to 8 bytes for rationals and doubles.
double CExifReader::ExifValueToDouble(const BYTE* value, int format) const {
    switch (format) {
        case kTypeByte:
            return value[0];
        case kTypeSignedByte:
            return static_cast<signed char>(value[0]);
        case kTypeShort:
            return Get16(value);
        case kTypeSignedShort:
            // The cast through short brings back the sign: 0xFFFF becomes -1, not 65535.
            return static_cast<short>(Get16(value));
        case kTypeLong:
            return Get32(value);
        case kTypeSignedLong:
            return static_cast<LONG>(Get32(value));
        case kTypeRational:
        case kTypeSignedRational: {
            const DWORD numerator = Get32(value);
            const DWORD denominator = Get32(value + 4);
            // A zero denominator yields 0 rather than an infinity or NaN.
            if (denominator == 0) {
                return 0;
            }
            if (format == kTypeRational) {
                return static_cast<double>(numerator) / static_cast<double>(denominator);
            }
            return static_cast<double>(static_cast<LONG>(numerator)) /
                   static_cast<double>(static_cast<LONG>(denominator));
        }
        case kTypeFloat: {
            const DWORD bits = Get32(value);
            float number;
            // Copying the bits reinterprets them as a float without breaking the aliasing rules.
            std::memcpy(&number, &bits, sizeof number);
            return number;
        }
        case kTypeDouble: {
            // Get32 orders the bytes within each half; the offsets order the halves, as the high
            // one comes first in Motorola order and second in Intel order.
            const unsigned long long high = Get32(value + (m_bMotorola ? 0 : 4));
            const unsigned long long low = Get32(value + (m_bMotorola ? 4 : 0));
            const unsigned long long bits = high << 32 | low;
            double number;
            std::memcpy(&number, &bits, sizeof number);
            return number;
        }
        default:
            return 0;
    }
}

bool CExifReader::ReadJpegSections(std::FILE* file) {
    m_strError.Empty();
    m_iSections = 0;
    // The tests run left to right, so the two reads take the first and second byte of the file in
    // turn.
    if (!file || std::fgetc(file) != kMarkerPrefix || std::fgetc(file) != kStartOfImage) {
        return Fail(L"Not a JPEG file");
    }
    std::vector<BYTE> section;
    while (m_iSections < kMaxSections) {
        int marker = 0;
        // Up to six 0xFF bytes may come before the marker code, its own prefix among them; a
        // seventh ends the read.
        for (int fill = 0;; ++fill) {
            marker = std::fgetc(file);
            if (marker == EOF) {
                return Fail(L"The file ends before its image data");
            }
            if (marker != kMarkerPrefix) {
                break;
            }
            if (fill == kMaxFillBytes) {
                return Fail(L"Too many fill bytes");
            }
        }
        std::array<BYTE, 2> lengthBytes{};
        if (std::fread(lengthBytes.data(), 1, lengthBytes.size(), file) != lengthBytes.size()) {
            return Fail(L"The file ends in a section length");
        }
        const unsigned int length = Get16BigEndian(lengthBytes.data());
        // The length counts its own two bytes, so 2 means an empty section and anything less is
        // invalid.
        if (length < lengthBytes.size()) {
            return Fail(L"Invalid section length");
        }
        section.resize(length - lengthBytes.size());
        if (std::fread(section.data(), 1, section.size(), file) != section.size()) {
            return Fail(L"The file ends inside a section");
        }
        ++m_iSections;
        switch (marker) {
            case kStartOfScan:
                // True means that the image data was reached, not that Exif data was found; IsExif
                // tells that.
                return true;
            case kEndOfImage:
                return Fail(L"No image data");
            case kApp1:
                // APP1 sections can hold other data, such as XMP, which is passed over without an
                // error. ParseExifBlock checks the rest of the signature.
                if (section.size() >= 4 && std::memcmp(section.data(), "Exif", 4) == 0) {
                    m_pInfo->IsExif =
                        ParseExifBlock(section.data(), static_cast<unsigned int>(section.size()));
                }
                break;
            default:
                break;
        }
    }
    return Fail(L"Too many sections before the image data");
}

bool CExifReader::ParseExifBlock(const BYTE* data, unsigned int length) {
    static constexpr BYTE kSignature[kSignatureLength] = {'E', 'x', 'i', 'f', 0, 0};
    if (!data || length < kSignatureLength ||
        std::memcmp(data, kSignature, kSignatureLength) != 0) {
        return Fail(L"Not an EXIF block");
    }
    // Offsets inside the block count from the TIFF header, not from the start of the section.
    const BYTE* tiff = data + kSignatureLength;
    const unsigned int tiffLength = length - kSignatureLength;
    if (tiffLength < kTiffHeaderLength) {
        return Fail(L"The EXIF block is too short");
    }
    if (std::memcmp(tiff, "II", 2) == 0) {
        m_bMotorola = false;
    } else if (std::memcmp(tiff, "MM", 2) == 0) {
        m_bMotorola = true;
    } else {
        return Fail(L"Unknown byte order");
    }
    if (Get16(tiff + 2) != kTiffMagic) {
        return Fail(L"Not a TIFF header");
    }
    const DWORD first = Get32(tiff + 4);
    if (first < kFirstDirectoryMin || first > kFirstDirectoryMax) {
        return Fail(L"Invalid offset of the first directory");
    }
    m_pTiff = tiff;
    m_uTiffLength = tiffLength;
    // Offsets have a meaning only within one block, so a second block must start with an empty
    // list.
    m_visitedDirectories.clear();
    const bool parsed = ParseExifDirectory(first);
    // The bytes belong to the caller, whose buffer is overwritten by the next section, so no
    // pointer to them may remain.
    m_pTiff = nullptr;
    m_uTiffLength = 0;
    return parsed;
}

bool CExifReader::ParseExifDirectory(unsigned int offset) {
    if (!m_pTiff) {
        return Fail(L"No EXIF block");
    }
    // Links in a file can form a loop. As an offset is entered only once per block, the recursion
    // comes to an end.
    if (std::find(m_visitedDirectories.begin(), m_visitedDirectories.end(), offset) !=
        m_visitedDirectories.end()) {
        return Fail(L"A directory links back to itself");
    }
    m_visitedDirectories.push_back(offset);
    if (!Inside(offset, 2)) {
        return Fail(L"Directory outside the block");
    }
    const unsigned int count = Get16(m_pTiff + offset);
    // The 64-bit sum cannot wrap, even for an offset near the top of the 32-bit range.
    const unsigned long long entries = offset + 2ULL;
    // The whole table is checked at once, so the loop can read any entry without a further test.
    if (!Inside(entries, static_cast<unsigned long long>(count) * kEntryLength)) {
        return Fail(L"Directory outside the block");
    }
    for (unsigned int i = 0; i < count; ++i) {
        const BYTE* entry = m_pTiff + entries + static_cast<unsigned long long>(i) * kEntryLength;
        const WORD tag = Get16(entry);
        const WORD format = Get16(entry + 2);
        const DWORD components = Get32(entry + 4);
        // Keeps the index into kTypeBytes within the table; format is unsigned, so only the upper
        // end needs a test.
        if (format > kTypeDouble) {
            return Fail(L"Unknown value format");
        }
        // Multiplied in 64 bits, because a large component count times 8 would overflow 32 bits
        // and could slip past the range check.
        const unsigned long long size =
            static_cast<unsigned long long>(components) * kTypeBytes[format];
        const BYTE* value = entry + 8;
        // Four bytes or fewer lie in the entry itself; for more, the field holds an offset. One
        // short takes 1 * 2 = 2 bytes and is read in place, while one rational takes 8 and is
        // looked up.
        if (size > kInlineValueBytes) {
            const DWORD at = Get32(entry + 8);
            if (!Inside(at, size)) {
                return Fail(L"Value outside the block");
            }
            value = m_pTiff + at;
        }
        if (tag == kTagOrientation) {
            const double number = size == 0 ? 0 : ExifValueToDouble(value, format);
            // Compared before the cast, so that no value leaves the range of an int.
            m_pInfo->Orientation = number >= kOrientationFirst && number < kOrientationLast + 1
                                       ? static_cast<int>(number)
                                       : 0;
        } else if (tag == kTagExifDirectory || tag == kTagInteropDirectory) {
            const DWORD sub = Get32(entry + 8);
            if (!Inside(sub, 1)) {
                return Fail(L"Sub-directory outside the block");
            }
            // The result is not passed on: a damaged sub-directory does not fail this one, and the
            // remaining entries are still read.
            ParseExifDirectory(sub);
        }
    }
    // The link to the next directory follows the last entry: a directory at 8 with 2 entries has
    // it at 8 + 2 + 24 = 34.
    const unsigned long long link = entries + static_cast<unsigned long long>(count) * kEntryLength;
    if (!Inside(link, 4)) {
        return Fail(L"Directory outside the block");
    }
    const DWORD next = Get32(m_pTiff + link);
    // Zero marks the last directory of the chain.
    if (next != 0) {
        if (!Inside(next, 1)) {
            return Fail(L"Next directory outside the block");
        }
        ParseExifDirectory(next);
    }
    return true;
}
