#include <tessarine/foundation/charset.h>
#include <tessarine/foundation/paths.h>
#include <tessarine/page/imaging/processors/texture_effects.h>
#include <tessarine/page/scene/edit_profile.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/platform/graphics/bitmap.h>
#include <tessarine/platform/kit/geometry_filters.h>
#include <tessarine/platform/kit/image.h>

#include <memory>
#include <mutex>
#include <string>

namespace {

constexpr wchar_t kCanvasTexture[] = L"data\\tex_canvas.BMP";
constexpr int kQuarterTurn = 90;
constexpr int kFullTurn = 360;

UndoRedoManager& History() {
    return *EditProfile::GetInstance()->GetUndoManager();
}

/// `processor` run over a 32-bit copy of `working`; null when the copy cannot be made.
std::unique_ptr<Gdiplus::Bitmap> Processed(const Gdiplus::Bitmap& working,
                                           FCInterface_PixelProcess& processor) {
    FCObjImage image;
    if (!image.FromBitmap(working) || !image.ConvertTo32Bit()) {
        return nullptr;
    }
    image.SinglePixelProcessProc(processor);
    return image.CreateBitmap();
}

/// The canvas pattern, read through the kit; an image that is not valid when it cannot be read.
FCObjImage* LoadCanvasTexture() {
    const CString path = ModulePathStrcat(kCanvasTexture);
    std::string ansi(static_cast<std::size_t>(winGetSizeANSI(path)), '\0');
    winToANSI(ansi.data(), path, static_cast<int>(ansi.size()));
    auto* pattern = new FCObjImage;
    pattern->Load(ansi.c_str());
    return pattern;
}

}  // namespace

void SPhotoObject::ApplyEffect(FCInterface_PixelProcess& processor) {
    RunOnPicture(processor, 0);
}

void SPhotoObject::ClothTexture() {
    FCPixelFillPattern processor(LoadCanvasTexture(), 255, true);
    ApplyEffect(processor);
}

void SPhotoObject::RotateLeft() {
    FCPixelRotate270 processor;
    RunOnPicture(processor, -kQuarterTurn);
}

void SPhotoObject::RotateRight() {
    FCPixelRotate90 processor;
    RunOnPicture(processor, kQuarterTurn);
}

void SPhotoObject::RunOnPicture(FCInterface_PixelProcess& processor, int turn) {
    if (!WaitForLoader()) {
        return;
    }
    {
        const std::lock_guard lock(m_ResourceLock);
        Gdiplus::Bitmap* working = m_Texture.GetRenderBitmap();
        if (!working) {
            return;
        }
        if (turn == 0) {
            History().SubmitUndo_PhotoProcessPrev(m_pSceneGraph, this, m_Texture);
        } else {
            History().SubmitUndo_PhotoRotatePrev(m_pSceneGraph, this, m_Texture, m_rcCrop,
                                                 m_iRotateAngle);
        }
        if (std::unique_ptr<Gdiplus::Bitmap> result = Processed(*working, processor)) {
            m_Texture.SetRenderBitmap(result.release());
        }
        if (turn == 0) {
            // The file no longer shows these pixels: prints draw the working bitmap.
            m_Texture.MarkEdited();
            History().SubmitUndo_PhotoProcessPost(m_pSceneGraph, this, m_Texture);
        } else {
            // A turned file still shows them, turned again when a print reloads it.
            m_iRotateAngle += turn;
            if (m_iRotateAngle < 0) {
                m_iRotateAngle += kFullTurn;
            } else if (m_iRotateAngle >= kFullTurn) {
                m_iRotateAngle -= kFullTurn;
            }
            FitCropToImage();
            History().SubmitUndo_PhotoRotatePost(m_pSceneGraph, this, m_Texture, m_rcCrop,
                                                 m_iRotateAngle);
        }
    }
    EditProfile::GetInstance()->SetModifyFlag(true);
}

void SPhotoObject::ClearEffect() {
    if (!WaitForLoader()) {
        return;
    }
    {
        const std::lock_guard lock(m_ResourceLock);
        History().SubmitUndo_PhotoProcessPrev(m_pSceneGraph, this, m_Texture);
        const CRect crop = m_rcCrop;
        const CSize size(m_Texture.GetBitmapWidth(), m_Texture.GetBitmapHeight());
        const int turn = m_iRotateAngle;
        const CString path = m_strImagePath;
        LoadImageW(path, true);
        // The crop is in the pixels of the picture it was chosen on: it fits the file's picture
        // only when that has the same size and stands the same way.
        const CSize reloaded(m_Texture.GetBitmapWidth(), m_Texture.GetBitmapHeight());
        if (reloaded == size && turn == m_iRotateAngle) {
            SetCropRect(crop);
        } else {
            FitCropToImage();
        }
        History().SubmitUndo_PhotoProcessPost(m_pSceneGraph, this, m_Texture);
    }
    EditProfile::GetInstance()->SetModifyFlag(true);
}

void SPhotoObject::FitCropToImage() {
    const CRect whole = WholeImage();
    CRect crop = CenteredCrop(CalcPhotoRenderRectByFrameParameters(m_rcRender));
    const bool inside = crop.left >= whole.left && crop.top >= whole.top &&
                        crop.right <= whole.right && crop.bottom <= whole.bottom;
    // A photo never drawn has no picture area to take the proportions of.
    if (crop.IsRectEmpty() || !inside) {
        crop = whole;
    }
    SetCropRect(crop);
}
