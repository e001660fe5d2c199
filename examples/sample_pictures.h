#pragma once

#include <filesystem>
#include <vector>

// Pictures that the demo draws for itself with the library's drawing classes, so that it has
// something to lay out on a machine without photographs.

/// Draws `count` landscapes into `folder` as JPEG files and gives their paths, in order. A picture
/// that could not be written is left out.
std::vector<std::filesystem::path> DrawSampleLandscapes(const std::filesystem::path& folder,
                                                        int count);

/// Draws a black heart on white, the outline of a shape collage, as a PNG file at `file`; false
/// when it could not be written.
bool DrawHeartMask(const std::filesystem::path& file);
