#pragma once

#include <tessarine/platform/system/cstring.h>

#include "projectfile/format_context.h"

#include <optional>

class Background;
class SceneGraph;
class TiXmlElement;

namespace tessarine::projectfile {

/// The page's description as the page holds it; the page hands it out as its page size.
Background& DescriptionOf(SceneGraph& page);

/// Fills the `SceneGraph` element with the page and its objects; false when an image that
/// exists could not be copied.
bool WriteSceneElement(TiXmlElement& element, WriteContext& context, SceneGraph& page);

/// Reads the page attributes into `description` and appends the objects to `page`; gives the
/// path of the fill's image when the element stores one.
std::optional<CString> ReadSceneElement(const TiXmlElement& element, const ReadContext& context,
                                        SceneGraph& page, Background& description);

}  // namespace tessarine::projectfile
