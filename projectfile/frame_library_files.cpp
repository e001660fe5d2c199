#include <tessarine/page/resources/frame_files.h>
#include <tessarine/projectfile/xml_loader.h>

bool XMLLoader::LoadComplexBoarder(SComplexBorder* frame, const wchar_t* path) {
    return frame && tessarine::LoadFrameMargins(*frame, path);
}

bool XMLLoader::LoadColorBoarder(BoarderManager* library, const wchar_t* path) {
    return library && tessarine::LoadColorFrameList(*library, path);
}

bool XMLLoader::SaveColorBoarder(BoarderManager* library, const wchar_t* path) {
    return library && tessarine::SaveColorFrameList(*library, path);
}
