// Each row of the library's work beside its yardstick, measured in the same run: decoding with
// libjpeg-turbo alone, and drawing with cairo alone. Every repetition starts cold.
// usage: tessarine_speed PHOTO_FOLDER [BENCHMARK_OPTION...]

#include <tessarine/foundation/preferences.h>
#include <tessarine/layouts/mosaic_collage.h>
#include <tessarine/page/imaging/texture_object.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/codecs/image_codec.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/graphics/graphics.h>
#include <tessarine/platform/system/files.h>
#include <tessarine/platform/system/native_path.h>

#include "page/imaging/shared_photos.h"
#include "platform/system/parallel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <jpeglib.h>
#include <malloc.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// With five columns and four rows, a cell of this page is 3507 / 5 = 701 by 2480 / 4 = 620 pixels,
// the fractions dropped.
constexpr CSize kPage(3507, 2480);  // A4 at 300 dots per inch
constexpr CSize kScreen(1920, 1080);
constexpr CSize kThumbnail(800, 600);
constexpr CSize kTilted(380, 270);
constexpr int kColumns = 5;
constexpr int kPageQuality = 80;

// Filled and sorted by main before a benchmark runs, and only read afterwards. It is not empty by
// then, which is what lets the benchmarks take element 0 without a check.
std::vector<fs::path> g_photos;
// Lies inside the photo folder. Projects saved here outlive the run and are used again by the next
// one.
fs::path g_work;

std::vector<unsigned char> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ---- memory ----------------------------------------------------------------------------------

long StatusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // A match at position 0 is a prefix test, so the field must be given with its colon. From
        // "VmRSS:   5120 kB" the number parser skips the blanks, reads 5120 and stops at the unit.
        // A field that is not there gives 0.
        if (line.rfind(field, 0) == 0) {
            return std::stol(line.substr(std::string(field).size()));
        }
    }
    return 0;
}

/// The growth of the resident memory over the work, at its peak.
class PeakMemory {
public:
    // The order matters: first hand freed heap pages back to the system, then reset the peak, then
    // read the starting point. Pages still held from earlier work would be part of the start, and
    // work that filled them again would show no growth.
    PeakMemory() {
        malloc_trim(0);
        // Writing 5 makes the kernel set the process's peak resident size, VmHWM, back to the
        // present one. The temporary stream is flushed and closed at the end of the statement,
        // before the start is read.
        std::ofstream("/proc/self/clear_refs") << "5";
        m_start = StatusKilobytes("VmRSS:");
    }
    // Covers the time from construction to this call, so it must be read while the peak of
    // interest is the latest one. A start of 102,400 kB and a peak of 153,600 kB give 50.
    double Megabytes() const { return (StatusKilobytes("VmHWM:") - m_start) / 1024.0; }

private:
    long m_start;
};

// ---- timing ----------------------------------------------------------------------------------

/// Records the best of the repetitions, which is what other work on the machine disturbs least.
class Best {
public:
    // Runs the work once between two clock readings, so whatever the caller does before or after
    // stays out of the time. It is to be called once in each pass of the benchmark loop, and the
    // benchmark must be registered with UseManualTime for the time set here to count.
    template <typename Work>
    void Time(benchmark::State& state, Work work) {
        const auto start = Clock::now();
        work();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        m_best = std::min(m_best, seconds);
    }
    // Belongs after the loop. The counter's name is the key under which Collector looks for the
    // result, so the two must change together.
    void Report(benchmark::State& state) const { state.counters["best_ms"] = m_best * 1e3; }

private:
    // In seconds, and far above any real measurement, so the first repetition replaces it.
    double m_best = 1e9;
};

// Called before the clock starts, so that a repetition does not profit from photos the library
// kept from the one before. It does nothing about the system's own file cache.
void Cold() {
    tessarine::photos::Clear();
}

// ---- yardsticks: the libraries alone -----------------------------------------------------------

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;  // BGRA
};

