#include <tessarine/foundation/module.h>
#include <tessarine/page/scene/edit_profile.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/system/host.h>
#include <tessarine/platform/system/message_pump.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

std::atomic<unsigned int> g_loadersStarted{0};

// How long a wait without messages sleeps before it looks at the queue again.
constexpr std::chrono::milliseconds kMessageCheck{10};

}  // namespace

SPhotoObject::~SPhotoObject() {
    // A wait for the loader that the host's messages led here must not touch the photo after.
    m_pWaitState->destroyed = true;
    // The running flag clears before the loader's last steps: only the thread itself says that
    // nothing of this photo is in use any more. No messages are handled here, so that the page
    // destroying the photo is not entered again.
    if (m_hUpdateThread.joinable()) {
        m_hUpdateThread.join();
    }
}

bool SPhotoObject::IsUpdateThreadRunning() const {
    return m_bUpdateThreadRunning;
}

bool SPhotoObject::TerminateThread() {
    WaitForLoader();
    return true;
}

bool SPhotoObject::WaitForLoader() {
    // The host's messages are handled meanwhile; they may destroy this photo or ask it for
    // another load, so nothing of it is used once they ran without checking that it lives.
    const std::shared_ptr<WaitState> state = m_pWaitState;
    tessarine::MessagePump& pump = tessarine::GetMessagePump();
    while (!m_bLoaderDone) {
        bool pumped = false;
        while (pump.PeekMessage()) {
            pumped = true;
            const bool goesOn = pump.PumpMessage();
            if (state->destroyed) {
                return false;
            }
            if (!goesOn) {
                break;
            }
        }
        if (!pumped) {
            std::unique_lock done(m_DoneMutex);
            m_Done.wait_for(done, kMessageCheck, [this] { return m_bLoaderDone.load(); });
        }
    }
    if (m_hUpdateThread.joinable()) {
        m_hUpdateThread.join();
    }
    return true;
}

void SPhotoObject::LazySetResource(const wchar_t* path, const wchar_t* maskName) {
    // The previous loader reads the requests: they are written only once it has ended.
    if (!WaitForLoader()) {
        return;
    }
    const CString requested = path ? path : L"";
    {
        const std::lock_guard lock(m_ResourceLock);
        m_bImageChanged = m_strImagePath.IsEmpty() || m_strImagePath != requested;
        if (m_bImageChanged) {
            m_strImagePath = requested;
        }
        const CString mask = maskName ? maskName : L"";
        m_bMaskChanged = m_strAlphaMaskName != mask;
        if (m_bMaskChanged) {
            m_strAlphaMaskName = mask;
        }
        if (requested.IsEmpty()) {
            // Nothing to decode: the placeholder is at hand, and the cell keeps its place.
            LoadImageW(requested, true);
            RecordRequestedMask();
            if (m_bPendingFit) {
                m_rcBoundingBox = m_rcPendingFit;
                m_bPendingFit = false;
                ForceUpdateRenderRect();
            }
            return;
        }
    }
    LazyUpdateResource();
}

void SPhotoObject::LazyUpdateResource() {
    if (!WaitForLoader()) {
        return;
    }
    {
        const std::lock_guard lock(m_ResourceLock);
        RecordRequestedMask();
        m_LoadRequest = LoadRequest{
            .limit = LoadLimit(true),
            .placeholder = PlaceholderPath(),
            .page = m_pSceneGraph,
            .view = m_pSceneGraph ? m_pSceneGraph->GetRenderView() : nullptr,
            .frame = g_pMainFrame,
            .host = &tessarine::GetHost(),
            .history = EditProfile::GetInstance()->GetUndoManager(),
            .path = m_strImagePath,
            .loadImage = m_bImageChanged,
        };
        m_bUpdateThreadRunning = true;
        m_bLoaderDone = false;
        // From here on whatever reads or writes the photo, a paint apart, waits for the result.
        m_ResourceLock.BeginLoad();
    }
    try {
        m_hUpdateThread = std::thread(&SPhotoObject::LazyUpdateResFunc, this);
    } catch (const std::system_error&) {
        // No thread to be had: the work is done here and now.
        m_ResourceLock.EndLoad();
        const std::lock_guard lock(m_ResourceLock);
        TextureObject decoded;
        const bool loaded = DecodeRequested(m_LoadRequest, decoded);
        InstallRequested(m_LoadRequest, decoded, loaded);
        FitPending();
        m_bUpdateThreadRunning = false;
        m_LoadRequest.history->OnPhotoLoadResourceEnd(this);
        m_bLoaderDone = true;
        return;
    }
    m_uUpdateThreadId = ++g_loadersStarted;
}

unsigned int SPhotoObject::LazyUpdateResFunc(void* photo) {
    static_cast<SPhotoObject*>(photo)->RunLoader();
    return 0;
}

void SPhotoObject::RunLoader() {
    // Written before the thread started, and not again until it has ended.
    const LoadRequest request = m_LoadRequest;
    // The slow part touches nothing of the photo, so that its paints go on meanwhile.
    TextureObject decoded;
    const bool loaded = DecodeRequested(request, decoded);
    {
        const SPhotoResourceLock::AsShown lock(m_ResourceLock);
        InstallRequested(request, decoded, loaded);
        FitPending();
        if (request.page) {
            request.page->RestrictSceneObjcet(this);
        }
        m_bUpdateThreadRunning = false;
        m_ResourceLock.EndLoad();
    }
    // From here on the photo may be destroyed at any moment: only the copies are used.
    if (request.view) {
        request.host->RepaintView(request.view, true);
    }
    if (request.frame) {
        request.host->RepaintActiveView(request.frame);
    }
    request.history->OnPhotoLoadResourceEnd(this);
    std::condition_variable& done = m_Done;
    {
        const std::lock_guard lock(m_DoneMutex);
        m_bLoaderDone = true;
    }
    done.notify_all();
}
