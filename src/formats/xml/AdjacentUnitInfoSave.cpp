#include "formats/xml/AdjacentUnitInfoSave.h"

#include "model/mProj.h"
#include "model/mSmejnik.h"
#include "model/xml/XmlBoundary.h"
#include "model/xml/XmlNameParts.h"
#include "platform/xml/XmlElementHelpers.h"
#include "platform/xml/XmlOps.h"

namespace AdjacentUnitInfoSave {

namespace {

XmlElem find(XmlElem block, const QString& name)
{
    return XmlOps::selectDescendant(block, name);
}

// The neighbour's description; a block without one gets it only when it says more than
// the neighbour's name, which the file holds already.
void writeDescription(XmlDoc& doc, const mSmejnik& adjacent, XmlElem block)
{
    XmlElem info = XmlOps::selectSingle(block, QStringLiteral("./AdditionalInfoBlock/AdditionalInfo"));
    if (!info) {
        if (adjacent.NM_PibVlasn.simplified() == adjacent.SMjNamePib.simplified()) return;
        const XmlElem infoBlock = XmlElementHelpers::cXMLelem(doc, block, QStringLiteral("AdditionalInfoBlock"));
        info = XmlElementHelpers::cXMLelem(doc, infoBlock, QStringLiteral("AdditionalInfo"));
    }
    XmlOps::setText(info, adjacent.NM_PibVlasn);
}

// The name as the editor gave it, else as the IN4 record names the neighbour.
QString neighbourName(const mSmejnik& adjacent)
{
    const QString name = adjacent.SMjNamePib.trimmed();
    return name.isEmpty() ? adjacent.NM_PibVlasn.trimmed() : name;
}

// The parts stay as the file gave them while they give the name. A one-word name from
// the editor gives the IN4 description as the surname.
void writePersonName(const mSmejnik& adjacent, XmlElem fullName)
{
    const QString name = neighbourName(adjacent);
    if (!fullName || XmlNameParts::given(fullName) == name.simplified()) return;
    if (name.contains(QLatin1Char(' ')) || adjacent.SMjNamePib.trimmed().isEmpty()) {
        XmlNameParts::write(fullName, name);
        return;
    }
    XmlOps::setText(fullName.child("LastName"), adjacent.NM_PibVlasn.trimmed());
    XmlOps::setText(fullName.child("FirstName"), QString());
    XmlOps::setText(fullName.child("MiddleName"), QString());
}

// The neighbour the model holds is the block's first owner; further owners a file gave
// stay as they are.
void writeNeighbour(const mSmejnik& adjacent, XmlElem block)
{
    const XmlElem owner = find(block, QStringLiteral("Proprietor"));
    if (adjacent.urlico) {
        XmlOps::remove(find(owner, QStringLiteral("NaturalPerson")));
        const QString name = neighbourName(adjacent);
        if (!name.isEmpty())
            XmlOps::setText(find(owner, QStringLiteral("LegalEntity/Name")), name);
        return;
    }
    XmlOps::remove(find(owner, QStringLiteral("LegalEntity")));
    writePersonName(adjacent, find(owner, QStringLiteral("NaturalPerson/FullName")));
}

}  // namespace

void CreateXMLinfo(mProj& project, const std::vector<mSmejnik*>& adjacentParcels, XmlElem adjacentUnits)
{
    if (!adjacentUnits)
        return;
    for (mSmejnik* adjacent : adjacentParcels) {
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
