/*
 * Builds one polyline per drawn contour while walking the project in XmlContourWalk order, drawing
 * each ULID from the project's serial counter and storing the lines packed: the point numbers of
 * all lines in one vector and their length texts in one string, with each Line holding where its
 * slices end. print and writtenLines cut those slices back out. The static helpers measure and
 * test contours straight from the project's point pool.
 */
#include "model/xml/XmlPolylines.h"

#include <algorithm>

#include "model/ContourMeasure.h"
#include "model/ModelContext.h"
#include "model/mProj.h"
#include "model/mSegment.h"
#include "model/xml/XmlContourPoints.h"
#include "model/xml/XmlContourWalk.h"
#include "platform/text/InitText.h"
#include "platform/text/MaskRound.h"
#include "platform/text/VbNumber.h"
#include "platform/ui/Prompts.h"
#include "platform/xml/XmlPrintBuffer.h"

namespace {

const QString kTwoDecimals = QStringLiteral("0.00");

// The pool positions of keys looked up one by one, for a single contour.
std::vector<int> lookedUp(const cPoints& pool, const QStringList& keys)
{
    // A position of 0 stands for a key the pool lacks, which the functions below test for.
    std::vector<int> positions;
    positions.reserve(std::size_t(keys.size()));
    for (const QString& key : keys) positions.push_back(pool.indexOf(key));
    return positions;
}

// pointAt gives the point at a position (from 1) of the pool.
template <class PointAt>
double lineLength(const mProj& project, std::span<const int> positions, PointAt pointAt)
{
    double length = 0;
    for (std::size_t i = 1; i < positions.size(); ++i) {
        // One missing point makes the whole length 0 after a message; fewer than two positions
        // give 0 without one.
        if (positions[i - 1] == 0 || positions[i] == 0) {
            project.context().message(QStringLiteral("Ошибка вычисления периметра"), Init::AppTitle());
            return 0;
        }
        length += mSegment::roundedDistance(pointAt(positions[i - 1]), pointAt(positions[i]));
    }
    return length;
}

template <class PointAt>
bool ringEndsMeet(const QStringList& keys, std::span<const int> positions, PointAt pointAt)
{
    if (keys.isEmpty()) return false;
    // Equal first and last keys close the ring even when the pool lacks that point.
    if (keys.first() == keys.last()) return true;
    if (positions.empty() || positions.front() == 0 || positions.back() == 0) return false;
    const mPoint& first = pointAt(positions.front());
    const mPoint& last = pointAt(positions.back());
    // Full coordinates are compared exactly: points that differ in any digit leave the ring open.
    return first.X_Full() == last.X_Full() && first.Y_Full() == last.Y_Full();
}

bool anyPoint(std::span<const int> positions)
{
    return std::any_of(positions.begin(), positions.end(), [](int position) { return position != 0; });
}

// The perimeter of a ring when none is stored, rounded as the stored ones are.
void fillMissingPerimeter(const mProj& project, double& perimeter, const QStringList& keys)
{
    if (perimeter != 0) return;
    // The computed value is written into the object, so the stored perimeter is no longer zero
    // afterwards.
    perimeter = MaskRound::apply(ContourMeasure::measureClosed(project, keys).perimeter, kTwoDecimals);
}

}  // namespace

XmlPolylines::XmlPolylines(mProj& project, const XmlContourPoints& contours, const std::vector<qint32>& numbers)
    : m_contours(contours), m_numberAt(numbers)
{
    XmlContourWalk::all(project, [&](auto& contour) {
        take(project, contour);
        // Each contour's index in the walk picks its looked-up positions in positionsOf, so it
        // advances after every take.
        ++m_walkIndex;
    });
}

void XmlPolylines::print(pugi::xml_writer& out, unsigned depth) const
{
    XmlPrintBuffer buffer(out);
    std::size_t lengthAt = 0;
    for (const Line& line : m_lines) {
        printLine(buffer, depth, line.ulid,
                  std::span<const qint32>(m_numbers).subspan(line.firstPoint, line.endPoint - line.firstPoint),
                  std::string_view(m_lengths).substr(lengthAt, line.lengthEnd - lengthAt));
        lengthAt = line.lengthEnd;
    }
}

void XmlPolylines::eachListSize(const std::function<void(std::size_t)>& size) const
{
    for (const Line& line : m_lines) size(line.endPoint - line.firstPoint);
}

void XmlPolylines::printLine(XmlPrintBuffer& buffer, unsigned depth, qint32 ulid, std::span<const qint32> numbers,
                             std::string_view length)
{
    buffer.open(depth, "PL");
    buffer.leaf(depth + 1, "ULID", ulid);
    if (numbers.empty()) {
        buffer.empty(depth + 1, "Points");
    } else {
        buffer.open(depth + 1, "Points");
        for (const qint32 number : numbers) buffer.leaf(depth + 2, "P", number);
        buffer.close(depth + 1, "Points");
    }
    buffer.leaf(depth + 1, "Length", length);
    buffer.close(depth, "PL");
}

