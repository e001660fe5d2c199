#include <tessarine/foundation/drag_drop.h>
#include <tessarine/platform/desktop/system_metrics.h>

#include <cstdlib>

namespace tessarine {

namespace {

LPARAM InfoParameter(DRAGDROPINFO& info) {
    return reinterpret_cast<LPARAM>(&info);
}

CPoint PointOf(const MSG& msg) {
    return CPoint(GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam));
}

}  // namespace

DragDropManagerBase::DragDropManagerBase(Threshold threshold)
    : m_hCursorDrop(LoadCursorW(nullptr, IDC_ARROW)),
      m_hCursorNo(LoadCursorW(nullptr, IDC_NO)),
      m_threshold(threshold) {}

DragDropManagerBase::DragDropManagerBase(const DragDropManagerBase& other)
    : m_pMainWnd(other.m_pMainWnd),
      m_mapHwnd(other.m_mapHwnd),
      m_hCursorDrop(other.m_hCursorDrop),
      m_hCursorNo(other.m_hCursorNo),
      m_threshold(other.m_threshold) {}

DragDropManagerBase& DragDropManagerBase::operator=(const DragDropManagerBase& other) {
    if (this != &other) {
        Abort();
        m_pMainWnd = other.m_pMainWnd;
        m_mapHwnd = other.m_mapHwnd;
        m_hCursorDrop = other.m_hCursorDrop;
        m_hCursorNo = other.m_hCursorNo;
        m_threshold = other.m_threshold;
    }
    return *this;
}

DragDropManagerBase::~DragDropManagerBase() {
    // A manager that goes during a drag lets the mouse go and frees what it owns.
    Abort();
}

void DragDropManagerBase::AddWindow(HWND hwnd, int type) {
    m_mapHwnd[hwnd] = static_cast<UINT>(type);
}

void DragDropManagerBase::RemoveWindow(HWND hwnd) {
    m_mapHwnd.erase(hwnd);
}

void DragDropManagerBase::SetCursors(HICON target, HICON noDrop) {
    m_hCursorDrop = target;
    m_hCursorNo = noDrop;
}

UINT DragDropManagerBase::GetWindowType(HWND hwnd) const {
    const auto found = m_mapHwnd.find(hwnd);
    return found == m_mapHwnd.end() ? 0 : found->second;
}

int DragDropManagerBase::PreTranslateMessage(MSG* msg) {
    if (!msg || !IsSourceWnd(msg->hwnd)) {
        return 0;
    }
    switch (msg->message) {
        case WM_LBUTTONDOWN:
            return OnLButtonDown(*msg);
        case WM_MOUSEMOVE:
            return OnMouseMove(*msg);
        case WM_LBUTTONUP:
            return OnLButtonUp(*msg);
        case WM_KEYDOWN:
            if (msg->wParam == VK_ESCAPE && m_iState != 0) {
                SendToMain(WM_DD_DRAGABORT, 0, 0);
                SetState(0);
                DeleteItem();
                return 1;
            }
            return 0;
        default:
            return 0;
    }
}

