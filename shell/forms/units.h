#pragma once

#include <cmath>

namespace toolbox::detail {

// 15 twips to a logical pixel (1440 twips to the inch at 96 dots per inch).
constexpr int kTwipsPerPixel = 15;

inline int TwipsToPixels(double twips) {
  return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
inline double PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace toolbox::detail
