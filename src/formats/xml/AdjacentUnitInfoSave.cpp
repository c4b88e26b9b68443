#include "formats/xml/AdjacentUnitInfoSave.h"

#include <QStringList>

#include "model/mProj.h"
#include "model/mSmejnik.h"
#include "model/xml/XmlBoundary.h"
#include "platform/xml/XmlElementHelpers.h"
#include "platform/xml/XmlOps.h"

namespace AdjacentUnitInfoSave {

namespace {

XmlElem find(XmlElem block, const QString& name)
{
    return XmlOps::selectDescendant(block, name);
}

void writeDescription(XmlDoc& doc, const mSmejnik& adjacent, XmlElem block)
{
    XmlElem info = XmlOps::selectSingle(block, QStringLiteral("./AdditionalInfoBlock/AdditionalInfo"));
    if (!info) {
        const XmlElem infoBlock = XmlElementHelpers::cXMLelem(doc, block, QStringLiteral("AdditionalInfoBlock"));
        info = XmlElementHelpers::cXMLelem(doc, infoBlock, QStringLiteral("AdditionalInfo"));
    }
    XmlOps::setText(info, adjacent.NM_PibVlasn);
}

// Surname, first name and the rest (every further word after one blank) of a name
// split at single blanks; a one-word name gives the description as the surname. A
// name part the neighbour lacks is emptied, so no earlier name survives in it.
QStringList nameParts(const mSmejnik& adjacent)
{
    const QString name = adjacent.SMjNamePib.trimmed();
    if (name.isEmpty())
        return {QString(), QString(), QString()};
    const QStringList words = name.split(QLatin1Char(' '));
    if (words.size() == 1)
        return {adjacent.NM_PibVlasn.trimmed(), QString(), QString()};
    return {words.at(0), words.at(1), words.mid(2).join(QLatin1Char(' '))};
}

void writeNeighbour(const mSmejnik& adjacent, XmlElem block)
{
    if (adjacent.urlico) {
        XmlOps::remove(find(block, QStringLiteral("NaturalPerson")));
        const QString name = adjacent.SMjNamePib.trimmed();
        if (!name.isEmpty())
            XmlOps::setText(find(block, QStringLiteral("LegalEntity/Name")), name);
        return;
    }
    XmlOps::remove(find(block, QStringLiteral("LegalEntity")));
    const QStringList parts = nameParts(adjacent);
    XmlOps::setText(find(block, QStringLiteral("LastName")), parts.at(0));
    XmlOps::setText(find(block, QStringLiteral("FirstName")), parts.at(1));
    XmlOps::setText(find(block, QStringLiteral("MiddleName")), parts.at(2));
}

}  // namespace

void CreateXMLinfo(mProj& project, XmlElem adjacentUnits)
{
    if (!adjacentUnits)
        return;
    XmlElementHelpers::clearXMLchild(adjacentUnits);
    for (const auto& adjacent : project.colSmejnik) {
        const XmlElem block = adjacent->AdjacentUnitInfo();
        if (!block)
            continue;
        XmlBoundary::ReplaceBoundary(project, *adjacent, find(block, QStringLiteral("AdjacentBoundary")));
        writeDescription(project.mDOMDocument, *adjacent, block);
        writeNeighbour(*adjacent, block);
        XmlOps::appendChild(adjacentUnits, block);
    }
}

}  // namespace AdjacentUnitInfoSave
