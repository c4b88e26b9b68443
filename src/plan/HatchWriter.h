#pragma once

#include <QImage>
#include <QPointF>
#include <vector>

// Writes the diagonal hatch of a contour straight into the bitmap: the pixels on the lines
// x + y = 7 (mod 8) whose centres lie inside the polygon (odd-even rule), the pixels
// QPainter's Qt::BDiagPattern brush paints with a transparent background. The brush blends
// every pixel of the polygon; this touches only the one in eight that the hatch colours,
// which is what keeps a redraw quick when large hatched contours cover the view.
class HatchWriter {
public:
    // The bitmap must not be shared (QImage::bits() would copy it).
    explicit HatchWriter(QImage& bitmap);

    void write(const std::vector<QPointF>& polygon, QRgb colour);

private:
    // The parts of the diagonal whose pixel centres lie on u + v = sum, as pairs of centre
    // abscissas (entering, leaving), into m_crossings.
    void crossings(const std::vector<QPointF>& polygon, double sum);
    // A run: the pixels (x, diagonal - x) for x from start to end, inside the bitmap.
    struct Run {
        int diagonal;
        int start;
        int end;
    };
    void addRun(int diagonal, double from, double to);
    void writeRuns(QRgb colour);
    void writeBand(const Run& run, int firstRow, int lastRow, QRgb colour);

    uchar* m_bits;
    qsizetype m_bytesPerLine;
    int m_side;
    std::vector<double> m_crossings;
    std::vector<Run> m_runs;
};
