#include "formats/xml/LandUseInfoSave.h"

#include "model/mProj.h"
#include "model/mUgodie.h"
#include "model/xml/XmlBoundary.h"
#include "platform/xml/XmlElementHelpers.h"
#include "platform/xml/XmlOps.h"

namespace LandUseInfoSave {

namespace {

XmlElem section(XmlElem parcelInfo, const char* name)
{
    return XmlOps::selectDescendant(parcelInfo, QLatin1String(name));
}

// The record getters bring the land use's number, code, area, perimeter and rights into
// its blocks, as the IN4 text written beside an XML file brings them: every way to the
// save gives the same file.
void refreshFromRecords(mUgodie& landUse)
{
    landUse.LC_L();
    landUse.CN_L();
    landUse.AL_L();
    landUse.PL_L();
    landUse.LS_L();
    landUse.LE_L();
    landUse.SL_L();
}

void place(mProj& project, const mUgodie& landUse, XmlElem block, XmlElem target)
{
    if (!block || !target)
        return;
    XmlBoundary::ReplaceBoundary(project, landUse, XmlOps::selectDescendant(block, QStringLiteral("Externals")));
    XmlOps::appendChild(target, block);
}

}  // namespace

Sections sectionsOf(XmlElem parcelInfo)
{
    const Sections sections{section(parcelInfo, "Leases"), section(parcelInfo, "Subleases"),
                            section(parcelInfo, "Restrictions"), section(parcelInfo, "LandsParcel")};
    XmlElementHelpers::clearXMLchild(sections.landsParcel);
    XmlElementHelpers::clearXMLchild(sections.restrictions);
    return sections;
}

void CreateXMLinfo(mProj& project, const std::vector<mUgodie*>& landUses, const Sections& sections)
{
    for (mUgodie* landUse : landUses) {
        refreshFromRecords(*landUse);
        // Four independent tests, each of which may settle the kind.
        if (landUse->bLandParcelInfo()) place(project, *landUse, landUse->LandParcelInfo(), sections.landsParcel);
        if (landUse->bRestrictionInfo()) place(project, *landUse, landUse->RestrictionInfo(), sections.restrictions);
        if (landUse->bLeaseInfo()) place(project, *landUse, landUse->LeaseInfo(), sections.leases);
        if (landUse->bSubleaseInfo()) place(project, *landUse, landUse->SubleaseInfo(), sections.subleases);
    }
}

}  // namespace LandUseInfoSave
