#include <tessarine/platform/kit/image.h>
#include <tessarine/platform/kit/pixel_process.h>

void FCObjImage::SinglePixelProcessProc(FCInterface_PixelProcess& processor,
                                        FCObjProgress* progress) {
    if (!processor.AcceptsImage(*this)) {
        return;
    }
    processor.BeforeProcess(*this);
    if (progress != nullptr) {
        progress->ResetProgress();
    }
    if (processor.ProcessKind() == FCInterface_PixelProcess::kEveryPixel) {
        // Each pixel is looked up afresh, so a processor that replaces the image while it runs
        // ends the loop instead of writing freed memory.
        const int height = m_height;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < m_width; ++x) {
                BYTE* pixel = GetBits(x, y);
                if (pixel == nullptr) {
                    break;
                }
                processor.ProcessPixel(*this, x, y, pixel);
            }
            if (progress != nullptr) {
                progress->SetProgress((y + 1) * 100 / height);
            }
        }
    } else {
        processor.ProcessImage(*this, progress);
    }
    processor.AfterProcess(*this);
}
