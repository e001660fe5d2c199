#pragma once

// The kinds of a page or shape fill, as the preferences and the project files store them.

enum EFillType : int {
    FILL_COLOR = 0,
    FILL_IMAGE = 1,
};

enum EFillImageType : int {
    FILL_IMAGE_TILE = 0,
    FILL_IMAGE_FIT = 1,      ///< inside, the aspect kept, never enlarged
    FILL_IMAGE_STRETCH = 2,  ///< to the whole rectangle
    FILL_IMAGE_COVER = 3,    ///< the whole rectangle, the aspect kept
};

enum EFillColorType : int {
    FILL_COLOR_SOLID = 0,
    FILL_COLOR_VERTICAL_GRADIENT = 1,    ///< the first colour at the top, the second at the bottom
    FILL_COLOR_HORIZONTAL_GRADIENT = 2,  ///< the first colour at the left, the second at the right
};
