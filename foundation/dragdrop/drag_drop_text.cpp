#include <tessarine/foundation/drag_drop.h>

#include <algorithm>
#include <vector>

namespace {

constexpr LONG kMaxDragWidth = 64;
constexpr int kNoIndex = -1;
constexpr wchar_t kEllipsis[] = L"...";

std::vector<CString> LinesOf(const CString& text) {
    std::vector<CString> lines;
    int start = 0;
    for (int i = 0; i <= text.GetLength(); ++i) {
        if (i == text.GetLength() || text.GetAt(i) == L'\n') {
            CString line = text.Mid(start, i - start);
            if (!line.IsEmpty() && line.GetAt(line.GetLength() - 1) == L'\r') {
                line = line.Left(line.GetLength() - 1);
            }
            lines.push_back(line);
            start = i + 1;
        }
    }
    return lines;
}

/// The line as it fits `width`: whole, or its longest beginning that fits with an ellipsis.
CString Fitted(CDC& dc, const CString& line, LONG width) {
    if (dc.GetTextExtent(line).cx <= width) {
        return line;
    }
    for (int keep = line.GetLength() - 1; keep > 0; --keep) {
        CString cut = line.Left(keep) + kEllipsis;
        if (dc.GetTextExtent(cut).cx <= width) {
            return cut;
        }
    }
    return kEllipsis;
}

}  // namespace

CDragDropText::CDragDropText(const wchar_t* text, const wchar_t* payload)
    : m_text(text), m_data(payload), m_index(kNoIndex) {}

CDragDropText::CDragDropText(const wchar_t* text, const wchar_t* payload, int index)
    : m_text(text), m_data(payload), m_index(index) {}

CSize CDragDropText::OnGetDragSize(CDC& dc) {
    CRect box(0, 0, 0, 0);
    dc.DrawText(m_text, &box, DT_CALCRECT);
    return CSize(std::min(box.Width(), kMaxDragWidth), box.Height());
}

void CDragDropText::OnDrawData(CDC& dc, CRect& rect) {
    const std::vector<CString> lines = LinesOf(m_text);
    CString shown;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            shown += L'\n';
        }
        shown += Fitted(dc, lines[i], rect.Width());
    }
    dc.DrawText(shown, &rect, DT_LEFT | DT_TOP);
}

void* CDragDropText::OnGetData() {
    return const_cast<wchar_t*>(m_text.GetString());
}

void* CDragDropText::OnGetDragData() {
    return const_cast<wchar_t*>(m_data.GetString());
}

int CDragDropText::OnGetDragIndex() {
    return m_index;
}
