#include "model/xml/XmlContourPoints.h"

#include "model/mProj.h"
#include "model/xml/XmlContourWalk.h"

XmlContourPoints::XmlContourPoints(mProj& project, const std::vector<const QStringList*>& keptLines)
{
    const cPoints& pool = project.colPoints;
    m_points.reserve(std::size_t(pool.Count()) + 1);
    m_points.push_back(nullptr);
    for (const cPoints::Point& point : pool) m_points.push_back(point.get());
    m_positions.reserve(m_points.size() * 8);
    // The outline is looked up only for the points in use: it is no contour of the walk.
    for (const QString& key : project.ColMetric) m_positions.push_back(pool.indexOf(key));
    const auto lookUp = [&](const QStringList& contour) {
        const std::size_t first = m_positions.size();
        for (const QString& key : contour) m_positions.push_back(pool.indexOf(key));
        m_walkIndex.emplace(&contour, m_ranges.size());
        m_ranges.push_back({&contour, first, m_positions.size()});
    };
    XmlContourWalk::all(project, [&](const auto& contour) { lookUp(contour.ColMetric); });
    for (const QStringList* line : keptLines) lookUp(*line);
}

std::span<const int> XmlContourPoints::of(const QStringList& contour) const
{
    const auto found = m_walkIndex.find(&contour);
    return found == m_walkIndex.end() ? std::span<const int>() : positionsOf(m_ranges[found->second]);
}

std::span<const int> XmlContourPoints::of(const QStringList& contour, std::size_t walkIndex) const
{
    if (walkIndex < m_ranges.size() && m_ranges[walkIndex].contour == &contour) return positionsOf(m_ranges[walkIndex]);
    return of(contour);
}

std::vector<bool> XmlContourPoints::positionsInUse() const
{
    std::vector<bool> used(m_points.size(), false);
    for (const int position : m_positions) used[std::size_t(position)] = true;
    used[0] = false;
    return used;
}

std::span<const int> XmlContourPoints::positionsOf(const Range& range) const
{
    return std::span<const int>(m_positions).subspan(range.first, range.end - range.first);
}
