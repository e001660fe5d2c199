/*
 * A text is given new wording and stretched by hand, and the whole change is recorded as one step.
 * Setting a format and resizing both affect the box and the scales, so undo and redo have to
 * finish with the recorded geometry, not with what the new wording alone would give.
 */
#include <tessarine/foundation/preferences.h>
#include <tessarine/page/scene/text_object.h>

#include "undo_fixture.h"

#include <gtest/gtest.h>

namespace tessarine::test {
namespace {

tagCxTextInfo TextInfo(const wchar_t* text) {
    tagCxTextInfo info;
    InitTextInfo(&info);
    CopyToField(info.text, text);
    return info;
}

struct TextState {
    CRect box;
    float scaleX;
    float scaleY;
    CRect natural;
    // The floats are compared exactly, so a scale that is worked out again and comes out slightly
    // different counts as a failure.
    bool operator==(const TextState&) const = default;
};

TextState TextStateOf(const STextObject& text) {
    return {text.GetBoundingBox(), text.m_fTextScaleX, text.m_fTextScaleY, text.m_rcText};
}

TEST_F(UndoTest, AnUndoneTextEndsWithItsRecordedBoxAndScales) {
    InitTextInfo(&Preferences::m_OriginalFont);
    CRect box(40, 40, 60, 60);
    STextObject* text = page.CreateSceneObject(kNoFile, box, SCENE_OBJECT_TEXT)->CheckTextType();
    tagCxTextInfo before = TextInfo(L"Hi");
    text->SetTextFormat(before);
    const CRect oldRect = page.GetPhotoDrawRect(text);
    const TextState old = TextStateOf(*text);

    tagCxTextInfo after = TextInfo(L"A longer line");
    text->SetTextFormat(after);
    CRect newRect = page.GetPhotoDrawRect(text);
    // Stretching the rectangle makes the scales differ from the old ones. The ASSERT_NE below
    // checks this, since equal scales would prove nothing about restoring them.
    newRect.right += 150;
    newRect.bottom += 40;
    text->m_rcRender = newRect;
    text->UpdateBoundingBoxByRenderRect();
    // Runs after the box is updated, so the scales captured in `changed` belong to the stretched
    // box.
    text->OnResizing();
    const TextState changed = TextStateOf(*text);
    ASSERT_NE(changed.scaleX, old.scaleX);
    History().SubmitUndo_AdjustText(&page, text, oldRect, newRect, old.scaleX, changed.scaleX,
                                    old.scaleY, changed.scaleY, before, after, old.natural,
                                    changed.natural);

    ASSERT_TRUE(History().ApplyUndo(&page));
    EXPECT_EQ(TextStateOf(*text), old);
    EXPECT_STREQ(text->GetText(), L"Hi");
    ASSERT_TRUE(History().ApplyRedo(&page));
    EXPECT_EQ(TextStateOf(*text), changed);
    EXPECT_STREQ(text->GetText(), L"A longer line");
}

}  // namespace
}  // namespace tessarine::test
