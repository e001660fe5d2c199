#pragma once

#include "projectfile/format_context.h"
#include "projectfile/xml_attributes.h"

#include <optional>

class Background;
class FillPattern;

namespace tessarine::projectfile {

/// The page's size and fill as attributes of the `SceneGraph` element.
void WritePageAttributes(AttributeWriter& out, WriteContext& context, const Background& page);

/// Reads the page attributes into `page`, all but the fill's image, whose path is given when the
/// element stores one.
std::optional<CString> ReadPageAttributes(const AttributeReader& in, const ReadContext& context,
                                          Background& page);

/// The fill shows the image at `path` afresh, with its current transparency: no image when no
/// file is there.
void ResetFillImage(FillPattern& fill, const CString& path);

}  // namespace tessarine::projectfile
