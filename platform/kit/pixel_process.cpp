/*
 * Supplies the default steps of a pixel processor and two processors built on them, one using a
 * lookup table and one an integer kernel. `BeforeProcess` prepares the table or the backup image
 * that `ProcessPixel` then reads for each pixel, so it must run first and again for each new
 * image.
 */
#include <tessarine/platform/kit/pixel_process.h>
#include <tessarine/platform/system/numeric.h>

#include <new>

FCInterface_PixelProcess::~FCInterface_PixelProcess() = default;

FCSinglePixelProcessBase::FCSinglePixelProcessBase() = default;
FCSinglePixelProcessBase::~FCSinglePixelProcessBase() = default;

// The per-pixel steps below touch three colour bytes, so depths under 24 bits are turned away
// unless a subclass overrides this.
bool FCSinglePixelProcessBase::AcceptsImage(const FCObjImage& image) {
    return image.IsValidImage() && image.ColorBits() >= 24;
}

int FCSinglePixelProcessBase::ProcessKind() {
    return kEveryPixel;
}

void FCSinglePixelProcessBase::BeforeProcess(FCObjImage&) {}
void FCSinglePixelProcessBase::ProcessPixel(FCObjImage&, int, int, BYTE*) {}
void FCSinglePixelProcessBase::ProcessImage(FCObjImage&, FCObjProgress*) {}
void FCSinglePixelProcessBase::AfterProcess(FCObjImage&) {}

void FCSinglePixelProcessBase::SetBackup(const FCObjImage& image) {
    // The old backup is released before the new one is made, so the two are not held at once. If
    // memory runs out the backup stays null, and users of `GetBackup` must test for that.
    m_backup.reset();
    try {
        m_backup = std::make_unique<FCObjImage>(image);
    } catch (const std::bad_alloc&) {
        m_backup.reset();
    }
}

int FCPixelWholeImageBase::ProcessKind() {
    return kWholeImage;
}

FCPixelLUTRoutine::FCPixelLUTRoutine(int channels) : m_channels(channels) {}

void FCPixelLUTRoutine::BeforeProcess(FCObjImage&) {
    for (int value = 0; value < 256; ++value) {
        // `LutValue` may return numbers outside 0 to 255; they are clamped here. It runs 256 times
        // per image instead of once per pixel.
        m_table[value] = tessarine::ClampToByte(LutValue(value));
    }
}

void FCPixelLUTRoutine::ProcessPixel(FCObjImage&, int, int, BYTE* pixel) {
    if (m_channels & CHANNEL_BLUE) {
        pixel[0] = m_table[pixel[0]];
    }
    if (m_channels & CHANNEL_GREEN) {
        pixel[1] = m_table[pixel[1]];
    }
    if (m_channels & CHANNEL_RED) {
        pixel[2] = m_table[pixel[2]];
    }
}

FCPixelConvolute::FCPixelConvolute() = default;

bool FCPixelConvolute::SetKernel(std::span<const int> kernel, int size, int divisor, int offset) {
    // A refused kernel leaves the earlier one in force. The product is taken in `std::size_t`, so
    // a large `size` does not overflow `int`.
    if (size < 1 || kernel.size() != static_cast<std::size_t>(size) * size) {
        return false;
    }
    m_kernel.assign(kernel.begin(), kernel.end());
    m_size = size;
    m_divisor = divisor < 1 ? 1 : divisor;
    m_offset = offset;
    return true;
}

void FCPixelConvolute::BeforeProcess(FCObjImage& image) {
    // Pixels are overwritten in place, so the neighbours have to come from an unchanged copy.
    SetBackup(image);
    const int half = m_size / 2;
    if (GetBackup() != nullptr && !GetBackup()->ExpandFrame(true, half, half, half, half)) {
        // A copy without its border would be read at the wrong offsets. An invalid image takes its
        // place, which makes `ProcessPixel` leave the pixels alone.
        SetBackup(FCObjImage());
    }
}

void FCPixelConvolute::ProcessPixel(FCObjImage&, int x, int y, BYTE* pixel) {
    const FCObjImage* backup = GetBackup();
    if (m_size == 0 || backup == nullptr || !backup->IsValidImage()) {
        return;
    }
    // The backup is grown by size / 2 on every side, so the neighbourhood starts at (x, y) there.
    std::int64_t sums[3] = {};
    const int step = backup->BytesPerPixel();
    // An odd size is centred on the pixel. An even size reaches one further back than forward:
    // size 4 covers x - 2 to x + 1.
    for (int row = 0; row < m_size; ++row) {
        const BYTE* source = backup->GetBits(x, y + row);
        const int* weights = &m_kernel[static_cast<std::size_t>(row) * m_size];
        for (int column = 0; column < m_size; ++column, source += step) {
            for (int channel = 0; channel < 3; ++channel) {
                sums[channel] += std::int64_t{weights[column]} * source[channel];
            }
        }
    }
    for (int channel = 0; channel < 3; ++channel) {
        // Division truncates towards zero and the offset is added afterwards: a sum of 1000 with
        // divisor 9 and offset 10 gives 111 + 10 = 121. A fourth byte, if there is one, keeps its
        // value.
        pixel[channel] =
            tessarine::ClampToByte(tessarine::Saturate(sums[channel] / m_divisor + m_offset));
    }
}
