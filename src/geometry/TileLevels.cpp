#include "geometry/TileLevels.h"

namespace {
// The equator's length in spherical Mercator metres, as the resolution table uses it.
constexpr double kEquator = 40075016.6855784;

// Plan metres per pixel of tile rasters for levels 6 to 20; levels 1 to 5 use 1.
constexpr std::array<double, 15> kScaleFromLevel6 = {
    3958.091878125, 1786.71143867187, 878.352631640625, 435.467276953125, 214.932475390625,
    106.768553515625, 53.09350859375, 26.444780078125, 13.204178125, 6.592069921875,
    3.29398515625, 1.646708984375, 0.82328359375, 0.411623828125, 0.205807421875,
};
}  // namespace

TileLevels::TileLevels()
{
    m_pixels[0] = kTileSize;
    m_resolution[0] = kEquator / kTileSize;
    for (int level = kFirstLevel + 1; level <= kLastLevel; ++level) {
        m_pixels[index(level)] = m_pixels[index(level - 1)] * 2;
        m_resolution[index(level)] = m_resolution[index(level - 1)] / 2;
    }
    for (int level = 1; level <= 5; ++level) m_scalePixel[index(level)] = 1.0;
    for (std::size_t i = 0; i < kScaleFromLevel6.size(); ++i) m_scalePixel[index(6) + i] = kScaleFromLevel6[i];
    m_scalePixel[index(21)] = m_scalePixel[index(20)] / 2;
    m_scalePixel[index(22)] = m_scalePixel[index(20)] / 4;
    // Level 23 has no tile rasters: its scale stays 0.
}
