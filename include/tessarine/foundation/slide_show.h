#pragma once

#include <tessarine/platform/desktop/list_box.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/singleton.h>

#include <vector>

/// A wallpaper slide show, paced by the host's timer: each tick shows the next image of the list,
/// or a random one.
///
/// The show keeps copies of the paths, not the list box. A tick with no images does nothing, and
/// an image that cannot be made the wallpaper is passed over without a report.
class TESSARINE_API SlideShowManager : public tessarine::Singleton<SlideShowManager> {
public:
    /// Takes the texts of the list's items as the images, from the first; back to the first
    /// image and the centred mode. Nothing for a null list.
    void FillFileList(CListBox* list);

    /// Takes the images of the list and starts from the first; the host starts its timer.
    void OnStartTimer(CListBox* list, bool random, int mode);

    /// At a tick of the host's timer, makes the next image the wallpaper in the show's
    /// `EWallPaperMode`. A random pick is seeded by the clock's second, so two ticks within one
    /// second show the same image.
    void OnChangeWallpaper();

    /// Back to the first image; the list stays.
    void OnEndTimer() { m_iCurIndex = 0; }

private:
    std::vector<CString> m_vecFiles;
    bool m_bRandom = false;
    int m_iCurIndex = 0;  ///< the next image, or in a random show the last one shown
    int m_iMode = 0;
};
