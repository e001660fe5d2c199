#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/types.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace Gdiplus {
class Bitmap;
}

/// What the EXIF reader found in a JPEG file.
struct SExifInfo {
    /// The orientation tag, 1 to 8; 0 when the file has none or an invalid one.
    int Orientation = 0;
    /// Whether the last EXIF block of the file was read without error.
    bool IsExif = false;
};

/// Reads the sections of a JPEG file up to its image data, and the EXIF block among them.
/// Every size and offset of the block is checked against the block before it is used, and a
/// directory is walked at most once, so that any input ends the walk.
///
/// The reader neither opens nor closes the file: it stays the caller's, left where the walk
/// stopped. A fault puts its reason in `GetError` and ends the walk of that EXIF block or, outside
/// one, of the file; the info keeps what was read before it.
class TESSARINE_API CExifReader {
public:
    /// Fills `info`, which the caller keeps, or a record of the reader's own when it is null.
    explicit CExifReader(SExifInfo* info = nullptr);
    CExifReader(const CExifReader&) = delete;
    CExifReader& operator=(const CExifReader&) = delete;
    ~CExifReader();

    const SExifInfo& Info() const { return *m_pInfo; }

    /// Walks the sections from the start of the file; true when it reached the image data.
    bool ReadJpegSections(std::FILE* file);
    /// `data` is an APP1 section after its length; true when it is a sound EXIF block.
    bool ParseExifBlock(const BYTE* data, unsigned int length);
    /// Walks the directory at `offset` from the start of the TIFF header of the block being
    /// parsed, and the directories it links; false outside `ParseExifBlock`.
    bool ParseExifDirectory(unsigned int offset);

    static WORD Get16BigEndian(const BYTE* bytes);
    static DWORD Get32BigEndian(const BYTE* bytes);
    WORD Get16(const BYTE* bytes) const;
    DWORD Get32(const BYTE* bytes) const;
    /// The first component of a value of the TIFF type `format`; 0 for text and unknown types.
    double ExifValueToDouble(const BYTE* value, int format) const;

    /// Why the last walk, or an EXIF block within it, stopped early; empty when nothing did. A
    /// damaged EXIF block leaves its reason here while the walk of the file goes on.
    const CString& GetError() const { return m_strError; }

private:
    bool Fail(const wchar_t* why);
    bool Inside(unsigned long long offset, unsigned long long size) const;

    std::unique_ptr<SExifInfo> m_ownInfo;
    SExifInfo* m_pInfo;
    CString m_strError;
    bool m_bMotorola = false;
    int m_iSections = 0;
    const BYTE* m_pTiff = nullptr;
    unsigned int m_uTiffLength = 0;
    std::vector<unsigned int> m_visitedDirectories;
};

/// A new bitmap of the file, owned by the caller and never null (it may hold no image). With
/// the auto-rotate preference on, a JPEG whose EXIF orientation is 3, 6 or 8 comes back upright;
/// the mirrored orientations are left as they are.
TESSARINE_API Gdiplus::Bitmap* CheckExifOrientation(const CString& path);

/// The class identifier of the encoder for the path's extension (bmp, gif, jpg, jpeg, png, tif,
/// tiff, any letter case); false, with `clsid` unchanged, for any other.
TESSARINE_API bool GetFormatEncoder(CString path, GUID& clsid);

/// Hue, saturation and value in bytes; hue 0 red, 85 green, 171 blue.
struct hsv_color {
    unsigned char hue;
    unsigned char saturation;
    unsigned char value;
};

/// Integer conversion; a channel that shares the maximum with an earlier one (red, then green)
/// defers to it.
TESSARINE_API hsv_color rgb_to_hsv(unsigned char red, unsigned char green, unsigned char blue);
