#pragma once

namespace tessarine::projectfile {

/// How a string attribute is encoded in the file.
enum class TextEncoding { Utf8, Ansi };

/// How a project's image paths are stored; templates always store them relative to the host
/// executable's folder.
enum class ProjectImages {
    CopiedWhenAsked,  ///< into the resource folder while the preference asks for it
    AlwaysCopied,
};

/// What sets one format of the `SceneGraph` element apart from the others. One reader and one
/// writer follow it for every format.
struct FormatTraits {
    int version;
    ProjectImages projectImages;
    /// The photo `Image` outside the resource folder; every other text is UTF-8.
    TextEncoding photoPathEncoding;
    /// Colour borders and shadows as one COLORREF instead of three bytes.
    bool wholeDecorationColours;
    /// A text's point size is stored and decides its height on reading.
    bool storesPointSize;
    /// Format 3 reads the colour border, the calendar's second scale and a text's visibility
    /// only with the attributes that govern them; format 4 reads them all the same.
    bool guardedAttributes;
};

/// The traits of a format that this library reads and writes; null for any other.
const FormatTraits* FindFormat(int version);

}  // namespace tessarine::projectfile
