/*
 * Copies one picture into another, and shrinks pictures by averaging. Shrinking works out the
 * weights for each side once, then builds each new row in two steps: it blends the old rows into
 * one row of floats at the old width, then blends that row's columns. Since colours are already
 * multiplied by alpha, the channels can be averaged separately, and transparent pixels add no
 * colour.
 */
#include "platform/core/picture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {

void Picture::paste(const Picture& source, int x, int y) {
    const int left = std::max(x, 0);
    // Clips to this picture: with x = -2, a source 5 wide and a target 10 wide, `left` is 0 and 3
    // columns are copied, starting from the source's column 2.
    const int columns = std::min(x + source.width, width) - left;
    if (columns <= 0) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height, height); ++row) {
        std::copy_n(source.at(left - x, row - y), columns * CHANNELS, at(left, row));
    }
}

namespace {

/// Along one side, for each pixel of the smaller picture, the pixels of the larger one that it covers, and how much of
/// each it takes.
struct Cover {
    std::vector<int> first;
    std::vector<int> count;
    std::vector<int> offset;  ///< of the pixel's first weight
    std::vector<float> weights;

    // Needs `to` between 1 and `from`. From 3 to 2 the ratio is 1.5: pixel 0 takes 2/3 of its
    // value from old pixel 0 and 1/3 from old pixel 1, and pixel 1 takes 1/3 from old pixel 1 and
    // 2/3 from old pixel 2. So `first` is {0, 1}, `count` {2, 2} and `offset` {0, 2}.
    Cover(int from, int to) {
        const double ratio = static_cast<double>(from) / to;
        for (int pixel = 0; pixel < to; ++pixel) {
            const double begin = pixel * ratio;
            const double end = (pixel + 1) * ratio;
            // The small margin keeps a rounding error in `end` from pulling in one more pixel, and
            // the minimum keeps the index inside the picture.
            const int last = std::min(from, static_cast<int>(std::ceil(end - COVERED_ANYWAY)));
            first.push_back(static_cast<int>(begin + COVERED_ANYWAY));
            offset.push_back(static_cast<int>(weights.size()));
            for (int old = first.back(); old < last; ++old)
                weights.push_back(static_cast<float>((std::min(end, old + 1.0) - std::max(begin, 1.0 * old)) / ratio));
            count.push_back(static_cast<int>(weights.size()) - offset.back());
        }
    }

    /// Less than this of a pixel is not worth taking.
    static constexpr double COVERED_ANYWAY = 1e-6;
};

}  // namespace

Picture shrunk(Picture picture, int width, int height) {
    // Comes before the clamps, which need an upper bound of at least 1.
    if (picture.empty()) return picture;
    width = std::clamp(width, 1, picture.width);
    height = std::clamp(height, 1, picture.height);
    if (width == picture.width && height == picture.height) return picture;
    const Cover across(picture.width, width);
    const Cover down(picture.height, height);
    Picture result = Picture::blank(width, height);
    std::vector<float> row(static_cast<size_t>(picture.width) * Picture::CHANNELS);
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(row, 0.0F);
        for (int k = 0; k < down.count[y]; ++k) {
            const float weight = down.weights[down.offset[y] + k];
            const uint8_t* old = picture.at(0, down.first[y] + k);
            for (size_t i = 0; i < row.size(); ++i) row[i] += weight * old[i];
        }
        uint8_t* pixel = result.at(0, y);
        for (int x = 0; x < width; ++x, pixel += Picture::CHANNELS) {
            std::array<float, Picture::CHANNELS> sum{};
            for (int k = 0; k < across.count[x]; ++k) {
                const float weight = across.weights[across.offset[x] + k];
                const float* old = &row[static_cast<size_t>(across.first[x] + k) * Picture::CHANNELS];
                for (int channel = 0; channel < Picture::CHANNELS; ++channel) sum[channel] += weight * old[channel];
            }
            // Adding a half makes the cast round to the nearest value, and the limit holds if
            // rounding errors push a sum too high.
            for (int channel = 0; channel < Picture::CHANNELS; ++channel)
                pixel[channel] = static_cast<uint8_t>(std::min(sum[channel] + 0.5F, 255.0F));
        }
    }
    return result;
}

}  // namespace platform
