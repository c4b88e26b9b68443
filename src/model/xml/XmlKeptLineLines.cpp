#include "model/xml/XmlKeptLineLines.h"

#include <algorithm>

#include "model/mProj.h"
#include "model/mSegment.h"
#include "model/xml/XmlContourPoints.h"
#include "model/xml/XmlPolylines.h"
#include "model/xml/XmlStretch.h"
#include "platform/text/VbNumber.h"
#include "platform/xml/XmlPrintBuffer.h"

XmlKeptLineLines::XmlKeptLineLines(mProj& project, const XmlContourPoints& contours, const std::vector<qint32>& numbers,
                                   const std::vector<XmlWrittenLine>& written, const std::vector<Kept>& kept)
    : m_written(&written)
{
    for (std::size_t k = 0; k < written.size(); ++k)
        for (const qint32 number : written[k].numbers) m_linesThrough[number].push_back(k);
    for (const Kept& line : kept) {
        const std::span<const int> positions = contours.of(*line.points);
        std::vector<qint32> stretch;
        for (const int position : positions)
            if (position != 0 && numbers[std::size_t(position)] != 0) stretch.push_back(numbers[std::size_t(position)]);
        if (stretch.size() < 2 || m_references.count({line.points, line.whole})) continue;
        const std::optional<qint32> found = writtenThrough(stretch, line.whole);
        const qint32 ulid = found ? *found : ownLine(project, contours, positions, stretch);
        m_references.insert({{line.points, line.whole}, {ulid, stretch.front(), stretch.back()}});
    }
    m_written = nullptr;
    m_linesThrough.clear();
}

std::vector<const QStringList*> XmlKeptLineLines::pointsOf(const std::vector<Kept>& kept)
{
    std::vector<const QStringList*> points;
    points.reserve(kept.size());
    for (const Kept& line : kept) points.push_back(line.points);
    return points;
}

std::optional<XmlKeptLineLines::Reference> XmlKeptLineLines::referenceOf(const Kept& line) const
{
    const auto found = m_references.find({line.points, line.whole});
    if (found == m_references.end()) return std::nullopt;
    return found->second;
}

void XmlKeptLineLines::print(pugi::xml_writer& out, unsigned depth) const
{
    XmlPrintBuffer buffer(out);
    for (const Own& line : m_own) XmlPolylines::printLine(buffer, depth, line.ulid, line.numbers, line.length);
}

void XmlKeptLineLines::eachListSize(const std::function<void(std::size_t)>& size) const
{
    for (const Own& line : m_own) size(line.numbers.size());
}

// A line of the save that is the stretch (whole), or that runs through it as a reader
// takes a line from the stretch's first point to its last (XmlStretch); lines of its own
// included.
std::optional<qint32> XmlKeptLineLines::writtenThrough(const std::vector<qint32>& stretch, bool whole) const
{
    const auto names = [&](std::span<const qint32> numbers) {
        const std::vector<qint32> line(numbers.begin(), numbers.end());
        return whole ? line == stretch : XmlStretch::along(line, stretch.front(), stretch.back()) == stretch;
    };
    const auto candidates = m_linesThrough.find(stretch.front());
    if (candidates != m_linesThrough.end()) {
        for (const std::size_t k : candidates->second)
            if (names((*m_written)[k].numbers)) return (*m_written)[k].ulid;
    }
    for (const Own& own : m_own)
        if (names(own.numbers)) return own.ulid;
    return std::nullopt;
}

// A polyline for a stretch no line of the save runs through; its length is summed on the
// rounded coordinates with two decimals, as an adjacent parcel's line.
qint32 XmlKeptLineLines::ownLine(mProj& project, const XmlContourPoints& contours, std::span<const int> positions,
                                 const std::vector<qint32>& stretch)
{
    double length = 0;
    const mPoint* previous = nullptr;
    for (const int position : positions) {
        if (position == 0) continue;
        const mPoint& point = contours.point(position);
        if (previous) length += mSegment::roundedDistance(*previous, point);
        previous = &point;
    }
    const qint32 ulid = project.ObjectIDSerial();
    m_own.push_back({ulid, stretch, VbNumber::Format(length, QStringLiteral("0.00")).toLatin1().toStdString()});
    return ulid;
}
