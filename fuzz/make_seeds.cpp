// Writes the seed corpus of the fuzz targets with the library's own writers, and by hand where it
// has none (metafiles, EXIF blocks). usage: make_seeds <corpus folder>

#include <tessarine/foundation/ini.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/page/scene/shape_object.h>
#include <tessarine/page/scene/text_object.h>
#include <tessarine/platform/codecs/image_codec.h>
#include <tessarine/platform/system/files.h>
#include <tessarine/platform/system/native_path.h>
#include <tessarine/projectfile/xml_loader.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using namespace tessarine;

namespace {

/// Little-endian bytes, as the metafiles and Intel-ordered EXIF blocks want them.
class Writer {
public:
    // Keeps only the low eight bits. Each writing method returns the writer, so a record can be
    // written as one chain.
    Writer& U8(unsigned value) {
        m_bytes.push_back(static_cast<BYTE>(value));
        return *this;
    }
    // Low byte first: 0x0112 becomes 12 01.
    Writer& U16(unsigned value) { return U8(value & 0xFF).U8(value >> 8 & 0xFF); }
    Writer& U32(std::uint32_t value) { return U16(value & 0xFFFF).U16(value >> 16); }
    // Takes the size explicitly because the EXIF texts contain NULs, at which a length search
    // would stop.
    Writer& Text(const char* text, std::size_t size) {
        m_bytes.insert(m_bytes.end(), text, text + size);
        return *this;
    }
    // Overwrites four bytes already written and never grows the buffer, so `at + 3` must lie below
    // `Size()`. It serves fields whose value is known only at the end.
    void PatchU32(std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            m_bytes[at + i] = static_cast<BYTE>(value >> (8 * i) & 0xFF);
        }
    }
    std::size_t Size() const { return m_bytes.size(); }
    // Hands out the buffer itself; the callers move from it and do not use the writer again.
    Bytes& Take() { return m_bytes; }

private:
    Bytes m_bytes;
};

// Creates missing parent folders and ends the program with status 1 on failure, so callers need no
// check of their own.
void Save(const fs::path& file, std::span<const BYTE> bytes) {
    fs::create_directories(file.parent_path());
    if (!ReplaceFile(FromNativePath(file), bytes, Durability::Crash)) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        std::exit(1);
    }
}

/// A small picture with a gradient and a transparent corner.
PixelBuffer Picture(int width, int height) {
    PixelBuffer pixels = PixelBuffer::Create(width, height);
    std::span<RGBQUAD> out = pixels.MutablePixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            RGBQUAD& p = out[static_cast<std::size_t>(y) * width + x];
            // Dividing by the width keeps the ramp below 255: width 5 gives 0, 51, 102, 153, 204.
            p.rgbRed = static_cast<BYTE>(x * 255 / width);
            p.rgbGreen = static_cast<BYTE>(y * 255 / height);
            // Wraps in the wider picture: x + y = 7 gives 280, stored as 24.
            p.rgbBlue = static_cast<BYTE>((x + y) * 40);
            p.rgbReserved = x == 0 && y == 0 ? 0 : 255;
        }
    }
    return pixels;
}

void ImageSeeds(const fs::path& folder) {
    const std::pair<ImageFormat, const char*> formats[] = {
        {ImageFormat::Bmp, "bmp"}, {ImageFormat::Gif, "gif"}, {ImageFormat::Jpeg, "jpg"},
        {ImageFormat::Png, "png"}, {ImageFormat::Tga, "tga"}, {ImageFormat::Tiff, "tif"}};
    for (const auto& [format, extension] : formats) {
        for (const auto& [width, height] : {std::pair{5, 3}, std::pair{17, 9}}) {
            const std::optional<Bytes> file = EncodeImage(Picture(width, height), format, 50);
            // A format that the encoder declines gives no seed and does not stop the others.
            if (file) {
                Save(folder /
                         (std::to_string(width) + "x" + std::to_string(height) + "." + extension),
                     *file);
            }
        }
    }
}

