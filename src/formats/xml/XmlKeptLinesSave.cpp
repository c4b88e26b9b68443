#include "formats/xml/XmlKeptLinesSave.h"

#include <set>
#include <utility>

#include "formats/xml/SavingXmlMetric.h"
#include "formats/xml/XmlBoundaryLines.h"
#include "model/mProj.h"
#include "platform/xml/XmlOps.h"

namespace {

XmlKeptLineLines::Kept keptAs(const mProj& project, XmlElem line)
{
    return {project.keptLines.pointsOf(line), !XmlBoundaryLines::namesStretch(line)};
}

// Writes the numbers into the line, by the places its reader takes them from.
void name(XmlElem line, const XmlKeptLineLines::Reference& reference, bool whole)
{
    XmlOps::setText(XmlOps::firstElementChild(line), QString::number(reference.ulid));
    if (whole) return;
    XmlOps::setText(line.first_child().next_sibling(), QString::number(reference.from));
    XmlOps::setText(line.last_child(), QString::number(reference.to));
}

// The lines the boundaries written for contours were read from, each where it stands and
// why, what was read from it, and that the contour is written.
QStringList writtenAsRead(const XmlKeptLines& kept, const std::vector<XmlElem>& boundaries)
{
    QStringList named;
    for (const XmlElem lines : boundaries) {
        for (const std::size_t number : kept.readAsBelow(lines)) {
            const XmlKeptLines::ReadAs& read = kept.readAsAt(number);
            named << QStringLiteral("%1; %2 — записан контур, каким он прочитан").arg(read.named, read.read);
        }
    }
    return named;
}

}  // namespace

std::vector<XmlKeptLineLines::Kept> XmlKeptLinesSave::inProject(const mProj& project)
{
    // A project made otherwise than from an exchange file has none: its blocks are not
    // searched.
    if (project.keptLines.all().empty()) return {};
    std::vector<XmlElem> holders{project.mDOMDocument.root()};
    for (const auto& parcel : project.colPolygons) holders.push_back(parcel->builtParcelInfo());
    for (const auto& landUse : project.colUgodies)
        for (const XmlElem block : landUse->builtBlocks()) holders.push_back(block);
    for (const auto& adjacent : project.colSmejnik) holders.push_back(adjacent->builtAdjacentUnitInfo());

    std::vector<XmlKeptLineLines::Kept> kept;
    std::set<std::pair<const QStringList*, bool>> listed;
    for (const XmlElem holder : holders) {
        if (!holder) continue;
        for (const XmlElem line : XmlKeptLines::markedBelow(holder).kept) {
            const XmlKeptLineLines::Kept each = keptAs(project, line);
            if (each.points && listed.insert({each.points, each.whole}).second) kept.push_back(each);
        }
    }
    return kept;
}

XmlKeptLinesSave::XmlKeptLinesSave(mProj& project, const SavingXmlMetric* metric)
{
    if (project.keptLines.unmarked()) return;
    const XmlKeptLines::Marked marked = XmlKeptLines::markedBelow(project.mDOMDocument.root());
    if (metric) {
        m_unplaced.emplace(project.mDOMDocument, marked.unplaced);
        m_named << m_unplaced->named() << writtenAsRead(project.keptLines, marked.readAs);
        m_named.removeDuplicates();
    }
    const XmlKeptLineLines* lines = metric ? metric->keptLines() : nullptr;
    for (const XmlElem line : marked.kept) {
        const XmlKeptLineLines::Kept each = keptAs(project, line);
        if (!lines || !each.points) continue;
        if (const auto reference = lines->referenceOf(each)) name(line, *reference, each.whole);
    }
    m_unmarked.emplace(marked);
}