std::vector<XmlWrittenLine> XmlPolylines::writtenLines() const
{
    std::vector<XmlWrittenLine> written;
    written.reserve(m_lines.size());
    for (const Line& line : m_lines)
        written.push_back(
            {line.ulid, std::span<const qint32>(m_numbers).subspan(line.firstPoint, line.endPoint - line.firstPoint)});
    return written;
}

void XmlPolylines::take(mProj& project, mPolygon& parcel)
{
    // The perimeter is filled before takeRing so the printed length is the stored one.
    fillMissingPerimeter(project, parcel.PS_PerimetrUch, parcel.ColMetric);
    takeRing(project, parcel, parcel.PS_PerimetrUch);
}

void XmlPolylines::take(mProj& project, mUgodie& landUse)
{
    fillMissingPerimeter(project, landUse.PL_PerimetrUg, landUse.ColMetric);
    takeRing(project, landUse, landUse.PL_PerimetrUg);
}

void XmlPolylines::take(mProj& project, mVnutrKontur& inner)
{
    // An inner contour with no stored perimeter is passed to ContourMeasure::ComputeSqObj before
    // vnPerimetr is printed.
    if (inner.vnPerimetr == 0) ContourMeasure::ComputeSqObj(&project, inner);
    takeRing(project, inner, inner.vnPerimetr);
}

void XmlPolylines::take(mProj& project, mSmejnik& adjacent)
{
    const auto pointAt = [this](int position) -> const mPoint& { return m_contours.point(position); };
    // An adjacent line is open: its length is summed from rounded distances between its points,
    // and it never gets a closing point.
    const double length = lineLength(project, positionsOf(adjacent), pointAt);
    add(project, adjacent, VbNumber::Format(length, kTwoDecimals).toLatin1().toStdString(), false);
}

// A ring: its points, and the first one again when the stored ends differ.
void XmlPolylines::takeRing(mProj& project, ContourObject& contour, double perimeter)
{
    const auto pointAt = [this](int position) -> const mPoint& { return m_contours.point(position); };
    const std::span<const int> positions = positionsOf(contour);
    // Only a ring with keys whose ends do not meet is closed by repeating its first point.
    const bool closes = !contour.ColMetric.isEmpty() && !ringEndsMeet(contour.ColMetric, positions, pointAt);
    VbNumber::NumberBuffer buffer;
    add(project, contour, VbNumber::GeneralNumber(perimeter, buffer), closes);
}

// Draws the object's ULID and keeps its line; an object whose contour names no point of
// the pool has none.
void XmlPolylines::add(mProj& project, ContourObject& contour, std::string_view length, bool closes)
{
    const std::span<const int> positions = positionsOf(contour);
    // A contour with no point in the pool returns before the serial is drawn, so it uses no ULID.
    if (!anyPoint(positions)) return;
    contour.UNIDPol = project.ObjectIDSerial();
    const std::size_t firstPoint = m_numbers.size();
    for (const int position : positions) {
        // Positions of 0 are skipped: for positions 4, 0, 7 with numbers 1 and 2 at 4 and 7, a
        // closed ring writes 1, 2, 1.
        if (position != 0) m_numbers.push_back(m_numberAt[std::size_t(position)]);
    }
    // No closing point is added when the first key has no point.
    if (closes && positions.front() != 0) m_numbers.push_back(m_numberAt[std::size_t(positions.front())]);
    m_lengths += length;
    m_lines.push_back({contour.UNIDPol, firstPoint, m_numbers.size(), m_lengths.size()});
}

// The contours come in the order they were looked up in.
std::span<const int> XmlPolylines::positionsOf(const ContourObject& contour) const
{
    return m_contours.of(contour.ColMetric, m_walkIndex);
}

double XmlPolylines::DlinaSmej(const mProj& project, const mSmejnik& adjacent)
{
    const cPoints& pool = project.colPoints;
    // Unlike take, this looks the keys up in the project's pool itself, so it needs no
    // XmlPolylines object.
    return lineLength(project, lookedUp(pool, adjacent.ColMetric),
                      [&pool](int position) -> const mPoint& { return *pool.Item_ID(position); });
}

bool XmlPolylines::drawn(const mProj& project, const QStringList& keys)
{
    return std::any_of(keys.begin(), keys.end(), [&](const QString& key) { return project.colPoints.indexOf(key) != 0; });
}

bool XmlPolylines::endsMeet(const mProj& project, const QStringList& keys)
{
    const cPoints& pool = project.colPoints;
    return ringEndsMeet(keys, lookedUp(pool, keys),
                        [&pool](int position) -> const mPoint& { return *pool.Item_ID(position); });
}