// Lets libjpeg-turbo shrink while it decodes, which spares much of the work of a full decode: 4000
// x 3000 comes out as 1000 x 750. The standard error manager ends the process on a fatal error, so
// there is no failure for callers to handle.
Decoded DecodeQuarter(const fs::path& path) {
    const std::vector<unsigned char> file = ReadAll(path);
    jpeg_decompress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    // The decoder reads straight from this vector, which therefore has to live until decoding is
    // finished.
    jpeg_mem_src(&info, file.data(), file.size());
    jpeg_read_header(&info, TRUE);
    // These settings go between reading the header, which fills in the defaults, and starting the
    // decompressor, which fixes the output size from them.
    info.scale_num = 1;
    info.scale_denom = 4;
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    Decoded decoded{static_cast<int>(info.output_width), static_cast<int>(info.output_height), {}};
    decoded.pixels.resize(std::size_t{4} * decoded.width * decoded.height);
    while (info.output_scanline < info.output_height) {
        // The library advances output_scanline with each row it delivers, so it both ends the loop
        // and places the row: row 10 of a picture 1000 wide starts at byte 4 * 1000 * 10 = 40,000.
        JSAMPROW row =
            decoded.pixels.data() + std::size_t{4} * decoded.width * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return decoded;
}

// Expects rows of four bytes a pixel without padding, top row first, and ignores the fourth byte.
std::vector<unsigned char> EncodePage(const std::vector<unsigned char>& bgrx, CSize size,
                                      int quality) {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long bytes = 0;
    // Given a null buffer, the library allocates one and replaces it as the output grows. The
    // pointer and the size are final only after jpeg_finish_compress, and the buffer is then this
    // function's to free.
    jpeg_mem_dest(&info, &buffer, &bytes);
    info.image_width = static_cast<JDIMENSION>(size.cx);
    info.image_height = static_cast<JDIMENSION>(size.cy);
    info.input_components = 4;
    // Has to be set before jpeg_set_defaults, which chooses the file's colour space from the
    // input's.
    info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // The cast is needed because the library takes rows as non-const, though it only reads
        // them when compressing.
        auto* row =
            const_cast<JSAMPROW>(bgrx.data() + std::size_t{4} * size.cx * info.next_scanline);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<unsigned char> out(buffer, buffer + bytes);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

void Decode(benchmark::State& state) {
    Best best;
    for (auto _ : state) {
        // The file is read inside the timed work, so the yardstick includes reading as well as
        // decoding.
        best.Time(state,
                  [] { benchmark::DoNotOptimize(DecodeQuarter(g_photos[0]).pixels.data()); });
    }
    best.Report(state);
}

/// All photos at a quarter on every core, then one page laid out of them and encoded.
void Floor(benchmark::State& state) {
    Best best;
    for (auto _ : state) {
        best.Time(state, [] {
            // One slot for each photo, made before the threads start: each worker writes only the
            // slots it has drawn, so the vector needs no lock.
            std::vector<Decoded> decoded(g_photos.size());
            std::atomic<std::size_t> next{0};
            std::vector<std::thread> workers;
            // hardware_concurrency may return 0 when the number is unknown; the maximum then still
            // gives one worker.
            for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
                workers.emplace_back([&] {
                    // The atomic increment hands out each index once, and a fast worker simply
                    // takes more of them. With 20 photos, a worker that draws 20 stops.
                    for (std::size_t k; (k = next++) < g_photos.size();) {
                        decoded[k] = DecodeQuarter(g_photos[k]);
                    }
                });
            }
            for (std::thread& worker : workers) {
                worker.join();
            }
            std::vector<unsigned char> page(std::size_t{4} * kPage.cx * kPage.cy, 255);
            for (std::size_t k = 0; k < decoded.size(); ++k) {
                // Photo 7 falls in column 2 of row 1 and starts at x = 2 * 701 = 1402, y = 620.
                const int left = static_cast<int>(k % kColumns) * (kPage.cx / kColumns);
                const int top = static_cast<int>(k / kColumns) * (kPage.cy / 4);
                // Photos are cut to their cell, not scaled to it: a quarter 1000 x 750 in size
                // shows its top left 701 x 620. The yardstick thus pays for copying but not for
                // resampling.
                const int width = std::min(decoded[k].width, kPage.cx / kColumns);
                for (int y = 0; y < std::min(decoded[k].height, kPage.cy / 4); ++y) {
                    std::copy_n(&decoded[k].pixels[std::size_t{4} * decoded[k].width * y],
                                4 * width,
                                &page[std::size_t{4} * (std::size_t{kPage.cx} * (top + y) + left)]);
                }
            }
            benchmark::DoNotOptimize(EncodePage(page, kPage, kPageQuality).data());
        });
    }
    best.Report(state);
}

// The surface borrows the pixels and copies nothing, so the buffer must outlive it. The const is
// cast away only to suit cairo's signature; the surfaces made here serve as sources and are not
// drawn on. RGBQUAD's blue, green, red, alpha order is ARGB32 as a little-endian machine stores
// it.
cairo_surface_t* SurfaceOf(const tessarine::PixelBuffer& pixels) {
    // Opaque straight pixels are their own premultiplied form.
    return cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<RGBQUAD*>(pixels.Pixels().data())),
        CAIRO_FORMAT_ARGB32, pixels.Width(), pixels.Height(), pixels.Width() * 4);
}

