#include <tessarine/foundation/module.h>
#include <tessarine/page/scene/photo_object.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/platform/system/host.h>

#include <atomic>
#include <mutex>
#include <semaphore>
#include <system_error>
#include <thread>

namespace {

std::atomic<unsigned int> g_loadersStarted{0};

}  // namespace

SPhotoObject::~SPhotoObject() {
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
    // There is no message loop of the library's own to run meanwhile, so nothing can reach
    // this photo while it is waited for.
    if (m_hUpdateThread.joinable()) {
        m_hUpdateThread.join();
    }
    return true;
}

void SPhotoObject::LazySetResource(const wchar_t* path, const wchar_t* maskName) {
    // The previous loader reads the requests: they are written only once it has ended.
    TerminateThread();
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
    TerminateThread();
    std::binary_semaphore locked(0);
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
            .locked = &locked,
        };
        m_bUpdateThreadRunning = true;
    }
    try {
        m_hUpdateThread = std::thread(&SPhotoObject::LazyUpdateResFunc, this);
    } catch (const std::system_error&) {
        // No thread to be had: the work is done here and now.
        const std::lock_guard lock(m_ResourceLock);
        LoadRequested(m_LoadRequest);
        FitPending();
        m_bUpdateThreadRunning = false;
        return;
    }
    m_uUpdateThreadId = ++g_loadersStarted;
    // Once the loader holds the lock, whatever reads or writes the photo waits for its result.
    locked.acquire();
}

unsigned int SPhotoObject::LazyUpdateResFunc(void* photo) {
    static_cast<SPhotoObject*>(photo)->RunLoader();
    return 0;
}

void SPhotoObject::RunLoader() {
    std::unique_lock lock(m_ResourceLock);
    const LoadRequest request = m_LoadRequest;
    request.locked->release();
    LoadRequested(request);
    FitPending();
    if (request.page) {
        request.page->RestrictSceneObjcet(this);
    }
    m_bUpdateThreadRunning = false;
    lock.unlock();
    // From here on the photo may be destroyed at any moment: only the copies are used.
    if (request.view) {
        request.host->RepaintView(request.view, true);
    }
    if (request.frame) {
        request.host->RepaintActiveView(request.frame);
    }
}
