#pragma once

#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>
#include <tessarine/platform/system/singleton.h>

/// The kinds of long operation, each with a progress value of its own. The library reports the
/// named ones; the others are the host's.
enum EProgressType : int {
    PROGRESS_HOST_0 = 0,
    PROGRESS_HOST_1 = 1,
    PROGRESS_ALBUM_PAGE = 2,     ///< filling the photos of an album page
    PROGRESS_SHAPE_COLLAGE = 3,  ///< the stand-alone shape collage
    PROGRESS_HOST_4 = 4,
    PROGRESS_HOST_5 = 5,
    PROGRESS_HOST_6 = 6,
    PROGRESS_COPY_PAGE = 7,
    PROGRESS_AUTO_COLLAGE = 8,  ///< the automatic collage and the photo mosaic
    PROGRESS_HOST_9 = 9,
    PROGRESS_RENDER_PAGE = 10,
};

inline constexpr int kProgressTypes = 11;

/// The progress values that long operations store for the host to read in its hooks. The one
/// instance is the host's to destroy; it keeps its own copies of the messages and points to
/// nothing. A type outside the kinds is ignored, and nothing here can fail.
class TESSARINE_API ProgressManager : public tessarine::Singleton<ProgressManager> {
public:
    ProgressManager();
    ProgressManager(const ProgressManager&) = default;
    ProgressManager& operator=(const ProgressManager&) = default;
    virtual ~ProgressManager();

    /// A type outside the kinds is ignored.
    void SetProcProgress(int type, int value);

    /// 0 for a type outside the kinds.
    int GetProcProgress(EProgressType type) const;

    void SetCurProcessType(EProgressType type) { m_eCurType = type; }

    /// The value of the current type; 0 when that is outside 1 to 10.
    int GetCurProcProgress() const;

    void SetProcessMsg(const CString& message) { m_strMessage = message; }
    void SetProcessMsg2(const CString& message) { m_strMessage2 = message; }
    const CString& GetProcessMsg() const { return m_strMessage; }
    const CString& GetProcessMsg2() const { return m_strMessage2; }

    /// The host's switch; the library does not consult it.
    void EnablePrgogress(bool enabled) { m_bEnabled = enabled; }
    bool IsProgressEnabled() const { return m_bEnabled; }

private:
    bool m_bEnabled = false;
    EProgressType m_eCurType = PROGRESS_RENDER_PAGE;
    CString m_strMessage;
    CString m_strMessage2;
    int m_iValues[kProgressTypes] = {};
};

/// The host's progress dialog, told after each step of rendering a page. The host owns it.
class ProgressDialogManager {
public:
    virtual void UpdateProgress() = 0;

protected:
    ~ProgressDialogManager() = default;
};

/// Called, when set, after each step of the long operations other than rendering.
extern TESSARINE_API void (*UpdateProgressCtrlFunc)();

/// The host's dialog for rendering; null for none.
extern TESSARINE_API ProgressDialogManager* g_pProgressDialogManager;

/// A second record for the host, which the generators only reset.
extern TESSARINE_API int g_iProgressValue;
extern TESSARINE_API EProgressType g_ProgressType;