tessarine::PixelBuffer FullPhoto() {
    const std::vector<unsigned char> file = ReadAll(g_photos[0]);
    return tessarine::DecodeImage(std::span<const BYTE>(file.data(), file.size()))->pixels;
}

void CairoScale(benchmark::State& state) {
    const tessarine::PixelBuffer photo = FullPhoto();
    cairo_surface_t* source = SurfaceOf(photo);
    Best best;
    for (auto _ : state) {
        // A fresh target for each repetition, made and destroyed outside the timed work.
        cairo_surface_t* target =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kThumbnail.cx, kThumbnail.cy);
        best.Time(state, [&] {
            cairo_t* cr = cairo_create(target);
            // At 800 / 4000 = 0.2 one user unit equals one source pixel. The scale comes before
            // the source is set, because cairo ties a source to the transformation in force at
            // that moment.
            cairo_scale(cr, double(kThumbnail.cx) / photo.Width(),
                        double(kThumbnail.cy) / photo.Height());
            cairo_set_source_surface(cr, source, 0, 0);
            // The filter belongs to the pattern that the line above has just created, so it can
            // only be set after it.
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
            cairo_paint(cr);
            cairo_destroy(cr);
            cairo_surface_flush(target);
        });
        cairo_surface_destroy(target);
    }
    cairo_surface_destroy(source);
    best.Report(state);
}

// Gives radians between -15 and 15 degrees: picture 0 gets -15, picture 3 gets 21 - 15 = 6. The
// saved project takes its angles from here too, so cairo and the library draw the same tilts.
double TiltOf(int i) {
    return ((i * 7) % 31 - 15) * M_PI / 180;
}

void CairoTilted(benchmark::State& state) {
    const tessarine::PixelBuffer picture = tessarine::photos::LoadWorking(
        tessarine::FromNativePath(g_photos[0]), CRect(0, 0, kTilted.cx, kTilted.cy));
    tessarine::PixelBuffer exact = picture.Size() == kTilted
                                       ? picture
                                       : tessarine::PixelBuffer::Create(kTilted.cx, kTilted.cy);
    cairo_surface_t* source = SurfaceOf(exact);
    cairo_surface_t* target =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kScreen.cx, kScreen.cy);
    Best best;
    for (auto _ : state) {
        best.Time(state, [&] {
            cairo_t* cr = cairo_create(target);
            for (int i = 0; i < 20; ++i) {
                cairo_save(cr);
                // Moves the origin to the picture's centre, then turns; the source and the
                // rectangle start half a picture up and left of it, so each picture turns about
                // its own middle. Picture 7 is centred on x = 200 + 2 * 380 = 960, y = 150 + 250 =
                // 400. Save and restore keep the moves from adding up.
                cairo_translate(cr, 200 + (i % 5) * 380, 150 + (i / 5) * 250);
                cairo_rotate(cr, TiltOf(i));
                cairo_set_source_surface(cr, source, -kTilted.cx / 2.0, -kTilted.cy / 2.0);
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
                cairo_rectangle(cr, -kTilted.cx / 2.0, -kTilted.cy / 2.0, kTilted.cx, kTilted.cy);
                cairo_fill(cr);
                cairo_restore(cr);
            }
            cairo_destroy(cr);
            cairo_surface_flush(target);
        });
    }
    cairo_surface_destroy(target);
    cairo_surface_destroy(source);
    best.Report(state);
}

// ---- the library ---------------------------------------------------------------------------

void LoadPhoto(benchmark::State& state) {
    const CString path = tessarine::FromNativePath(g_photos[0]);
    const CRect limit(0, 0, kThumbnail.cx, kThumbnail.cy);
    Best best;
    for (auto _ : state) {
        Cold();
        // A new object for each repetition, declared outside the timed work so that its
        // destruction is not counted.
        TextureObject texture;
        best.Time(state, [&] { texture.LoadImageW(path, &limit); });
    }
    best.Report(state);
}

