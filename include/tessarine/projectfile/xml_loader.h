#pragma once

#include <tessarine/foundation/module.h>
#include <tessarine/platform/system/cstring.h>
#include <tessarine/platform/system/export.h>

class BoarderManager;
class SComplexBorder;
class SceneGraph;
class SPhotoObject;
class TiXmlElement;

/// Reads and writes project and template files. Opening one sets `g_BackupProjectRes` from its
/// header: whether its images were copied into its resource folder.
///
/// A file holds an `Info` header and a `SceneGraph` element whose children are the page objects
/// in stacking order. A project's images may be copied into its resource folder, beside the
/// file: for "D:\Albums\Trip.x" that is "D:\Albums\Trip-KV", with one sub-folder per
/// `EImageType`, and the file then stores each image's path relative to that folder.
///
/// Failures of the entry points are shown in a message box through the host and give false;
/// the page, the undo history and the modified flag are then as they were, and so is the file on
/// disk. Everything runs on the caller's thread.
class TESSARINE_API XMLLoader {
public:
    /// The kinds of resource image; a value indexes the sub-folder names.
    enum EImageType : int {
        IMAGE_BACKGROUND = 0,
        IMAGE_PHOTO = 1,
        IMAGE_CLIPART = 2,
        IMAGE_MASK = 3,
        IMAGE_FRAME = 4,
        IMAGE_CALENDAR = 5,
        IMAGE_SHAPE = 6,
        IMAGE_TYPE_COUNT = 7,
    };

    /// Opens a project (or a template when `isTemplate`) into `page`, which gets the file's page
    /// description and objects in place of its own. Projects of version 2 and 3 are read in
    /// their format and any other up to 3 in format 1; templates always in format 1, with empty
    /// photo slots. False, with a message and the page as it was, for a file that does not
    /// parse and for a version above 3 (after the upgrade question); false without a message
    /// for a null or empty path.
    static bool LoadScene(SceneGraph* page, const wchar_t* path, bool isTemplate);
    /// Writes `page` with `version` in its header: projects in format 2, 3 or 4 for those
    /// versions and format 1 for any other, templates in format 4 for version 4 and format 1
    /// for any other. The file is replaced in one step, after the images have been copied into
    /// the resource folder: after any failure the old file is whole. False, with a message, for
    /// an image that exists but cannot be copied and a file that cannot be written; false
    /// without a message for a null or empty path.
    static bool SaveScene(SceneGraph* page, const wchar_t* path, bool isTemplate, int version);
    /// Reads `source` as a template and writes it to `destination` as a template of version 4.
    /// False when either path is null or either step fails; nothing is written for a source
    /// that does not load.
    static bool ConvertFormat3ToFormat4(const wchar_t* source, const wchar_t* destination);

    /// Each reads a `SceneGraph` element of its format into `page`: the page description and
    /// the objects, appended on top. The project path locates the resource folder when the
    /// images are stored there (formats 2 and 4 always, format 3 while `g_BackupProjectRes` is
    /// set). Always true.
    static bool ReadSceneGraph(TiXmlElement* element, SceneGraph* page, bool isTemplate);
    static bool ReadSceneGraph2(const wchar_t* projectPath, TiXmlElement* element, SceneGraph* page,
                                bool isTemplate);
    static bool ReadSceneGraph3(const wchar_t* projectPath, TiXmlElement* element, SceneGraph* page,
                                bool isTemplate);
    static bool ReadSceneGraph4(const wchar_t* projectPath, TiXmlElement* element, SceneGraph* page,
                                bool isTemplate);
    /// Each fills `element` with `page` in its format. A project's images are copied into the
    /// resource folder (in `subFolder` of it when not empty) in formats 2 and 4, and in format
    /// 3 while the preferences ask for it. True unless an image that exists could not be
    /// copied.
    static bool WriteSceneGraph(TiXmlElement& element, SceneGraph* page, bool isTemplate);
    static bool WriteSceneGraph2(const wchar_t* projectPath, TiXmlElement& element,
                                 SceneGraph* page, bool isTemplate, const wchar_t* subFolder);
    static bool WriteSceneGraph3(const wchar_t* projectPath, TiXmlElement& element,
                                 SceneGraph* page, bool isTemplate, const wchar_t* subFolder);
    static bool WriteSceneGraph4(const wchar_t* projectPath, TiXmlElement& element,
                                 SceneGraph* page, bool isTemplate, const wchar_t* subFolder);

    /// Copies `source` into the resource folder of `projectPath`, in `subFolder` (may be empty)
    /// and the kind's sub-folder, and gives the copy's path. A copy already there with the same
    /// bytes is reused; another file of that name keeps its place and the copy gets a number
    /// ("img1.jpg"). When `source` is empty, missing or no image file, nothing is copied and the
    /// path that a copy would have is given. Empty when the copy or a folder cannot be made.
    static CString DealSaveImage(const wchar_t* projectPath, const wchar_t* source, int kind,
                                 const wchar_t* subFolder);
    /// A copy's path as the file stores it: without the leading characters it shares with the
    /// resource folder's path.
    static CString MakeRelativePath(const wchar_t* projectPath, const wchar_t* path);
    /// The resource folder's path followed by `stored`. Empty for a stored path with a ".."
    /// level, which would lead out of the folder.
    static CString DealOpenPath(const wchar_t* projectPath, const wchar_t* stored);
    /// The resource folder of `projectPath`, made full first.
    static CString GetDestFolderPath(const wchar_t* projectPath);
    /// Copies the images of the template at `templatePath` into `destination`, one sub-folder
    /// per kind: the page's background image, and the images of cliparts, calendars and shapes.
    /// Relative paths are taken below `baseFolder`. A stored path with a ".." level counts as
    /// missing. False, with a message, when the template does not parse.
    static bool TemplateResExtract(const CString& templatePath, const CString& baseFolder,
                                   const CString& destination);
    /// Copies `source` into the sub-folder of `kind` in `destination`, created when missing,
    /// under its own file name, and gives the copy's path. An existing file of that name is
    /// never replaced; only a regular image file is copied. Empty for no kind.
    static CString DealExtractImage(const wchar_t* source, const wchar_t* destination, int kind);

    // The frame library's two files, read and written as the frame library does itself.

    /// Reads a frame's margin file into its four margins; false, with a message, when the file
    /// does not load.
    static bool LoadComplexBoarder(SComplexBorder* frame, const wchar_t* path);
    /// Adds the colour-frame templates of the list file to the library; false when it does not
    /// load.
    static bool LoadColorBoarder(BoarderManager* library, const wchar_t* path);
    /// Writes the library's colour-frame templates to the list file, replacing it whole or not at
    /// all; false when it cannot be written.
    static bool SaveColorBoarder(BoarderManager* library, const wchar_t* path);

    /// Always empty.
    static CString GetModifiedPhotoPath(const wchar_t* path);
    /// Always empty; nothing is saved.
    static CString SaveModifiedPhoto(const wchar_t* path, SPhotoObject* photo);
};

/// Loads every template of the template library, one after another, into a page of its own, as
/// a check that each opens; the loads show their messages. Nothing is written.
TESSARINE_API void DumpTemplateResources();
