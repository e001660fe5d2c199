/*
 * Picks a GDI+ encoder by file extension: the extension is mapped to a MIME type, whose encoder
 * class id goes to the caller.
 */
#include <tessarine/foundation/gdiplus_helpers.h>
#include <tessarine/foundation/paths.h>
#include <tessarine/page/imaging/exif.h>

bool GetFormatEncoder(CString path, GUID& clsid) {
    const wchar_t* mimeType = nullptr;
    switch (FindType(FindExtension(path).MakeLower())) {
        case IMAGE_FILE_BMP:
            mimeType = L"image/bmp";
            break;
        case IMAGE_FILE_GIF:
            mimeType = L"image/gif";
            break;
        case IMAGE_FILE_JPEG:
            mimeType = L"image/jpeg";
            break;
        case IMAGE_FILE_PNG:
            mimeType = L"image/png";
            break;
        case IMAGE_FILE_TIFF:
            mimeType = L"image/tiff";
            break;
        // An extension outside the five formats fails before clsid is written.
        default:
            return false;
    }
    // Zero counts as success; only a negative result is a failure.
    return GetEncoderClsid(mimeType, &clsid) >= 0;
}
