// Land uses proper: the "LandParcelInfo" blocks of the file's parcel.
#include "formats/xml/XmlLandRightsReading.h"
#include "formats/xml/XmlReadContext.h"
#include "formats/xml/XmlReadParts.h"
#include "model/mProj.h"
#include "model/mUgodie.h"
#include "model/xml/XmlArea.h"
#include "platform/xml/XmlOps.h"

namespace XmlReadParts {

namespace {

// A land-use code of six characters is a KVZU code, any other one a form 6-zem code.
constexpr int kKvzuCodeLength = 6;

void readLandUseFields(const mProj& project, mUgodie& landUse, XmlElem block, int position)
{
    const qint16 number = static_cast<qint16>(position + 1);
    landUse.CI_IdUg = number;
    if (XmlReadContext::copyText(block, QStringLiteral("//CadastralCode"), landUse.LC_NomBudKv)
        && landUse.LC_NomBudKv.isEmpty())
        landUse.LC_NomBudKv = QString::number(number);
    // The IN4 record CN carries the code whichever classification it is of.
    QString landCode;
    if (XmlReadContext::copyText(block, QStringLiteral("//LandCode"), landCode)) {
        landUse.CN_KodUgF6Zem = landCode;
        if (landCode.size() == kKvzuCodeLength) landUse.CN_KodUgKVZU = landCode;
    }
    // The model holds the area in the quarter's unit, whatever unit the block gives it in.
    if (XmlLandRightsReading::readNumber(block, QStringLiteral("//MetricInfo/Area/Size"), landUse.AL_PlosadUg))
        landUse.AL_PlosadUg = XmlArea::inQuarterUnit(XmlOps::selectSingle(block, QStringLiteral("//MetricInfo/Area")),
                                                     landUse.AL_PlosadUg, XmlArea::quarterUnit(project.SZ_EdIzmSQ));
    XmlLandRightsReading::readNumber(block, QStringLiteral("//MetricInfo/Perimeter"), landUse.PL_PerimetrUg);
    if (const XmlElem error = XmlOps::selectSingle(block, QStringLiteral("//MetricInfo/Error")))
        landUse.ML_OhibkaPloshadiUg = XmlArea::errorOf(XmlOps::text(error));
}

}  // namespace

void ReadLandUses(XmlReadContext& ctx)
{
    const XmlElem parcelInfo = ctx.parcelInfo();
    if (!parcelInfo) return;
    XmlLandRightsReading::readBlocks(ctx, XmlOps::selectNodes(parcelInfo, QStringLiteral(".//LandParcelInfo")),
                                     {mUgodie::kLandUse, &mUgodie::setLandParcelInfo,
                                      QStringLiteral("//MetricInfo/Externals/Internals"), false},
                                     [&ctx](mUgodie& landUse, XmlElem block, int position) {
                                         readLandUseFields(ctx.project(), landUse, block, position);
                                     });
}

}  // namespace XmlReadParts