void ScaleBitmap(benchmark::State& state) {
    const std::unique_ptr<Gdiplus::Bitmap> photo = tessarine::MakeBitmap(FullPhoto());
    Best best;
    for (auto _ : state) {
        best.Time(state, [&] {
            // The caller owns the bitmap returned. Deleting it here puts the freeing into the
            // measured time and keeps repetitions from piling up memory.
            delete TextureObject::ScaleBitmap(photo.get(), kThumbnail.cx, kThumbnail.cy,
                                              Gdiplus::PixelFormat32bppARGB, nullptr,
                                              Gdiplus::InterpolationModeHighQualityBicubic);
        });
    }
    best.Report(state);
}

fs::path ProjectOfPhotos() {
    const fs::path project = g_work / "photos.xml";
    // A project left by an earlier run is used as it stands. After a change to the layout below or
    // to the photos, delete the file, or the change will not be measured.
    if (fs::exists(project)) {
        return project;
    }
    SceneGraph page;
    page.GetPageObject()->m_iUnit = UNIT_PIXEL;
    page.GetPageObject()->SetSize(float(kPage.cx), float(kPage.cy));
    const int cellWidth = kPage.cx / kColumns;
    const int cellHeight = kPage.cy / 4;
    SColorBorderProp border;
    border.m_iBorderWidth = 2;
    for (std::size_t k = 0; k < g_photos.size(); ++k) {
        const int left = static_cast<int>(k % kColumns) * cellWidth;
        const int top = static_cast<int>(k / kColumns) * cellHeight;
        // Leaves 40 pixels free on each side of the cell. Photo 6, in column 1 of row 1, runs from
        // (741, 660) to (1362, 1200).
        CRect cell(left + 40, top + 40, left + cellWidth - 40, top + cellHeight - 40);
        SSceneObject* object = page.CreateSceneObject(tessarine::FromNativePath(g_photos[k]), cell,
                                                      SCENE_OBJECT_PHOTO);
        SPhotoObject* photo = object->CheckPhotoType();
        // Back from radians to whole degrees. Rounding matters, since the way there and back can
        // yield slightly less than 6, which a plain cast would cut to 5.
        photo->m_iAngle = static_cast<int>(std::lround(TiltOf(static_cast<int>(k)) * 180 / M_PI));
        photo->EnableShadow(true);
        photo->ApplyColorBorder(border, false);
    }
    page.Serialize(true, tessarine::FromNativePath(project));
    return project;
}

std::unique_ptr<SceneGraph> Open(const fs::path& project) {
    auto page = std::make_unique<SceneGraph>();
    // The first argument picks the direction: false reads the project into the page, true writes
    // it out.
    page->Serialize(false, tessarine::FromNativePath(project));
    return page;
}

void OpenProject(benchmark::State& state) {
    const fs::path project = ProjectOfPhotos();
    Best best;
    for (auto _ : state) {
        Cold();
        // Declared outside the timed work, so that taking the page down again is not counted as
        // opening it.
        std::unique_ptr<SceneGraph> page;
        best.Time(state, [&] { page = Open(project); });
    }
    best.Report(state);
}

void ExportProject(benchmark::State& state) {
    const fs::path project = ProjectOfPhotos();
    const CString output = tessarine::FromNativePath(g_work / "export.jpg");
    Best best;
    double peak = 0;
    for (auto _ : state) {
        Cold();
        std::unique_ptr<SceneGraph> page = Open(project);
        // The second clearing drops what opening the project has loaded, so that the export starts
        // cold as well. Memory is measured from here on, which makes the open page part of the
        // starting point and not of the growth.
        Cold();
        const PeakMemory memory;
        best.Time(state, [&] { page->FastSaveToJPG(nullptr, output, CRect()); });
        peak = std::max(peak, memory.Megabytes());
    }
    best.Report(state);
    state.counters["peak_MB"] = peak;
}

void RepaintProject(benchmark::State& state) {
    const fs::path project = ProjectOfPhotos();
    Best best;
    for (auto _ : state) {
        Cold();
        std::unique_ptr<SceneGraph> page = Open(project);
        page->SetRenderMode(SceneGraph::RENDER_EDIT);
        Gdiplus::Bitmap view(kScreen.cx, kScreen.cy, Gdiplus::PixelFormat32bppARGB);
        Gdiplus::Graphics graphics(&view);
        CRect rect(0, 0, kScreen.cx, kScreen.cy);
        // An untimed first painting on the same view: the timed one after it measures a repaint,
        // not the first loading and drawing of the page.
        page->RenderGdiPlus(graphics, rect, rect, 1.0f, true);
        best.Time(state, [&] { page->RenderGdiPlus(graphics, rect, rect, 1.0f, true); });
    }
    best.Report(state);
}

