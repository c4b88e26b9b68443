#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The web-map tile pyramid: levels 1 to 23, level n being zoom n - 1 with tiles of
// 256 x 256 pixels. For each level the world's width in pixels, the spherical Mercator
// metres of one pixel, and the plan metres a tile raster gives one pixel.
class TileLevels {
public:
    static constexpr int kFirstLevel = 1;
    static constexpr int kLastLevel = 23;
    static constexpr int kTileSize = 256;

    TileLevels();

    static bool isLevel(int level) { return level >= kFirstLevel && level <= kLastLevel; }
    // The accessors expect a valid level.
    std::int32_t pixelsLevel(int level) const { return m_pixels[index(level)]; }
    double resolutionLevel(int level) const { return m_resolution[index(level)]; }
    double scalePixelLevel(int level) const { return m_scalePixel[index(level)]; }

private:
    static std::size_t index(int level) { return static_cast<std::size_t>(level - kFirstLevel); }

    std::array<std::int32_t, kLastLevel> m_pixels{};
    std::array<double, kLastLevel> m_resolution{};
    std::array<double, kLastLevel> m_scalePixel{};
};
