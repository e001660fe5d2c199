#include <tessarine/foundation/progress.h>
#include <tessarine/page/scene/edit_profile.h>
#include <tessarine/page/scene/scene_graph.h>
#include <tessarine/page/scene/scene_object.h>
#include <tessarine/platform/system/numeric.h>

#include "page/scene/scene_object_clone.h"
#include "page/scene/undo_page_registry.h"

#include <memory>

namespace {

constexpr wchar_t kCopyingMessage[] = L"Copying..";
constexpr wchar_t kDropPhotoText[] = L"Drop Photo Here";
constexpr double kPercent = 100.0;

void ReportCopyProgress(int value, const wchar_t* message) {
    ProgressManager* progress = ProgressManager::GetInstance();
    progress->SetProcProgress(PROGRESS_COPY_PAGE, value);
    progress->SetProcessMsg(message);
    if (UpdateProgressCtrlFunc) {
        UpdateProgressCtrlFunc();
    }
}

}  // namespace

SceneGraph::SceneGraph() {
    tessarine::scene::EnterPage(this);
}

SceneGraph::SceneGraph(const SceneGraph& other)
    : m_eRenderMode(other.m_eRenderMode),
      m_Background(other.m_Background),
      m_BackSize(other.m_BackSize),
      m_bMatchDesktop(other.m_bMatchDesktop),
      m_pTemplateProcessor(other.m_pTemplateProcessor),
      m_dZoomRatio(other.m_dZoomRatio),
      m_rcBackGroundDraw(other.m_rcBackGroundDraw),
      m_rcView(other.m_rcView),
      m_rcLastBackGroundDraw(other.m_rcLastBackGroundDraw),
      m_bRenderPhotoShadow(other.m_bRenderPhotoShadow),
      m_pfnUpdateView(other.m_pfnUpdateView),
      m_bNeedUpdateView(other.m_bNeedUpdateView),
      m_bLazyLoad(other.m_bLazyLoad),
      m_pRenderView(other.m_pRenderView) {
    tessarine::scene::EnterPage(this);
    CopyObjectsFrom(other, false);
}

SceneGraph& SceneGraph::operator=(const SceneGraph& other) {
    if (this == &other) {
        return *this;
    }
    m_Background = other.m_Background;
    m_BackSize = other.m_BackSize;
    m_bMatchDesktop = other.m_bMatchDesktop;
    ClearAllPhotos();
    CopyObjectsFrom(other, true);
    return *this;
}

SceneGraph::~SceneGraph() {
    Terminate();
    tessarine::scene::LeavePage(this);
}

void SceneGraph::CopyObjectsFrom(const SceneGraph& other, bool reportProgress) {
    if (reportProgress) {
        ReportCopyProgress(0, L"");
    }
    const size_t count = other.m_PhotoList.size();
    for (size_t i = 0; i < count; ++i) {
        if (reportProgress) {
            const double share = static_cast<double>(i + 1) / static_cast<double>(count);
            ReportCopyProgress(tessarine::Truncate(share * kPercent), kCopyingMessage);
        }
        if (SSceneObject* clone = tessarine::scene::CloneSceneObject(*other.m_PhotoList[i], this)) {
            Append(clone);
        }
    }
}

void SceneGraph::RenderMarginLine(Gdiplus::Graphics& /*g*/, const CRect& /*page*/) {}

CString SceneGraph::GetDropPhotoString() {
    return kDropPhotoText;
}

void SceneGraph::Init(PhotoTemplateProcessor* processor, CView* view) {
    m_pTemplateProcessor = processor;
    m_pRenderView = view;
    New();
}

bool SceneGraph::New() {
    EditProfile::GetInstance()->GetUndoManager()->ClearAllUndoInst();
    ClearAllPhotos();
    EditProfile::GetInstance()->SetModifyFlag(false);
    return true;
}

void SceneGraph::ClearAllPhotos() {
    std::vector<SSceneObject*> objects;
    objects.swap(m_PhotoList);
    for (SSceneObject* object : objects) {
        delete object;
    }
}

void SceneGraph::CheckIdleEvent() {
    if (m_bNeedUpdateView && m_pfnUpdateView) {
        m_pfnUpdateView();
    }
    m_bNeedUpdateView = false;
}

int SceneGraph::GetPageActualWidth() const {
    return tessarine::Truncate(m_Background.m_PixelSize.Width);
}

int SceneGraph::GetPageActualHeight() const {
    return tessarine::Truncate(m_Background.m_PixelSize.Height);
}

int SceneGraph::GetPageEditWidth() const {
    return tessarine::Truncate(m_Background.m_EditSize.Width);
}

int SceneGraph::GetPageEditHeight() const {
    return tessarine::Truncate(m_Background.m_EditSize.Height);
}
