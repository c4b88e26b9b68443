/*
 * Builds the save's warning about contours read from lines the exchange file cannot place. For
 * each parcel, land use and adjacent unit, it asks the kept lines which read-as entries lie below
 * the object's built block. It names an entry only while one of the object's current contours
 * still equals the ring read from it. One Naming object runs over all objects, so its set of named
 * numbers keeps an entry reached from several blocks to a single line.
 */
#include "formats/in4/In4UnplacedContours.h"

#include <QStringList>
#include <algorithm>
#include <set>
#include <vector>

#include "model/mPolygon.h"
#include "model/mProj.h"
#include "model/mSmejnik.h"
#include "model/mUgodie.h"
#include "model/xml/XmlKeptLines.h"

namespace In4UnplacedContours {

namespace {

// The contours of an object: its outline and its holes.
template <class Object>
std::vector<const QStringList*> contoursOf(const Object& object)
{
    std::vector<const QStringList*> contours{&object.ColMetric};
    for (const auto& inner : object.ColVn) contours.push_back(&inner->ColMetric);
    return contours;
}

class Naming {
public:
    explicit Naming(const XmlKeptLines& kept) : m_kept(kept) {}

    // The lines read as one of the contours whose marks the block carries, each once.
    void nameIn(XmlElem block, const std::vector<const QStringList*>& contours)
    {
        if (!block) return;
        for (const std::size_t number : m_kept.readAsBelow(block)) {
            const XmlKeptLines::ReadAs& read = m_kept.readAsAt(number);
            const bool stillRead = std::any_of(contours.begin(), contours.end(),
                                               [&](const QStringList* contour) { return *contour == read.ring; });
            // A redrawn contour is skipped before the insert runs, so that entry can still be
            // named later from another block whose contour matches; a number already named is
            // dropped.
            if (!stillRead || !m_named.insert(number).second) continue;
            // The note tells whether the IN4 text holds no contour (an empty ring) or the ring as
            // it was read.
            const QString held = read.ring.isEmpty() ? QStringLiteral("контур не записан")
                                                     : QStringLiteral("записан контур, каким он прочитан");
            lines << QStringLiteral("%1; %2 — %3").arg(read.named, read.read, held);
        }
    }

    QStringList lines;

private:
    const XmlKeptLines& m_kept;
    std::set<std::size_t> m_named;
};

}  // namespace

QString warning(const mProj& project, const QString& written)
{
    if (project.keptLines.unmarked()) return {};
    Naming naming(project.keptLines);
    for (const auto& parcel : project.colPolygons) naming.nameIn(parcel->builtParcelInfo(), contoursOf(*parcel));
    for (const auto& landUse : project.colUgodies)
        for (const XmlElem block : landUse->builtBlocks()) naming.nameIn(block, contoursOf(*landUse));
    // An adjacent unit is checked against its outline only, as it has no holes.
    for (const auto& adjacent : project.colSmejnik)
        naming.nameIn(adjacent->builtAdjacentUnitInfo(), {&adjacent->ColMetric});
    if (naming.lines.isEmpty()) return {};
    return QStringLiteral("Контуры, прочитанные из линий, которые прочитанный обменный файл не может разместить, "
                          "записаны %1 так:\n%2")
        .arg(written, naming.lines.join(u'\n'));
}

}  // namespace In4UnplacedContours
