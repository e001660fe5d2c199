#pragma once

#include <tessarine/platform/kit/image.h>

#include "platform/system/parallel.h"

#include <cstdint>

namespace tessarine::processors {

/// Runs `row(y)` for every row of an image `height` rows high that only reads the image as it
/// was: in order when `progress` is to be told of each row, else on all cores. `costPerRow`
/// counts operations of about a nanosecond.
template <typename Row>
void ForEachRow(int height, std::int64_t costPerRow, FCObjProgress* progress, const Row& row) {
    if (progress != nullptr) {
        for (int y = 0; y < height; ++y) {
            row(y);
            progress->SetProgress(static_cast<int>(std::int64_t{y + 1} * 100 / height));
        }
        return;
    }
    ParallelRows(height, costPerRow, [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            row(y);
        }
    });
}

}  // namespace tessarine::processors
