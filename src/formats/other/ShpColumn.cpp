#include "formats/other/ShpColumn.h"

#include <exception>
#include <iterator>
#include <vector>

#include "formats/in4/In4Line.h"
#include "formats/other/LoadingShp.h"
#include "formats/other/ShpRecord.h"
#include "model/mProj.h"
#include "platform/text/VbNumber.h"

namespace {

using Parts = QStringList;
using Conversion = ShpColumn::Conversion;

template <auto Setter>
void toParcel(ShpRecord& record, const Parts& parts)
{
    ((*record.parcel).*Setter)(parts);
}

template <auto Setter>
void toOwner(ShpRecord& record, const Parts& parts)
{
    ((*record.owner).*Setter)(parts);
}

template <auto Setter>
void toDocument(ShpRecord& record, const Parts& parts)
{
    ((*record.document).*Setter)(parts);
}

template <auto Setter>
void toProject(ShpRecord& record, const Parts& parts)
{
    ((*record.project).*Setter)(parts);
}

template <QString mDocument::*Member>
void documentText(ShpRecord& record, const Parts& parts)
{
    (*record.document).*Member = parts.value(0);
}

constexpr ShpColumn kParcelFields[] = {
    {u"SC", Conversion::List, toParcel<&mPolygon::setSC_L>},
    {u"AD", Conversion::Fields, toParcel<&mPolygon::setAD_L>},
    {u"NM", Conversion::List, toOwner<&mOwner::setNM_L>},
    {u"TX", Conversion::List, toParcel<&mPolygon::setTX_L>},
    {u"PF", Conversion::List, toParcel<&mPolygon::setPF_L>},
    {u"VP", Conversion::List, toOwner<&mOwner::setVP_L>},
    {u"AU", Conversion::Fields, toOwner<&mOwner::setAU_L>},
    {u"KZ", Conversion::List, toOwner<&mOwner::setKZ_L>},
    {u"FL", Conversion::List, toDocument<&mDocument::setFL_L>},
    {u"CM", Conversion::List, toParcel<&mPolygon::setCM_L>},
    {u"TM", Conversion::List, toParcel<&mPolygon::setTM_L>},
    {u"EV", Conversion::List, toOwner<&mOwner::setEV_L>},
    {u"KF", Conversion::List, toOwner<&mOwner::setKF_L>},
    {u"KU", Conversion::List, toOwner<&mOwner::setKU_L>},
    {u"PV", Conversion::List, toParcel<&mPolygon::setPV_L>},
    {u"PZ", Conversion::List, toDocument<&mDocument::setPZ_L>},
    {u"CV", Conversion::List, toParcel<&mPolygon::setCV_L>},
    {u"TD", Conversion::List, toDocument<&mDocument::setTD_L>},
    {u"PP", Conversion::List, toOwner<&mOwner::setPP_L>},
    {u"GA", Conversion::List, toDocument<&mDocument::setGA_L>},
    {u"LM", Conversion::List, toParcel<&mPolygon::setLM_L>},
    {u"LS", Conversion::List, toParcel<&mPolygon::setLS_L>},
    {u"LE", Conversion::List, toParcel<&mPolygon::setLE_L>},
    {u"MO", Conversion::List, toParcel<&mPolygon::setMO_L>},
    {u"MP", Conversion::List, toParcel<&mPolygon::setMP_L>},
    {u"AS", Conversion::DecimalList, toParcel<&mPolygon::setAS_L>},
    {u"PS", Conversion::DecimalList, toParcel<&mPolygon::setPS_L>},
    {u"MS", Conversion::DecimalList, toParcel<&mPolygon::setMS_L>},
};

constexpr ShpColumn kOwnerFields[] = {
    {u"NAME", Conversion::Fields, toParcel<&mPolygon::setAD_L>},
    {u"FAMILY", Conversion::List, toOwner<&mOwner::setNM_L>},
    {u"HOUSE", Conversion::Fields, toOwner<&mOwner::setAU_L>},
    {u"NUMBER", Conversion::List, toParcel<&mPolygon::setCM_L>},
    {u"IDCODE", Conversion::List, toOwner<&mOwner::setKF_L>},
    {u"DECNUM", Conversion::Text, documentText<&mDocument::PZ_PidstNad3_NomRih>},
    {u"EXECUTOR", Conversion::Text, documentText<&mDocument::TD_TipTechDok4_PIBVikonav>},
};

constexpr ShpColumn kQuarterFields[] = {
    {u"BC", Conversion::List, toProject<&mProj::setBC_L>},
    {u"SD", Conversion::List, toProject<&mProj::setSD_L>},
    {u"DS", Conversion::List, toProject<&mProj::setDS_L>},
};
constexpr ShpColumn kParcelArea{u"DAS", Conversion::DecimalList, toParcel<&mPolygon::setAS_L>};
constexpr ShpColumn kQuarterTotals[] = {
    {u"DAS", Conversion::DecimalList, toProject<&mProj::setAB_L>},
    {u"PS", Conversion::DecimalList, toProject<&mProj::setPB_L>},
};

std::vector<ShpColumn> makeConverterFields()
{
    std::vector<ShpColumn> columns(std::begin(kQuarterFields), std::end(kQuarterFields));
    for (const ShpColumn& column : kParcelFields) columns.push_back(column.name == u"AS" ? kParcelArea : column);
    columns.insert(columns.end(), std::begin(kQuarterTotals), std::end(kQuarterTotals));
    return columns;
}

}  // namespace

std::span<const ShpColumn> ShpColumn::converterFields()
{
    static const std::vector<ShpColumn> columns = makeConverterFields();
    return columns;
}

std::span<const ShpColumn> ShpColumn::parcelFields()
{
    return kParcelFields;
}

std::span<const ShpColumn> ShpColumn::ownerFields()
{
    return kOwnerFields;
}

QString ShpColumn::text(const QVariant& value)
{
    if (value.typeId() == QMetaType::Double) return VbNumber::GeneralNumber(value.toDouble());
    return value.toString();
}

QStringList ShpColumn::parts(const QString& value) const
{
    switch (conversion) {
    case Conversion::DecimalList:
        return LoadingShp::DbfList(QString(value).replace(u',', u'.'));
    case Conversion::Text:
        return {LoadingShp::DbfText(value)};
    case Conversion::Fields:
        return In4Line::trimmedParts(LoadingShp::DbfText(value));
    case Conversion::List:
        break;
    }
    return LoadingShp::DbfList(value);
}

// A value its record cannot take (a number out of the record's range) leaves the record's
// members as they were; the other columns are still read.
void ShpColumn::read(const QVariant& value, ShpRecord& record) const
{
    try {
        store(record, parts(text(value)));
    } catch (const std::exception&) {
    }
}
