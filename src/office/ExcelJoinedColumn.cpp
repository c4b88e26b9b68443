/*
 * Joins and splits the comma-separated cells of the exchange table for documents, parcels and
 * owners. Each column below gives its header, up to five member pointers and how many of them it
 * uses, which parts are trimmed on write and, for reading, one part to clean. The writers call
 * join and the readers call split, so both follow the same member order.
 */
#include "office/ExcelJoinedColumn.h"

#include <QStringList>

#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "office/ExcelLayout.h"

template <class T>
QString ExcelJoinedColumn<T>::join(const T& object) const
{
    QStringList parts;
    for (int i = 0; i < count; ++i) {
        const QString& part = object.*members[std::size_t(i)];
        // Bit i of the mask picks part i: Purpose's 0b01 trims the purpose code and writes the
        // description as stored.
        parts << (trimmedOnWrite & (1u << i) ? part.trimmed() : part);
    }
    return parts.join(u',');
}

template <class T>
void ExcelJoinedColumn<T>::split(const QString& text, T& object) const
{
    // A blank cell changes nothing, so an empty column never wipes the members.
    if (text.trimmed().isEmpty()) return;
    const QStringList parts = text.trimmed().split(u',');
    for (int i = 0; i < count && i < parts.size(); ++i) {
        QString part = parts[i];
        // remove takes out every occurrence. Basis drops "__.__.____" from its date part, and
        // OwnerAddress drops "кв." from its flat part, so "ул. Мира, 5, , кв.12" gives the street,
        // building "5", an empty block and flat "12".
        if (i == cleanedPart) part.remove(*removed);
        object.*members[std::size_t(i)] = part.trimmed();
    }
}

// The template is defined in this file, so only these three object types can use it.
template struct ExcelJoinedColumn<mDocument>;
template struct ExcelJoinedColumn<mPolygon>;
template struct ExcelJoinedColumn<mOwner>;

namespace ExcelJoinedColumns {

namespace {
const QString kUnfilledDate = QStringLiteral("__.__.____");
const QString kFlat = QStringLiteral("кв.");
}  // namespace

const ExcelJoinedColumn<mDocument> Basis = {
    &ExcelHeader::Basis,
    {&mDocument::PZ_PidstNad1_Kod, &mDocument::PZ_PidstNad2_Data, &mDocument::PZ_PidstNad3_NomRih,
     &mDocument::PZ_PidstNad4_NomBl, &mDocument::PZ_Dop},
    5, 0b00000, 1, &kUnfilledDate};
const ExcelJoinedColumn<mDocument> TechnicalDocs = {
    &ExcelHeader::TechnicalDocs,
    {&mDocument::TD_TipTechDok1_Tip, &mDocument::TD_TipTechDok2_Data, &mDocument::TD_TipTechDok3_PidprVikon,
     &mDocument::TD_TipTechDok4_PIBVikonav},
    4, 0b1100};
const ExcelJoinedColumn<mDocument> TitleDocument = {
    &ExcelHeader::TitleDocument,
    {&mDocument::GA_DocumNaPravo1_Vid, &mDocument::GA_DocumNaPravo2_SerNomBl, &mDocument::GA_DocumNaPravo3_NomBookReg,
     &mDocument::GA_DocumNaPravo4_RegNom, &mDocument::GA_DocumNaPravo5_DataReg},
    5, 0b00000};
const ExcelJoinedColumn<mPolygon> ParcelAddress = {
    &ExcelHeader::ParcelAddress,
    {&mPolygon::AD_AdressUch2_NasNaz, &mPolygon::AD_AdressUch4_PrNazva, &mPolygon::AD_AdressUch5_NomBud,
     &mPolygon::AD_AdressUch6_NomKv},
    4, 0b1111};
const ExcelJoinedColumn<mPolygon> Terms = {
    &ExcelHeader::Terms, {&mPolygon::PV_UmovaStrokNad1_Rejim, &mPolygon::PV_UmovaStrokNad2_Termin}, 2, 0b11};
const ExcelJoinedColumn<mPolygon> Purpose = {
    &ExcelHeader::Purpose, {&mPolygon::CV_CelevoeIsp, &mPolygon::TX_OpisUch}, 2, 0b01};
const ExcelJoinedColumn<mOwner> OwnerAddress = {
    &ExcelHeader::OwnerAddress,
    {&mOwner::AU_AdressVlasn61_PrNazva, &mOwner::AU_AdressVlasn7_NomBud, &mOwner::AU_AdressVlasn8_NomKorp,
     &mOwner::AU_AdressVlasn9_NomKv},
    4, 0b0000, 3, &kFlat};
const ExcelJoinedColumn<mOwner> Passport = {
    &ExcelHeader::Passport,
    {&mOwner::PP_Pasport3_SeriaNom, &mOwner::PP_Pasport1_KodStrani, &mOwner::PP_Pasport2_TipDoc},
    3, 0b001};

}  // namespace ExcelJoinedColumns
