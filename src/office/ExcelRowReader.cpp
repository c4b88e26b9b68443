/*
 * Copies one exchange-table row into the project, document, parcel and owner, in that order,
 * reading each cell through the row's header lookup. Joined columns go through their
 * ExcelJoinedColumn split, and single columns set trimmed text. The parcel step may renumber the
 * parcel through the shared index. The owner step reads the parcel number before deriving the
 * linked file name from it.
 */
#include "office/ExcelRowReader.h"

#include <QHash>
#include <QStringList>
#include <array>

#include "model/mDocument.h"
#include "model/mOwner.h"
#include "model/mPolygon.h"
#include "model/mProj.h"
#include "office/ExcelJoinedColumn.h"
#include "office/ExcelLayout.h"
#include "office/ExcelRow.h"
#include "office/ParcelNumberIndex.h"
#include "platform/text/VbNumber.h"
#include "platform/text/clsTextUtil.h"

namespace ExcelRowReader {

namespace {

using namespace ExcelHeader;

// Cities whose owners have the city in place of the district, by the forms they are typed
// in: without and with a blank after "м.".
const QHash<QString, QString>& cities()
{
    static const QHash<QString, QString> forms = [] {
        QHash<QString, QString> all;
        for (const char16_t* city : {u"м.Одеса", u"м.Білгород-Дністровський", u"м.Теплодар", u"м.Южне", u"м.Ізмаїл",
                                     u"м.Іллічівськ", u"м.Котовськ"}) {
            const QString name = QString::fromUtf16(city);
            all.insert(name, name);
            // Each city is stored under its own form and under the form with a blank, and both
            // keys map to the form without a blank: "м. Одеса" and "м.Одеса" both give "м.Одеса".
            all.insert(QStringLiteral("м. ") + name.mid(2), name);
        }
        return all;
    }();
    return forms;
}

template <class T>
void split(const ExcelRow& row, const ExcelJoinedColumn<T>& column, T& object)
{
    column.split(row.text(*column.header).value_or(QString()), object);
}

QString cadastralDigits(const QString& cell)
{
    // Only colons are taken out, and any other character stays. "5123456789:01:002:0003" becomes
    // 19 characters.
    return cell.trimmed().remove(u':');
}

// The city's own form when the settlement names one of the cities; empty otherwise.
QString cityDistrict(const QString& settlement)
{
    return cities().value(settlement);
}

// Order 1: the quarter's codes; an empty cell empties them.
void applyProjectCodes(const ExcelRow& row, mProj& project)
{
    const std::optional<QString> text = row.text(CadastralNumber);
    if (!text) return;
    const QString digits = cadastralDigits(*text);
    // The characters are cut into KOATUU (0 to 9), zone (10 and 11) and quarter (12 to 14); a
    // shorter text leaves the later codes short or empty.
    project.DS_KodKOATU = digits.left(10);
    project.SD_ZonaCadastr = digits.mid(10, 2);
    project.BC_KvartalCadastr = digits.mid(12, 3);
}

// Orders 2 to 5.
void applyDocument(const ExcelRow& row, mDocument& document)
{
    for (const auto* column : {&ExcelJoinedColumns::Basis, &ExcelJoinedColumns::TechnicalDocs, &ExcelJoinedColumns::TitleDocument})
        split(row, *column, document);
    // The ten header texts are built once instead of for every row.
    static const std::array<QString, 10> headers = [] {
        std::array<QString, 10> all;
        for (int number = 1; number <= 10; ++number) all[std::size_t(number - 1)] = extraValue(number);
        return all;
    }();
    for (int number = 1; number <= 10; ++number) {
        const QString& header = headers[std::size_t(number - 1)];
        // Unlike the other columns, an absent extra-value column clears the value; a column that
        // is present but whose cell cannot be read keeps it.
        if (!row.has(header))
            document.freeValue(number).clear();
        else if (const std::optional<QString> text = row.text(header))
            document.freeValue(number) = text->trimmed();
    }
}

// Orders 6 and 7: the comment and number from the cadastral number, and the area (a text
// that is no number counts as 0, as an empty cell does).
void applyCadastralNumberAndArea(const ExcelRow& row, mPolygon& parcel, ParcelNumberIndex& parcels)
{
    if (const std::optional<QString> text = row.text(CadastralNumber)) {
        // The comment first takes the raw cadastral text; a readable "комент(CM)" cell overwrites
        // it later in applyParcel.
        parcel.CM_Comment = *text;
        const QString digits = cadastralDigits(*text);
        // The last seven characters are the quarter and the parcel. "…002" and "0003" give
        // "0020003", the form the writer cuts back with left(3) and right(4).
        if (digits.size() == 19) parcels.renumber(parcel, digits.right(7));
    }
    if (const std::optional<QString> area = row.text(Area))
        parcel.AS_PlosadUch = clsTextUtil().TextToNumber(*area).value_or(0);
}

// Orders 6 to 13.
void applyParcel(const ExcelRow& row, mPolygon& parcel, ParcelNumberIndex& parcels)
{
    applyCadastralNumberAndArea(row, parcel, parcels);
    for (const auto* column : {&ExcelJoinedColumns::ParcelAddress, &ExcelJoinedColumns::Terms, &ExcelJoinedColumns::Purpose})
        split(row, *column, parcel);
    row.setTrimmed(OwnershipForm, parcel, &mPolygon::PF_KodUKFVZ);
    row.setTrimmed(SurveyMethod, parcel, &mPolygon::MP_SposViznKoordUzlov);
    row.setTrimmed(Comment, parcel, &mPolygon::CM_Comment);
}

// Order 19: a city goes to the district; otherwise the district column, then the settlement.
void applySettlement(const ExcelRow& row, mOwner& owner)
{
    const std::optional<QString> cell = row.text(Settlement);
    if (!cell) return;
    const QString settlement = cell->trimmed();
    // Only an exact match of the trimmed text counts. A city sets the district and leaves the
    // settlement member untouched.
    if (const QString city = cityDistrict(settlement); !city.isEmpty()) {
        owner.AU_AdressVlasn4_Raion = city;
        return;
    }
    // For a settlement that is not a city, the district column, if present, sets the district, and
    // the settlement member takes the trimmed cell even when it is empty.
    row.setTrimmed(District, owner, &mOwner::AU_AdressVlasn4_Raion);
    owner.AU_AdressVlasn51_SeloNazva = settlement;
}

// Order 21: eight characters are a legal entity's code.
void applyTaxNumber(const ExcelRow& row, mOwner& owner)
{
    const std::optional<QString> cell = row.text(TaxNumber);
    if (!cell) return;
    owner.KF_INKfizOsobi = cell->trimmed();
    // A code of exactly eight characters moves to the legal code, and the personal one is cleared;
    // any other length leaves the legal code as it was.
    if (owner.KF_INKfizOsobi.size() != 8) return;
    owner.KU_INKUredOsobi = owner.KF_INKfizOsobi;
    owner.KF_INKfizOsobi.clear();
}

// Orders 14 to 26.
void applyOwner(const ExcelRow& row, mOwner& owner)
{
    // The country code is set whatever the row holds.
    owner.AU_AdressVlasn1_KodStrani = QStringLiteral("804");
    row.setTrimmed(Region, owner, &mOwner::AU_AdressVlasn3_Oblast);
    row.setTrimmed(FullName, owner, &mOwner::NM_PibVlasn);
    row.setTrimmed(NameGenitive, owner, &mOwner::NM_rad);
    row.setTrimmed(NameDative, owner, &mOwner::NM_dat);
    applySettlement(row, owner);
    readOwnerAddress(row, owner);
    applyTaxNumber(row, owner);
    split(row, ExcelJoinedColumns::Passport, owner);
    row.setTrimmed(OwnerCode, owner, &mOwner::KZ_KodVlasnF6Zem);
    // The parcel number must be read before setLinkedFileName builds the name from it; MassiveName
    // is left as the owner holds it.
    row.setTrimmed(ParcelNumber, owner, &mOwner::ProektName);
    setLinkedFileName(owner);
    readShare(row, owner);
}

}  // namespace

void readOwnerAddress(const ExcelRow& row, mOwner& owner)
{
    split(row, ExcelJoinedColumns::OwnerAddress, owner);
}

// A number as "0.00" with "." whatever the locale; any other text as it stands.
void readShare(const ExcelRow& row, mOwner& owner)
{
    const std::optional<QString> cell = row.text(Share);
    if (!cell) return;
    const CellValue value = row.value(Share);
    std::optional<double> number = clsTextUtil().TextToNumber(*cell);
    // A number cell's own value wins over the result of parsing its text.
    if (value.type() == CellValue::Type::Number) number = value.toNumber();
    const QString share = number ? VbNumber::Format(*number, QStringLiteral("0.00")) : *cell;
    // The comma replace applies to text that did not parse as well, so every "," becomes ".".
    owner.VP_PravVlasnDola = share.trimmed().replace(u',', u'.');
}

void setLinkedFileName(mOwner& owner)
{
    // MassiveName "A" and ProektName "12" give "mAd12"; an empty massif name gives "d12".
    owner.LinkedFileName = (owner.MassiveName.isEmpty() ? QString() : u'm' + owner.MassiveName) + u'd' + owner.ProektName;
}

void apply(const ExcelRow& row, const ExcelRowObjects& objects, ParcelNumberIndex& parcels)
{
    // Each object is filled only when given. Both the project step and the parcel step read the
    // cadastral number.
    if (objects.project) applyProjectCodes(row, *objects.project);
    if (objects.document) applyDocument(row, *objects.document);
    if (objects.parcel) applyParcel(row, *objects.parcel, parcels);
    if (objects.owner) applyOwner(row, *objects.owner);
}

}  // namespace ExcelRowReader
