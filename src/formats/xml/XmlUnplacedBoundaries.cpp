#include "formats/xml/XmlUnplacedBoundaries.h"

#include <QHash>
#include <string_view>

#include "formats/xml/XmlSchemaRule.h"
#include "model/xml/XmlKeptLines.h"
#include "platform/xml/XmlOps.h"
#include "platform/xml/XmlTextChild.h"

namespace {

const QString kLeftOut = QStringLiteral("граница не записана");

// An element that holds nothing but boundaries and that its parent may be without.
bool mayGoWithItsBoundaries(XmlElem element)
{
    const std::string_view name = element.name();
    const XmlSchemaRule* rule = XmlSchemaRule::of(element);
    return (name == "Externals" || name == "Internals") && rule && rule->optional();
}

}  // namespace

XmlUnplacedBoundaries::XmlUnplacedBoundaries(XmlDoc& doc, const std::vector<XmlElem>& lines)
{
    QHash<const void*, QString> done;
    for (const XmlElem line : lines) {
        const XmlElem boundary = line.parent().parent();
        QString& outcome = done[boundary.internal_object()];
        // A line of a boundary decided on shares its fate; one out of the tree went with
        // an element above it.
        if (outcome.isEmpty()) outcome = XmlOps::isAttached(line) ? leaveOut(doc, boundary) : kLeftOut;
        m_named << XmlKeptLines::namedUnplaced(line) + QStringLiteral(" — ") + outcome;
    }
}

XmlUnplacedBoundaries::~XmlUnplacedBoundaries()
{
    for (const XmlElem standIn : m_standIns) XmlOps::remove(standIn);
}

QString XmlUnplacedBoundaries::leaveOut(XmlDoc& doc, XmlElem boundary)
{
    const XmlTakenOut::Outcome out = m_taken.takeOut(boundary, mayGoWithItsBoundaries);
    if (!out.taken()) {
        standIn(doc, boundary);
        return QStringLiteral("ULID -1 вместо её номера: элемент %1 не может быть без границы").arg(XmlOps::name(out.keptBy));
    }
    if (out.outermost == boundary) return kLeftOut;
    return kLeftOut + QStringLiteral(" вместе с элементом %1").arg(XmlOps::name(out.outermost));
}

// The boundary's lines give way to one line of ULID -1 while the file is written.
void XmlUnplacedBoundaries::standIn(XmlDoc& doc, XmlElem boundary)
{
    const XmlElem lines = boundary.child("Lines");
    XmlElem standIn = XmlOps::createElementBeside(boundary, QStringLiteral("Lines"));
    XmlTextChild::append(doc, XmlTextChild::append(doc, standIn, "Line"), "ULID", QStringLiteral("-1"));
    XmlOps::insertBefore(boundary, standIn, lines ? lines : boundary.first_child());
    m_standIns.push_back(standIn);
    if (lines) m_taken.takeOutAlone(lines);
}