int DragDropManagerBase::OnLButtonDown(const MSG& msg) {
    SendMessageW(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    m_hwndSource = msg.hwnd;
    m_ptOrg = PointOf(msg);
    SetState(kPressed);
    return 1;
}

int DragDropManagerBase::OnMouseMove(const MSG& msg) {
    if (m_iState == 0) {
        return 0;
    }
    CPoint point = PointOf(msg);
    if (IsDragging()) {
        ClientToScreen(m_hwndSource, &point);
        // The first move of a drag comes before its picture is made.
        if (m_pDragImage) {
            CImageList::DragMove(point);
        }
        const HWND main = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
        ScreenToClient(main, &point);
        m_info.pt = point;
        m_info.hwndTarget = ChildWindowFromPoint(main, point);
        SendToMain(WM_DD_DRAGOVER, 0, InfoParameter(m_info));
        const bool overTarget = m_info.hwndTarget && IsTargetWnd(m_info.hwndTarget);
        SetCursor(overTarget ? m_hCursorDrop : m_hCursorNo);
        return 1;
    }
    const CSize& threshold = m_threshold();
    if (std::abs(point.x - m_ptOrg.x) < threshold.cx &&
        std::abs(point.y - m_ptOrg.y) <= threshold.cy) {
        return 1;
    }
    m_info.hwndSource = m_hwndSource;
    m_info.hwndTarget = nullptr;
    m_info.data = nullptr;
    m_info.pt = m_ptOrg;
    const LRESULT accepted = SendToMain(
        WM_DD_DRAGENTER, static_cast<WPARAM>(GetDlgCtrlID(m_hwndSource)), InfoParameter(m_info));
    if (accepted == 0 || !m_info.data) {
        DeleteItem();  // stored by a host that then refused
        SetState(0);
        return 1;
    }
    SetState(kDragging);
    OnMouseMove(msg);
    CRect rect;
    m_pDragImage = m_info.data->CreateDragImage(CWnd::FromHandle(m_hwndSource), rect);
    if (m_pDragImage) {
        m_pDragImage->BeginDrag(0, CPoint(rect.right, rect.bottom));
        ClientToScreen(m_hwndSource, &point);
        CImageList::DragEnter(nullptr, point);
    }
    return 1;
}

int DragDropManagerBase::OnLButtonUp(const MSG& msg) {
    if (!IsDragging()) {
        SetState(0);
        return 0;
    }
    const HWND target = m_info.hwndTarget;
    if (target && IsTargetWnd(target)) {
        POINT point = PointOf(msg);
        MapWindowPoints(m_hwndSource, target, &point, 1);
        m_info.pt = point;
        SendToMain(WM_DD_DRAGDROP, static_cast<WPARAM>(GetDlgCtrlID(target)),
                   InfoParameter(m_info));
    } else {
        SendToMain(WM_DD_DRAGABORT, 0, 0);
    }
    DeleteItem();
    SetState(0);
    return 1;
}

void DragDropManagerBase::SetState(UINT state) {
    if (state == m_iState) {
        return;
    }
    switch (state) {
        case kPressed:
            SetCapture(m_hwndSource);
            break;
        case kDragging:
            m_hCursorSave = GetCursor();
            break;
        case 0:
            ReleaseCapture();
            if (IsDragging()) {
                SetCursor(m_hCursorSave);
            }
            if (m_pDragImage) {
                CImageList::EndDrag();
                delete m_pDragImage;
                m_pDragImage = nullptr;
            }
            m_hwndSource = nullptr;
            break;
        default:
            break;
    }
    m_iState = state;
}

void DragDropManagerBase::EndDragImage() {
    ReleaseCapture();
    if (m_pDragImage) {
        CImageList::EndDrag();
        delete m_pDragImage;
        m_pDragImage = nullptr;
    }
}

LRESULT DragDropManagerBase::SendToMain(UINT message, WPARAM wParam, LPARAM lParam) const {
    return m_pMainWnd ? SendMessageW(m_pMainWnd->m_hWnd, message, wParam, lParam) : 0;
}

void DragDropManagerBase::DeleteItem() {
    delete m_info.data;
    m_info.data = nullptr;
}

void DragDropManagerBase::Abort() {
    if (m_iState != 0) {
        SetState(0);
    } else {
        EndDragImage();
    }
    DeleteItem();
}

}  // namespace tessarine

namespace {

const CSize& MdiThreshold() {
    static const CSize threshold(GetSystemMetrics(SM_CXDRAG), GetSystemMetrics(SM_CYDRAG));
    return threshold;
}

const CSize& SdiThreshold() {
    static const CSize threshold(GetSystemMetrics(SM_CXDRAG), GetSystemMetrics(SM_CYDRAG));
    return threshold;
}

}  // namespace

CDragDropMgr::CDragDropMgr() : DragDropManagerBase(MdiThreshold) {}

int CDragDropMgr::Install(CWnd* mainWnd, DRAGDROPWND* table) {
    m_pMainWnd = mainWnd;
    Register(table, [mainWnd](const DRAGDROPWND& row) {
        return mainWnd ? GetDlgItem(mainWnd->m_hWnd, static_cast<int>(row.id)) : nullptr;
    });
    return 1;
}

CDragDropMgrSDI::CDragDropMgrSDI() : DragDropManagerBase(SdiThreshold) {}

int CDragDropMgrSDI::Install(HWND mainWnd, DRAGDROPWND* table) {
    m_pMainWnd = CWnd::FromHandle(mainWnd);
    Register(table, [](const DRAGDROPWND& row) { return row.hwnd; });
    return 1;
}
