/*
 * Builds the captions that tree nodes show for documents, parcels and land uses, from the objects'
 * fields and one application setting.
 */
#include "tree/TreeNodeText.h"

#include "app/AppState.h"
#include "model/mDocument.h"
#include "model/mPolygon.h"
#include "model/mUgodie.h"
#include "platform/text/VbNumber.h"

namespace TreeNodeText {

QString document(const mDocument& document)
{
    return QStringLiteral("Док. № ") + document.Doc_ID;
}

QString parcel(const mPolygon& parcel)
{
    return parcelNumbered(parcel, parcel.SC_NomUch);
}

QString parcelNumbered(const mPolygon& parcel, const QString& number)
{
    if (!number.isEmpty()) return VbNumber::GeneralNumber(VbNumber::Val(number));
    if (!parcel.FileName.isEmpty()) return parcel.FileName;
    return parcel.Pol_ID;
}

QString landUse(const mUgodie& landUse)
{
    // Only an object whose kind text equals mUgodie::kLandUse gets a number and a code; any other
    // kind returns its text unchanged.
    if (landUse.StrOpis != mUgodie::kLandUse) return landUse.StrOpis;
    const QString& code = app().settings.flagUgKVZU ? landUse.CN_KodUgKVZU : landUse.CN_KodUgF6Zem;
    return landUse.StrOpis + ' ' + landUse.LC_NomBudKv + QStringLiteral(" (") + code + ')';
}

}  // namespace TreeNodeText
