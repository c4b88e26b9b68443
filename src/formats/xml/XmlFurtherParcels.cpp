#include "formats/xml/XmlFurtherParcels.h"

#include <QStringList>
#include <cstring>

#include "formats/xml/XmlBlockPlace.h"
#include "formats/xml/XmlReadContext.h"
#include "platform/text/NamedItems.h"
#include "platform/xml/XmlOps.h"

namespace XmlFurtherParcels {

namespace {

constexpr qsizetype kNamed = 10;

// The blocks a parcel's block holds, in the file's order; a sublease some files wrap in
// another is one.
const QString kBlocks = QStringLiteral(
    ".//ProprietorInfo | .//LandParcelInfo | .//LeaseInfo | .//SubleaseInfo[not(ancestor::SubleaseInfo)] | "
    ".//RestrictionInfo | .//AdjacentUnitInfo");

QString ownerNamed(XmlElem owner)
{
    QString name = XmlReadContext::fullName(owner, QStringLiteral(".//NaturalPerson/FullName"));
    if (name.isEmpty()) name = XmlOps::text(XmlOps::selectSingle(owner, QStringLiteral(".//LegalEntity/Name"))).trimmed();
    return name.isEmpty() ? QStringLiteral("владелец") : QStringLiteral("владелец «%1»").arg(name);
}

QString named(XmlElem object)
{
    if (std::strcmp(object.name(), "ProprietorInfo") == 0) return ownerNamed(object);
    return XmlBlockPlace::ofObject(object);
}

}  // namespace

QString listed(const std::vector<XmlElem>& parcels)
{
    std::vector<XmlElem> objects;
    for (const XmlElem parcel : parcels) {
        objects.push_back(parcel);
        for (const XmlElem block : XmlOps::selectNodes(parcel, kBlocks)) objects.push_back(block);
    }
    QStringList first;
    for (std::size_t k = 0; k < objects.size() && first.size() < kNamed; ++k) first << named(objects[k]);
    return NamedItems::listedOf(first, qsizetype(objects.size()));
}

}  // namespace XmlFurtherParcels