/// A placeable Windows metafile: a pen, a brush, a rectangle, an ellipse and a polygon.
Bytes WindowsMetafile() {
    Writer w;
    // The placeable header's ten words: the key with its low word first, a zero handle, the box 0,
    // 0, 64, 48, then 96 units per inch and a reserved pair. The checksum is the XOR of them all,
    // here 0x5701.
    const unsigned header[] = {0xCDD7, 0x9AC6, 0, 0, 0, 64, 48, 96, 0, 0};
    unsigned checksum = 0;
    for (const unsigned word : header) {
        w.U16(word);
        checksum ^= word;
    }
    w.U16(checksum);
    // The 22 bytes before this point are not counted in the size that the standard header states.
    const std::size_t start = w.Size();
    // The header is 9 words long. The zero at byte 6 is the file size, patched below; 2 is the
    // number of objects, and 10 the words of the longest record, the polygon.
    w.U16(1).U16(9).U16(0x0300).U32(0).U16(2).U32(10).U16(0);
    // `words` counts the whole record in 16-bit units, including the three for size and function,
    // so a record with one parameter has 4.
    auto record = [&w](std::uint32_t words, unsigned function) -> Writer& {
        return w.U32(words).U16(function);
    };
    record(5, 0x020B).U16(0).U16(0);    // window origin
    record(5, 0x020C).U16(48).U16(64);  // window extent
    // Objects take the lowest free slot: this pen becomes 0 and the brush 1, which the select
    // records name. Colours hold red in the low byte, so 0x0000FF is red.
    record(8, 0x02FA).U16(0).U16(2).U16(0).U32(0x0000FF);
    record(4, 0x012D).U16(0);
    record(7, 0x02FC).U16(0).U32(0x00FF00).U16(0);
    record(4, 0x012D).U16(1);
    // Windows metafiles store these parameters in reverse: bottom, right, top, left. The polygon's
    // points below are in plain x, y order.
    record(7, 0x041B).U16(40).U16(50).U16(4).U16(4);
    record(7, 0x0418).U16(44).U16(60).U16(20).U16(30);
    record(10, 0x0324).U16(3).U16(2).U16(2).U16(30).U16(2).U16(16).U16(40);
    record(3, 0x0000);
    // 9 header words and 60 in the records make 69.
    const std::size_t words = (w.Size() - start) / 2;
    w.PatchU32(start + 6, static_cast<std::uint32_t>(words));
    return std::move(w.Take());
}

/// An enhanced metafile: a pen, a brush, a rectangle, an ellipse and a polygon.
Bytes EnhancedMetafile() {
    Writer w;
    // Sizes here are in bytes and include the type and size fields; this header fills exactly 88.
    w.U32(1).U32(88);
    w.U32(0).U32(0).U32(63).U32(47);               // bounds in pixels
    w.U32(0).U32(0).U32(1693).U32(1270);           // frame in hundredths of a millimetre
    w.U32(0x464D4520).U32(0x10000).U32(0).U32(0);  // signature, version, bytes, records
    // Handle 0 is reserved, so one pen and one brush make 3.
    w.U16(3).U16(0).U32(0).U32(0).U32(0);          // handles, description, palette
    w.U32(1024).U32(768).U32(320).U32(240);        // device in pixels and millimetres
    // Unlike in a Windows metafile, the record names its own slot: 1 for the pen, 2 for the brush.
    w.U32(38).U32(28).U32(1).U32(0).U32(2).U32(0).U32(0x0000FF);
    w.U32(37).U32(12).U32(1);
    w.U32(39).U32(24).U32(2).U32(0).U32(0x00FF00).U32(0);
    w.U32(37).U32(12).U32(2);
    w.U32(43).U32(24).U32(4).U32(4).U32(50).U32(40);
    w.U32(42).U32(24).U32(30).U32(20).U32(60).U32(44);
    // 28 bytes up to the point count and three 4-byte points give 40. The bounds enclose the
    // points on the next line.
    w.U32(86).U32(40).U32(2).U32(2).U32(40).U32(30).U32(3);
    w.U16(2).U16(30).U16(40).U16(2).U16(16).U16(30);
    w.U32(14).U32(20).U32(0).U32(16).U32(20);
    Bytes bytes = std::move(w.Take());
    const auto size = static_cast<std::uint32_t>(bytes.size());
    for (int i = 0; i < 4; ++i) {
        // Byte 48 holds the file size, 272 here, and byte 52 the number of records, header and end
        // included. The size follows the content, but the 9 must be changed by hand when a record
        // is added or removed.
        bytes[48 + i] = static_cast<BYTE>(size >> (8 * i) & 0xFF);
        bytes[52 + i] = static_cast<BYTE>(9u >> (8 * i) & 0xFF);
    }
    return bytes;
}

/// An Intel-ordered EXIF block: the orientation and a link to a sub-directory with a date.
Bytes ExifBlock(unsigned orientation) {
    Writer w;
    // Offsets count from "II", not from "Exif", so the first directory at 8 follows this header
    // directly.
    w.Text("Exif\0\0", 6).Text("II*\0", 4).U32(8);
    w.U16(2);
    // A short value sits at the start of its four-byte field, and the second U16 pads it.
    w.U16(0x0112).U16(3).U32(1).U16(orientation).U16(0);
    // The first directory takes 2 + 2 * 12 + 4 bytes from offset 8, so the sub-directory starts at
    // 38.
    w.U16(0x8769).U16(4).U32(1).U32(38);
    w.U32(0);
    w.U16(1);
    // Twenty characters do not fit the four-byte field, so it holds an offset: 38 + 2 + 12 + 4 =
    // 56.
    w.U16(0x9003).U16(2).U32(20).U32(56);
    w.U32(0);
    w.Text("2024:02:29 12:00:00\0", 20);
    return std::move(w.Take());
}