// ---- the mosaic --------------------------------------------------------------------------------

/// The mosaic generator with the thumbnails of the 20 photos, made once.
MosaicCollage& MosaicOfPhotos() {
    // One instance is shared by the mosaic benchmarks, and main destroys it at the end. The list
    // is filled only while it is empty, so a second caller neither adds the photos twice nor pays
    // for them again.
    MosaicCollage& mosaic = *MosaicCollage::GetInstance();
    if (mosaic.GetPhotoListCount() == 0) {
        for (const fs::path& photo : g_photos) {
            mosaic.AddPhotoList(tessarine::FromNativePath(photo));
        }
    }
    return mosaic;
}

std::unique_ptr<Gdiplus::Bitmap> MosaicTarget() {
    return tessarine::MakeBitmap(FullPhoto());
}

void MosaicExport(benchmark::State& state) {
    MosaicCollage& mosaic = MosaicOfPhotos();
    const std::unique_ptr<Gdiplus::Bitmap> target = MosaicTarget();
    const CString output = tessarine::FromNativePath(g_work / "mosaic.jpg");
    Best best;
    double peak = 0;
    for (auto _ : state) {
        Cold();
        // Each repetition generates into a new page, so tiles from the one before cannot add to
        // its work. The photo list was filled before the loop and is not part of the time.
        SceneGraph page;
        const PeakMemory memory;
        best.Time(state, [&] {
            mosaic.Generate(target.get(), &page);
            page.FastSaveToJPG(nullptr, output, CRect());
        });
        peak = std::max(peak, memory.Megabytes());
    }
    best.Report(state);
    state.counters["peak_MB"] = peak;
}

fs::path ProjectOfMosaic() {
    const fs::path project = g_work / "mosaic.xml";
    // Reused from earlier runs like the photo project, so it too must be deleted after a change to
    // the photos or the generator.
    if (!fs::exists(project)) {
        const std::unique_ptr<Gdiplus::Bitmap> target = MosaicTarget();
        SceneGraph page;
        MosaicOfPhotos().Generate(target.get(), &page);
        page.Serialize(true, tessarine::FromNativePath(project));
    }
    return project;
}

void MosaicReopen(benchmark::State& state) {
    const fs::path project = ProjectOfMosaic();
    Best best;
    double peak = 0;
    for (auto _ : state) {
        Cold();
        std::unique_ptr<SceneGraph> page;
        {
            // Starts right before the opening, with the page still null, so the whole opened
            // project counts as growth.
            const PeakMemory memory;
            best.Time(state, [&] { page = Open(project); });
            peak = std::max(peak, memory.Megabytes());
        }
    }
    best.Report(state);
    state.counters["peak_MB"] = peak;
}

// ---- the effects -------------------------------------------------------------------------------

struct Effect {
    const char* name;
    // A plain function pointer is enough, because the lambdas in the table capture nothing. Each
    // one fixes the arguments with which its effect is measured.
    void (*apply)(SPhotoObject&);
};

const Effect kEffects[] = {
    {"Mirror", [](SPhotoObject& p) { p.Mirror(); }},
    {"Flip", [](SPhotoObject& p) { p.Flip(); }},
    {"Invert", [](SPhotoObject& p) { p.Invert(); }},
    {"GrayScale", [](SPhotoObject& p) { p.GrayScale(); }},
    {"Posterize", [](SPhotoObject& p) { p.Posterize(4); }},
    {"AutoContrast", [](SPhotoObject& p) { p.AutoContrast(); }},
    {"Blur", [](SPhotoObject& p) { p.Blur(5); }},
    {"ScratchRemoval", [](SPhotoObject& p) { p.ScratchRemoval(); }},
    {"OilPaint", [](SPhotoObject& p) { p.OilPaint(5); }},
    {"Splash", [](SPhotoObject& p) { p.Splash(10); }},
    {"ClothTexture", [](SPhotoObject& p) { p.ClothTexture(); }},
    {"ThreeDGrid", [](SPhotoObject& p) { p.ThreeDGrid(16, 32); }},
    {"Noisy", [](SPhotoObject& p) { p.Noisy(50); }},
    {"Emboss", [](SPhotoObject& p) { p.Emboss(45); }},
    {"Contrast", [](SPhotoObject& p) { p.Contrast(150); }},
    {"Brightness", [](SPhotoObject& p) { p.Brightness(150); }},
    {"Saturation", [](SPhotoObject& p) { p.Saturation(150, 150); }},
    {"AutoColorLevel", [](SPhotoObject& p) { p.AutoColorLevel(); }},
    {"AutoColorEnchance", [](SPhotoObject& p) { p.AutoColorEnchance(); }},
    {"Sharpen", [](SPhotoObject& p) { p.Sharpen(); }},
    {"ZoomBlur", [](SPhotoObject& p) { p.ZoomBlur(30); }},
    {"RadialBlur", [](SPhotoObject& p) { p.RadialBlur(30); }},
    {"RotateLeft", [](SPhotoObject& p) { p.RotateLeft(); }},
    {"RotateRight", [](SPhotoObject& p) { p.RotateRight(); }},
};

