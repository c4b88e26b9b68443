// Adjacent parcels: every "AdjacentUnitInfo" of the file.
#include "formats/xml/XmlContourReading.h"
#include "formats/xml/XmlReadContext.h"
#include "formats/xml/XmlReadParts.h"
#include "model/mProj.h"
#include "model/mSmejnik.h"
#include "platform/xml/XmlOps.h"

namespace XmlReadParts {

namespace {

// The neighbour's name and code, from its first owner (the others stay in the block as
// the file gave them); the additional information names the neighbour unless it is blank.
void readNeighbour(mSmejnik& neighbour, XmlElem info)
{
    XmlReadContext::copyText(info, QStringLiteral("AdditionalInfoBlock/AdditionalInfo"), neighbour.NM_PibVlasn);
    const XmlElem owner = info.child("Proprietor");
    if (XmlOps::selectSingle(owner, QStringLiteral("NaturalPerson"))) {
        neighbour.urlico = false;
        XmlReadContext::copyText(owner, QStringLiteral("NaturalPerson/TaxNumber"), neighbour.SMjkod);
        // One blank between the parts that are there, none for a missing one.
        QString name;
        for (const char* part : {"LastName", "FirstName", "MiddleName"})
            name = (name.trimmed() + QLatin1Char(' ')
                    + XmlOps::text(XmlOps::selectSingle(owner, QStringLiteral("NaturalPerson/FullName/") + QLatin1String(part))));
        neighbour.SMjNamePib = name.trimmed();
        if (neighbour.NM_PibVlasn.trimmed().isEmpty()) neighbour.NM_PibVlasn = neighbour.SMjNamePib;
    }
    if (XmlOps::selectSingle(owner, QStringLiteral("LegalEntity"))) {
        neighbour.urlico = true;
        XmlReadContext::copyText(owner, QStringLiteral("LegalEntity/EDRPOU"), neighbour.SMjkod);
        neighbour.SMjNamePib = XmlOps::text(XmlOps::selectSingle(owner, QStringLiteral("LegalEntity/Name"))).trimmed();
        if (neighbour.NM_PibVlasn.trimmed().isEmpty()) neighbour.NM_PibVlasn = neighbour.SMjNamePib;
    }
}

void readAdjacentUnit(XmlReadContext& ctx, XmlElem info)
{
    const auto neighbour = ctx.project().colSmejnik.Add();
    // The file's block is the adjacent parcel's. It leaves the parcel's block: the save
    // empties "AdjacentUnits" and would otherwise delete the element the adjacent parcel
    // holds.
    neighbour->setAdjacentUnitInfo(info);
    // The line the neighbour borders is its first boundary; further ones and the
    // conflicts stay in the block as the file drew them (mProj::keptLines).
    const XmlElem boundary = info.child("AdjacentBoundary");
    XmlContourReading::readOuter(ctx, *neighbour, XmlOps::selectNodes(boundary, QStringLiteral("Lines/Line")),
                                 QStringLiteral("смежник"));
    readNeighbour(*neighbour, info);
    XmlOps::detach(info);
}

}  // namespace

void ReadAdjacentUnits(XmlReadContext& ctx)
{
    for (const XmlElem& info : XmlOps::selectNodes(ctx.root(), QStringLiteral("//AdjacentUnitInfo")))
        readAdjacentUnit(ctx, info);
}

}  // namespace XmlReadParts