void MetafileAndExifSeeds(const fs::path& metafiles, const fs::path& exif) {
    Save(metafiles / "shapes.wmf", WindowsMetafile());
    Save(metafiles / "shapes.emf", EnhancedMetafile());
    const std::optional<Bytes> jpeg = EncodeImage(Picture(8, 8), ImageFormat::Jpeg, 30);
    for (const unsigned orientation : {1u, 6u}) {
        const Bytes block = ExifBlock(orientation);
        Save(exif / ("block" + std::to_string(orientation)), block);
        // The two bytes of the start marker must stay first; the EXIF segment goes between them
        // and the rest of the picture.
        Bytes file(jpeg->begin(), jpeg->begin() + 2);
        // The segment length counts its own two bytes but not the marker, and is stored high byte
        // first: 82 + 2 = 84 gives 00 54.
        const std::size_t length = block.size() + 2;
        file.insert(file.end(),
                    {0xFF, 0xE1, static_cast<BYTE>(length >> 8), static_cast<BYTE>(length & 0xFF)});
        file.insert(file.end(), block.begin(), block.end());
        file.insert(file.end(), jpeg->begin() + 2, jpeg->end());
        Save(exif / ("photo" + std::to_string(orientation) + ".jpg"), file);
    }
}

void IniSeeds(const fs::path& folder) {
    fs::create_directories(folder);
    const CString path = FromNativePath(folder / "settings.ini");
    CIni ini(path);
    ini.WriteString(L"General", L"Name", L"Album \u00e9t\u00e9");
    ini.WriteInt(L"General", L"Count", -12);
    ini.WriteUInt(L"General", L"Mask", 0xBEEF, 16);
    ini.WriteDouble(L"General", L"Zoom", 1.25, 3);
    ini.WriteBool(L"View", L"Grid", TRUE);
    ini.WriteRect(L"View", L"Window", RECT{10, 20, 300, 400});
    const BYTE block[] = {0, 1, 0xAB, 0xFF};
    ini.WriteDataBlock(L"View", L"Block", block, sizeof block);
    // Holds a space after a comma and an empty piece between two commas.
    ini.WriteString(L"Lists", L"Recent", L"a.tpx, b.tpx,,c.tpx");
}

void ProjectSeeds(const fs::path& folder) {
    fs::create_directories(folder);
    // The photo lies on a drive of its own, so that no folder of this machine is named in a seed.
    std::string pictures = fs::temp_directory_path() / "seed-pictures.XXXXXX";
    // `mkdtemp` replaces the X's in place, so the string must be writable and names the real
    // folder only afterwards.
    if (mkdtemp(pictures.data()) == nullptr) {
        std::exit(1);
    }
    // Must precede the photo object, whose path starts with P:.
    MapDrive(L'P', pictures);
    Save(fs::path(pictures) / "photo.png", *EncodeImage(Picture(6, 4), ImageFormat::Png));
    SceneGraph page;
    CRect box(10, 10, 120, 90);
    page.CreateSceneObject(L"P:\\photo.png", box, SCENE_OBJECT_PHOTO);
    box = CRect(40, 100, 200, 140);
    page.CreateSceneObject(L"NULL", box, SCENE_OBJECT_TEXT)->CheckTextType()->SetText(L"Hello");
    box = CRect(150, 20, 260, 120);
    page.CreateSceneObject(L"NULL", box, SCENE_OBJECT_SHAPE)
        ->CheckShapeType()
        ->SetShapeType(SHAPE_ELLIPSE);
    box = CRect(10, 150, 250, 280);
    page.CreateSceneObject(L"NULL", box, SCENE_OBJECT_CALENDAR);
    // The same page is saved in each version, so these seeds differ by format and not by content.
    for (const int version : {1, 2, 3, 4}) {
        const fs::path file = folder / ("v" + std::to_string(version) + ".tpx");
        XMLLoader::SaveScene(&page, FromNativePath(file), false, version);
    }
    XMLLoader::SaveScene(&page, FromNativePath(folder / "template.tpx"), true, 4);
    // The copied images stay out of the corpus: only the files themselves are seeds.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory()) {
            fs::remove_all(entry.path());
        }
    }
    // Comes after the last save, as P: leads into this folder while the page is built and saved.
    fs::remove_all(pictures);
}

}  // namespace

// Gives each kind of seed its own subfolder. Wrong usage returns 2, while a failed write ends with
// 1 inside `Save`.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds <corpus folder>\n");
        return 2;
    }
    const fs::path corpus = fs::absolute(argv[1]);
    ImageSeeds(corpus / "image");
    MetafileAndExifSeeds(corpus / "metafile", corpus / "exif");
    IniSeeds(corpus / "ini");
    ProjectSeeds(corpus / "project");
    return 0;
}
