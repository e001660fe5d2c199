#include <tessarine/foundation/file_system.h>
#include <tessarine/foundation/paths.h>
#include <tessarine/foundation/rectangles.h>
#include <tessarine/page/scene/photo_object.h>

#include "platform/system/parallel.h"

#include <algorithm>
#include <cstddef>
#include <semaphore>

namespace {

constexpr wchar_t kNoMask[] = L"masknull";
constexpr std::ptrdiff_t kMostDecoders = 256;

using DecodeSlots = std::counting_semaphore<kMostDecoders>;

// However many photos load at once, about one decodes on each core, and each on its own thread.
DecodeSlots& Slots() {
    static DecodeSlots slots(std::clamp<std::ptrdiff_t>(tessarine::CoreCount(), 1, kMostDecoders));
    return slots;
}

class DecodeSlot {
public:
    DecodeSlot() { Slots().acquire(); }
    DecodeSlot(const DecodeSlot&) = delete;
    DecodeSlot& operator=(const DecodeSlot&) = delete;
    ~DecodeSlot() { Slots().release(); }

private:
    tessarine::WorkerScope m_Worker;
};

bool HasImageType(const CString& path) {
    CString extension = FindExtension(path);
    return FindType(extension.MakeLower()) != IMAGE_FILE_UNKNOWN;
}

}  // namespace

bool SPhotoObject::DecodeRequested(const LoadRequest& request, TextureObject& decoded) {
    if (!request.loadImage) {
        return false;
    }
    if (HasImageType(request.path) && IsFileExist(request.path)) {
        const DecodeSlot slot;
        if (decoded.LoadImageW(request.path,
                               request.limit.IsRectEmpty() ? nullptr : &request.limit)) {
            return true;
        }
    }
    decoded.LoadImageW(request.placeholder, nullptr);
    return false;
}

void SPhotoObject::InstallRequested(const LoadRequest& request, TextureObject& decoded,
                                    bool loaded) {
    if (!request.loadImage) {
        return;
    }
    m_strImagePath = loaded ? request.path : request.placeholder;
    if (decoded.GetRenderBitmap()) {
        // The copy shares the decoded pixels.
        m_Texture = decoded;
    } else {
        // Not even the placeholder decodes: no picture at all, as a load on this thread gives.
        m_Texture.LoadImageW(request.placeholder, nullptr);
    }
    AfterImageChange();
}

void SPhotoObject::RecordRequestedMask() {
    if (!m_bImageChanged && !m_bMaskChanged) {
        return;
    }
    if (m_strAlphaMaskName == kNoMask) {
        if (m_bAlphaMaskEnabled) {
            ClearAlphaMask();
        }
        return;
    }
    EnalbeAlphaMask(true, CString(m_strAlphaMaskName));
}

void SPhotoObject::FitPending() {
    if (!m_bPendingFit) {
        return;
    }
    const CRect& cell = m_rcPendingFit;
    const CRect picture(cell.left, cell.top, cell.left + m_Texture.GetWidth(),
                        cell.top + m_Texture.GetHeight());
    double scale = 1.0;
    m_rcBoundingBox = picture.IsRectEmpty() ? cell : ZoomRect(picture, cell, scale);
    m_bPendingFit = false;
    // A paint before the fit left the render rectangle empty at the page's zoom; the next paint
    // must place the picture although the zoom stays.
    ForceUpdateRenderRect();
}
