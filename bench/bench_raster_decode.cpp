#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>

#include "app/Settings.h"
#include "plan/contRastrov.h"
#include "platform/raster/RasterImage.h"
#include "support/BenchTiming.h"
#include "support/HighestRatio.h"
#include "support/OversizedRasters.h"
#include "support/QuietAppState.h"
#include "support/RelativeCost.h"

namespace {

using BenchTiming::Clock;
using BenchTiming::secondsSince;

struct Format {
    const char* name;
    const char* extension;
    QImage::Format pixels;
};

const Format kFormats[] = {
    {"JPEG", "jpg", QImage::Format_RGB32},
    {"PNG 8-bit", "png", QImage::Format_RGB32},
    {"PNG 16-bit", "png", QImage::Format_RGBA64},
    {"TIFF", "tif", QImage::Format_RGB32},
};

// A square image of the pixel count the default limits let through, with a gradient so the
// encoders have something to encode.
QImage largestAllowed(QImage::Format format)
{
    const Settings defaults;
    const int side = std::min<int>(defaults.ImageMaxSide, int(std::sqrt(double(defaults.ImageMaxMegapixels) * 1e6)));
    QImage image(side, side, format);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) image.setPixelColor(x, y, QColor(x % 256, y % 256, (x + y) % 256));
    return image;
}

// How long the largest image the default limits let through takes to decode, by format:
// the raster opens in the window's thread, so this is how long the user waits.
void BM_DecodeLargestAllowedRaster(benchmark::State& state)
{
    const Format& format = kFormats[state.range(0)];
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("largest.") + QString::fromLatin1(format.extension));
    const QImage image = largestAllowed(format.pixels);
    if (!QImageWriter(path).write(image)) {
        state.SkipWithError("the image was not written");
        return;
    }
    const Settings defaults;
    RasterImage::Limits limits;
    limits.maxSide = defaults.ImageMaxSide;
    limits.maxMegapixels = defaults.ImageMaxMegapixels;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const RasterImage decoded = RasterImage::load(path, limits);
        seconds = secondsSince(start);
        if (decoded.isNull()) state.SkipWithError("the image was not decoded");
    }
    state.SetLabel(format.name);
    state.counters["megapixels"] = double(image.width()) * image.height() / 1e6;
    state.counters["decode_s"] = seconds;
}
BENCHMARK(BM_DecodeLargestAllowedRaster)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

// An image whose header states more pixels than the default limits allow, added as a raster
// as the user adds one (the file chosen, its world file read, the refusal told), against
// reading the image's header, the best of five turns each in processor time: of the order of
// the header, twenty times it at most. Each image's ratio is printed; the counter is the
// highest.
void BM_OversizedRasterRefused(benchmark::State& state)
{
    constexpr double kGoal = 20;
    QTemporaryDir folder;
    QuietAppState quiet;
    for (auto _ : state) {
        HighestRatio ratios(kGoal);
        for (const OversizedRasters::Oversized& image : OversizedRasters::all()) {
            const QString path = OversizedRasters::writeWithWorldFile(folder.path(), image);
            if (path.isEmpty()) {
                state.SkipWithError("an image could not be written");
                return;
            }
            quiet.prompts.chosenFile = path;
            bool refused = true;
            const RelativeCost cost([&] { refused = !contRastr().rastrAdd(); }, [&] { QImageReader(path).size(); }, 5);
            if (!refused) state.SkipWithError("an image beyond the limits was added");
            ratios.add(image.name, cost, "to read its header");
        }
        ratios.report(state);
    }
}
BENCHMARK(BM_OversizedRasterRefused)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