void RunEffect(benchmark::State& state, const Effect& effect) {
    // These preferences are shared by the whole process. They are put back at the end, as the
    // growth benchmarks run after the effects and would otherwise load their photos under the 800
    // x 600 limit.
    const bool resize = Preferences::m_bAutoResizeLargePhoto;
    const int width = Preferences::m_iAutoResizeLargePhoto_Width;
    const int height = Preferences::m_iAutoResizeLargePhoto_Height;
    Preferences::m_bAutoResizeLargePhoto = true;
    Preferences::m_iAutoResizeLargePhoto_Width = kThumbnail.cx;
    Preferences::m_iAutoResizeLargePhoto_Height = kThumbnail.cy;
    Best best;
    for (auto _ : state) {
        Cold();
        SceneGraph page;
        page.GetPageObject()->m_iUnit = UNIT_PIXEL;
        page.GetPageObject()->SetSize(float(kPage.cx), float(kPage.cy));
        CRect cell(0, 0, kThumbnail.cx, kThumbnail.cy);
        SPhotoObject* photo =
            page.CreateSceneObject(tessarine::FromNativePath(g_photos[0]), cell, SCENE_OBJECT_PHOTO)
                ->CheckPhotoType();
        // Comes before the clock starts, as do creating the page and the photo, so that only the
        // effect itself is timed.
        photo->TerminateThread();
        best.Time(state, [&] { effect.apply(*photo); });
    }
    best.Report(state);
    Preferences::m_bAutoResizeLargePhoto = resize;
    Preferences::m_iAutoResizeLargePhoto_Width = width;
    Preferences::m_iAutoResizeLargePhoto_Height = height;
}

// ---- growth with the number of objects ---------------------------------------------------------

/// A page of `count` small photos in a square grid, the 20 photos in turn, saved once.
fs::path ProjectOfTiles(int count) {
    // The count is part of the name, so each size has its own file and 400 and 1600 do not
    // overwrite each other.
    const fs::path project = g_work / ("tiles" + std::to_string(count) + ".xml");
    if (fs::exists(project)) {
        return project;
    }
    SceneGraph page;
    page.GetPageObject()->m_iUnit = UNIT_PIXEL;
    page.GetPageObject()->SetSize(float(kPage.cx), float(kPage.cy));
    // 400 objects give a side of 20 and 1600 a side of 40. The counts used are squares, so the
    // grid is filled exactly.
    const int side = static_cast<int>(std::lround(std::sqrt(count)));
    for (int k = 0; k < count; ++k) {
        // Multiplying before dividing spreads the remainder over the page: column 19 of 20 starts
        // at 19 * 3507 / 20 = 3331, where 19 cells of 175 would reach only 3325.
        const int left = (k % side) * kPage.cx / side;
        const int top = (k / side) * kPage.cy / side;
        CRect cell(left, top, left + kPage.cx / side, top + kPage.cy / side);
        page.CreateSceneObject(tessarine::FromNativePath(g_photos[k % g_photos.size()]), cell,
                               SCENE_OBJECT_PHOTO);
    }
    page.Serialize(true, tessarine::FromNativePath(project));
    return project;
}

enum class Step { Repaint, HitTest, Save, Open };

