/*
 * Turns the cells of a layout into page objects with position, angle, frame and shadow, and
 * shuffles their stacking order. Objects already on the page are reused by index, missing ones are
 * created and surplus ones are hidden. ApplyBorder and ApplyShadow put the current settings on the
 * page held in m_pSceneGraph without a new layout, once the photo loaders have been waited for.
 */
#include <tessarine/foundation/preferences.h>
#include <tessarine/foundation/random.h>
#include <tessarine/layouts/auto_collage.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/system/numeric.h>
#include <tessarine/platform/system/runtime_random.h>

#include "layouts/auto_collage_steps.h"
#include "layouts/photo_cache.h"

#include <cstdint>
#include <utility>

namespace layouts = tessarine::layouts;

namespace {

constexpr double kSpacingShare = 0.10000000149011612;
// Must equal the number of bits in kRandMax, or the joined draws in RandBelow would overlap or
// leave gaps.
constexpr std::uint64_t kRandBits = 15;

void ApplyDefaultShadow(SSceneObject& object, bool enabled) {
    const int kind = Preferences::kPhoto;
    object.EnableShadow(enabled);
    // The shadow data is set even when the shadow is off, and it comes from the photo defaults
    // whatever the object's type.
    object.ApplyShadowData(
        Preferences::m_iDefaultShadowOffsetX[kind], Preferences::m_iDefaultShadowOffsetY[kind],
        Preferences::m_iDefaultShadowAlpha[kind], Preferences::m_iDefaultShadowSmooth[kind],
        Preferences::m_DefaultShadowColor[kind]);
}

// Switching frames off wins over the preferences. The colour border passed in counts only when the
// default border type is BORDER_COLOR; otherwise the named default border is used.
void ApplyFrame(SPhotoObject& photo, bool enabled, const SColorBorderProp& border, bool autoCrop) {
    if (!enabled) {
        photo.ClearBorder();
    } else if (Preferences::m_iDefaultBorderType != SPhotoObject::BORDER_COLOR) {
        photo.ApplyBorder(Preferences::m_strDefaultBoarderName, autoCrop);
    } else {
        photo.ApplyColorBorder(border, autoCrop);
    }
}

/// A value below `bound` from as many 15-bit `rand()` draws as the bound needs.
std::uint64_t RandBelow(std::uint64_t bound) {
    std::uint64_t value = static_cast<std::uint64_t>(tessarine::Rand()) & tessarine::kRandMax;
    // The variable reach is the largest value that the draws so far can form. A bound of 20000
    // needs one draw; 40000 exceeds 32767, so a second draw extends the value to 30 bits. The
    // bound must not be 0, as the result is a remainder by it.
    for (std::uint64_t reach = tessarine::kRandMax; reach < bound;
         reach = (reach << kRandBits) | tessarine::kRandMax) {
        value = (value << kRandBits) |
                (static_cast<std::uint64_t>(tessarine::Rand()) & tessarine::kRandMax);
    }
    return value % bound;
}

}  // namespace

void AutoCollage::CreateObjectByNodeList(std::vector<ObjectNode*>& nodes) {
    SceneGraph* page = m_pSceneGraph;
    if (!page) {
        return;
    }
    const layouts::EagerLoading eager(*page);
    const double length =
        static_cast<double>(page->GetSceneGraphWidth()) + page->GetSceneGraphHeight();
    // A 1200 by 800 page at 10 per cent gives 10 pixels off each side, so neighbouring cells end
    // up 20 apart.
    const int spacing =
        tessarine::Truncate(length * (m_iSpacePercent / 100.0 * kSpacingShare) / 2.0);
    // 10 per cent allows angles from -18 to 18.
    const int tilt = tessarine::Truncate(m_iRotatePercent / 100.0 * 180.0);
    const int count = static_cast<int>(nodes.size());
    for (int i = 0; i < count; ++i) {
        CRect rect = nodes[static_cast<size_t>(i)]->m_rcRect;
        rect.DeflateRect(spacing, spacing, spacing, spacing);
        // The spacing can turn a small cell inside out, so such a cell becomes an empty rectangle.
        if (rect.Width() <= 0 || rect.Height() <= 0) {
            rect = CRect(0, 0, 0, 0);
        }
        SSceneObject* object = page->GetSceneObject(i);
        if (object) {
            object->SetBoundingBox(rect);
            object->UpdateRenderRectByBoundingBox();
        } else {
            object = page->CreateSceneObject(L"", rect, SCENE_OBJECT_PHOTO);
        }
        // A reused object may have been hidden by an earlier layout with fewer cells.
        page->SetObjectVisible(i, true);
        SPhotoObject* photo = object->CheckPhotoType();
        if (photo) {
            // The cell shows the placeholder under the placeholder's own path, so that a cell
            // that gets no photo saves and exports as the empty cell it shows.
            layouts::ShowLinked(*photo, nullptr, CString(), m_pBlankPhoto);
        }
        object->SetAngle(m_bRandomRotate ? gRandGen.randI(-tilt, tilt) : 0);
        if (photo) {
            // Auto crop is off because the cell still shows the placeholder; ShowLinked marks a
            // photo for cropping when it is dealt.
            ApplyFrame(*photo, m_bEnableFrame, m_ColorBorderProp, false);
        }
        ApplyDefaultShadow(*object, m_bEnableShadow);
    }
    // Surplus objects stay on the page, where a later layout with more cells finds them again by
    // index.
    for (int i = count; i < page->GetSceneObjectCount(); ++i) {
        page->SetObjectVisible(i, false);
    }
}

void AutoCollage::RandSwap(SceneGraph* page) {
    if (!page) {
        return;
    }
    // A reference to the page's own list, so the swaps change the page directly.
    std::vector<SSceneObject*>& objects = page->m_PhotoList;
    const auto total = static_cast<std::int64_t>(objects.size());
    const std::int64_t length =
        total < m_iPhotoCount ? total : std::max<std::int64_t>(m_iPhotoCount - 1, 0);
    for (std::int64_t p = 1; p < length; ++p) {
        // Position p swaps with a random position from 0 to p, itself included. As p starts at 1,
        // the bound is at least 2.
        const std::uint64_t r = RandBelow(static_cast<std::uint64_t>(p) + 1);
        std::swap(objects[static_cast<size_t>(p)], objects[static_cast<size_t>(r)]);
    }
}

void AutoCollage::ApplyBorder() {
    if (!m_pSceneGraph) {
        return;
    }
    layouts::WaitForPhotoLoaders(*m_pSceneGraph);
    for (int i = 0; i < m_pSceneGraph->GetSceneObjectCount(); ++i) {
        if (SPhotoObject* photo = m_pSceneGraph->GetSceneObject(i)->CheckPhotoType()) {
            ApplyFrame(*photo, m_bEnableFrame, m_ColorBorderProp, true);
        }
    }
}

void AutoCollage::ApplyShadow() {
    if (!m_pSceneGraph) {
        return;
    }
    layouts::WaitForPhotoLoaders(*m_pSceneGraph);
    // Covers each object on the page, hidden ones included, whereas ApplyBorder passes over those
    // that are not photos.
    for (int i = 0; i < m_pSceneGraph->GetSceneObjectCount(); ++i) {
        ApplyDefaultShadow(*m_pSceneGraph->GetSceneObject(i), m_bEnableShadow);
    }
}
