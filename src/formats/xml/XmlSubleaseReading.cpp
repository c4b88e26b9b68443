// Subleases: every "SubleaseInfo" block of the file.
#include "formats/xml/XmlBlockPlace.h"
#include "formats/xml/XmlLandRightsReading.h"
#include "formats/xml/XmlReadContext.h"
#include "formats/xml/XmlReadParts.h"
#include "model/mUgodie.h"
#include "platform/xml/XmlOps.h"

namespace XmlReadParts {

namespace {

using namespace XmlLandRightsReading;

// Fills the sublease from its block: the lessee's two fields from "Subleasee", then the area, the
// registration number and date, and the money and other rent.
void readSubleaseFields(XmlReadContext& ctx, mUgodie& sublease, XmlElem block)
{
    readLessee(ctx, block, "Subleasee", sublease.SL_SubOr1_PIB, sublease.SL_SubOr2_Ink);
    readTrimmed(block, QStringLiteral("//Area"), sublease.SL_SubOr6_PlosIzm);
    readTrimmed(block, QStringLiteral("//RegistrationNumber"), sublease.SL_SubOr4_RegNomD);
    readDate(block, QStringLiteral("//RegistrationDate"), sublease.SL_SubOr3_DataReg);
    readTrimmed(block, QStringLiteral("//Subrent/MoneySubrent"), sublease.SL_SubOr7_OplDen);
    readTrimmed(block, QStringLiteral("//Subrent/OtherSubrent"), sublease.SL_SubOr10_OplDR);
}

std::vector<XmlElem> outermostSubleases(XmlElem root)
{
    // "//" selects every element of that name anywhere in the document, in document order.
    return XmlOps::selectNodes(root, QStringLiteral("//") + QLatin1String(XmlBlockPlace::kOutermostSublease));
}

}  // namespace

void ReadSubleases(XmlReadContext& ctx)
{
    // Each block found becomes a sublease object; the lambda ignores the int it is given and reads
    // each block's fields with the shared context.
    readBlocks(ctx, outermostSubleases(ctx.root()),
               {mUgodie::kSublease, &mUgodie::setSubleaseInfo, QStringLiteral("//Externals/Internals"), true},
               [&ctx](mUgodie& sublease, XmlElem block, int) { readSubleaseFields(ctx, sublease, block); });
}

}  // namespace XmlReadParts
