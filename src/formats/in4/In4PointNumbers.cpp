/*
 * Turns the claims into the number each point is written under and into the lists the save's
 * warning names. The points sent back to their keys are kept sorted by address, so of() finds them
 * by binary search.
 */
#include "formats/in4/In4PointNumbers.h"

#include <algorithm>
#include <functional>

#include "formats/in4/In4PointNumberClaims.h"
#include "formats/in4/In4PointNumberRule.h"
#include "model/mProj.h"

namespace {

using namespace In4PointNumberRule;

// The warning names this many points of each list and counts the rest.
constexpr qsizetype kNamedPoints = 10;

// std::less gives pointers to unrelated objects the total order that both the sort and lower_bound
// rely on.
const auto byAddress = [](const std::shared_ptr<const mPoint>& one, const mPoint* other) {
    return std::less<const mPoint*>()(one.get(), other);
};

}  // namespace

In4PointNumbers::In4PointNumbers(const mProj& project)
{
    const cPoints& pool = project.colPoints;
    const In4PointNumberClaims claims(pool);
    m_underKey.reserve(claims.underKeyCount());
    for (std::size_t place = 0; place < std::size_t(pool.Count()); ++place) {
        // Only points sent back, or whose written number the rule changed, are kept or named.
        if (!claims.underKey(place) && !claims.changed(place)) continue;
        const mPoint& point = *pool.begin()[std::ptrdiff_t(place)];
        if (claims.underKey(place)) {
            m_underKey.push_back(point.shared_from_this());
            // A point sent back is named here only, with its key as a reader reads it back; it is
            // not added to m_changed.
            m_notWritten.add(point.xml_NM, readBack(keyOf(point)));
        } else {
            // Not under its key, so written under its own number; the list is not sorted yet.
            const QString& number = hasOwnNumber(point) ? point.xml_NM : keyOf(point);
            m_changed.add(number, readBack(number));
        }
    }
    std::sort(m_underKey.begin(), m_underKey.end(),
              [](const auto& one, const auto& other) { return byAddress(one, other.get()); });
}

// A number as the reader of its line takes it.
QString In4PointNumbers::readBack(const QString& number)
{
    return In4Record::unescapeQuotes(carried(number));
}

const QString& In4PointNumbers::of(const mPoint& point) const
{
    if (!hasOwnNumber(point)) return keyOf(point);
    // The point is found only if the constructor sent this very point back; otherwise it keeps its
    // own number.
    const auto found = std::lower_bound(m_underKey.begin(), m_underKey.end(), &point, byAddress);
    return found != m_underKey.end() && found->get() == &point ? keyOf(point) : point.xml_NM;
}

void In4PointNumbers::Named::add(const QString& number, const QString& writtenAs)
{
    // count goes on past the tenth point, so listed() can tell how many were left unnamed.
    if (count++ < kNamedPoints) first << QStringLiteral("%1 — под номером %2").arg(number, writtenAs);
}

QString In4PointNumbers::Named::listed() const
{
    QString named = first.join(QStringLiteral("; "));
    // For example, 13 points give ten names and " и ещё 3".
    if (count > kNamedPoints) named += QStringLiteral(" и ещё %1").arg(count - kNamedPoints);
    return named;
}

QString In4PointNumbers::warning(const QString& written) const
{
    QStringList said;
    if (m_notWritten.count)
        said << QStringLiteral("Номера точек из обменного файла XML не записаны %1 там, где под тем же номером была бы "
                               "другая точка (IN4 соединяет контуры по номерам точек); эти точки записаны под своими "
                               "номерами: %2.")
                    .arg(written, m_notWritten.listed());
    if (m_changed.count)
        said << QStringLiteral("Номера точек, которых строка точки IN4 не может содержать как есть, записаны %1 "
                               "иначе: %2.")
                    .arg(written, m_changed.listed());
    // Each list makes one paragraph; with neither, the result is empty.
    return said.join(u'\n');
}
