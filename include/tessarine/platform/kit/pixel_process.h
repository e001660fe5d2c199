#pragma once

#include <tessarine/platform/kit/image.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/types.h>

#include <array>
#include <memory>
#include <span>
#include <vector>

/// Channel flags of the processors that work on chosen channels.
enum FCChannel : int {
    CHANNEL_RED = 1,
    CHANNEL_GREEN = 2,
    CHANNEL_BLUE = 4,
    CHANNEL_RGB = CHANNEL_RED | CHANNEL_GREEN | CHANNEL_BLUE,
};

/// What every image filter is. `FCObjImage::SinglePixelProcessProc` runs one: it asks
/// `AcceptsImage`, calls `BeforeProcess`, then `ProcessPixel` for every pixel or `ProcessImage`
/// once, as `ProcessKind` says, and last `AfterProcess`. A processor is made for one run and
/// deleted through this interface by its creator.
class TESSARINE_API FCInterface_PixelProcess {
public:
    static constexpr int kWholeImage = 0;
    static constexpr int kEveryPixel = 1;

    virtual ~FCInterface_PixelProcess();

    virtual bool AcceptsImage(const FCObjImage& image) = 0;

    /// `kEveryPixel` or `kWholeImage`.
    virtual int ProcessKind() = 0;

    virtual void BeforeProcess(FCObjImage& image) = 0;

    /// Pixel (x, y) of `image`, row 0 at the top; `pixel` points at its bytes. The image keeps its
    /// size until `AfterProcess`.
    virtual void ProcessPixel(FCObjImage& image, int x, int y, BYTE* pixel) = 0;

    /// The whole image, which may change size and depth; `progress` may be null.
    virtual void ProcessImage(FCObjImage& image, FCObjProgress* progress) = 0;

    virtual void AfterProcess(FCObjImage& image) = 0;
};

/// A processor that sees every pixel. It accepts valid images of 24 and 32 bits and does
/// nothing in each step until a derived class says otherwise. The processor owns only its
/// settings and its backup; the image stays the caller's.
class TESSARINE_API FCSinglePixelProcessBase : public FCInterface_PixelProcess {
public:
    FCSinglePixelProcessBase();
    ~FCSinglePixelProcessBase() override;

    bool AcceptsImage(const FCObjImage& image) override;
    int ProcessKind() override;
    void BeforeProcess(FCObjImage& image) override;
    void ProcessPixel(FCObjImage& image, int x, int y, BYTE* pixel) override;
    void ProcessImage(FCObjImage& image, FCObjProgress* progress) override;
    void AfterProcess(FCObjImage& image) override;

    /// Replaces the backup by a full copy of `image`, so that the source can be read unchanged
    /// while the image is written.
    void SetBackup(const FCObjImage& image);

protected:
    /// The backup, owned by the processor; null until `SetBackup` or after a copy that failed.
    FCObjImage* GetBackup() { return m_backup.get(); }
    const FCObjImage* GetBackup() const { return m_backup.get(); }

private:
    std::unique_ptr<FCObjImage> m_backup;
};

/// A processor that takes the whole image in one call.
class TESSARINE_API FCPixelWholeImageBase : public FCSinglePixelProcessBase {
public:
    int ProcessKind() override;
};

/// A processor that maps each chosen channel through one table of 256 entries, `LutValue(0)` to
/// `LutValue(255)`, filled by `BeforeProcess`. Alpha never changes.
class TESSARINE_API FCPixelLUTRoutine : public FCSinglePixelProcessBase {
public:
    /// `channels`: `FCChannel` flags.
    explicit FCPixelLUTRoutine(int channels = CHANNEL_RGB);

    void BeforeProcess(FCObjImage& image) override;
    void ProcessPixel(FCObjImage& image, int x, int y, BYTE* pixel) override;

    /// The table entry for `value`, 0..255; a result outside 0..255 is clamped into it.
    virtual int LutValue(int value) = 0;

private:
    int m_channels;
    std::array<BYTE, 256> m_table{};
};

/// A square kernel of integers over each pixel's neighbourhood. Blue, green and red each become
/// the weighted sum divided by the divisor (integer division), plus the offset, clamped to 0..255;
/// the neighbourhood beyond the image repeats the nearest edge pixel. Alpha never changes. Works
/// in place on the image it is given; without memory for its grown backup the image is left as
/// it was.
class TESSARINE_API FCPixelConvolute : public FCSinglePixelProcessBase {
public:
    /// Without a kernel, the image stays as it is.
    FCPixelConvolute();

    /// `kernel` holds `size` x `size` weights, row by row from the top; the neighbourhood of
    /// (x, y) starts at (x - size / 2, y - size / 2). The divisor is raised to at least 1. False,
    /// with the kernel as it was, when `kernel` does not hold exactly size x size weights.
    bool SetKernel(std::span<const int> kernel, int size, int divisor, int offset);

    void BeforeProcess(FCObjImage& image) override;
    void ProcessPixel(FCObjImage& image, int x, int y, BYTE* pixel) override;

private:
    std::vector<int> m_kernel;
    int m_size = 0;
    int m_divisor = 1;
    int m_offset = 0;
};