void Grow(benchmark::State& state, Step step, int count) {
    const fs::path project = ProjectOfTiles(count);
    // Saving goes to a separate file, so that it leaves alone the project which the other
    // repetitions open.
    const CString copy = tessarine::FromNativePath(g_work / "tiles-saved.xml");
    CRect rect(0, 0, kScreen.cx, kScreen.cy);
    Best best;
    for (auto _ : state) {
        Cold();
        std::unique_ptr<SceneGraph> page;
        // Opening is what gets timed here, so this step leaves the pass before the untimed opening
        // and painting that the other steps need.
        if (step == Step::Open) {
            best.Time(state, [&] { page = Open(project); });
            continue;
        }
        page = Open(project);
        page->SetRenderMode(SceneGraph::RENDER_EDIT);
        Gdiplus::Bitmap view(kScreen.cx, kScreen.cy, Gdiplus::PixelFormat32bppARGB);
        Gdiplus::Graphics graphics(&view);
        page->RenderGdiPlus(graphics, rect, rect, 1.0f, true);
        switch (step) {
            case Step::Repaint:
                best.Time(state, [&] { page->RenderGdiPlus(graphics, rect, rect, 1.0f, true); });
                break;
            case Step::HitTest:
                best.Time(state, [&] {
                    // The steps of 54 and 96 divide the screen into 20 rows by 20 columns, so 400
                    // points are tested whatever the number of objects.
                    for (int y = 5; y < kScreen.cy; y += 54) {
                        for (int x = 5; x < kScreen.cx; x += 96) {
                            benchmark::DoNotOptimize(page->CheckMouseOverPhoto(x, y));
                        }
                    }
                });
                break;
            case Step::Save:
                best.Time(state, [&] { page->Serialize(true, copy); });
                break;
            // Handled before the switch; listed so that the switch names each step.
            case Step::Open:
                break;
        }
    }
    best.Report(state);
}

// ---- the closing table -----------------------------------------------------------------------

struct Row {
    const char* work;
    // This and the yardstick must spell the names under which the benchmarks are registered, as
    // the table finds the results by them.
    const char* name;
    const char* yardstick;
    // The largest ratio of work to yardstick that still counts as reached, so smaller results are
    // better.
    double mustReach;
    // In megabytes; 0 means that the row has no memory limit.
    double peakLimit;
};

// The growth rows compare four times as many objects: time in proportion to their number gives a
// ratio near 4, within the target of 5, while quadratic growth would give 16.
std::vector<Row> g_rows = {
    {"load one photo into its 800-pixel working bitmap", "LoadPhoto", "Decode", 1.5, 0},
    {"ScaleBitmap, bicubic, 4000 x 3000 to 800 x 600", "ScaleBitmap", "CairoScale", 0.1, 0},
    {"open a project of the 20 photos", "OpenProject", "Floor", 1.5, 0},
    {"export it: A4 at 300 DPI, borders and shadows", "ExportProject", "Floor", 1.75, 400},
    {"repaint it at 1920 x 1080 in edit mode, tilted", "RepaintProject", "CairoTilted", 0.75, 0},
    {"mosaic of 4000 x 3000: generate and export", "MosaicExport", "Floor", 3, 400},
    {"reopen that mosaic's project (1,600 photos)", "MosaicReopen", "Floor", 3, 300},
    {"repaint 1,600 objects beside 400", "Repaint1600", "Repaint400", 5, 0},
    {"hit test 1,600 objects beside 400", "HitTest1600", "HitTest400", 5, 0},
    {"save 1,600 objects beside 400", "Save1600", "Save400", 5, 0},
    {"open 1,600 objects beside 400", "Open1600", "Open400", 5, 0},
};

/// One row per effect, each beside the decode.
void RegisterEffects() {
    // The rows point into these strings, so they must last until the table is printed and must not
    // move. Reserving the full number first prevents a reallocation, which would move short
    // strings along with their characters.
    static std::vector<std::string> names;
    static std::vector<std::string> works;
    names.reserve(std::size(kEffects));
    works.reserve(std::size(kEffects));
    for (const Effect& effect : kEffects) {
        names.push_back(std::string("Effect") + effect.name);
        works.push_back(std::string("effect ") + effect.name + " on 800 x 600, undo included");
        benchmark::RegisterBenchmark(names.back().c_str(), RunEffect, effect)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        g_rows.push_back({works.back().c_str(), names.back().c_str(), "Decode", 4, 0});
    }
}

