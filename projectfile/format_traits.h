#pragma once

namespace tessarine::projectfile {

/// How a string attribute is encoded in the file.
enum class TextEncoding { Utf8, Ansi };

/// How a project's image paths are stored; templates always store them outside the resource
/// folder.
enum class ProjectImages {
    NeverCopied,
    CopiedWhenAsked,  ///< into the resource folder while the preference asks for it
    AlwaysCopied,
};

/// What sets one format of the `SceneGraph` element apart from the others. One reader and one
/// writer follow it for every format.
struct FormatTraits {
    int version;
    ProjectImages projectImages;
    /// Every string attribute, paths in the resource folder excepted.
    TextEncoding textEncoding;
    /// A photo's `Image` outside the resource folder.
    TextEncoding photoPathEncoding;
    /// The page's fill colours as three bytes each instead of one COLORREF.
    bool splitFillColours;
    /// Colour borders and shadows as one COLORREF instead of three bytes.
    bool wholeDecorationColours;
    /// A photo's quarter turn is stored.
    bool photoRotation;
    /// A shape's fill may be an image; without, its colour mode is the only fill attribute.
    bool shapeImageFill;
    /// A shape's colour mode is stored a second time, and that one counts.
    bool shapeFillType;
    /// A project's shape image outside the resource folder is stored as the shape holds it,
    /// not relative to the host executable's folder.
    bool shapePathAsHeld;
    /// A calendar's image outside the resource folder is read as stored, not made absolute.
    bool calendarPathAsStored;
    /// A text's point size is stored and decides its height on reading.
    bool storesPointSize;
    /// The colour border and the calendar's second scale are read only with the attributes
    /// that govern them, and a photo without `BorderType` gets a frame image.
    bool guardedAttributes;
};

/// The traits of a format that this library reads and writes; null for any other.
const FormatTraits* FindFormat(int version);

}  // namespace tessarine::projectfile
