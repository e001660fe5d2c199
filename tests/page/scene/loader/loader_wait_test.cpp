/*
 * Checks what the waiting thread does while a loader is still busy. In the first two tests a
 * semaphore holds the loader in its repaint call, so the wait has to run the message pump, and a
 * message then frees the loader or even deletes the photo. The tests of loading photos use the
 * plain host and check that effects and exports take the loaded picture.
 */
#include <tessarine/platform/system/message_pump.h>

#include "page/scene/loader/loader_fixture.h"

#include <atomic>
#include <memory>
#include <semaphore>

namespace tessarine::test {
namespace {

/// Holds every loader in its repaint request, its last step, until a message lets it go.
class HeldRepaintHost : public RepaintHost {
public:
    // Runs on the loader's thread. The repaint is counted before the block, and one release frees
    // one loader, so a test must release once for each loader it starts or the wait never ends.
    void RepaintView(CView* view, bool erase) override {
        RepaintHost::RepaintView(view, erase);
        released.acquire();
    }
    std::binary_semaphore released{0};
};

/// A queue of messages that runs `handle` for each; it never ends the application.
class QueuePump : public MessagePump {
public:
    bool PeekMessage() override { return waiting > 0; }
    bool PumpMessage() override {
        // The count drops before `handle` runs, because a handler may itself wait for a loader and
        // peek again; it must not find its own message there.
        --waiting;
        ++handled;
        handle();
        return true;
    }
    int waiting = 0;
    int handled = 0;
    std::function<void()> handle = [] {};
};

class LoaderWaitTest : public LoaderTest {
protected:
    LoaderWaitTest() {
        held.expectedView = repaints.expectedView;
        held.expectedFrame = repaints.expectedFrame;
        SetHost(&held);
        SetMessagePump(&pump);
    }
    // The members go before the base destructor clears the page's photos, so the host and the pump
    // must no longer point at them by then.
    ~LoaderWaitTest() override {
        SetMessagePump(nullptr);
        SetHost(&repaints);
    }

    HeldRepaintHost held;
    QueuePump pump;
};

TEST_F(LoaderWaitTest, AWaitForTheLoaderHandlesTheHostsMessages) {
    SPhotoObject* photo = Create(quarters, CRect(0, 0, 400, 300));
    pump.waiting = 3;
    pump.handle = [&] {
        // The first message leaves the loader held, which shows that the wait goes on after a
        // message that changes nothing.
        if (pump.handled == 2) {
            held.released.release();
        }
    };
    EXPECT_TRUE(photo->TerminateThread());
    EXPECT_FALSE(photo->IsUpdateThreadRunning());
    // The third message may stay in the queue if the loader ends first, so only two are certain.
    EXPECT_GE(pump.handled, 2);
    EXPECT_EQ(held.viewRepaints, 1);
    EXPECT_EQ(photo->m_rcBoundingBox, CRect(0, 0, 400, 300));
}

TEST_F(LoaderWaitTest, AMessageThatDeletesThePhotoEndsTheWaitForIt) {
    SPhotoObject* photo = Create(quarters, CRect(0, 0, 400, 300));
    pump.waiting = 1;
    pump.handle = [&] {
        // The release must come first: the deletion waits for the same loader and would otherwise
        // never return.
        held.released.release();
        ASSERT_TRUE(page.DeleteSceneObject(photo));
    };
    // A second request for the photo waits for the first, and the host deletes it meanwhile:
    // nothing of the deleted photo may be touched after.
    photo->LazySetResource(quarters, L"masknull");
    EXPECT_EQ(pump.handled, 1);
    EXPECT_EQ(page.GetSceneObjectCount(), 0);
}

class LoadingPhotoTest : public LoaderTest {};

TEST_F(LoadingPhotoTest, AnEffectOnALoadingPhotoWorksOnItsPicture) {
    SPhotoObject* photo = Create(quarters, CRect(0, 0, 400, 300));
    photo->Invert();
    Gdiplus::Color color(0);
    photo->m_Texture.GetPixel(10, 10, &color);
    // The inverse of the red in the first quarter, with alpha left at 255.
    EXPECT_EQ(color.GetValue(), Gdiplus::Color(255, 0, 255, 255).GetValue());
    EXPECT_EQ(photo->m_strImagePath, quarters);
}

TEST_F(LoadingPhotoTest, PageAndPhotoExportsShowAPhotoStillLoading) {
    Create(quarters, CRect(0, 0, 400, 300));
    const std::unique_ptr<Gdiplus::Bitmap> exported(page.FastSaveToJPG(nullptr, CRect()));
    ASSERT_NE(exported, nullptr);
    EXPECT_TRUE(Near(PixelAt(*exported, 50, 50), kRed));
    EXPECT_TRUE(Near(PixelAt(*exported, 350, 250), kYellow));

    SPhotoObject* alone = Create(quarters, CRect(0, 0, 400, 300));
    // With zeros for the size, the texture takes the photo's own 400 pixels of width.
    const std::unique_ptr<Gdiplus::Bitmap> texture(alone->RenderToTexture(0, 0));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetWidth(), 400U);
    EXPECT_TRUE(Near(PixelAt(*texture, 350, 250), kYellow));
}

}  // namespace
}  // namespace tessarine::test
