#include "plan/HatchWriter.h"

#include <algorithm>
#include <cmath>

namespace {

// The pattern's lines: pixel (x, y) is hatched when x + y leaves this remainder by 8.
constexpr int kPeriod = 8;
constexpr int kPhase = 7;
// Rows written together: a band of the widest bitmap stays in the cache while every run
// crossing it is written.
constexpr int kBandRows = 32;

}  // namespace

HatchWriter::HatchWriter(QImage& bitmap)
    : m_bits(bitmap.bits())
    , m_bytesPerLine(bitmap.bytesPerLine())
    , m_side(std::min(bitmap.width(), bitmap.height()))
{
}

void HatchWriter::write(const std::vector<QPointF>& polygon, QRgb colour)
{
    if (polygon.size() < 3 || !m_bits) return;
    double least = polygon.front().x() + polygon.front().y();
    double most = least;
    for (const QPointF& p : polygon) {
        least = std::min(least, p.x() + p.y());
        most = std::max(most, p.x() + p.y());
    }
    // Pixel (x, y) has its centre on u + v = x + y + 1.
    const int first = int(std::max(std::floor(least) - 1, 0.0));
    const int last = int(std::min(std::ceil(most), 2.0 * (m_side - 1)));
    m_runs.clear();
    for (int diagonal = first + ((kPhase - first) % kPeriod + kPeriod) % kPeriod; diagonal <= last;
         diagonal += kPeriod) {
        crossings(polygon, diagonal + 1.0);
        for (std::size_t i = 0; i + 1 < m_crossings.size(); i += 2)
            addRun(diagonal, m_crossings[i], m_crossings[i + 1]);
    }
    writeRuns(colour);
}

void HatchWriter::crossings(const std::vector<QPointF>& polygon, double sum)
{
    m_crossings.clear();
    QPointF a = polygon.back();
    double fa = a.x() + a.y() - sum;
    for (const QPointF& b : polygon) {
        const double fb = b.x() + b.y() - sum;
        if ((fa > 0) != (fb > 0)) m_crossings.push_back(a.x() + (b.x() - a.x()) * fa / (fa - fb));
        a = b;
        fa = fb;
    }
    std::sort(m_crossings.begin(), m_crossings.end());
}

// The pixels of the diagonal x + y = diagonal whose centre abscissa lies in [from, to).
void HatchWriter::addRun(int diagonal, double from, double to)
{
    const int start = std::max({int(std::ceil(from - 0.5)), 0, diagonal - (m_side - 1)});
    const int end = std::min({int(std::ceil(to - 0.5)) - 1, m_side - 1, diagonal});
    if (start <= end) m_runs.push_back({diagonal, start, end});
}

// Band by band of rows rather than run by run: a run along a diagonal meets a new row at
// every pixel, and a large contour would bring each row into the cache once per run.
void HatchWriter::writeRuns(QRgb colour)
{
    int top = m_side;
    int bottom = -1;
    for (const Run& run : m_runs) {
        top = std::min(top, run.diagonal - run.end);
        bottom = std::max(bottom, run.diagonal - run.start);
    }
    for (int band = top; band <= bottom; band += kBandRows)
        for (const Run& run : m_runs) writeBand(run, band, band + kBandRows - 1, colour);
}

void HatchWriter::writeBand(const Run& run, int firstRow, int lastRow, QRgb colour)
{
    const int start = std::max(run.start, run.diagonal - lastRow);
    const int end = std::min(run.end, run.diagonal - firstRow);
    for (int x = start; x <= end; ++x)
        reinterpret_cast<QRgb*>(m_bits + (run.diagonal - x) * m_bytesPerLine)[x] = colour;
}
