#include "foundation/imaging/gaussian_blur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <thread>
#include <vector>

namespace VostDigital::TavioStudio::GaussianBlur {
namespace {

using Rows = std::vector<std::span<Color32>>;

// Calls `work(first, end)` for shares of 0..count, on at most eight threads.
template <class Work>
void InParallel(int count, Work work) {
  constexpr int kSmallestShare = 32;
  const int cores = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
  const int share = std::max((count + cores - 1) / cores, kSmallestShare);
  std::vector<std::jthread> workers;
  for (int first = share; first < count; first += share) {
    workers.emplace_back(work, first, std::min(first + share, count));
  }
  work(0, std::min(share, count));
}

// The sum over a box of pixels, the three channels side by side.
struct BoxSum {
  std::int64_t r = 0, g = 0, b = 0;

  void Add(Color32 pixel, int times) {
    r += std::int64_t{pixel.r} * times;
    g += std::int64_t{pixel.g} * times;
    b += std::int64_t{pixel.b} * times;
  }

  // The width is odd, so no mean lies halfway between two bytes.
  Color32 Mean(double perPixel) const {
    const auto byte = [perPixel](std::int64_t sum) {
      // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is far slower.
      return static_cast<std::uint8_t>(static_cast<double>(sum) * perPixel + 0.5);
    };
    return {byte(r), byte(g), byte(b), 255};
  }
};

// Slides a box along several lines at once, so that a pass down the columns still walks its memory
// row by row. Beyond a line's ends its end pixels repeat, however wide the box is.
template <class Source, class Target>
void SlideBox(int lines, int length, int radius, Source source, Target target) {
  const double perPixel = 1.0 / (2.0 * radius + 1);
  const int last = length - 1;
  std::vector<BoxSum> sums(lines);
  for (int i = 0; i <= std::min(radius, last); ++i) {
    const int times = 1 + (i == 0 ? radius : 0) + (i == last ? radius - last : 0);
    for (int line = 0; line < lines; ++line) sums[line].Add(source(line, i), times);
  }
  for (int i = 0; i < length; ++i) {
    const int entering = std::min(i + radius + 1, last), leaving = std::max(i - radius, 0);
    for (int line = 0; line < lines; ++line) {
      target(line, i) = sums[line].Mean(perPixel);
      sums[line].Add(source(line, entering), 1);
      sums[line].Add(source(line, leaving), -1);
    }
  }
}

void BlurRows(const Rows& source, const Rows& target, int radius) {
  InParallel(static_cast<int>(source.size()), [&](int first, int end) {
    for (int y = first; y < end; ++y) {
      SlideBox(
          1, static_cast<int>(source[y].size()), radius, [&](int, int x) { return source[y][x]; },
          [&](int, int x) -> Color32& { return target[y][x]; });
    }
  });
}

void BlurColumns(const Rows& source, const Rows& target, int radius) {
  InParallel(static_cast<int>(source.front().size()), [&](int first, int end) {
    SlideBox(
        end - first, static_cast<int>(source.size()), radius,
        [&](int x, int y) { return source[y][first + x]; },
        [&](int x, int y) -> Color32& { return target[y][first + x]; });
  });
}

}  // namespace

void Blur(Texture& tex2D, int radial, bool apply) {
  const auto width = static_cast<std::size_t>(tex2D.width());
  std::vector<Color32> scratch(width * tex2D.height());
  if (scratch.empty()) return;

  Rows picture, between;
  for (int y = 0; y < tex2D.height(); ++y) {
    picture.push_back(tex2D.Row(y));
    between.push_back(std::span(scratch).subspan(y * width, width));
  }
  for (const int box : boxesForGauss(radial)) {
    BlurRows(picture, between, (box - 1) / 2);
    BlurColumns(between, picture, (box - 1) / 2);
  }
  if (apply) tex2D.Apply();
}

std::array<int, 3> boxesForGauss(int sigma) {
  // Beyond this, every picture is one flat colour anyway.
  constexpr int kWidestSigma = 1'000'000;
  constexpr double kCount = 3;
  const double variance = std::pow(std::clamp(sigma, -kWidestSigma, kWidestSigma), 2);

  int lower = static_cast<int>(std::sqrt(12 * variance / kCount + 1));
  if (lower % 2 == 0) --lower;
  const double narrowBoxes =
      std::rint((12 * variance - kCount * lower * lower - 4 * kCount * lower - 3 * kCount) /
                (-4.0 * lower - 4));
  const auto width = [&](int index) { return index < narrowBoxes ? lower : lower + 2; };
  return {width(0), width(1), width(2)};
}

}  // namespace VostDigital::TavioStudio::GaussianBlur
