#include "model/xml/XmlContourPoints.h"

#include "model/mProj.h"
#include "model/xml/XmlContourWalk.h"

XmlContourPoints::XmlContourPoints(mProj& project)
{
    const cPoints& pool = project.colPoints;
    m_points.reserve(std::size_t(pool.Count()) + 1);
    m_points.push_back(nullptr);
    for (const cPoints::Point& point : pool) m_points.push_back(point.get());
    XmlContourWalk::all(project, [&](const auto& contour) {
        const std::size_t first = m_positions.size();
        for (const QString& key : contour.ColMetric) m_positions.push_back(pool.indexOf(key));
        m_ranges.emplace(&contour.ColMetric, std::pair{first, m_positions.size()});
    });
}

std::span<const int> XmlContourPoints::of(const QStringList& contour) const
{
    const auto found = m_ranges.find(&contour);
    if (found == m_ranges.end()) return {};
    const auto [first, end] = found->second;
    return std::span<const int>(m_positions).subspan(first, end - first);
}