void RegisterGrowth() {
    static const std::pair<const char*, Step> kSteps[] = {{"Repaint", Step::Repaint},
                                                          {"HitTest", Step::HitTest},
                                                          {"Save", Step::Save},
                                                          {"Open", Step::Open}};
    static std::vector<std::string> names;
    names.reserve(2 * std::size(kSteps));
    for (const auto& [name, step] : kSteps) {
        for (const int count : {400, 1600}) {
            // Yields names such as Repaint400 and Repaint1600, which the rows of the table spell
            // out.
            names.push_back(name + std::to_string(count));
            benchmark::RegisterBenchmark(names.back().c_str(), Grow, step, count)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(5);
        }
    }
}

class Collector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // The function name is the plain registered name, without the suffixes for iterations
            // and manual time that the console shows. If a name is reported more than once, the
            // later values replace the earlier ones.
            Result& result = results[run.run_name.function_name];
            if (auto best = run.counters.find("best_ms"); best != run.counters.end()) {
                result.best = best->second;
            }
            if (auto peak = run.counters.find("peak_MB"); peak != run.counters.end()) {
                result.peak = peak->second;
            }
        }
        // Passes the runs on, so the usual console output still appears.
        ConsoleReporter::ReportRuns(runs);
    }

    struct Result {
        double best = 0;
        // Stays negative when the benchmark reports no peak, which PrintTable takes as a sign to
        // leave the column blank.
        double peak = -1;
    };
    std::map<std::string, Result> results;
};

void PrintTable(const Collector& collector) {
    std::printf("\n%-52s %10s %10s %7s %7s %9s\n", "work", "ms", "yardstick", "ratio", "target",
                "peak MB");
    for (const Row& row : g_rows) {
        const auto work = collector.results.find(row.name);
        const auto yard = collector.results.find(row.yardstick);
        // A benchmark filter on the command line can leave out either side; such a row is skipped,
        // since there is no ratio to give.
        if (work == collector.results.end() || yard == collector.results.end()) {
            continue;
        }
        const double ratio = work->second.best / yard->second.best;
        std::printf("%-52s %10.2f %10.2f %7.3f %7.2f", row.work, work->second.best,
                    yard->second.best, ratio, row.mustReach);
        if (work->second.peak >= 0) {
            std::printf(" %9.1f", work->second.peak);
        }
        // A work of 30 ms beside a yardstick of 20 gives 1.5 and just reaches a target of 1.5. A
        // row with a memory limit must keep to both.
        const bool reached =
            ratio <= row.mustReach && (row.peakLimit <= 0 || work->second.peak <= row.peakLimit);
        std::printf("%s\n", reached ? "" : "   (not reached)");
    }
}

}  // namespace

// Manual time makes the library report what Best measured, without the untimed preparation. A
// fixed number of iterations keeps it from repeating costly set-up while it searches for a number
// of its own.
BENCHMARK(Decode)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(Floor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(CairoScale)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(CairoTilted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(LoadPhoto)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(ScaleBitmap)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(OpenProject)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(ExportProject)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(RepaintProject)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(MosaicExport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(MosaicReopen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PHOTO_FOLDER [BENCHMARK_OPTION...]\n", argv[0]);
        return 2;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(argv[1])) {
        // Only this folder is searched, not those below it, so the JPEGs written to the work
        // folder do not turn up as photos in the next run. The extension must match in lower case.
        if (entry.path().extension() == ".jpg") {
            g_photos.push_back(entry.path());
        }
    }
    // Directories are listed in no particular order. Sorting settles which photo is the first, the
    // one that the single-photo benchmarks use.
    std::sort(g_photos.begin(), g_photos.end());
    if (g_photos.empty()) {
        std::fprintf(stderr, "%s: no photos in %s\n", argv[0], argv[1]);
        return 1;
    }
    // Without its canvas the cloth texture would measure an effect that draws nothing.
    const fs::path canvas =
        fs::path(tessarine::ToNativePath(tessarine::ExecutablePath())).parent_path() / "data" /
        "tex_canvas.BMP";
    if (!fs::exists(canvas)) {
        std::fprintf(stderr, "%s: %s is missing\n", argv[0], canvas.c_str());
        return 1;
    }
    g_work = fs::path(argv[1]) / "work";
    fs::create_directories(g_work);
    // Drops the folder from the arguments by putting the program's name in its place: from
    // program, folder, option the benchmark library sees program, option, with a count of 2.
    argv[1] = argv[0];
    int count = argc - 1;
    RegisterEffects();
    RegisterGrowth();
    benchmark::Initialize(&count, argv + 1);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    // Comes after all the runs, because each row needs the results of two benchmarks.
    PrintTable(collector);
    MosaicCollage::StaticDestroy();
    benchmark::Shutdown();
    return 0;
}
