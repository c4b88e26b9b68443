#include "formats/xml/XmlFurtherParcels.h"

#include <QStringList>

#include "formats/xml/XmlBlockPlace.h"
#include "platform/text/NamedItems.h"
#include "platform/xml/XmlOps.h"

namespace XmlFurtherParcels {

namespace {

// The blocks a parcel's block holds, in the file's order.
const QString kBlocks = QStringLiteral(".//ProprietorInfo | .//LandParcelInfo | .//LeaseInfo | .//")
                        + QLatin1String(XmlBlockPlace::kOutermostSublease)
                        + QStringLiteral(" | .//RestrictionInfo | .//AdjacentUnitInfo");

}  // namespace

QString listed(const std::vector<XmlElem>& parcels)
{
    std::vector<XmlElem> objects;
    for (const XmlElem parcel : parcels) {
        objects.push_back(parcel);
        for (const XmlElem block : XmlOps::selectNodes(parcel, kBlocks)) objects.push_back(block);
    }
    QStringList first;
    for (std::size_t k = 0; k < objects.size() && first.size() < NamedItems::kNamed; ++k)
        first << XmlBlockPlace::ofObject(objects[k]);
    return NamedItems::listedOf(first, qsizetype(objects.size()));
}

}  // namespace XmlFurtherParcels
