#pragma once

#include <tessarine/platform/system/cstring.h>

namespace Gdiplus {
class Bitmap;
}  // namespace Gdiplus

class SPhotoObject;

namespace tessarine::layouts {

/// "data\blankphoto.jpg" beside the host executable: the placeholder that new cells show.
CString BlankPhotoPath();

/// The photo shows `bitmap`, which it links, under `path`, cropped to its cell at the next render.
/// Without a bitmap (a photo that could not be opened, or an empty cell) it shows the whole
/// `placeholder` under the placeholder's path, or the placeholder's file when there is none, so
/// that it never keeps a picture of another path.
void ShowLinked(SPhotoObject& photo, Gdiplus::Bitmap* bitmap, const CString& path,
                Gdiplus::Bitmap* placeholder);

}  // namespace tessarine::layouts
