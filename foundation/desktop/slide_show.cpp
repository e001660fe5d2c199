#include <tessarine/foundation/slide_show.h>
#include <tessarine/foundation/wallpaper.h>
#include <tessarine/platform/system/runtime_random.h>

void SlideShowManager::FillFileList(CListBox* list) {
    if (!list) {
        return;
    }
    m_vecFiles.clear();
    for (int i = 0; i < list->GetCount(); ++i) {
        CString text;
        list->GetText(i, text);
        m_vecFiles.push_back(text);
    }
    m_iCurIndex = 0;
    m_iMode = 0;
}

void SlideShowManager::OnStartTimer(CListBox* list, bool random, int mode) {
    FillFileList(list);
    m_iCurIndex = 0;
    m_bRandom = random;
    m_iMode = mode;
}

void SlideShowManager::OnChangeWallpaper() {
    const int count = static_cast<int>(m_vecFiles.size());
    if (count == 0 || m_iCurIndex >= count) {
        return;
    }
    if (m_bRandom) {
        tessarine::SeedRandFromClock();
        m_iCurIndex = tessarine::Rand() % count;
    }
    WallPaperManager::GetInstance()->SetWallPaper(m_vecFiles[m_iCurIndex], m_iMode);
    if (!m_bRandom) {
        m_iCurIndex = (m_iCurIndex + 1) % count;
    }
}
