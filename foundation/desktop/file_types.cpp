#include <tessarine/foundation/file_types.h>
#include <tessarine/foundation/preferences.h>
#include <tessarine/platform/system/host.h>

#include <algorithm>

const std::array<DocType, kDocTypeCount> doctypes = {{
    {IMAGE_FILE_SUPPORTED, 1, 1, L"Supported files",
     L"*.bmp;*.gif;*.jpg;*.jpeg;*.png;*.tif;*.tiff"},
    {IMAGE_FILE_BMP, 1, 1, L"BMP files", L"*.bmp"},
    {IMAGE_FILE_GIF, 1, 1, L"GIF files", L"*.gif"},
    {IMAGE_FILE_JPEG, 1, 1, L"JPG files", L"*.jpg;*.jpeg"},
    {IMAGE_FILE_PNG, 1, 1, L"PNG files", L"*.png"},
    {IMAGE_FILE_TIFF, 1, 1, L"TIF files", L"*.tif;*.tiff"},
    {IMAGE_FILE_PDF, 1, 1, L"PDF files", L"*.pdf"},
    {IMAGE_FILE_PSD, 1, 1, L"PSD files", L"*.psd"},
}};

const std::array<FormatType, kFormatExtCount> g_szFormatExtArray = {{
    {L"JPG files", L"jpg"},
    {L"BMP files", L"bmp"},
    {L"GIF files", L"gif"},
    {L"PNG files", L"png"},
    {L"TIF files", L"tif"},
    {nullptr, nullptr},
}};

namespace {

constexpr int kFirstDialogFilter = 1;
constexpr int kDefaultType = IMAGE_FILE_BMP;
constexpr int kExtensionStart = 2;  // past the "*." of the first pattern
constexpr int kExtensionLength = 3;

bool IsOffered(const DocType& row, int open) {
    return (open ? row.bRead : row.bWrite) != 0;
}

const DocType* FindRow(int type) {
    const auto* const found = std::find_if(doctypes.begin(), doctypes.end(),
                                           [type](const DocType& row) { return row.nID == type; });
    return found == doctypes.end() ? nullptr : &*found;
}

}  // namespace

int GetIndexFromType(int type, int open) {
    int index = 0;
    for (const DocType& row : doctypes) {
        if (!IsOffered(row, open)) {
            continue;
        }
        if (row.nID == type) {
            return index;
        }
        ++index;
    }
    return -1;
}

int GetTypeFromIndex(int index, int open) {
    int position = 0;
    for (const DocType& row : doctypes) {
        if (IsOffered(row, open) && position++ == index) {
            return row.nID;
        }
    }
    return -1;
}

CString GetExtFromType(int type) {
    const DocType* row = FindRow(type);
    return row ? CString(row->ext) : CString();
}

CString GetDescFromType(int type) {
    const DocType* row = FindRow(type);
    return row ? CString(row->description) : CString();
}

int GetWritableType(int type) {
    const DocType* row = FindRow(type);
    return row ? row->bWrite : 0;
}

CString GetFileTypes(int open) {
    CString filter;
    for (const DocType& row : doctypes) {
        if (IsOffered(row, open)) {
            filter += row.description;
            filter += L'\0';
            filter += row.ext;
            filter += L'\0';
        }
    }
    return filter;
}

int PromptForFileName(CString& fileName, unsigned int /*unused*/, DWORD flags, int open,
                      int* type) {
    const int initialType = (type && *type != 0) ? *type : kDefaultType;
    const int initialIndex = GetIndexFromType(initialType, open);

    tessarine::FileDialogRequest request;
    request.open = open != 0;
    request.title = open ? L"Open image file" : L"Save image file";
    request.flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | flags;
    request.filter = GetFileTypes(open);
    request.filterIndex = initialIndex < 0 ? kFirstDialogFilter : initialIndex + kFirstDialogFilter;
    request.defaultExtension = GetExtFromType(initialType).Mid(kExtensionStart, kExtensionLength);
    request.folder = Preferences::m_strLastSavePicturePath;
    request.fileName = fileName;

    if (!tessarine::GetHost().ShowFileDialog(request)) {
        return 0;
    }
    fileName = request.fileName;
    if (type) {
        *type = GetTypeFromIndex(request.filterIndex - kFirstDialogFilter, open);
    }
    return 1;
}
